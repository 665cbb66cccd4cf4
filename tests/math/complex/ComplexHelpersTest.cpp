/*
 * Checks Complex's predicates, its accessors and SetImaginaryUnit on edge values.
 */
#include <gtest/gtest.h>

#include <limits>

#include "math/values/Complex.h"

namespace qm {
namespace {

TEST(ComplexHelpers, PredicatesAndAccessors) {
  EXPECT_TRUE((Complex{3, 0}).IsReal());
  // -0.0 compares equal to 0, so a negative-zero imaginary part still counts as real.
  EXPECT_TRUE((Complex{3, -0.0}).IsReal());
  // There is no tolerance: any nonzero imaginary part, however tiny, is not real.
  EXPECT_FALSE((Complex{3, 1e-300}).IsReal());

  // A positive integer must be real, whole, greater than zero and finite. 1e300 qualifies;
  // infinity and NaN do not.
  const struct {
    Complex z;
    bool positive_integer;
  } cases[] = {
      {{3, 0}, true},     {{1, 0}, true},      {{0, 0}, false},   {{-2, 0}, false},
      {{2.5, 0}, false},  {{3, 1}, false},     {{5e9, 0}, true},  {{5e9 + 0.5, 0}, false},
      {{1e300, 0}, true}, {{std::numeric_limits<double>::infinity(), 0}, false},
      {{std::numeric_limits<double>::quiet_NaN(), 0}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.z.IsPositiveInteger(), c.positive_integer) << c.z.re << "+" << c.z.im << "i";

  const Complex z{1.5, -2.5};
  EXPECT_EQ(z.GetReal(), 1.5);
  EXPECT_EQ(z.GetImag(), -2.5);
  Complex unit{7, 7};
  // SetImaginaryUnit reports success and overwrites both parts.
  EXPECT_TRUE(unit.SetImaginaryUnit());
  EXPECT_EQ(unit, (Complex{0, 1}));
}

}  // namespace
}  // namespace qm
