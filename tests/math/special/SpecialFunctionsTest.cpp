// The documented values and substitutes of the special functions: poles,
// exact factorials, the closed ends of the wavelets, the branch each
// algorithm takes at its switch points.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "math/special/SpecialFunctions.h"

namespace qm {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kSqrtPi = 1.7724538509055159;

// A pole is not finite (never a stand-in number that could reach a user as
// a value), and 1/Gamma is 0 there, as formulas that divide by it need.
TEST(Gamma, PolesAreNotFinite) {
  EXPECT_EQ(Gamma(0), GammaPoleValue);
  EXPECT_EQ(Gamma(-3), GammaPoleValue);
  EXPECT_EQ(Gamma(-1e20), GammaPoleValue);
  EXPECT_FALSE(std::isfinite(GammaPoleValue));
  EXPECT_EQ(1 / Gamma(-3), 0);
  EXPECT_FALSE(std::isfinite(GammaFactorial(-1)));
  EXPECT_FALSE(std::isfinite(GammaFactorial(-3)));
}

// Whole factorials are the exact products, not e^lnGamma's rounding.
TEST(Gamma, WholeFactorialsAreProducts) {
  EXPECT_EQ(GammaFactorial(5), 120);
  EXPECT_EQ(GammaFactorial(3), 6);
  EXPECT_EQ(GammaFactorial(0), 1);
  EXPECT_EQ(GammaFactorial(20), 2432902008176640000.0);
  EXPECT_EQ(GammaFactorial(170), Factorial(170));
  EXPECT_TRUE(std::isfinite(GammaFactorial(170)));
  EXPECT_FALSE(std::isfinite(GammaFactorial(171)));
  EXPECT_EQ(GammaFactorial(2.5), Gamma(3.5));
}

TEST(Gamma, DocumentedValues) {
  EXPECT_EQ(Gamma(0.5), 1.7724538509055159);
  EXPECT_NEAR(Gamma(-0.5), -3.544907701811032, 4.5e-16);
  // Whole arguments come through e^lnGamma and keep its rounding.
  EXPECT_NEAR(Gamma(4), 6, 1e-15);
  EXPECT_FALSE(std::isfinite(Gamma(172)));
  EXPECT_TRUE(std::isnan(Gamma(kNaN)));
}

TEST(Gamma, LargeNegativeNonWholeArgumentsUnderflowWithAlternatingSign) {
  EXPECT_EQ(Gamma(-400.5), 0.0);
  EXPECT_TRUE(std::signbit(Gamma(-400.5)));   // 401 negative factors
  EXPECT_FALSE(std::signbit(Gamma(-401.5)));  // 402 negative factors
  EXPECT_EQ(Gamma(-1e15 - 0.5), 0.0);
}

TEST(LogGamma, NegativeArgumentsFollowTheReflectionFormula) {
  // Gamma(-0.5) < 0, so the logarithm of the reflection is not a number.
  EXPECT_TRUE(std::isnan(LogGamma(-0.5)));
  EXPECT_NEAR(LogGamma(-1.5), std::log(2.3632718012073548), 1e-14);
  EXPECT_TRUE(std::isnan(LogGamma(kNaN)));
}

TEST(Factorial, WholeAndHalfWholeArgumentsByProducts) {
  EXPECT_EQ(Factorial(5), 120);
  EXPECT_EQ(Factorial(0), 1);
  EXPECT_EQ(Factorial(1), 1);
  EXPECT_EQ(Factorial(-0.5), kSqrtPi);
  EXPECT_EQ(Factorial(0.5), 0.5 * kSqrtPi);
  EXPECT_EQ(Factorial(1.5), 1.5 * (0.5 * kSqrtPi));
  EXPECT_EQ(Factorial(20), 2432902008176640000.0);
  EXPECT_FALSE(std::isfinite(Factorial(171)));
  EXPECT_FALSE(std::isfinite(Factorial(1e300)));
}

// Arguments that are neither whole nor half-whole take the gamma function
// (a returned argument would be a wrong factorial reported as a result).
TEST(Factorial, OtherArgumentsUseTheGammaFunction) {
  EXPECT_EQ(Factorial(0.3), GammaFactorial(0.3));
  EXPECT_EQ(Factorial(-1.7), GammaFactorial(-1.7));
  EXPECT_FALSE(std::isfinite(Factorial(-2)));
  EXPECT_NEAR(Combinations(4.3, 2), 4.3 * 3.3 / 2, 1e-13);
}

TEST(Combinatorics, CombinationsAndPermutations) {
  EXPECT_EQ(Combinations(5, 2), 10);
  EXPECT_EQ(Permutations(5, 2), 20);
  EXPECT_EQ(Combinations(2, 5), 0);
  EXPECT_EQ(Permutations(3, 4), 0);
  EXPECT_EQ(Combinations(52, 5), 2598960);
  // No way to choose a negative number of things, whatever n is.
  for (const double n : {0.0, 21.0, -1.0, 4.5}) {
    EXPECT_EQ(Combinations(n, -1), 0) << n;
    EXPECT_EQ(Combinations(n, -3), 0) << n;
  }
  // n! overflows for n > 170; the quotient is then not a number.
  EXPECT_FALSE(std::isfinite(Combinations(200, 100)));
  EXPECT_TRUE(std::isnan(Combinations(kNaN, 2)));
}

TEST(Wavelets, HaarWaveletClosesBothEnds) {
  const struct {
    double t, value;
  } cases[] = {{0, 1}, {0.5, 1}, {0.25, 1}, {0.75, -1}, {1, -1}, {1.0001, 0}, {-0.1, 0}};
  for (const auto& c : cases) EXPECT_EQ(HaarWavelet(c.t), c.value) << c.t;
  EXPECT_EQ(ScaledHaarWavelet(1, 0, 0.3), -std::sqrt(2.0));
  EXPECT_EQ(ScaledHaarWavelet(0, 1, 1.2), 1);
  EXPECT_EQ(UnitStep(0), 1);
  EXPECT_EQ(UnitStep(-0.0), 1);
  EXPECT_EQ(UnitStep(-1e-300), 0);
  EXPECT_TRUE(std::isnan(HaarWavelet(kNaN)));
  EXPECT_TRUE(std::isnan(UnitStep(kNaN)));
}

TEST(ScaleByPowerOfTen, MultipliesByThePower) {
  EXPECT_EQ(ScaleByPowerOfTen(1.5, 3), 1500);
  EXPECT_EQ(ScaleByPowerOfTen(2, -1), 2 * std::pow(10.0, -1));
}

TEST(ErrorFunction, ExactEndsAndOddSymmetry) {
  EXPECT_EQ(ErrorFunction(0), 0);
  EXPECT_EQ(ErrorFunction(7), 1);
  EXPECT_EQ(ErrorFunction(6.9), 1);
  EXPECT_EQ(ErrorFunction(kInf), 1);
  EXPECT_EQ(ErrorFunction(-kInf), -1);
  EXPECT_EQ(ErrorFunction(-1), -ErrorFunction(1));
  EXPECT_EQ(ErrorFunction(-3.3), -ErrorFunction(3.3));
  EXPECT_TRUE(std::isnan(ErrorFunction(kNaN)));
}

TEST(StandardNormalCdf, RationalFitAndTails) {
  EXPECT_NEAR(StandardNormalCdf(0), 0.5, 1e-7);
  const double x = -8;
  EXPECT_EQ(StandardNormalCdf(x), std::pow(kE, -x * x / 2) * 0.3989422804014327 / std::sqrt(x * x + 1));
  EXPECT_EQ(StandardNormalCdf(8), 1 - StandardNormalCdf(-8));
  EXPECT_EQ(StandardNormalCdf(-kInf), 0);
  EXPECT_EQ(StandardNormalCdf(kInf), 1);
  EXPECT_TRUE(std::isnan(StandardNormalCdf(kNaN)));
}

TEST(RegularizedLowerGamma, DocumentedBranches) {
  EXPECT_EQ(RegularizedLowerGamma(3, 0), 0);
  EXPECT_EQ(RegularizedLowerGamma(2, 2e8), 1);
  EXPECT_NEAR(RegularizedLowerGamma(2, 3), 0.8008517265285442, 2e-16);
  const double a = 1001, x = 990;
  EXPECT_EQ(RegularizedLowerGamma(a, x),
            StandardNormalCdf(3 * std::sqrt(a) * (std::pow(x / a, 0.3333333333333333) + 1 / (9 * a) - 1)));
  // ln(-1) is not a number, so the series stops at its first term and the
  // test y >= -88 sends the result to 0.
  EXPECT_EQ(RegularizedLowerGamma(2, -1), 0);
  EXPECT_NEAR(UpperIncompleteGamma(2, 3), 4 * std::exp(-3.0), 1e-15);
}

// Q(a, x) taken from the continued fraction keeps the digits of a tail far
// below 1 - P's rounding: Q(1, x) = e^-x, Q(2, x) = (1 + x) e^-x.
TEST(RegularizedUpperGamma, KeepsTheDigitsOfSmallTails) {
  const struct {
    double a, x, q;
  } cases[] = {
      {1, 50, std::exp(-50.0)}, {2, 30, 31 * std::exp(-30.0)}, {2, 3, 4 * std::exp(-3.0)}, {3, 0, 1}, {2, 2e8, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(RegularizedUpperGamma(c.a, c.x), c.q, 1e-14 * c.q) << c.a << ", " << c.x;
  // Below the mean it is 1 - P.
  EXPECT_EQ(RegularizedUpperGamma(3, 1), 1 - RegularizedLowerGamma(3, 1));
  EXPECT_TRUE(std::isnan(RegularizedUpperGamma(kNaN, 1)));
}

TEST(InverseNormalCdf, BranchesAndDomain) {
  EXPECT_EQ(InverseNormalCdf(0.5), 0);
  EXPECT_NEAR(InverseNormalCdf(0.975), 1.959964, 1e-6);
  // The lower tail is the mirror of the upper one.
  EXPECT_NEAR(InverseNormalCdf(0.01), -InverseNormalCdf(0.99), 1e-15);
  EXPECT_NEAR(InverseNormalCdf(0.01), -2.3263478740408408, 3e-9);
  for (double p : {0.0, 1.0, -0.5, 1.5, kNaN}) EXPECT_FALSE(std::isfinite(InverseNormalCdf(p))) << p;
}

TEST(RegularizedIncompleteBeta, EndsAndDomain) {
  EXPECT_EQ(RegularizedIncompleteBeta(2, 3, 0, 1), 0);
  EXPECT_EQ(RegularizedIncompleteBeta(2, 3, 1, 0), 1);
  EXPECT_NEAR(RegularizedIncompleteBeta(1, 1, 0.3, 0.7), 0.3, 1e-15);
  EXPECT_TRUE(std::isnan(RegularizedIncompleteBeta(-1, 3, 0.5, 0.5)));
  EXPECT_TRUE(std::isnan(RegularizedIncompleteBeta(1, 3, kNaN, 0.5)));
}

}  // namespace
}  // namespace qm
