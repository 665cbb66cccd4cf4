#include "graph/plot2d/BoxPlot.h"

#include <algorithm>

#include "graph/plot2d/PixelConversion.h"
#include "graph/plot2d/ValueCopies.h"
#include "ui/draw/Draw.h"

namespace qm {
namespace {

__extension__ typedef unsigned __int128 Count;

// Far more copies than any list could hold; frequencies beyond it count as
// this many, which keeps every sum of counts exact.
constexpr double kMostCopies = 18446744073709551615.0;  // 2^64

// The sorted data as distinct values, each with the number of copies up to
// and including it.
struct CumulativeCounts {
  RealVector values;
  std::vector<Count> upTo;

  Count Total() const { return upTo.empty() ? 0 : upTo.back(); }
  // The value at a position of the written-out sorted list.
  double At(Count position) const {
    const auto it = std::upper_bound(upTo.begin(), upTo.end(), position);
    return values[static_cast<std::size_t>(it - upTo.begin())];
  }
  // The median of count values from first on, as the statistics functions
  // take it; count > 0.
  double MedianOf(Count first, Count count) const {
    const Count middle = first + count / 2;
    if (count % 2 == 1) return At(middle);
    return (At(middle - 1) + At(middle)) * 0.5;
  }
};

CumulativeCounts CountCopies(const RealVector& values, const RealVector* frequencies) {
  CumulativeCounts counts;
  Count total = 0;
  for (const ValueCopies& v : SortedValueCopies(values, frequencies)) {
    if (v.copies == 0.0) continue;
    total += static_cast<Count>(std::min(v.copies, kMostCopies));
    if (!counts.values.empty() && counts.values.back() == v.value) {
      counts.upTo.back() = total;
    } else {
      counts.values.push_back(v.value);
      counts.upTo.push_back(total);
    }
  }
  return counts;
}

}  // namespace

BoxPlot::BoxPlot() {
  kind_ = GraphBoxPlot;
  useFrequency_ = true;
}

void BoxPlot::Prepare() {
  valid_ = true;
  if (xValues_.empty() || (useFrequency_ && yValues_.empty())) {
    valid_ = false;
    return;
  }
  const bool weighted = useFrequency_ && yValues_.size() == xValues_.size();
  const CumulativeCounts counts = CountCopies(xValues_, weighted ? &yValues_ : nullptr);
  lowOutliers_.clear();
  highOutliers_.clear();
  const Count n = counts.Total();
  if (n == 0) {  // every frequency below 1
    valid_ = false;
    return;
  }
  // A single value is its own quartile: a box of that one value.
  const Count half = n / 2;
  firstQuartile_ = n == 1 ? counts.values[0] : counts.MedianOf(0, half);
  thirdQuartile_ = n == 1 ? counts.values[0] : counts.MedianOf(n - half, half);
  median_ = counts.MedianOf(0, n);
  minimum_ = counts.values.front();
  maximum_ = counts.values.back();
  if (modified_) FindOutliers(counts.values);
}

// Outliers lie at or beyond a fence. When the box has no width (IQR 0) the
// fences are the box itself, and a value on a fence is the box, not an
// outlier: the box then keeps its values and minimum never passes maximum.
void BoxPlot::FindOutliers(const RealVector& distinct) {
  iqr_ = thirdQuartile_ - firstQuartile_;
  iqrAndHalf_ = 1.5 * iqr_;
  lowerFence_ = firstQuartile_ - iqrAndHalf_;
  upperFence_ = thirdQuartile_ + iqrAndHalf_;
  const bool fencesHold = iqr_ > 0.0;
  const auto lowOutlier = [&](double v) { return fencesHold ? v <= lowerFence_ : v < lowerFence_; };
  const auto highOutlier = [&](double v) { return fencesHold ? v >= upperFence_ : v > upperFence_; };
  for (double v : distinct) {
    minimum_ = v;
    if (!lowOutlier(v)) break;
    lowOutliers_.push_back(v);
  }
  for (std::size_t i = distinct.size() - 1; i >= 1; --i) {
    maximum_ = distinct[i];
    if (!highOutlier(distinct[i])) break;
    highOutliers_.push_back(distinct[i]);
  }
}

void BoxPlot::AllocatePoints(int32_t) {
  if (!modified_) return;
  count_ = static_cast<int32_t>(lowOutliers_.size() + highOutliers_.size());
  ReservePoints(count_);
}

void BoxPlot::ComputePoints(const PixelMapping& pixels, int32_t, int32_t, const AxisRecord&, double) {
  count_ = 0;
  if (!valid_) return;
  const double yScale = pixels.y.scale;
  stackingStep_ = SaturatePixel(TruncatedOffset(-2.0 * yScale));
  maximumColumn_ = pixels.Column(maximum_);
  minimumColumn_ = pixels.Column(minimum_);
  firstQuartileColumn_ = pixels.Column(firstQuartile_);
  medianColumn_ = pixels.Column(median_);
  thirdQuartileColumn_ = pixels.Column(thirdQuartile_);
  middleRow_ = pixels.Row(1.5);
  boxTopRow_ = pixels.Row(2.0);
  boxHeight_ = SaturatePixel(TruncatedOffset(2.0 * yScale) - TruncatedOffset(yScale));
  if (!modified_) return;
  for (const RealVector* list : {&lowOutliers_, &highOutliers_}) {
    for (double v : *list) AppendPoint(pixels.Column(v), middleRow_);
  }
}

void BoxPlot::Draw(int32_t stackIndex, int32_t, int32_t, int32_t) {
  if (!valid_ || !visible_) return;
  const int64_t shift = static_cast<int64_t>(stackIndex) * stackingStep_;
  const int32_t top = SaturatePixel(boxTopRow_ + shift);
  const int32_t mid = SaturatePixel(middleRow_ + shift);
  const int32_t bottom = SaturatePixel(static_cast<int64_t>(top) + boxHeight_);
  DrawVLine(minimumColumn_, top, bottom, lineColor_);
  DrawVLine(maximumColumn_, top, bottom, lineColor_);
  DrawHLine(minimumColumn_, mid, firstQuartileColumn_, lineColor_);
  DrawHLine(maximumColumn_, mid, thirdQuartileColumn_, lineColor_);
  const uint32_t fill = fill_ ? color_ : kNoFill;
  DrawBox(firstQuartileColumn_, top, SaturatePixel(static_cast<int64_t>(medianColumn_) - firstQuartileColumn_),
          boxHeight_, lineColor_, 1, fill);
  DrawBox(medianColumn_, top, SaturatePixel(static_cast<int64_t>(thirdQuartileColumn_) - medianColumn_),
          boxHeight_, lineColor_, 1, fill);
  if (!modified_) return;
  for (int32_t i = 0; i < count_; ++i) DrawMarkAt(points_[static_cast<std::size_t>(i)].x, mid, lineColor_);
}

bool BoxPlot::GetDataRange(AxisRecord& xAxis, AxisRecord& yAxis) const {
  if (!DataRange(xValues_, xAxis.minimum, xAxis.maximum, 0.0)) return false;
  yAxis.minimum = 0.0;
  yAxis.maximum = 3.0;
  return true;
}

int32_t BoxPlotStackingIndex(const std::vector<Graph2D*>& graphs, std::size_t position) {
  int32_t index = 0;
  for (std::size_t i = 0; i < position && i < graphs.size(); ++i) {
    if (graphs[i] != nullptr && graphs[i]->GetKind() == GraphBoxPlot) ++index;
  }
  return index;
}

}  // namespace qm
