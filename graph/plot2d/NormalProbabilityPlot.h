#pragma once
// The sorted data against the normal quantiles of their ranks: value i of n
// is paired with the inverse normal of (i - 0.5) / n. The data axis says
// which of x and y carries the data.

#include "graph/plot2d/StatPlot.h"

namespace qm {

enum DataAxis : int { DataAxisX = 0, DataAxisY = 1 };

class NormalProbabilityPlot : public StatPlot {
 public:
  NormalProbabilityPlot();

  // False without data.
  bool GetDataRange(AxisRecord& xAxis, AxisRecord& yAxis) const override;
  void AllocatePoints(int32_t width) override;
  using Graph2D::ComputePoints;
  void ComputePoints(const PixelMapping& pixels, int32_t left, int32_t width, const AxisRecord& xAxis,
                     double t) override;
  void Draw(int32_t bottomRow, int32_t width, int32_t height, int32_t originRow) override;
  void Prepare() override;

  const RealVector& GetZScores() const { return zScores_; }
  int GetDataAxis() const { return dataAxis_; }
  void SetDataAxis(int axis) { dataAxis_ = axis; }

 private:
  RealVector zScores_;
  int dataAxis_ = DataAxisX;
};

}  // namespace qm
