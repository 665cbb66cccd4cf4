#pragma once
// The one narrow view of the graph screen that the grapher's tutorials see:
// the controls they point at, check and work (the graph colour, the style
// picker, the strip cells, the add menus, the mode group, the tab bar, the
// Window and Time tabs' faces, the 3D options pop-up, the statistics editor,
// the plot views), the selected graphs and their editors, and the steps the
// screen draws for a tutorial. The host answers its targets through it
// (GraphTutorialHost.h) and a hook takes it from its context (ViewOf);
// neither names the screen's members, so what the screen offers the
// tutorials changes here, in one place.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

class ColorSelector;
class Graph2D;
class Graph3D;
class GraphScreen;
class LineStylePicker;
class MenuList;
class PlotView2D;
class PlotView3D;
class RenderOptionsPopup;
class ScatterPlot;
class TextBox;
class TextBoxList;
class TimeTab;
struct StatControls;
struct TutorialContext;

namespace tutorial {

class GraphTutorialView {
public:
  explicit GraphTutorialView(GraphScreen& screen) : screen_(screen) {}

  int32_t ScreenWidth() const;
  // The plot views; null before the screen made them.
  PlotView2D* View2D() const;
  PlotView3D* View3D() const;

  // The selected graph of a side and its editor; null without one.
  Graph2D* SelectedGraph2D() const;
  Graph3D* SelectedGraph3D() const;
  TextBoxList* SelectedEditor2D() const;
  TextBoxList* SelectedEditor3D() const;
  void RemoveGraph2D(int32_t index) const;
  void RemoveGraph3D(int32_t index) const;
  bool IsPlotted() const;
  void SetPlotted(bool on) const;
  // The current side's selection shown again, taking the focus.
  void ReselectCurrent() const;

  // The mode group: 3D chosen, an item's rectangle, and a mode chosen as
  // the user's tap on its item chooses it.
  bool Is3DMode() const;
  Rect ModeItemRect(int32_t mode) const;
  void SelectMode(int32_t mode) const;

  // The strips' cells and the add menus.
  Rect StripCellRect2D(int32_t cell) const;
  Rect StripCellRect3D(int32_t cell) const;
  MenuList& EquationMenu() const;
  MenuList& StatMenu() const;
  MenuList& Menu3D() const;
  void OpenAddMenus2D() const;
  void OpenAddMenu3D() const;
  void CloseMenus() const;
  void AddGraph2D(int32_t typeIndex, bool statistics) const;
  void AddGraph3D(int32_t type) const;

  // The plots.
  void Plot2D() const;
  void Plot3D() const;
  void ClosePlot2D() const;
  void Close3D() const;

  // The Graphs tab's colour selector and line-style picker.
  ColorSelector& GraphColor() const;
  LineStylePicker& StylePicker() const;
  // The Graphs tab shows the selected 2D graph's style controls.
  bool StyleControlsShown() const;
  int32_t PickedStyle() const;
  // The picker's selection, and the selected graph's style with it at once
  // (the Graphs tab's draw would copy it only on the next frame).
  void SetPickedStyle(int32_t style) const;

  // The selected 3D graph's display options pop-up, opened with the
  // graph's values, and closed.
  RenderOptionsPopup& DisplayOptions() const;
  void OpenDisplayOptions3D() const;
  void CloseDisplayOptions3D() const;

  // The statistics editor of the selected scatter plot; null without one.
  StatControls* StatEditor() const;
  ScatterPlot* SelectedScatter() const;
  void RefreshStatPreview() const;

  // The tab bar: the tab shown, a tab's rectangle (empty for a tab it does
  // not have), and a tab shown as the user's tap shows it.
  int32_t ShownTab() const;
  Rect TabRect(int32_t tab) const;
  void SelectTab(int32_t tab) const;

  // The Window tab's rows and "Zoom +".
  void SetStandardWindow2D() const;
  void SetStandardWindow3D() const;
  void ZoomWindow3D(double factor) const;
  const TextBoxList& WindowRows3D() const;
  // "Zoom +", placed for the screen's work area now, so that a band never
  // waits for the tab's first draw.
  Rect ZoomInRect() const;

  // The Time tab (its own face), its defaults and its rows.
  TimeTab& GetTimeTab() const;
  void ResetTimeDefaults() const;
  std::vector<TextBox>& TimeRows() const;

  // The steps the screen draws for a tutorial: a tool of a plot tool bar,
  // and a palette cell of a colour selector.
  void ShowToolbarStep(std::u16string_view name, std::u16string_view description, int32_t k, int32_t icon) const;
  void ShowColorCellStep(ColorSelector& selector, std::u16string_view name, uint32_t color) const;

private:
  GraphScreen& screen_;
};

// The view of the context's graph screen; none when the tutorial runs on
// none.
std::optional<GraphTutorialView> ViewOf(const TutorialContext& context);

}  // namespace tutorial
}  // namespace qm
