// The graph screen as its tutorial hooks see it: each operation hands over
// to the screen or the tab that owns the control.

#include "graph/tutorial/GraphTutorialView.h"

#include "graph/plot2d/GraphTypes.h"
#include "graph/screen/GraphScreen.h"
#include "graph/screen/TimeTab.h"
#include "graph/screen/WindowTab.h"
#include "ui/bars/TabControl.h"
#include "ui/tutorial/TutorialRunner.h"
#include "ui/widget/InputState.h"

namespace qm::tutorial {

// Empty whenever HostScreen finds no graph screen, so a hook must test the optional before using
// the view.
std::optional<GraphTutorialView> ViewOf(const TutorialContext& context) {
  GraphScreen* screen = HostScreen<GraphScreen>(context);
  if (screen == nullptr) return std::nullopt;
  return GraphTutorialView(*screen);
}

int32_t GraphTutorialView::ScreenWidth() const { return screen_.screenWidth_; }
PlotView2D* GraphTutorialView::View2D() const { return screen_.plotView.get(); }
PlotView3D* GraphTutorialView::View3D() const { return screen_.view3D.get(); }

Graph2D* GraphTutorialView::SelectedGraph2D() const { return screen_.SelectedGraph2D(); }
// The 3D graph is looked up by the 3D side's selected index in the screen's 3D graph list.
Graph3D* GraphTutorialView::SelectedGraph3D() const { return screen_.graphs3D.GetGraph(screen_.side3D.selected); }
TextBoxList* GraphTutorialView::SelectedEditor2D() const { return screen_.SelectedEditor2D(); }
TextBoxList* GraphTutorialView::SelectedEditor3D() const { return screen_.SelectedEditor3D(); }
void GraphTutorialView::RemoveGraph2D(int32_t index) const { screen_.RemoveGraph2D(index); }
void GraphTutorialView::RemoveGraph3D(int32_t index) const { screen_.RemoveGraph3D(index); }
bool GraphTutorialView::IsPlotted() const { return screen_.plotted; }
void GraphTutorialView::SetPlotted(bool on) const { screen_.SetPlotted(on); }
// Passes true, while SelectMode's call to the screen passes no argument.
void GraphTutorialView::ReselectCurrent() const { screen_.ReselectCurrent(true); }

bool GraphTutorialView::Is3DMode() const { return screen_.Is3DMode(); }
Rect GraphTutorialView::ModeItemRect(int32_t mode) const { return screen_.ModeItemRect(mode); }

// Each side keeps its selection, the side now shown takes the focus and the
// pad's letters.
void GraphTutorialView::SelectMode(int32_t mode) const {
  // Choosing the mode already selected returns at once, leaving the selection, the focus and the
  // pad as they were.
  if (screen_.modeGroup.GetSelected() == mode) return;
  screen_.modeGroup.Select(mode);
  screen_.ReselectCurrent();
  // The global pad flag is taken from the screen after the mode changes, so it follows the newly
  // shown side.
  gInputPadHidden = screen_.HidesInputPad();
}

Rect GraphTutorialView::StripCellRect2D(int32_t cell) const { return screen_.strip2D.GetCellRect(cell); }
Rect GraphTutorialView::StripCellRect3D(int32_t cell) const { return screen_.strip3D.GetCellRect(cell); }
MenuList& GraphTutorialView::EquationMenu() const { return screen_.equationMenu; }
MenuList& GraphTutorialView::StatMenu() const { return screen_.statMenu; }
MenuList& GraphTutorialView::Menu3D() const { return screen_.menu3D; }
void GraphTutorialView::OpenAddMenus2D() const { screen_.OpenAddMenus2D(); }
void GraphTutorialView::OpenAddMenu3D() const {
  // The 3D side's flag and the menu's own open state are both set, keeping them in step.
  screen_.side3D.addMenuOpen = true;
  screen_.menu3D.Open();
}
void GraphTutorialView::CloseMenus() const { screen_.CloseMenus(); }
void GraphTutorialView::AddGraph2D(int32_t typeIndex, bool statistics) const {
  screen_.AddGraph2D(typeIndex, statistics);
}
void GraphTutorialView::AddGraph3D(int32_t type) const { screen_.AddGraph3D(type); }

void GraphTutorialView::Plot2D() const { screen_.Plot2D(); }
void GraphTutorialView::Plot3D() const { screen_.Plot3D(); }
void GraphTutorialView::ClosePlot2D() const { screen_.ClosePlot2D(); }
void GraphTutorialView::Close3D() const { screen_.Close3D(); }

ColorSelector& GraphTutorialView::GraphColor() const { return screen_.graphColor; }
LineStylePicker& GraphTutorialView::StylePicker() const { return screen_.stylePicker; }

bool GraphTutorialView::StyleControlsShown() const {
  // Any of these three leaves the style controls hidden before a graph is even looked at.
  if (screen_.plotted || screen_.Is3DMode() || screen_.tabs->GetSelected() != graphscreen::kTabGraphs) return false;
  const Graph2D* selected = screen_.SelectedGraph2D();
  if (selected == nullptr) return false;
  const int kind = selected->GetKind();
  // Histograms, box plots and normal probability plots are the kinds with no style controls.
  return kind != GraphHistogram && kind != GraphBoxPlot && kind != GraphNormalProbability;
}

int32_t GraphTutorialView::PickedStyle() const { return screen_.stylePicker.selected; }

void GraphTutorialView::SetPickedStyle(int32_t style) const {
  // The picker's selection always changes; the graph's style changes only while its controls are
  // shown.
  screen_.stylePicker.selected = style;
  if (Graph2D* selected = screen_.SelectedGraph2D(); selected != nullptr && StyleControlsShown())
    selected->SetStyle(style);
}

RenderOptionsPopup& GraphTutorialView::DisplayOptions() const { return screen_.displayOptions; }
void GraphTutorialView::OpenDisplayOptions3D() const {
  // The selected 3D graph's values are loaded before the pop-up opens, so it opens showing them.
  screen_.LoadDisplayOptions3D(screen_.side3D.selected);
  screen_.displayOptions.Open();
}
void GraphTutorialView::CloseDisplayOptions3D() const { screen_.CloseDisplayOptions3D(); }

StatControls* GraphTutorialView::StatEditor() const {
  // The editor is the screen's single statistics controls, handed out only while a scatter plot is
  // selected.
  return screen_.SelectedScatter() != nullptr ? &screen_.statControls : nullptr;
}
ScatterPlot* GraphTutorialView::SelectedScatter() const { return screen_.SelectedScatter(); }
void GraphTutorialView::RefreshStatPreview() const { screen_.RefreshStatPreview(); }

void GraphTutorialView::SetStandardWindow2D() const { screen_.SetStandardWindow2D(); }
void GraphTutorialView::SetStandardWindow3D() const { screen_.SetStandardWindow3D(); }
void GraphTutorialView::ZoomWindow3D(double factor) const { screen_.ZoomWindow3D(factor); }
const TextBoxList& GraphTutorialView::WindowRows3D() const { return screen_.GetWindowTab().Controls().rows3D; }

Rect GraphTutorialView::ZoomInRect() const {
  // The buttons are laid out again for the work area on every call, and the rectangle is read only
  // after that layout.
  screen_.GetWindowTab().PlaceButtons(screen_.workRect);
  return screen_.GetWindowTab().Controls().buttons[graphscreen::kButtonZoomIn].GetRect();
}

int32_t GraphTutorialView::ShownTab() const { return screen_.tabs->GetSelected(); }

Rect GraphTutorialView::TabRect(int32_t tab) const {
  const TabControl& bar = *screen_.tabs;
  // The tab is checked against the caption count: with 3 captions, tabs 0 to 2 answer and 3 or -1
  // give an empty rectangle.
  if (tab < 0 || tab >= static_cast<int32_t>(bar.captions.size())) return {};
  return bar.GetTabRect(tab);
}

void GraphTutorialView::SelectTab(int32_t tab) const { screen_.SelectTab(tab); }

TimeTab& GraphTutorialView::GetTimeTab() const { return screen_.GetTimeTab(); }
void GraphTutorialView::ResetTimeDefaults() const { screen_.ResetTimeDefaults(); }
// The reference is to the Time tab's own row vector, so edits through it change the tab's rows.
std::vector<TextBox>& GraphTutorialView::TimeRows() const { return screen_.GetTimeTab().Rows().rows; }

void GraphTutorialView::ShowToolbarStep(std::u16string_view name, std::u16string_view description, int32_t k,
                                        int32_t icon) const {
  screen_.ShowToolbarStep(name, description, k, icon);
}
void GraphTutorialView::ShowColorCellStep(ColorSelector& selector, std::u16string_view name, uint32_t color) const {
  screen_.ShowColorCellStep(selector, name, color);
}

}  // namespace qm::tutorial
