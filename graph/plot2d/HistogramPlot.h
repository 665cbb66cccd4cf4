#pragma once
// One bar per distinct value, as high as the copies of that value (the
// whole parts of its frequencies summed, or its occurrences), one unit of x
// wide. Prepare replaces the plot's own lists by the distinct values and
// their counts, and runs again only after new values arrive.

#include "graph/plot2d/StatPlot.h"

namespace qm {

// GetError after a negative frequency.
inline constexpr int kNegativeFrequencyError = 1;

class HistogramPlot : public StatPlot {
 public:
  HistogramPlot();

  bool GetDataRange(AxisRecord& xAxis, AxisRecord& yAxis) const override;
  void AllocatePoints(int32_t width) override;
  using Graph2D::ComputePoints;
  void ComputePoints(const PixelMapping& pixels, int32_t left, int32_t width, const AxisRecord& xAxis,
                     double t) override;
  void Draw(int32_t bottomRow, int32_t width, int32_t height, int32_t originRow) override;
  void Prepare() override;

  bool GetFill() const { return fill_; }
  void SetFill(bool fill) { fill_ = fill; }
  bool GetCheckOption() const override { return fill_; }
  void SetCheckOption(bool on) override { fill_ = on; }
  int32_t GetBarWidth() const { return barWidth_; }
  int32_t GetBaseRow() const { return baseRow_; }

 private:
  bool fill_ = true;
  int32_t barWidth_ = 0;
  int32_t baseRow_ = 0;
};

}  // namespace qm
