/*
 * Formats the two animation read-outs and works out a changed T step for both plot modes, treating
 * values within 1e-9 of zero as exactly 0.
 */
#include "graph/controls/AnimationBarRules.h"

#include <cmath>

#include "math/format/FormatNumber.h"

namespace qm {

namespace {

constexpr double kNearZero = 1e-9;

double ZeroWhenNear(double value) { return std::fabs(value) < kNearZero ? 0.0 : value; }

}  // namespace

void FormatAnimationReadouts(double step, double t, std::u16string& stepText, std::u16string& timeText) {
  SetNumberTextWithNotation(stepText, step, 4, false, NotationNormal);
  SetNumberTextWithNotation(timeText, ZeroWhenNear(t), 6, true, NotationNormal);
}

std::optional<double> ChangedTimeStep(double step, double change, bool unbounded, double start, double end) {
  const double next = ZeroWhenNear(step + change);
  // For example, with start 0, end 10, step 9 and change 1, next is 10, which is not below 10, so
  // the step is refused.
  if (unbounded || std::fabs(next) < end - start) return next;
  return std::nullopt;
}

}  // namespace qm
