/*
 * Plots y = f(x) by evaluating the expression once per pixel column in one batch and keeping the
 * finite results as points. AllocatePoints sizes the point and sample buffers before ComputePoints
 * fills them.
 */
#include "graph/plot2d/FunctionGraph2D.h"

#include <algorithm>
#include <cmath>

#include "graph/plot2d/PixelConversion.h"

namespace qm {

FunctionGraph2D::FunctionGraph2D() {
  kind_ = GraphFunction;
  columnLines_ = true;
  variable_ = u'x';
}

bool FunctionGraph2D::Trace(double& parameter, double t, double& y) { return EvaluateAt(parameter, t, y); }

void FunctionGraph2D::AllocatePoints(int32_t width) {
  ReservePoints(width);
  // Sample buffers match the width + 1 points ReservePoints keeps.
  ReserveSamples(points_.size());
}

void FunctionGraph2D::ComputePoints(const PixelMapping& pixels, int32_t left, int32_t, const AxisRecord& xAxis,
                                    double t) {
  count_ = 0;
  if (!valid_ || points_.empty()) return;
  const int64_t columns = static_cast<int64_t>(xAxis.pixelCount) + 1;
  if (columns <= 0) return;
  // Columns run from the axis minimum to its maximum inclusive: 100 pixels give 101 x values,
  // range/100 apart, capped by the reserved points.
  const std::size_t n = std::min(points_.size(), static_cast<std::size_t>(columns));
  if (!ReserveSamples(n)) return;
  const double step = (xAxis.maximum - xAxis.minimum) / xAxis.pixelCount;
  double x = xAxis.minimum;
  for (std::size_t k = 0; k < n; ++k, x += step) sampleInputs_[k] = x;
  BindLetters(0.0, usesTime_, t);
  expression_.EvaluateMany(sampleInputs_.data(), sampleOutputs_.data(), n);
  for (std::size_t k = 0; k < n; ++k) {
    const double y = sampleOutputs_[k];
    // Non-finite results leave a gap; rows above kHighestKeptRow are dropped.
    if (!std::isfinite(y)) continue;
    const int64_t row = pixels.RowOf(y);
    if (row < kHighestKeptRow) continue;
    AppendPoint(SaturatePixel(left + static_cast<int64_t>(k)), SaturatePixel(row));
  }
}

}  // namespace qm
