#pragma once
// Steps one colour channel from start to end in 22.10 fixed point (a channel
// value × 1024). The step is truncated, so after count steps the value can
// stop short of end by up to count − 1 units of the fraction.

#include <cstdint>

namespace qm {

struct ColorStepper {
  int32_t current = 0;
  int32_t start = 0;
  int32_t end = 0;
  int32_t step = 0;
  int32_t span = 0;

  // Prepares count steps from start to end; current := start. A count of 0 or
  // below has no steps to share the span over and gives step 0.
  void Start(int32_t count);
  void Step() { current += step; }
};

}  // namespace qm
