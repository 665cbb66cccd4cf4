// How a graphing tutorial starts and ends, and the frame of its table.
// The user's graphs are written before the tutorial clears the screen and
// read back at its end, so the tutorial's own graphs never reach the file;
// everything else it may change (the tabs' settings, the tab and mode, the
// 3D view's turn and camera, how the plot areas take the stylus) is kept
// in memory beside it and put back at its end, so a finished, closed or
// cut-off tutorial leaves "graph.ini" as the user had it.

#include "graph/plot2d/PlotView2D.h"
#include "graph/screen/GraphScreen.h"
#include "graph/tutorial/GraphTutorialHooks.h"
#include "graph/tutorial/GraphTutorialHost.h"
#include "graph/tutorial/GraphTutorials.h"
#include "graph/tutorial/TutorialSnapshot.h"
#include "graph/view3d/PlotView3D.h"
#include "tools/calculator/CalculatorHandOffs.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/bars/TabControl.h"
#include "ui/text/TextRenderer.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/tutorial/TutorialRunner.h"
#include "ui/widget/InputState.h"
#include "ui/widget/UiSettings.h"

namespace qm {

using namespace graphscreen;

namespace {

constexpr int32_t kScatterTutorial = 6;
// The tutorials that plot work from the standard window and the Time
// tab's defaults, whatever the user left there.
bool TutorialPlots(int32_t index) { return index >= 0 && index < kScatterTutorial; }

}  // namespace

void GraphScreen::LaunchTutorial(int32_t index) {
  if (tutorial::FindGraphTutorial(index) == nullptr) return;
  // Nothing is cleared unless the user's data is safe in its files: the
  // end of the tutorial reads them back.
  if (!SaveGraphFileIfEntered() || (index == kScatterTutorial && !DataEditorFilesWritten())) {
    userGraphsInFile = false;
    tutorialMenuShown = false;
    ShowMessage(kTutorialSaveFailed);
    return;
  }
  tutorialSnapshot.reset(new TutorialSnapshot(TutorialSnapshot::Take(*this)));
  ClearAllGraphs();
  StartTutorial(index);
  SetUpTutorial(index);
}

bool GraphScreen::DataEditorFilesWritten() { return SaveDataEditorFiles(); }

void GraphScreen::StartTutorial(int32_t index) {
  TutorialFrame::GetInstance().Start();
  tutorialIndex = index;
  tutorialRunning = true;
  tutorialMenuShown = false;
  tutorialFirstFrame = true;
  highlightedIconShown = false;
}

void GraphScreen::SetUpTutorial(int32_t index) {
  SelectTab(kTabGraphs);
  CloseDisplayOptions3D();
  if (TutorialPlots(index)) StartFromStandardPlots();
  switch (index) {
    case 2:
      modeGroup.Select(kMode2D);
      CreateGraph2D(0);
      break;
    case 3:
      modeGroup.Select(kMode3D);
      CreateGraph3D(0);
      break;
    case 4:
      modeGroup.Select(kMode2D);
      Plot2D();
      break;
    case 5:
      modeGroup.Select(kMode3D);
      Plot3D();
      break;
    case 6:
      modeGroup.Select(kMode2D);
      // Its files were written by the launch, which starts nothing unless
      // they were.
      EmptyDataEditor();
      CreateEditorListSet(u"My_List", ComplexList{{3}, {5}, {4}, {9}, {2}});
      CreateEditorListSet(u"My_List2", ComplexList{{9}, {2}, {1.4}, {6}, {7}});
      break;
    default:
      break;
  }
}

void GraphScreen::StartFromStandardPlots() {
  SetStandardWindow2D();
  SetStandardWindow3D();
  ResetTimeDefaults();
  if (plotView != nullptr) {
    PlotView2D& view = *plotView;
    view.dragMode = PlotDragMove;
    view.findIntersections = view.findMinima = view.findMaxima = view.findZeros = false;
    view.enabled = true;
  }
  if (view3D != nullptr) {
    view3D->dragMode = DragMode3DRotate;
    view3D->dragEnabled = true;
  }
}

void GraphScreen::RunTutorialStep() {
  if (!tutorialRunning || !ScreenTutorialRunning() || gTutorialFrame == nullptr || !gTutorialFrame->IsActive())
    return;
  const tutorial::Script* script = tutorial::FindGraphTutorial(tutorialIndex);
  if (script == nullptr) return;
  GraphTutorialHost host(*this);
  TutorialContext context{TutorialFrame::GetInstance(), &host};
  context.firstFrame = TakeTutorialFirstFrame();
  tutorial::RunTutorialStep(*script, context);
}

void GraphScreen::EndTutorial() {
  if (!tutorialRunning) return;
  tutorialRunning = false;
  highlightedIconShown = false;
  CloseMenus();
  CloseDisplayOptions3D();
  // The plot modes close as the user's close does, then the settings they
  // wrote back are the user's again.
  if (plotted) Is3DMode() ? Close3D() : ClosePlot2D();
  SetPlotted(false);
  if (tutorialIndex == kScatterTutorial) ReloadDataEditor();
  int32_t tab = kTabGraphs;
  if (tutorialSnapshot) {
    tutorialSnapshot->Restore(*this);
    tab = tutorialSnapshot->tab;
    tutorialSnapshot.reset();
  }
  ReloadGraphFile();
  SelectTab(tab);
  OnEnter();
}

namespace {

// Where the band lays out the character at index of its text (tags count
// as characters of the text), the first line at y 0.
Rect BandCharRect(std::u16string_view text, int32_t index) {
  Rect rect{};
  if (gTextRenderer != nullptr)
    gTextRenderer->Layout(text, TutorialFrame::TextLeft(), 0, false, &rect, &index, nullptr, false, 0, false);
  return rect;
}

}  // namespace

void GraphScreen::ShowToolbarStep(std::u16string_view name, std::u16string_view description, int32_t k,
                                  int32_t icon) {
  std::u16string text;
  for (const char c : std::to_string(k)) text += static_cast<char16_t>(c);
  text += u")    [yellow]";
  const int32_t lastGap = static_cast<int32_t>(text.find(u'[')) - 1;
  text += name;
  const int32_t lastLetter = static_cast<int32_t>(text.size()) - 1;
  text += u"[/]\n\n";
  text += description;
  gTutorialFrame->SetText(text);
  highlightedIcon = icon;
  highlightedIconShown = true;
  // One space's width right of the name, as the band lays the line out.
  const Rect gap = BandCharRect(text, lastGap), letter = BandCharRect(text, lastLetter);
  highlightedIconX = letter.right + (gap.right - gap.left);
}

void GraphScreen::ShowColorCellStep(ColorSelector& selector, std::u16string_view name, uint32_t color) {
  std::u16string text = u"Tap the ";
  text += name;
  text += u" square to change the color.[/]";
  gTutorialFrame->SetText(text);
  gAllowedInputRect = selector.IsOpen() ? tutorial::PaletteCell(selector, color) : Rect{};
}

void GraphScreen::SelectTab(int32_t tab) {
  if (tab < 0 || tab >= static_cast<int32_t>(tabs->captions.size())) return;
  tabs->SetSelected(tab);
  OnTabChanged(tab);
}

}  // namespace qm
