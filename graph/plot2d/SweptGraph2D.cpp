#include "graph/plot2d/SweptGraph2D.h"

namespace qm {

void SweptGraph2D::AllocatePoints(int32_t) {
  ReservePoints(stepCount_);
  ReserveSamples(points_.size());
}

void SweptGraph2D::SetRange(double start, double end, int32_t stepCount) {
  start_ = start;
  end_ = end;
  stepCount_ = stepCount;
}

std::size_t SweptGraph2D::BeginSweep() {
  count_ = 0;
  step_ = (end_ - start_) / stepCount_;
  if (!valid_ || points_.empty()) return 0;
  ReserveSamples(points_.size());
  return SweepParameter(start_, end_, step_, static_cast<int64_t>(stepCount_) + 1);
}

}  // namespace qm
