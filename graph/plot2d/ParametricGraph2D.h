/*
 * Declares the parametric graph. The inherited main expression holds x(u), a second expression
 * holds y(u), and a failed compile records which of the two failed.
 */
#pragma once
// x(u), y(u): the main expression holds x(u), a second one y(u).

#include <string_view>

#include "graph/plot2d/SweptGraph2D.h"

namespace qm {

// Which expression failed to compile.
enum FailedSide : int { FailedSideNone = -1, FailedSideX = 0, FailedSideY = 1 };

class ParametricGraph2D : public SweptGraph2D {
 public:
  ParametricGraph2D();

  bool Trace(double& parameter, double t, double& y) override;
  using Graph2D::ComputePoints;
  void ComputePoints(const PixelMapping& pixels, int32_t left, int32_t width, const AxisRecord& xAxis,
                     double t) override;

  bool SetExpressions(std::u16string_view xText, std::u16string_view yText);
  int GetFailedSide() const { return failedSide_; }
  int GetYError() const { return yExpression_.error; }
  bool EvaluateY(double u, double t, double& out);

  GraphExpression& GetYExpression() { return yExpression_; }
  const GraphExpression& GetYExpression() const { return yExpression_; }

 private:
  // FailedSideNone after a success or an empty text; otherwise the side whose Parse failed.
  int failedSide_ = FailedSideNone;
  GraphExpression yExpression_;
};

}  // namespace qm
