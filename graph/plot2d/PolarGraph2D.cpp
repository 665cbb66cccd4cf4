/*
 * Samples r = f(theta) over the graph's theta range and places each sample at (r cos theta, r sin
 * theta), when tracing one theta and when computing the whole curve in one batch.
 */
#include "graph/plot2d/PolarGraph2D.h"

#include <cmath>

#include "math/Glyphs.h"
#include "graph/plot2d/PixelConversion.h"

namespace qm {

PolarGraph2D::PolarGraph2D() {
  kind_ = GraphPolar;
  variable_ = kGlyphTheta;
}

bool PolarGraph2D::Trace(double& parameter, double t, double& y) {
  if (!InRange(parameter)) return false;
  const double theta = parameter;
  double r = 0.0;
  if (!EvaluateAt(theta, t, r)) return false;
  // parameter comes in as theta and leaves as x; with r = 2 at theta = 0 it becomes 2 and y
  // becomes 0.
  parameter = r * std::cos(theta);
  y = r * std::sin(theta);
  return true;
}

void PolarGraph2D::ComputePoints(const PixelMapping& pixels, int32_t, int32_t, const AxisRecord&, double t) {
  const std::size_t n = BeginSweep();
  if (n == 0) return;
  BindLetters(0.0, usesTime_, t);
  expression_.EvaluateMany(sampleInputs_.data(), sampleOutputs_.data(), n);
  for (std::size_t k = 0; k < n; ++k) {
    const double r = sampleOutputs_[k];
    if (!std::isfinite(r)) continue;
    const double theta = sampleInputs_[k];
    AppendPoint(pixels.Column(r * std::cos(theta)), pixels.Row(r * std::sin(theta)));
  }
}

}  // namespace qm
