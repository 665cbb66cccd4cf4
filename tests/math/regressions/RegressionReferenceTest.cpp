// The fits against the independent references of make_reference.py.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RegressionReference.h"
#include "math/Regression.h"

namespace qm {
namespace {

RegressionError Fit(int kind, RegressionResult& result, const RealVector& xs, const RealVector& ys) {
  switch (kind) {
    case RegressionKindCubic: return FitPolynomial(result, xs, ys, 3, -1);
    case RegressionKindQuadratic: return FitPolynomial(result, xs, ys, 2, -1);
    case RegressionKindQuartic: return FitPolynomial(result, xs, ys, 4, -1);
    case RegressionKindNaturalExponential: return FitNaturalExponential(result, xs, ys, -1);
    case RegressionKindExponential: return FitExponential(result, xs, ys, -1);
    case RegressionKindLinear: return FitLinear(result, xs, ys, -1);
    case RegressionKindLogarithmic: return FitLogarithmic(result, xs, ys, -1);
    case RegressionKindLogistic: return FitLogistic(result, xs, ys, -1);
    case RegressionKindMedianMedian: return FitMedianMedian(result, xs, ys, -1);
    case RegressionKindPower: return FitPower(result, xs, ys, -1);
    case RegressionKindSinusoidal: return FitSinusoidal(result, xs, ys, -1);
    default: return RegressionErrorNone;
  }
}

TEST(RegressionReference, EveryFitMatchesItsReference) {
  for (const RegressionCase& c : kRegressionReference) {
    SCOPED_TRACE(std::string(c.name) + " (" + c.source + ")");
    RegressionResult result;
    ASSERT_EQ(Fit(c.kind, result, c.xs, c.ys), RegressionErrorNone);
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
