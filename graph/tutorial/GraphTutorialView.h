#pragma once
// The one narrow view of the graph screen that the grapher's tutorial hooks
// see beyond the host's targets (GraphTutorialHost.h): the plot views, the
// selected graphs and their editors, the line-style picker, the 3D options
// pop-up, the statistics editor, the window and time rows and the steps the
// screen draws for a tutorial. A hook takes the view from its context
// (ViewOf) and never names the screen's members; what the screen offers the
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

  // The Graphs tab's colour selector.
  ColorSelector& GraphColor() const;
  // The Graphs tab shows the selected 2D graph's style controls.
  bool StyleControlsShown() const;
  int32_t PickedStyle() const;
  // The picker's selection, and the selected graph's style with it at once
  // (the Graphs tab's draw would copy it only on the next frame).
  void SetPickedStyle(int32_t style) const;

  // The selected 3D graph's display options pop-up.
  RenderOptionsPopup& DisplayOptions() const;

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
