#include "graph/engine3d/ColorStepper.h"

namespace qm {

void ColorStepper::Start(int32_t count) {
  const int64_t wide_span = static_cast<int64_t>(end) - start;
  span = static_cast<int32_t>(wide_span);
  // Both sides shifted into 22.10 as the ramps expect; 64 bits keep the
  // shifted span from overflowing for any channel difference.
  step = count > 0 ? static_cast<int32_t>((wide_span << 10) / (static_cast<int64_t>(count) << 10)) : 0;
  current = start;
}

}  // namespace qm
