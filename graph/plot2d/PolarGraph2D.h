#pragma once
// r = f(theta), sampled like a parametric curve over its theta range and
// placed at (r cos theta, r sin theta).

#include "graph/plot2d/SweptGraph2D.h"

namespace qm {

class PolarGraph2D : public SweptGraph2D {
 public:
  PolarGraph2D();

  bool Trace(double& parameter, double t, double& y) override;
  using Graph2D::ComputePoints;
  void ComputePoints(const PixelMapping& pixels, int32_t left, int32_t width, const AxisRecord& xAxis,
                     double t) override;
};

}  // namespace qm
