// The fits against the independent references of make_reference.py.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RegressionReference.h"
#include "math/regressions/Regression.h"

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

}  // namespace
}  // namespace qm
