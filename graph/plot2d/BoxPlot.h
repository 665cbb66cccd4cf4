#pragma once
// The five numbers of the data as a box between y = 1 and y = 2 with
// whiskers at y = 1.5; the modified form shows values beyond 1.5 IQR from
// the box as outlier marks. The quartiles come from cumulative counts of
// the copies each value stands for, never from a written-out list, and give
// what the list would. Each further box plot in a plot is drawn two units
// higher: Draw takes the stacking index in its first argument.

#include <vector>

#include "graph/plot2d/StatPlot.h"

namespace qm {

class BoxPlot : public StatPlot {
 public:
  BoxPlot();

  bool GetDataRange(AxisRecord& xAxis, AxisRecord& yAxis) const override;
  void AllocatePoints(int32_t width) override;
  using Graph2D::ComputePoints;
  void ComputePoints(const PixelMapping& pixels, int32_t left, int32_t width, const AxisRecord& xAxis,
                     double t) override;
  // stackIndex: how many box plots come before this one in the plot's list.
  void Draw(int32_t stackIndex, int32_t width, int32_t height, int32_t originRow) override;
  void Prepare() override;

  bool GetFill() const { return fill_; }
  void SetFill(bool fill) { fill_ = fill; }
  bool GetCheckOption() const override { return fill_; }
  void SetCheckOption(bool on) override { fill_ = on; }
  bool IsModified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  double GetMaximum() const { return maximum_; }
  double GetMinimum() const { return minimum_; }
  double GetFirstQuartile() const { return firstQuartile_; }
  double GetMedian() const { return median_; }
  double GetThirdQuartile() const { return thirdQuartile_; }
  double GetInterquartileRange() const { return iqr_; }
  double GetLowerFence() const { return lowerFence_; }
  double GetUpperFence() const { return upperFence_; }
  const RealVector& GetLowOutliers() const { return lowOutliers_; }
  // Largest first.
  const RealVector& GetHighOutliers() const { return highOutliers_; }

  int32_t GetBoxTopRow() const { return boxTopRow_; }
  int32_t GetMiddleRow() const { return middleRow_; }
  int32_t GetBoxHeight() const { return boxHeight_; }
  int32_t GetStackingStep() const { return stackingStep_; }

 private:
  void FindOutliers(const RealVector& distinct);

  bool fill_ = true;
  bool modified_ = false;
  double maximum_ = 0.0;
  double minimum_ = 0.0;
  double firstQuartile_ = 0.0;
  double median_ = 0.0;
  double thirdQuartile_ = 0.0;
  int32_t minimumColumn_ = 0;
  int32_t maximumColumn_ = 0;
  int32_t medianColumn_ = 0;
  int32_t middleRow_ = 0;
  int32_t firstQuartileColumn_ = 0;
  int32_t boxTopRow_ = 0;
  int32_t boxHeight_ = 0;
  int32_t thirdQuartileColumn_ = 0;
  int32_t stackingStep_ = 0;
  double iqr_ = 0.0;
  double iqrAndHalf_ = 0.0;
  double lowerFence_ = 0.0;
  double upperFence_ = 0.0;
  RealVector lowOutliers_;
  RealVector highOutliers_;
};

// The stacking index of the box plot at a position of a plot's list: the
// number of box plots at earlier positions, drawn or not.
int32_t BoxPlotStackingIndex(const std::vector<Graph2D*>& graphs, std::size_t position);

}  // namespace qm
