/*
 * Builds and tears down the grapher screen and answers the shell's questions about what it shows.
 * The constructor builds the message box, the mode group and the launchers, then the global engine
 * tables, the views, the tabs and the tool bars. It reads the files last and restores the focus
 * the shell left. The destructor writes the files and closes the pages first, then releases the
 * graphs, the views and the global tables. WhatShows orders plot, tutorial menu and tabs, and
 * OnEnter and HidesInputPad both follow that order.
 */
#include "graph/screen/GraphScreen.h"

#include "graph/engine3d/Rasterizer.h"
#include "graph/engine3d/StrokeFont.h"
#include "graph/engine3d/TrigTables.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/screen/DisplayTab.h"
#include "graph/screen/TableTab.h"
#include "graph/screen/TimeTab.h"
#include "graph/screen/WindowTab.h"
#include "graph/view3d/PlotView3D.h"
#include "ui/bars/MenuBar.h"
#include "ui/bars/TabControl.h"
#include "ui/textbox/TextBox.h"
#include "ui/widget/InputState.h"

namespace qm {

using namespace graphscreen;

namespace {

// The stroke glyphs of the 3D axis labels, in 22.10 units.
constexpr int32_t kStrokeGlyphUnit = 512;

}  // namespace

// Copies the global focus before any member text box exists; the constructor's last line puts it
// back.
GraphScreen::FocusAtStart::FocusAtStart() : box(gFocusedTextBox) {}

GraphScreen::GraphScreen(int32_t screenWidth, int32_t screenHeight, int32_t xPitch, int32_t yPitch,
                         int32_t bottomMargin, TextRenderer* renderer)
    : windowTab_(std::make_unique<WindowTab>(modeGroup)),
      timeTab_(std::make_unique<TimeTab>()),
      displayTab_(std::make_unique<DisplayTab>(modeGroup)),
      tableTab_(MakeTableTab()),
      screenWidth_(screenWidth),
      screenHeight_(screenHeight),
      bottomMargin_(bottomMargin) {
  messageBox.mode = PromptBox::kOk;
  messageBox.SetPosition(0, kBoxTop);
  modeGroup.AddButton(u"2D", 0, 0);
  modeGroup.AddButton(u"3D", 0, 0);
  modeGroup.Select(kMode2D);
  PlaceLaunchers();

  BuildTrigTables();
  BuildStrokeGlyphs(kStrokeGlyphUnit);
  InitRasterizer(screenWidth, screenHeight, xPitch, yPitch);

  plotView = std::make_unique<PlotView2D>();
  PlotView2D::SetPlotTextRenderer(renderer);
  tabs = std::make_unique<TabControl>();
  tabs->captions.assign(std::begin(kTabCaptions), std::end(kTabCaptions));

  SetUpFileDialogs();

  SetUpPlotToolbar2D(screenHeight);
  SetUpPlotToolbar3D(screenHeight);
  SetUpPlotView3D(screenWidth, screenHeight, renderer);
  SetUpGraphsTab(screenWidth, screenHeight, bottomMargin);
  SetUpWindowTab();
  SetUpTimeTab(screenWidth);
  SetUpDisplayTab();
  SetUpTableTab(screenWidth);

  // The files are read only once every tab and strip is set up; restoring the focus afterwards
  // means building the screen takes none.
  ReadFilesAtStart();
  gFocusedTextBox = focusAtStart_.box;
}

GraphScreen::~GraphScreen() {
  // The files and the pages go first, while the editor rows that a dialog hands the focus back to
  // still exist; the graphs are deleted before the views that refer to them.
  WriteFilesAtEnd();
  ClosePagesAtEnd();
  DeleteGraphs2D();
  plotView.reset();
  ClearGraphs3D();
  view3D.reset();
  statPreview.reset();
  tabs.reset();
  FreeTrigTables();
  FreeRasterizer();
  FreeStrokeGlyphs();
  // The renderer goes with the shell after the screens.
  PlotView2D::SetPlotTextRenderer(nullptr);
}

void GraphScreen::PlaceLaunchers() {
  // Launcher k stands at gSkinSpacing + 5 + k * spacing, so on the VGA skin the third (k = 2) is
  // 100 px below the first, otherwise 50.
  const int32_t spacing = IsVgaSkin() ? 50 : 25;
  for (int32_t k = 0; k < kTutorialCount; ++k) {
    GoButtonRow& launcher = launchers[static_cast<size_t>(k)];
    launcher.SetCaption(std::u16string(kTutorialCaptions[k]));
    launcher.SetPosition(5, gSkinSpacing + 5 + k * spacing);
  }
}

void GraphScreen::OnEnter() {
  entered = true;
  if (gMenuBar != nullptr) {
    gMenuBar->SetMode(MenuMode::Grapher);
    gMenuBar->SetTitles(u"File", u"Edit");
    gMenuBar->SetActionCaption(u"Plot");
  }
  gInputPadHidden = HidesInputPad();
  // The Graphs tab's selection brings the keys and the focus; the other
  // tabs show no editor row, so only the letters go on the pad and a
  // settings tab focuses its own row.
  const int32_t tab = tabs->GetSelected();
  if (tab == kTabGraphs) {
    ReselectCurrent();
    return;
  }
  if (tab == kTabTable) OnTableTabShown();
  FocusSettingsTab();
  SetKeyPadForSelected();
}

int32_t GraphScreen::GetPage() const {
  const int32_t tab = tabs->GetSelected();
  // While the Table tab shows its set-up page this gives kPageTableSetup instead of kTabTable, so
  // callers can tell the two pages apart.
  return tab == kTabTable && tableTab_->IsSetupShown() ? kPageTableSetup : tab;
}

GraphScreen::Shown GraphScreen::WhatShows() const {
  // Checked in priority order: a plot mode wins over the tutorial menu, which wins over the tabs.
  if (plotted) return Shown::kPlot;
  if (tutorialMenuShown) return Shown::kTutorialMenu;
  return Shown::kTabs;
}

bool GraphScreen::HidesInputPad() const {
  // A plot mode and the tutorial menu always put the pad away; an open save dialog always keeps
  // it, ahead of any page check.
  if (WhatShows() != Shown::kTabs) return true;
  if (IsSaveDialogOpen()) return false;
  switch (GetPage()) {
    case kTabGraphs:
      // In 3D, open display options hide the pad; in 2D, a selected statistics plot hides it.
      return AddMenusNeedPadRoom() || IsStatPreviewShown() ||
             (Is3DMode() ? IsDisplayOptionsOpen() : IsStatPlotSelected());
    case kTabTable:
    case kTabDisplay: return true;
    default: return false;
  }
}

void GraphScreen::ShowMessage(std::u16string_view text) {
  messageBox.caption = text;
  messageBox.mode = PromptBox::kOk;
  messageBox.Show();
}

void GraphScreen::FocusSelectedEditorRow() {
  if (tabs->GetSelected() != kTabGraphs) return;
  // A statistics plot's only row is its read-only report.
  if (!Is3DMode() && IsStatPlotSelected()) return;
  TextBoxList* editor = SelectedEditor();
  // An editor without rows gets no selection; otherwise row 0 takes the focus.
  if (editor != nullptr && !editor->rows.empty()) editor->Select(0);
}

void GraphScreen::DropEditorFocus() { SetFocusedTextBox(nullptr); }

}  // namespace qm
