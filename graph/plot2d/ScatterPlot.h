#pragma once
// Points (x_i, y_i) with an optional fitted regression curve drawn through
// an embedded function graph. A fit that fails leaves both the earlier
// result and the earlier curve in place.
//
// The plot remembers what its last fit was asked (kind and both lists) and
// what came of it: asked the same again it gives the same answer without
// fitting, since the grapher fits on every plot and the logistic and
// sinusoidal fits take long on long lists.

#include "graph/plot2d/FunctionGraph2D.h"
#include "graph/plot2d/StatPlot.h"
#include "math/regressions/Regression.h"

namespace qm {

class ScatterPlot : public StatPlot {
 public:
  ScatterPlot();

  bool GetDataRange(AxisRecord& xAxis, AxisRecord& yAxis) const override;
  void AllocatePoints(int32_t width) override;
  using Graph2D::ComputePoints;
  void ComputePoints(const PixelMapping& pixels, int32_t left, int32_t width, const AxisRecord& xAxis,
                     double t) override;
  void Draw(int32_t bottomRow, int32_t width, int32_t height, int32_t originRow) override;

  // Fits the regression kind to the lists (1 when their lengths differ).
  // Kind none, or any kind outside the list, fits nothing and succeeds. On
  // success the result is replaced and the curve is drawn from the new
  // coefficients; on failure both stay as they were.
  RegressionError FitRegression();

  int GetRegressionKind() const { return regressionKind_; }
  void SetRegressionKind(int kind) { regressionKind_ = kind; }
  FunctionGraph2D& GetFittedCurve() { return fittedCurve_; }
  const FunctionGraph2D& GetFittedCurve() const { return fittedCurve_; }
  const RegressionResult& GetRegressionResult() const { return regression_; }
  // Clears the result and the curve (the editor's "None"); a later fit of
  // the same kind and lists fits again.
  void ClearRegression();

 private:
  struct LastFit {
    bool known = false;
    int kind = -1;
    RealVector x;
    RealVector y;
    RegressionError error = RegressionErrorNone;
  };
  bool AskedAsLastTime() const;

  int regressionKind_ = -1;
  LastFit lastFit_;
  FunctionGraph2D fittedCurve_;
  RegressionResult regression_;
};

}  // namespace qm
