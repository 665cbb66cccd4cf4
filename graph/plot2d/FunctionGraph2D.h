#pragma once
// y = f(x): one sample per pixel column, drawn with "Line" as one vertical
// run per column so that a steep curve stays continuous.

#include "graph/plot2d/Graph2D.h"

namespace qm {

// Rows above this are far off the plot and dropped; rows below it are kept.
inline constexpr int32_t kHighestKeptRow = -19999;

class FunctionGraph2D : public Graph2D {
 public:
  FunctionGraph2D();

  bool Trace(double& parameter, double t, double& y) override;
  void AllocatePoints(int32_t width) override;
  using Graph2D::ComputePoints;
  void ComputePoints(const PixelMapping& pixels, int32_t left, int32_t width, const AxisRecord& xAxis,
                     double t) override;
};

}  // namespace qm
