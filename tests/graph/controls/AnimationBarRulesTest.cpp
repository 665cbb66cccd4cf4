// The read-out texts of the animation bar and the rule of its step cells,
// which both plot modes share.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "graph/controls/AnimationBarRules.h"
#include "math/Glyphs.h"

namespace qm {
namespace {

// Formats both read-outs but keeps only the step text; the time passed is 0.
std::u16string StepText(double step) {
  std::u16string stepText, timeText;
  FormatAnimationReadouts(step, 0.0, stepText, timeText);
  return stepText;
}

// Formats both read-outs with a fixed step of 0.1 and keeps only the time text.
std::u16string TimeText(double t) {
  std::u16string stepText, timeText;
  FormatAnimationReadouts(0.1, t, stepText, timeText);
  return timeText;
}

TEST(AnimationReadouts, StepHasFourDecimalsWithoutTrailingZeros) {
  EXPECT_EQ(StepText(0.05), u"0.05");
  EXPECT_EQ(StepText(-0.9), u"-0.9");
  EXPECT_EQ(StepText(1.0 / 3.0), u"0.3333");
  EXPECT_EQ(StepText(0.0), u"0");
}

TEST(AnimationReadouts, TimeKeepsSixDecimalsAndShowsNearZeroAsZero) {
  EXPECT_EQ(TimeText(2.0), u"2.000000");
  EXPECT_EQ(TimeText(-0.25), u"-0.250000");
  EXPECT_EQ(TimeText(4E-10), u"0");
  EXPECT_EQ(TimeText(-4E-10), u"0");
  // A huge unbounded step lets T overflow; the read-out shows infinity.
  EXPECT_EQ(TimeText(std::numeric_limits<double>::infinity()), std::u16string(1, kGlyphInfinity));
}

// One call of ChangedTimeStep: the current step, the change, whether the range is unbounded, the
// range start and end, and the expected step, or nullopt for a refused change.
struct StepChange {
  const char* why;
  double step, change;
  bool unbounded;
  double start, end;
  std::optional<double> result;
};

// In the residue case, 0.3 + (-0.1 - 0.2) evaluates to about -5.55e-17 rather than 0, so the rule
// must snap it to zero.
const StepChange kStepChanges[] = {
    {"left key unbounded", 0.1, -1.0, true, 0.0, 0.5, -0.9},
    {"left key refused: 0.9 is not below 0.5", 0.1, -1.0, false, 0.0, 0.5, std::nullopt},
    {"exactly zero, not the float residue", 0.05, -0.05, false, 0.0, 1.0, 0.0},
    {"a residue within 1e-9 becomes zero", 0.3, -0.1 - 0.2, false, 0.0, 1.0, 0.0},
    {"through zero to a negative step", 0.0, -0.05, false, 0.0, 1.0, -0.05},
    {"bounded: below end - start is taken", 0.25, 0.5, false, 0.0, 1.0, 0.75},
    {"bounded: reaching end - start is refused", 0.5, 0.5, false, 0.0, 1.0, std::nullopt},
    {"unbounded ignores the range", 0.5, 10.0, true, 0.0, 1.0, 10.5},
};

// Each case goes through the one rule that both step cells use.
TEST(AnimationStepCells, ChangeTheStepByOneRule) {
  for (const StepChange& c : kStepChanges) {
    SCOPED_TRACE(c.why);
    const std::optional<double> result = ChangedTimeStep(c.step, c.change, c.unbounded, c.start, c.end);
    // The rule must refuse exactly the cases expected, before any value is compared.
    ASSERT_EQ(result.has_value(), c.result.has_value());
    if (result) {
      // Exact equality holds because the rule snaps near-zero sums to an exact zero.
      EXPECT_EQ(*result, *c.result);
      // A zero result must be positive zero; signbit tells -0.0 apart even though it compares
      // equal to 0.0.
      EXPECT_FALSE(std::signbit(*result) && *result == 0.0);
    }
  }
}

}  // namespace
}  // namespace qm
