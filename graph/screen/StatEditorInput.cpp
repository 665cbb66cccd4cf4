// The pen on the statistics plot editor: the first control that takes a
// tap wins. The preview is dragged like the plot (every plot type, while
// the view shows "Graph"); letting go puts the data's range back.

#include "graph/screen/GraphScreen.h"

#include "graph/plot2d/BoxPlot.h"
#include "graph/plot2d/NormalProbabilityPlot.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/plot2d/ScatterPlot.h"
#include "ui/widget/InputState.h"

namespace qm {

using namespace statedit;

namespace {

// A check box's tap, and whether it changed the box.
bool Toggled(CheckBox& box, const Point& point) {
  // A tap the box takes without flipping it returns false, so the caller neither refreshes nor
  // stops testing later controls.
  const bool was = box.checked;
  return box.OnPenDown(point) && box.checked != was;
}

}  // namespace

// The preview takes the pen only in the Graph view (always for non-scatter plots), with the style
// picker closed, the preview drawn this frame and no modal window.
bool GraphScreen::StatPreviewTakesPen() const {
  const ScatterPlot* scatter = SelectedScatter();
  const bool graphView = scatter == nullptr || statControls.view.GetSelected() == kViewGraph;
  return graphView && !stylePicker.IsOpen() && IsStatPreviewShown() && !IsModalActive();
}

bool GraphScreen::StatControlsPenDown(const Point& point) {
  StatControls& c = statControls;
  StatPlot* plot = SelectedStatPlot();
  if (plot == nullptr) return false;
  const int kind = plot->GetKind();
  // The first control that takes the tap wins, so the pickers and the view buttons are tried
  // before the preview and the rest.
  if (kind != GraphHistogram && c.symbolPicker.OnPenDown(point)) return true;
  if (kind == GraphScatter) {
    if (c.regression.OnPenDown(point)) return true;
    if (c.view.OnPenDown(point)) return true;
  }
  if (kind == GraphNormalProbability && c.dataAxis.OnPenDown(point)) {
    // The new axis reaches the plot and the preview at once, not only at the next frame's
    // captioning.
    static_cast<NormalProbabilityPlot&>(*plot).SetDataAxis(c.dataAxis.GetSelected());
    RefreshStatPreview();
    return true;
  }
  if (StatPreviewTakesPen() && statPreview->OnPenDown(point)) return true;
  if (c.connect.OnPenDown(point)) return true;
  if (c.lineColor.OnPenDown(point)) return true;
  if (c.firstColor.OnPenDown(point)) return true;
  if (c.xList.OnPenDown(point)) return true;
  if (c.yList.OnPenDown(point)) return true;
  if (kind != GraphScatter && kind != GraphNormalProbability) {
    // Both lists' values are re-read into the plot before the refresh.
    if (Toggled(c.useFrequency, point)) {
      plot->SetUseFrequency(c.useFrequency.checked);
      plot->SetListValues(SelectorValues(c.xList), 0);
      plot->SetListValues(SelectorValues(c.yList), 1);
      RefreshStatPreview();
      return true;
    }
  }
  if (kind == GraphBoxPlot && Toggled(c.modified, point)) {
    static_cast<BoxPlot&>(*plot).SetModified(c.modified.checked);
    RefreshStatPreview();
    return true;
  }
  return false;
}

bool GraphScreen::StatControlsPenUp(const Point& point) {
  StatControls& c = statControls;
  StatPlot* plot = SelectedStatPlot();
  if (plot == nullptr) return false;
  const int kind = plot->GetKind();
  bool taken = false;
  // The symbol picker's answer is kept but does not end the search; the later controls are still
  // tried.
  if (kind != GraphHistogram) taken = c.symbolPicker.OnPenUp(point);
  if (kind == GraphScatter && c.regression.OnPenUp(point)) {
    // TakeChanged consumes the flag, so only a changed regression choice refits and redraws the
    // preview.
    if (c.regression.TakeChanged()) RefreshStatPreview();
    return true;
  }
  const bool graphView = kind != GraphScatter || c.view.GetSelected() == kViewGraph;
  // OnPenUp answers only when a drag ends; then the preview is fitted to the data again.
  if (graphView && statPreview && statPreview->OnPenUp()) {
    // The drag is over: back to the data, with points for that window.
    FitPreviewToData();
    statPreview->RecomputeAll();
    return true;
  }
  if (c.xList.OnPenUp(point)) {
    // A selector that took the tap always consumes it; the values are reloaded only when the list
    // changed.
    if (c.xList.TakeChanged()) {
      plot->SetListValues(SelectorValues(c.xList), 0);
      RefreshStatPreview();
    }
    return true;
  }
  if (c.yList.OnPenUp(point)) {
    if (c.yList.TakeChanged()) {
      plot->SetListValues(SelectorValues(c.yList), 1);
      RefreshStatPreview();
    }
    return true;
  }
  return taken;
}

bool GraphScreen::StatControlsPenMove(const Point& point) {
  bool taken = false;
  if (SelectedStatPlot() == nullptr) return false;
  // The picker sees moves only while open; the preview sees them only during its drag, and only in
  // the Graph view.
  if (statControls.symbolPicker.IsOpen()) taken = statControls.symbolPicker.OnPenMove(point);
  const ScatterPlot* scatter = SelectedScatter();
  const bool graphView = scatter == nullptr || statControls.view.GetSelected() == kViewGraph;
  if (graphView && statPreview && statPreview->IsDragging()) {
    statPreview->OnPenMove(point);
    taken = true;
  }
  return taken;
}

}  // namespace qm
