/*
 * Plots x(u) and y(u) as two expressions that share the parameter u. SetExpressions compiles both,
 * Trace and EvaluateY evaluate single points, and ComputePoints batch-evaluates both over one
 * sweep of u.
 */
#include "graph/plot2d/ParametricGraph2D.h"

#include <cmath>

#include "graph/plot2d/PixelConversion.h"

namespace qm {

ParametricGraph2D::ParametricGraph2D() {
  kind_ = GraphParametric;
  variable_ = u'u';
}

bool ParametricGraph2D::SetExpressions(std::u16string_view xText, std::u16string_view yText) {
  valid_ = false;
  failedSide_ = FailedSideNone;
  // An empty text fails with no side marked. x is parsed first, so when both would fail only x is
  // reported.
  if (xText.empty() || yText.empty()) return false;
  if (!expression_.Parse(xText)) {
    failedSide_ = FailedSideX;
    return false;
  }
  if (!yExpression_.Parse(yText)) {
    failedSide_ = FailedSideY;
    return false;
  }
  usesTime_ = expression_.UsesLetter(kTimeLetter) || yExpression_.UsesLetter(kTimeLetter);
  valid_ = true;
  return true;
}

bool ParametricGraph2D::EvaluateY(double u, double t, double& out) {
  BindLetters(u, true, t);
  return yExpression_.Evaluate(out);
}

bool ParametricGraph2D::Trace(double& parameter, double t, double& y) {
  if (!InRange(parameter)) return false;
  double x = 0.0;
  double yValue = 0.0;
  if (!EvaluateAt(parameter, t, x) || !EvaluateY(parameter, t, yValue)) return false;
  parameter = x;
  y = yValue;
  return true;
}

void ParametricGraph2D::ComputePoints(const PixelMapping& pixels, int32_t, int32_t, const AxisRecord&, double t) {
  const std::size_t n = BeginSweep();
  if (n == 0) return;
  // Both batches read the same inputs, so sample k of each output belongs to the same u. T is
  // bound only when the graph uses it.
  BindLetters(0.0, usesTime_, t);
  expression_.EvaluateMany(sampleInputs_.data(), sampleOutputs_.data(), n);
  yExpression_.EvaluateMany(sampleInputs_.data(), sampleOutputsY_.data(), n);
  for (std::size_t k = 0; k < n; ++k) {
    const double x = sampleOutputs_[k];
    const double y = sampleOutputsY_[k];
    // A sample with a non-finite coordinate is dropped rather than drawn.
    if (!std::isfinite(x) || !std::isfinite(y)) continue;
    AppendPoint(pixels.Column(x), pixels.Row(y));
  }
}

}  // namespace qm
