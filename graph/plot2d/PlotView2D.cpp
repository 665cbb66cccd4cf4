/*
 * Turns the graphing window and the view's size into spans, scales, an origin pixel, a pixel
 * mapping and tick spacings, and keeps the time variable and read-out state that drawing and taps
 * use. Layout must succeed before the scales, spans and ticks mean anything, and the constructor
 * runs it once with the default window. Time is moved on by StepTime, which receives the current
 * T, direction and advancing flag and hands back all three. One text renderer is shared by every
 * view.
 */
#include "graph/plot2d/PlotView2D.h"

#include <cmath>

#include "graph/plot2d/PixelConversion.h"
#include "graph/time/TimeStepping.h"

namespace qm {
namespace {

// Null until SetPlotTextRenderer is called; it is shared by every PlotView2D.
TextRenderer* gPlotTextRenderer = nullptr;

// Bounds the doubling and halving of the tick rule for spans near the ends
// of the double range (2^1100 is beyond every finite span).
constexpr int kMaxTickExponent = 1100;

}  // namespace

PlotView2D::PlotView2D() {
  xAxis.pixelCount = width_;
  yAxis.pixelCount = height_;
  Layout();
}

TickSpacing PlotView2D::TickRule(double span, double minimum) {
  double step = 1.0;
  // A span of 20, allowing for rounding, keeps step 1. Spans between 10 and 20 also keep 1, and
  // spans above 20 up to 40 get 2. Otherwise steps double or halve: a span of 100 gives 8 (the
  // first power of 2 with 100 <= 20 * step), and a span of 3 gives 0.25 (the first with 3 >= 10 *
  // step).
  if (span > 19.9999 && span < 20.0001) {
    step = 1.0;
  } else if (span > 20.0) {
    step = 2.0;
    if (span > 40.0) {
      for (int f = 2; f <= kMaxTickExponent; ++f) {
        step = std::ldexp(1.0, f);
        if (span <= 20.0 * step) break;
      }
    }
  } else if (span < 10.0) {
    for (int k = 1; k <= kMaxTickExponent; ++k) {
      step = std::ldexp(1.0, -k);
      if (span >= 10.0 * step) break;
    }
  }
  // fmod keeps the sign of minimum. With step 2, a minimum of 3.5 starts the ticks at 2, and a
  // minimum of -3.5 starts them at -2.
  return TickSpacing{minimum - std::fmod(minimum, step), step};
}

bool PlotView2D::Layout() {
  // The comparisons are negated so that NaN bounds fail too.
  if (!(xAxis.maximum > xAxis.minimum) || !(yAxis.maximum > yAxis.minimum)) return false;
  const double xSpan = xAxis.maximum - xAxis.minimum;
  const double ySpan = yAxis.maximum - yAxis.minimum;
  const double xScale = (1.0 / xSpan) * width_;
  const double yScale = (1.0 / ySpan) * height_;
  if (!std::isfinite(xSpan) || !std::isfinite(ySpan) || !std::isfinite(xScale) ||
      !std::isfinite(yScale)) {
    return false;
  }
  // The members are stored only after every check has passed, so a refused window leaves the last
  // layout intact.
  xSpan_ = xSpan;
  ySpan_ = ySpan;
  xScale_ = xScale;
  yScale_ = yScale;
  const double exactOriginX = (-(xAxis.minimum / xSpan)) * width_ + left_;
  // Rows grow downwards. With y from -10 to 10, height 100 and top 0, the origin lies at 100 +
  // (-10) * 100 / 20 = 50.
  const double exactOriginY = static_cast<double>(top_) + height_ + yAxis.minimum * height_ / ySpan;
  origin_.x = SaturatePixel(TruncatedOffset(exactOriginX));
  origin_.y = SaturatePixel(TruncatedOffset(exactOriginY));
  pixels_.x = AnchorAxis(exactOriginX, left_, xAxis.minimum, xScale);
  pixels_.y = AnchorAxis(exactOriginY, top_ + height_, yAxis.minimum, yScale);
  xTicks_ = TickRule(xSpan, xAxis.minimum);
  yTicks_ = TickRule(ySpan, yAxis.minimum);
  return true;
}

// Halved before the difference: a window whose span overflows a double
// (-1e308 .. 1e308) still has a finite half span.
void PlotView2D::CentreOnOrigin() {
  xAxis.maximum = xAxis.maximum / 2 - xAxis.minimum / 2;
  xAxis.minimum = -xAxis.maximum;
  yAxis.maximum = yAxis.maximum / 2 - yAxis.minimum / 2;
  yAxis.minimum = -yAxis.maximum;
  RecomputeAll();
  cursor_.shown = false;
}

void PlotView2D::HideReadouts() {
  cursor_.shown = false;
  found_.shown = false;
}

void PlotView2D::Play() {
  paused_ = false;
  advancing_ = true;
  selection_ = Selection{};
}

// Advancing stays set so that the time graphs are computed once more for the
// frame that shows the pause.
void PlotView2D::Pause() {
  paused_ = true;
  advancing_ = true;
}

void PlotView2D::AdvanceTime() {
  const TimeStepSettings settings{tStart, tEnd, tStep, unbounded, loop, playMode, 1.0};
  // StepTime's running flag becomes advancing_, so StepTime decides whether the animation goes on.
  const TimeStepState state = StepTime(settings, TimeStepState{t_, direction_, advancing_});
  t_ = state.t;
  direction_ = state.direction;
  advancing_ = state.running;
}

void PlotView2D::SetPosition(int32_t left, int32_t top) {
  left_ = left;
  top_ = top;
}

void PlotView2D::SetSize(int32_t width, int32_t height) {
  width_ = width;
  height_ = height;
  // The scales and origin keep the old size until Layout runs again.
  xAxis.pixelCount = width;
}

Rect PlotView2D::GetRect() const { return Rect{left_, top_, left_ + width_, top_ + height_}; }

// Uses the span from the last successful Layout. Column 0 is xAxis.minimum, with columns counted
// from the view's left edge.
double PlotView2D::PixelToX(int32_t column) const { return xAxis.minimum + column * xSpan_ / width_; }

void PlotView2D::CopyDisplaySettings(const PlotView2D& from, PlotView2D& to) {
  to.showGrid = from.showGrid;
  to.gridColor = from.gridColor;
  to.showAxis = from.showAxis;
  to.axisColor = from.axisColor;
  to.showSideTicks = from.showSideTicks;
  to.sideTicksColor = from.sideTicksColor;
  to.showNumbers = from.showNumbers;
  to.numbersColor = from.numbersColor;
  to.numbersEvery = from.numbersEvery;
}

void PlotView2D::SetPlotTextRenderer(TextRenderer* renderer) { gPlotTextRenderer = renderer; }

TextRenderer* PlotView2D::GetPlotTextRenderer() { return gPlotTextRenderer; }

}  // namespace qm
