/*
 * Builds one bar per distinct value. Prepare merges the values, weighted by frequencies when used,
 * into distinct values and counts that replace the plot's lists. ComputePoints maps each bar's
 * top-left corner to pixels and fixes the shared bar width and base row. Draw boxes each bar down
 * to that base.
 */
#include "graph/plot2d/HistogramPlot.h"

#include <algorithm>

#include "graph/plot2d/PixelConversion.h"
#include "graph/plot2d/ValueCopies.h"
#include "ui/draw/Draw.h"

namespace qm {

HistogramPlot::HistogramPlot() {
  kind_ = GraphHistogram;
  useFrequency_ = true;
}

// Runs only while dirty. Every failing path leaves the plot invalid, and only a negative frequency
// sets an error code.
void HistogramPlot::Prepare() {
  if (!dirty_) return;
  valid_ = false;
  error_ = 0;
  if (xValues_.empty()) return;
  if (useFrequency_) {
    if (yValues_.size() != xValues_.size()) return;
    if (std::any_of(yValues_.begin(), yValues_.end(), [](double f) { return f < 0.0; })) {
      error_ = kNegativeFrequencyError;
      return;
    }
  }
  RealVector values;
  RealVector counts;
  for (const ValueCopies& v : SortedValueCopies(xValues_, useFrequency_ ? &yValues_ : nullptr)) {
    if (v.copies == 0.0) continue;
    // Adjacent entries with equal values sum into one bar: values 2, 2, 5 with frequencies 1, 3, 2
    // give values 2, 5 and counts 4, 2.
    if (!values.empty() && values.back() == v.value)
      counts.back() += v.copies;
    else {
      values.push_back(v.value);
      counts.push_back(v.copies);
    }
  }
  if (values.empty()) return;  // every frequency below 1
  xValues_ = std::move(values);
  yValues_ = std::move(counts);
  dirty_ = false;
  valid_ = true;
}

void HistogramPlot::AllocatePoints(int32_t) {
  count_ = static_cast<int32_t>(std::min(xValues_.size(), yValues_.size()));
  ReservePoints(count_);
}

void HistogramPlot::ComputePoints(const PixelMapping& pixels, int32_t, int32_t, const AxisRecord&, double) {
  count_ = 0;
  if (!valid_) return;
  // A bar is one unit of x wide, so its width is the pixels per unit, truncated: a scale of 12.7
  // gives 12.
  barWidth_ = SaturatePixel(TruncatedOffset(pixels.x.scale));
  // The bars stand on y = 0.
  baseRow_ = pixels.Row(0.0);
  const std::size_t n = std::min(xValues_.size(), yValues_.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (!AppendPoint(pixels.Column(xValues_[i]), pixels.Row(yValues_[i]))) break;
  }
}

void HistogramPlot::Draw(int32_t, int32_t, int32_t, int32_t) {
  if (!visible_ || !valid_) return;
  const uint32_t fill = fill_ ? color_ : kNoFill;
  for (int32_t i = 0; i < count_; ++i) {
    const Point& p = points_[static_cast<std::size_t>(i)];
    // The height runs from the bar's top row down to the base row: a top of 150 and a base of 200
    // give 50.
    DrawBox(p.x, p.y, barWidth_, SaturatePixel(static_cast<int64_t>(baseRow_) - p.y), lineColor_, 1, fill);
  }
}

bool HistogramPlot::GetDataRange(AxisRecord& xAxis, AxisRecord& yAxis) const {
  if (xValues_.empty() || xValues_.size() != yValues_.size()) return false;
  DataRange(xValues_, xAxis.minimum, xAxis.maximum, 1.0);
  DataRange(yValues_, yAxis.minimum, yAxis.maximum, 0.0);
  yAxis.minimum = 0.0;
  return true;
}

}  // namespace qm
