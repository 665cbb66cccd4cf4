// The fits against the independent references of make_reference.py.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "RegressionReference.h"
#include "math/format/FormatNumber.h"
#include "math/regressions/Regression.h"
#include "math/regressions/RegressionText.h"

namespace qm {
namespace {

TEST(RegressionReference, EveryFitMatchesItsReference) {
  for (const RegressionCase& c : kRegressionReference) {
    SCOPED_TRACE(std::string(c.name) + " (" + c.source + ")");
    RegressionResult result;
    ASSERT_EQ(FitRegression(c.kind, result, c.xs, c.ys), RegressionErrorNone);
    ASSERT_EQ(result.coefficients.size(), c.expected.size());
    EXPECT_FALSE(result.equation.empty());
    for (std::size_t k = 0; k < c.expected.size(); ++k) {
      const double want = c.expected[k];
      // A coefficient that is 0 is held to the size of the others.
      double size = std::fabs(want);
      if (size == 0.0)
        for (double e : c.expected) size = std::max(size, std::fabs(e));
      EXPECT_NEAR(result.coefficients[k], want, c.tolerance * size) << "coefficient " << k;
    }
  }
}

// Coefficients a double cannot hold fail the fit and keep the earlier result.
TEST(RegressionReference, CoefficientsBeyondTheDoubleRangeFail) {
  for (const RegressionFailureCase& c : kRegressionFailures) {
    SCOPED_TRACE(std::string(c.name) + " (" + c.reason + ")");
    RegressionResult result{u"1", {1}};
    EXPECT_EQ(FitRegression(c.kind, result, c.xs, c.ys), c.error);
    EXPECT_EQ(result.equation, u"1");
    EXPECT_EQ(result.coefficients, RealVector{1});
  }
}

const RegressionCase& Reference(const std::string& name) {
  for (const RegressionCase& c : kRegressionReference)
    if (c.name == name) return c;
  ADD_FAILURE() << "no reference " << name;
  return kRegressionReference.front();
}

// What the regression report shows: the equation text at the largest
// precision, digit for digit the text of the reference values.
TEST(RegressionReference, EquationsShowTheReferenceDigits) {
  for (const char* name : {"sinusoidal_months", "linear_x_1e7", "linear_x_1.7e9", "linear_x_years"}) {
    SCOPED_TRACE(name);
    const RegressionCase& c = Reference(name);
    RegressionResult result;
    ASSERT_EQ(FitRegression(c.kind, result, c.xs, c.ys), RegressionErrorNone);
    EXPECT_EQ(result.equation, RegressionEquationText(static_cast<RegressionKind>(c.kind), c.expected, -1));
  }
  // Ten points at x = 1e7 + i, y about 3i + 1.
  RegressionResult result;
  ASSERT_EQ(FitRegression(RegressionKindLinear, result, Reference("linear_x_1e7").xs, Reference("linear_x_1e7").ys),
            RegressionErrorNone);
  std::u16string slope, r;
  AppendNumber(slope, result.coefficients[0], -1, false);
  AppendNumber(r, result.coefficients[2], 5, false);
  EXPECT_EQ(slope, u"3.0018181818");
  EXPECT_EQ(r, u"0.99995");
}

}  // namespace
}  // namespace qm
