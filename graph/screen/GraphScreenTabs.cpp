// How the screen holds its tabs: each is built with what it needs of the
// rest of the screen, and each of the screen's operations that a tab answers
// hands over to it with what the tab does not hold itself.

#include "graph/plot2d/PlotView2D.h"
#include "graph/screen/DisplayTab.h"
#include "graph/screen/GraphScreen.h"
#include "graph/screen/TableTab.h"
#include "graph/screen/TimeTab.h"
#include "graph/screen/WindowTab.h"
#include "graph/view3d/PlotView3D.h"
#include "ui/bars/TabControl.h"
#include "ui/textbox/TextBox.h"
#include "ui/widget/InputState.h"

namespace qm {

using namespace graphscreen;

// Each request captures this screen, so the tab must not outlive it. The select request passes
// takeFocus false, so picking a graph from the table loads its controls without moving the editor
// focus or relabelling the keypad.
std::unique_ptr<TableTab> GraphScreen::MakeTableTab() {
  // The tab only keeps references: the list, the side and the mode group
  // are built after it.
  return std::make_unique<TableTab>(graphs2D, side2D, modeGroup, strip2D,
                                    TableTab::Requests{
                                        [this] { CheckGraphs2D(); },
                                        [this](int32_t index) { SelectGraph2D(index, false); },
                                        [this](int32_t page) { ShowPage(strip2D, graphs2D.Count(), page, false); },
                                        [this] { RefreshIcons2D(); },
                                    });
}

// Window and Time hand focus to their own rows, and Display clears the focused text box. Graphs
// and Table leave focus as it is. OnTabChanged reaches this for every tab but Graphs and Table,
// and so does SetPlotted(false).
void GraphScreen::FocusSettingsTab() {
  switch (tabs->GetSelected()) {
    case kTabWindow: windowTab_->FocusRows(); return;
    case kTabTime: timeTab_->FocusRows(); return;
    case kTabDisplay: SetFocusedTextBox(nullptr); return;
    default: return;
  }
}

void GraphScreen::SetUpWindowTab() { windowTab_->SetUp(screenWidth_, screenHeight_); }
// The rows start just under the tab bar. For example, a work area whose top is 20 with a 30-high
// bar starts the rows at 50.
void GraphScreen::DrawWindowTab(const Rect& workArea) {
  windowTab_->Draw(workArea, workArea.top + tabs->GetHeight());
}
bool GraphScreen::WindowTabPenDown(const Point& point) { return windowTab_->OnPenDown(point); }
void GraphScreen::WindowTabKey(uint32_t key, const KeyList& keys) { windowTab_->OnKey(key, keys); }
void GraphScreen::SetStandardWindow2D() { windowTab_->SetStandard2D(); }
void GraphScreen::SetStandardWindow3D() { windowTab_->SetStandard3D(); }
void GraphScreen::ZoomWindow2D(double factor) { windowTab_->Zoom2D(factor); }
void GraphScreen::ZoomWindow3D(double factor) { windowTab_->Zoom3D(factor); }
// The four bounds come back through the references, and the message box's caption goes along with
// them. The tab's bool is returned unchanged.
bool GraphScreen::ReadWindow2D(double& xmin, double& xmax, double& ymin, double& ymax) {
  return windowTab_->Read2D(xmin, xmax, ymin, ymax, messageBox.caption);
}
bool GraphScreen::ReadWindow3D(double& xmin, double& xmax, double& ymin, double& ymax, double& zmin,
                               double& zmax) {
  return windowTab_->Read3D(xmin, xmax, ymin, ymax, zmin, zmax, messageBox.caption);
}
void GraphScreen::TransferWindowSettings(DataFile& file) { windowTab_->TransferSettings(file); }

// The display tab is given both plot views along with the width and the bar's height.
void GraphScreen::SetUpDisplayTab() { displayTab_->SetUp(screenWidth_, tabs->GetHeight(), *plotView, *view3D); }
void GraphScreen::DrawDisplayTab() { displayTab_->Draw(); }
bool GraphScreen::DisplayTabPenDown(const Point& point) { return displayTab_->OnPenDown(point); }
void GraphScreen::ApplyDefault2D() { displayTab_->ApplyDefault2D(); }
void GraphScreen::ApplyDefault3D() { displayTab_->ApplyDefault3D(); }
void GraphScreen::PushDisplay2D() { displayTab_->Push2D(); }
void GraphScreen::PushDisplay3D() { displayTab_->Push3D(); }
uint32_t GraphScreen::GetBackgroundColor() const { return displayTab_->BackgroundColor(); }
void GraphScreen::TransferDisplaySettings(DataFile& file) { displayTab_->TransferSettings(file); }

// Unlike the display tab, the time tab's offset adds the skin spacing to the bar's height.
void GraphScreen::SetUpTimeTab(int32_t screenWidth) {
  timeTab_->SetUp(screenWidth, tabs->GetHeight() + gSkinSpacing, *plotView, *view3D);
}
// This reads workRect and the bar's own y rather than a passed area, so it relies on Draw having
// stored workRect earlier in the same frame.
void GraphScreen::DrawTimeTab() { timeTab_->Draw(workRect, tabs->y + tabs->GetHeight()); }
bool GraphScreen::TimeTabPenDown(const Point& point) { return timeTab_->OnPenDown(point); }
void GraphScreen::TimeTabKey(uint32_t key, const KeyList& keys) { timeTab_->OnKey(key, keys); }
bool GraphScreen::ReadTimeSettings(double& tmin, double& tmax, double& tstep, TimeFlags& flags) {
  return timeTab_->Read(tmin, tmax, tstep, flags, messageBox.caption);
}
void GraphScreen::ResetTimeDefaults() { timeTab_->ResetDefaults(); }
void GraphScreen::TransferTimeSettings(DataFile& file) { timeTab_->TransferSettings(file); }

// The width comes from the caller, but the height comes from the stored screen height.
void GraphScreen::SetUpTableTab(int32_t screenWidth) { tableTab_->SetUp(screenWidth, screenHeight_); }
// OnTabChanged calls this each time the Table tab is selected.
void GraphScreen::OnTableTabShown() { tableTab_->OnShown(); }
void GraphScreen::ApplyTableSetup() { tableTab_->ApplySetup(); }
void GraphScreen::DrawTableTab(const Rect& workArea) { tableTab_->Draw(workArea); }
bool GraphScreen::TableTabPenDown(const Point& point) { return tableTab_->OnPenDown(point); }
void GraphScreen::TableTabKey(uint32_t key, const KeyList& keys) { tableTab_->OnKey(key, keys); }
void GraphScreen::TransferTableSettings(DataFile& file) { tableTab_->TransferSettings(file); }

}  // namespace qm
