#pragma once
// x, y and z as functions of u and v (both 0…2π, 20 points). The letters the
// expressions use decide the shape at each successful compile: u and v a
// surface, one of them a curve along that parameter (a polyline over the
// mesh's vertices), neither a single point (one white pixel).
//
// While one or two of the expressions use T, an animated frame re-evaluates
// only those and keeps the other coordinates of the last full sampling. That
// is only sound while the mapping and the grid are those of that sampling:
// a new mapping samples in full, and a new grid or a compile forgets the
// kept sampling. After a refresh a vertex is enabled exactly when its kept
// coordinates succeeded then and its refreshed ones succeed now.

#include <cstdint>
#include <memory>
#include <string_view>

#include "graph/engine3d/Polyline3D.h"
#include "graph/graph3d/Graph3D.h"

namespace qm {

enum ParametricShape : int32_t {
  ParametricSurface = 0,
  ParametricCurve = 1,
  ParametricPoint = 2,
};

class ParametricGraph3D : public Graph3D {
public:
  ParametricGraph3D();

  // Surface: as the grid; curve: lines or filled → points, points → lines;
  // point: nothing.
  void CycleDrawMode() override;
  // Surface: as the grid; curve: back to the mode before the last step.
  void UndoCycle() override;
  // By shape: the grid; for a curve count + 1 vertices, count being the
  // columns for u and the rows for v; nothing to allocate for a point.
  bool SetGridSize(int32_t columns, int32_t rows) override;
  // By shape: the grid render, the curve or the point.
  void RenderAt(const Int3& position, const Int3& rotation) override;
  void BuildVertices(const Mapping3D& mapping, const AxisWindows3D& windows, double t) override;

  // Compiles x, then y, then z; the first failure gives false and its index.
  bool Compile(std::u16string_view x, std::u16string_view y, std::u16string_view z);
  // −1 none, 0 x, 1 y, 2 z.
  int32_t FailedExpression() const { return failedIndex_; }
  int ErrorPositionY() const { return yExpression_.error; }
  int ErrorPositionZ() const { return zExpression_.error; }

  int32_t GetShape() const { return shape_; }
  // The letter a curve varies (u or v), 0 for the other shapes.
  char16_t CurveLetter() const { return curveLetter_; }
  ParameterWindow& WindowU() { return u_; }
  ParameterWindow& WindowV() { return v_; }
  const ParameterWindow& WindowU() const { return u_; }
  const ParameterWindow& WindowV() const { return v_; }
  // Expression 0 x, 1 y, 2 z.
  GraphExpression& ExpressionAt(int i) { return *expressions_[i]; }
  const Polyline3D* Curve() const { return curve_.get(); }
  const Vertex3D& Point() const { return point_; }
  double LastT() const { return lastT_; }

private:
  // Re-evaluates only the expressions that use T when the kept sampling
  // allows it; false when a full sampling must run.
  bool RefreshTimeTerms(const Mapping3D& mapping, double t);
  void Sample(const Mapping3D& mapping, double t, bool refresh);
  void BuildSurface(const Mapping3D& mapping, double t, bool refresh);
  void BuildCurve(const Mapping3D& mapping, double t, bool refresh);
  void BuildPoint(const Mapping3D& mapping, double t, bool refresh);
  // Whether the kept sampling may be refreshed with this mapping.
  bool CanRefreshTimeTerms(const Mapping3D& mapping) const;
  // The samples of one row (or of the curve) into its vertices: every
  // expression in full, or only those that use T.
  void SampleVertices(const Mapping3D& mapping, const double* inputs, Vertex3D* vertices, uint8_t* kept,
                      uint32_t n, bool refresh, double* const outputs[3]);
  void ReleaseShape();

  ParameterWindow u_;
  ParameterWindow v_;
  GraphExpression yExpression_;
  GraphExpression zExpression_;
  GraphExpression* expressions_[3];
  bool expressionUsesT_[3] = {false, false, false};
  int32_t timeTermCount_ = 0;
  int32_t timeTerms_[3] = {0, 0, 0};
  int32_t shape_ = ParametricSurface;
  char16_t curveLetter_ = 0;
  int32_t failedIndex_ = -1;
  double lastT_ = 0.0;
  bool built_ = false;
  std::unique_ptr<Polyline3D> curve_;
  Vertex3D point_;

  // The mapping of the last full sampling and, per vertex, whether all of
  // its coordinates succeeded then.
  Mapping3D builtMapping_;
  std::unique_ptr<uint8_t[]> kept_;
  uint8_t pointKept_ = 0;
  // The curve's mode before its last cycle, 0 when none is recorded.
  int32_t curveModeBefore_ = 0;
};

}  // namespace qm
