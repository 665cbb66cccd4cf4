#pragma once
// The curves drawn over a parameter range (parametric in u, polar in theta):
// start, end, and a step of (end - start) / step count. At most step count +
// 1 samples are taken, accumulated by addition, so a range whose step is 0
// or lost against the start (u from 1e17 to 1e17 + 16) still ends, and an
// ordinary range gives the same samples as the plain loop.

#include "graph/plot2d/Graph2D.h"

namespace qm {

inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr int32_t kDefaultStepCount = 48;
// The most steps a curve takes, whoever sets them (the Graphs tab, a graph
// file): a point array of at most 1001 points. Fewer than one step is safe
// as it is (the start alone, or nothing).
inline constexpr int32_t kMaxStepCount = 1000;

class SweptGraph2D : public Graph2D {
 public:
  // Room for step count + 1 points; the width plays no part.
  void AllocatePoints(int32_t width) override;

  double GetStart() const { return start_; }
  double GetEnd() const { return end_; }
  double GetStep() const { return step_; }
  int32_t GetStepCount() const { return stepCount_; }
  // A step count above kMaxStepCount is taken as kMaxStepCount.
  void SetRange(double start, double end, int32_t stepCount);

 protected:
  bool InRange(double parameter) const { return parameter >= start_ && parameter <= end_; }
  // Starts a computation: the count becomes 0, the step is stored, and the
  // sample inputs are filled; returns how many (0 when invalid or without
  // points).
  std::size_t BeginSweep();

  double start_ = 0.0;
  double end_ = kTwoPi;
  double step_ = 0.0;
  int32_t stepCount_ = kDefaultStepCount;
};

}  // namespace qm
