/*
 * Keeps a swept curve's range and step count, sizes its point and sample storage from the step
 * count, and starts each sweep by storing the step and filling the parameter samples.
 */
#include "graph/plot2d/SweptGraph2D.h"

#include <algorithm>

namespace qm {

void SweptGraph2D::AllocatePoints(int32_t) {
  ReservePoints(stepCount_);
  ReserveSamples(points_.size());
}

void SweptGraph2D::SetRange(double start, double end, int32_t stepCount) {
  start_ = start;
  end_ = end;
  stepCount_ = std::min(stepCount, kMaxStepCount);
}

std::size_t SweptGraph2D::BeginSweep() {
  count_ = 0;
  // From 0 to kTwoPi in 48 steps, the step is about 0.1309.
  step_ = (end_ - start_) / stepCount_;
  if (!valid_ || points_.empty()) return 0;
  // Samples past the point array could not be kept anyway.
  const int64_t wanted = static_cast<int64_t>(stepCount_) + 1;
  if (wanted <= 0) return 0;
  // With 1000 steps, 1001 samples are wanted, but never more than the points allocated.
  const std::size_t samples = std::min(points_.size(), static_cast<std::size_t>(wanted));
  if (!ReserveSamples(samples, kind_ == GraphParametric)) return 0;
  return SweepParameter(start_, end_, step_, static_cast<int64_t>(samples));
}

}  // namespace qm
