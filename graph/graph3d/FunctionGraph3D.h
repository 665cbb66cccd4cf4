#pragma once
// z = f(x, y) over the view's x and y windows. The grid spans the box
// evenly whatever the windows: column c lies at model x −10 + c × 20 / C
// units, row r at model z +10 − r × 20 / R (the first row is y min), and
// the height comes from the z mapping.

#include "graph/graph3d/Graph3D.h"

namespace qm {

class FunctionGraph3D : public Graph3D {
public:
  FunctionGraph3D() { type_ = GraphType3DFunction; }

  void BuildVertices(const Mapping3D& mapping, const AxisWindows3D& windows, double t) override;

  int32_t GetPointsX() const { return pointsX_; }
  int32_t GetPointsY() const { return pointsY_; }
  void SetPointsX(int32_t n) { pointsX_ = n; }
  void SetPointsY(int32_t n) { pointsY_ = n; }

private:
  int32_t pointsX_ = kDefaultGraph3DPoints;
  int32_t pointsY_ = kDefaultGraph3DPoints;
};

}  // namespace qm
