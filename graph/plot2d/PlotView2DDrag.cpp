#include <algorithm>
#include <cmath>

#include "graph/plot2d/PlotView2D.h"
#include "ui/draw/Rect.h"
#include "ui/graphics/KitInput.h"

namespace qm {

bool PlotView2D::OnPenDown(const Point& point) {
  if (!shown || !enabled) return false;
  found_.shown = false;
  if (!IsStrictlyInside(GetRect(), point)) return false;
  dragStartPoint_ = point;
  penPoint_ = point;
  if (HitTestPointsOfInterest(point)) return true;
  if (resumeAfterTap_) {
    Play();
    resumeAfterTap_ = false;
  }
  dragStartXMin_ = xAxis.minimum;
  dragStartXMax_ = xAxis.maximum;
  dragStartYMin_ = yAxis.minimum;
  dragStartYMax_ = yAxis.maximum;
  dragging_ = true;
  return true;
}

void PlotView2D::OnPenMove(const Point& point) {
  if (!dragging_) return;
  penPoint_ = point;
  penMoved_ = true;
}

bool PlotView2D::OnPenUp() {
  if (!dragging_) return false;
  dragging_ = false;
  penMoved_ = false;
  return true;
}

void PlotView2D::DragUpdate() {
  if (!shown) return;
  const bool timeTrace = dragMode == PlotDragTrace && !graphs.empty() && TracedGraphUsesTime();
  if (!timeTrace && !(dragging_ && penMoved_)) return;
  cursor_.shown = false;
  selection_.graph = -1;
  if (dragMode == PlotDragTrace) {
    Trace(penPoint_);
  } else {
    DragWindow();
  }
}

// Both drags offset the window the drag started with by the spans of the
// last layout. For the zoom that is a feedback: while the pen rests d pixels
// from where it went down, the span settles at start span / (1 - d / height),
// which exists only for |d / height| < 1; beyond it the window stays as the
// last usable position left it.
void PlotView2D::DragWindow() {
  const AxisRecord oldX = xAxis;
  const AxisRecord oldY = yAxis;
  if (dragMode == PlotDragMove) {
    const double dx = (xSpan_ / width_) * (penPoint_.x - dragStartPoint_.x);
    const double dy = (ySpan_ / height_) * (dragStartPoint_.y - penPoint_.y);
    xAxis.minimum = dragStartXMin_ - dx;
    xAxis.maximum = dragStartXMax_ - dx;
    yAxis.minimum = dragStartYMin_ - dy;
    yAxis.maximum = dragStartYMax_ - dy;
  } else if (dragMode == PlotDragZoom) {
    const double d = static_cast<double>(penPoint_.y) - dragStartPoint_.y;
    if (!(std::fabs(d / height_) < 1.0)) return;
    const double wx = xSpan_ * (1.0 / height_) * d * 0.5;
    const double wy = ySpan_ * (1.0 / height_) * d * 0.5;
    xAxis.minimum = dragStartXMin_ - wx;
    xAxis.maximum = dragStartXMax_ + wx;
    yAxis.minimum = dragStartYMin_ - wy;
    yAxis.maximum = dragStartYMax_ + wy;
  } else {
    return;
  }
  if (!Layout()) {
    xAxis = oldX;
    yAxis = oldY;
    return;
  }
  RecomputeAfterDrag();
}

void PlotView2D::OnTraceKey(uint32_t key, const KeyList& keys) {
  if (dragMode != PlotDragTrace) return;
  const int count = static_cast<int>(graphs.size());
  if (count == 0) {
    cursor_.shown = false;
    return;
  }
  if (key != keys.down && key != keys.up) return;
  tracedGraph_ = std::clamp(tracedGraph_, 0, count - 1);
  if (key == keys.down) {
    tracedGraph_ = tracedGraph_ + 1 < count ? tracedGraph_ + 1 : 0;
  } else {
    tracedGraph_ = tracedGraph_ > 0 ? tracedGraph_ - 1 : count - 1;
  }
  Trace(penPoint_);
}

}  // namespace qm
