/*
 * Pairs sorted data with normal quantiles. Prepare sorts the values and computes one z-score per
 * rank. ComputePoints maps each pair to pixels, with the data across or up as the data axis says,
 * and Draw joins the points when connecting and then marks them.
 */
#include "graph/plot2d/NormalProbabilityPlot.h"

#include <algorithm>

#include "graph/plot2d/PixelConversion.h"
#include "math/special/SpecialFunctions.h"
#include "math/statistics/Statistics.h"

namespace qm {

NormalProbabilityPlot::NormalProbabilityPlot() { kind_ = GraphNormalProbability; }

void NormalProbabilityPlot::Prepare() {
  zScores_.clear();
  SortAscending(xValues_);
  const double n = static_cast<double>(xValues_.size());
  // Rank i of n uses the probability (i - 0.5) / n, so four values use 0.125, 0.375, 0.625 and
  // 0.875. No data leaves the scores empty, yet the plot is still marked valid.
  for (std::size_t i = 1; i <= xValues_.size(); ++i) {
    zScores_.push_back(InverseNormalCdf((static_cast<double>(i) - 0.5) / n));
  }
  valid_ = true;
}

void NormalProbabilityPlot::AllocatePoints(int32_t) {
  count_ = static_cast<int32_t>(xValues_.size());
  ReservePoints(count_);
}

void NormalProbabilityPlot::ComputePoints(const PixelMapping& pixels, int32_t, int32_t, const AxisRecord&,
                                          double) {
  count_ = 0;
  if (!valid_) return;
  // A data axis other than X or Y is reset to X.
  if (dataAxis_ != DataAxisX && dataAxis_ != DataAxisY) dataAxis_ = DataAxisX;
  const std::size_t n = std::min(xValues_.size(), zScores_.size());
  for (std::size_t i = 0; i < n; ++i) {
    const double across = dataAxis_ == DataAxisX ? xValues_[i] : zScores_[i];
    const double up = dataAxis_ == DataAxisX ? zScores_[i] : xValues_[i];
    if (!AppendPoint(pixels.Column(across), pixels.Row(up))) break;
  }
}

void NormalProbabilityPlot::Draw(int32_t, int32_t, int32_t, int32_t) {
  if (!visible_) return;
  if (connect_) DrawConnectingLines(lineColor_);
  DrawMarks();
}

bool NormalProbabilityPlot::GetDataRange(AxisRecord& xAxis, AxisRecord& yAxis) const {
  if (xValues_.empty() || zScores_.size() != xValues_.size()) return false;
  // Any data axis but Y puts the data across, matching the fallback in ComputePoints.
  const bool dataAcross = dataAxis_ != DataAxisY;
  const RealVector& across = dataAcross ? xValues_ : zScores_;
  const RealVector& up = dataAcross ? zScores_ : xValues_;
  DataRange(across, xAxis.minimum, xAxis.maximum, 0.0);
  DataRange(up, yAxis.minimum, yAxis.maximum, 0.0);
  return true;
}

}  // namespace qm
