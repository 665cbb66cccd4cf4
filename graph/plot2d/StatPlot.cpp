/*
 * Default hooks shared by the statistics plots, list loading that marks a plot for re-preparing,
 * drawing of point marks, and the zoom-to-fit range of a list.
 */
#include "graph/plot2d/StatPlot.h"

#include <algorithm>

#include "ui/draw/Draw.h"

namespace qm {

// Statistics plots offer no trace, so the arguments are left untouched.
bool StatPlot::Trace(double&, double, double&) { return false; }

void StatPlot::Prepare() {}

// Only indices 0 and 1 set the dirty flag; any other index changes nothing.
void StatPlot::SetListValues(const RealVector& values, int index) {
  if (index == 0)
    xValues_ = values;
  else if (index == 1)
    yValues_ = values;
  else
    return;
  dirty_ = true;
}

void StatPlot::DrawMarkAt(int32_t x, int32_t y, uint32_t color) const {
  switch (style_) {
    case MarkStyleBox:
      // The 4 x 4 pixels from (x - 1, y - 2); the frame's lines include both ends.
      DrawFrame(x - 1, y - 2, 3, 3, color, 1);
      break;
    case MarkStyleCross:
      DrawHLine(x - 2, y, x + 2, color);
      DrawVLine(x, y - 2, y + 2, color);
      break;
    case MarkStyleDot:
      DrawPixel(x, y, color);
      break;
    default:
      break;
  }
}

void StatPlot::DrawMarks() const {
  // Only the first count_ points are drawn, not the whole array.
  for (int32_t i = 0; i < count_; ++i) {
    const Point& p = points_[static_cast<std::size_t>(i)];
    DrawMarkAt(p.x, p.y, color_);
  }
}

bool DataRange(const RealVector& values, double& minimum, double& maximum, double extra) {
  if (values.empty()) return false;
  if (values.size() == 1) {
    minimum = values[0] - 1.0;
    maximum = values[0] + 1.0;
    return true;
  }
  // For {2, 7} the span is 5, giving [1.5, 7.5 + extra].
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  const double span = *high - *low;
  minimum = *low - 0.1 * span;
  maximum = *high + 0.1 * span + extra;
  // For {3, 3} with extra 0 the span is 0 and both ends are 3, so this widens the range to [2, 4].
  if (minimum == maximum) {
    minimum -= 1.0;
    maximum += 1.0;
  }
  return true;
}

}  // namespace qm
