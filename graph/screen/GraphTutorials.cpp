// How a graphing tutorial starts and ends, and the frame of its table.
// The user's graphs are written before the tutorial clears the screen and
// read back at its end, so the tutorial's own graphs never reach the file.

#include "graph/screen/GraphScreen.h"
#include "graph/tutorial/GraphTutorials.h"
#include "tools/calculator/CalculatorHandOffs.h"
#include "tools/shell/ShellGlobals.h"
#include "tools/tutorial/TutorialRunner.h"
#include "ui/bars/TabControl.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/UiSettings.h"

namespace qm {

using namespace graphscreen;

void GraphScreen::LaunchTutorial(int32_t index) {
  // An unknown index returns before the user's graphs are saved or cleared.
  if (tutorial::FindGraphTutorial(index) == nullptr) return;
  SaveGraphFileIfEntered();
  ClearAllGraphs();
  // StartTutorial runs before SetUpTutorial, so the graphs SetUpTutorial creates belong to the
  // running tutorial.
  StartTutorial(index);
  SetUpTutorial(index);
}

void GraphScreen::StartTutorial(int32_t index) {
  TutorialFrame::GetInstance().Start();
  tutorialIndex = index;
  tutorialRunning = true;
  tutorialMenuShown = false;
  // The first RunTutorialStep gets this flag through TakeTutorialFirstFrame.
  tutorialFirstFrame = true;
}

void GraphScreen::SetUpTutorial(int32_t index) {
  SelectTab(kTabGraphs);
  CloseDisplayOptions3D();
  // Each known index gets its own starting state. Any other index only shows the Graphs tab with
  // the 3D display options closed.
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
      // The editor's own lists are put aside, then two five-value lists are made for the tutorial
      // to use.
      SaveAndEmptyDataEditor();
      CreateEditorListSet(u"My_List", ComplexList{{3}, {5}, {4}, {9}, {2}});
      CreateEditorListSet(u"My_List2", ComplexList{{9}, {2}, {1.4}, {6}, {7}});
      break;
    default:
      break;
  }
}

void GraphScreen::RunTutorialStep() {
  // Nothing runs while the welcome tour is active or the tutorial frame is missing or inactive.
  if (!tutorialRunning || gWelcomeTourActive || gTutorialFrame == nullptr || !gTutorialFrame->IsActive()) return;
  const tutorial::Script* script = tutorial::FindGraphTutorial(tutorialIndex);
  if (script == nullptr) return;
  TutorialContext context{TutorialFrame::GetInstance()};
  context.graph = this;
  context.dataEditor = gDataEditor;
  context.firstFrame = TakeTutorialFirstFrame();
  tutorial::RunTutorialStep(*script, context);
}

void GraphScreen::EndTutorial() {
  // A second call does nothing, so the graph file is not reloaded twice.
  if (!tutorialRunning) return;
  tutorialRunning = false;
  SetPlotted(false);
  // These cases undo SetUpTutorial's case for the same index. For example, case 6 restores the
  // data editor that SetUpTutorial emptied.
  switch (tutorialIndex) {
    case 2:
    case 3: ResetTimeDefaults(); break;
    case 4: ClosePlot2D(); break;
    case 5: Close3D(); break;
    case 6: ReloadDataEditor(); break;
    default: break;
  }
  ReloadGraphFile();
  // After the user's graphs are read back, OnEnter sets the screen up again for them.
  OnEnter();
}

void GraphScreen::ShowToolbarStep(std::u16string_view name, std::u16string_view description, int32_t k,
                                  int32_t icon) {
  std::u16string text;
  // The number becomes UTF-16 one digit at a time. k = 12 gives "12)    [yellow]" + name + "[/]",
  // a blank line, then the description.
  for (const char c : std::to_string(k)) text += static_cast<char16_t>(c);
  text += u")    [yellow]";
  text += name;
  text += u"[/]\n\n";
  text += description;
  gTutorialFrame->SetText(text);
  highlightedIcon = icon;
  highlightedIconShown = true;
}

void GraphScreen::SelectTab(int32_t tab) {
  // A tab outside the caption list is ignored, so no tab is selected and no change handler runs.
  if (tab < 0 || tab >= static_cast<int32_t>(tabs->captions.size())) return;
  tabs->SetSelected(tab);
  OnTabChanged(tab);
}

}  // namespace qm
