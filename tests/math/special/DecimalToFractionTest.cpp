#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "math/special/SpecialFunctions.h"

namespace qm {
namespace {

struct FractionCase {
  double x;
  std::int32_t numerator;
  std::int32_t denominator;
};

TEST(DecimalToFraction, FindsTheExpectedFractions) {
  const FractionCase cases[] = {
      {0.75, 3, 4},   {-0.75, -3, 4},     {0.3, 3, 10},  {2.25, 9, 4},     {0.125, 1, 8},
      {22.0 / 7, 22, 7}, {1.0, 1, 1},     {-2.5, -5, 2}, {1.0 / 3, 1, 3},  {-1.0 / 3, -1, 3},
      {5.0, 5, 1},    {0.0, 0, 1},        {355.0 / 113, 355, 113},
  };
  for (const auto& c : cases) {
    std::int32_t n = 0, d = 0;
    ASSERT_TRUE(DecimalToFraction(c.x, n, d)) << c.x;
    EXPECT_EQ(n, c.numerator) << c.x;
    EXPECT_EQ(d, c.denominator) << c.x;
  }
}

TEST(DecimalToFraction, DepthCounterRestartsAtEachCall) {
  std::int32_t n = 0, d = 0;
  ASSERT_TRUE(DecimalToFraction(0.3, n, d));
  const std::int32_t depth = gFractionDepth;
  EXPECT_GT(depth, 0);
  ASSERT_TRUE(DecimalToFraction(0.3, n, d));
  EXPECT_EQ(gFractionDepth, depth);
}

// Values without a 32-bit fraction fail instead of overflowing the integer
// arithmetic: huge whole parts, NaN, infinities, and remainders whose
// reciprocal has no 32-bit whole part.
TEST(DecimalToFraction, FailsCleanlyWhereNoIntegerFractionExists) {
  const double inf = std::numeric_limits<double>::infinity();
  const double cases[] = {std::nan(""), inf, -inf, 1e300, -3e9, 5e9 + 0.5, 2e-10};
  for (double x : cases) {
    std::int32_t n = 0, d = 0;
    EXPECT_FALSE(DecimalToFraction(x, n, d)) << x;
  }
}

// -373/2^31: the expansion ends on the denominator -2^31, whose sign cannot
// move to the numerator; the conversion fails instead of negating it.
TEST(DecimalToFraction, DenominatorOfMinusTwoToTheThirtyOneFails) {
  std::int32_t n = 0, d = 0;
  EXPECT_FALSE(DecimalToFraction(-373.0 / 2147483648.0, n, d));
}

TEST(DecimalToFraction, StepAloneWritesTheConvergent) {
  gFractionDepth = 0;
  std::int32_t p = -1, q = -1;
  EXPECT_EQ(ContinuedFractionStep(3.25, 1e-10, p, q), 3);
  EXPECT_EQ(p, 1);
  EXPECT_EQ(q, 4);
}

}  // namespace
}  // namespace qm
