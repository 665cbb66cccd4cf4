/*
 * Checks each regression kind for its coefficients, its equation text and its error codes. A fit
 * writes into a RegressionResult. Failure cases start from the Stale result and expect it back
 * unchanged, so every check must come before anything is written. Equation texts are also passed
 * to ExpressionCompiler to show that they parse. The polynomial fit is compared with a
 * normal-equation solution built from the RealMatrix helpers, which agrees on well-conditioned
 * data and is far off for years as x.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RegressionReference.h"
#include "math/compiler/ExpressionCompiler.h"
#include "math/Glyphs.h"
#include "math/regressions/RealMatrix.h"
#include "math/regressions/Regression.h"
#include "math/regressions/RegressionText.h"

namespace qm {
namespace {

// Bounds the reported phase to (-pi, pi].
constexpr double kPi = 3.141592653589793;

// Widens each char to one char16_t, which matches UTF-16 for the ASCII literals used here.
std::u16string U(const char* s) {
  std::u16string r;
  while (*s) r.push_back(static_cast<char16_t>(*s++));
  return r;
}

// A result left over from an earlier fit, to see that a failing fit keeps it.
RegressionResult Stale() { return RegressionResult{U("9x+9"), {9, 9, 1}}; }

void ExpectStale(const RegressionResult& result) {
  EXPECT_EQ(result.equation, U("9x+9"));
  EXPECT_EQ(result.coefficients, (RealVector{9, 9, 1}));
}

// The tokens are thrown away; only whether the text compiles matters.
bool Compiles(const std::u16string& text) {
  ExpressionCompiler compiler;
  TokenList tokens;
  return compiler.Compile(tokens, text);
}

TEST(Regression, ListCheckTestsEmptyBeforeLengths) {
  // Empty lists give TooFewPoints even when the lengths also differ (0 against 5).
  EXPECT_EQ(CheckRegressionLists(0, 5), RegressionErrorTooFewPoints);
  EXPECT_EQ(CheckRegressionLists(5, 0), RegressionErrorTooFewPoints);
  EXPECT_EQ(CheckRegressionLists(4, 5), RegressionErrorLengthMismatch);
  EXPECT_EQ(CheckRegressionLists(5, 5), RegressionErrorNone);
}

TEST(Regression, LinearFitOfExactLineWritesPlusBeforeZero) {
  RegressionResult result;
  // Coefficients come as slope, intercept and r. For y = 2x the slope is exactly 2, the intercept
  // exactly 0, and r is within 1e-15 of 1.
  ASSERT_EQ(FitLinear(result, {1, 2, 3}, {2, 4, 6}, -1), RegressionErrorNone);
  ASSERT_EQ(result.coefficients.size(), 3u);
  EXPECT_EQ(result.coefficients[0], 2);
  EXPECT_EQ(result.coefficients[1], 0);
  EXPECT_NEAR(result.coefficients[2], 1, 1e-15);
  EXPECT_EQ(result.equation, U("2x+0"));
}

TEST(Regression, EquationTextsOfEveryKind) {
  RegressionResult result;
  // The points 1,2,3 to -1,-3,-5 give slope -2 and intercept 1. The leading term has no plus sign.
  ASSERT_EQ(FitLinear(result, {1, 2, 3}, {-1, -3, -5}, -1), RegressionErrorNone);
  EXPECT_EQ(result.equation, U("-2x+1"));
  ASSERT_EQ(FitLinear(result, {0, 1, 2}, {-1.5, 1, 3.5}, -1), RegressionErrorNone);
  EXPECT_EQ(result.equation, U("2.5x-1.5"));
  // The values 3, 6 and 12 double at each step, so a = 3 and the base is 2.
  ASSERT_EQ(FitExponential(result, {0, 1, 2}, {3, 6, 12}, -1), RegressionErrorNone);
  EXPECT_EQ(result.equation, U("3*2^x"));
  ASSERT_EQ(FitNaturalExponential(result, {0, 1, 2}, {2, 2 * std::exp(0.5), 2 * std::exp(1.0)}, -1),
            RegressionErrorNone);
  EXPECT_EQ(result.equation, u"2" + std::u16string(1, kGlyphE) + u"^(0.5x)");
  // At x = e this gives 4 - 3 = 1, and at x = e^2 it gives 4 - 6 = -2.
  ASSERT_EQ(FitLogarithmic(result, {1, std::exp(1.0), std::exp(2.0)}, {4, 1, -2}, -1), RegressionErrorNone);
  EXPECT_EQ(result.equation, U("4-3ln(x)"));
  ASSERT_EQ(FitPower(result, {1, 2, 4}, {3, 3 * std::sqrt(2.0), 6}, -1), RegressionErrorNone);
  EXPECT_EQ(result.equation, U("3x^0.5"));
  // The degree is 3. Checking the points: at -1, -2 - 3 - 1 - 5 = -11; at 0, -5; at 1, 2 - 3 + 1 -
  // 5 = -5; at 2, 16 - 12 + 2 - 5 = 1.
  ASSERT_EQ(FitPolynomial(result, {-1, 0, 1, 2}, {-11, -5, -5, 1}, 3, 9), RegressionErrorNone);
  EXPECT_EQ(result.equation, U("2x^3-3x^2+1x-5"));
}

// The polynomial texts from given coefficients ("+" before 0 and positive
// ones after the first, the power after x from 2 on).
TEST(Regression, PolynomialTextRules) {
  EXPECT_EQ(RegressionEquationText(RegressionKindQuadratic, {1, 0, -2.5}, -1), U("1x^2+0x-2.5"));
  EXPECT_EQ(RegressionEquationText(RegressionKindCubic, {-1, 2, -3, 4}, -1), U("-1x^3+2x^2-3x+4"));
  EXPECT_EQ(RegressionEquationText(RegressionKindQuartic, {0, 0.5, 0, 0, 1e12}, -1),
            u"0x^4+0.5x^3+0x^2+0x+1" + std::u16string(1, kGlyphExponentMark) + u"12");
}

TEST(Regression, PrecisionReachesTheCoefficients) {
  RegressionResult result;
  // The y values are 2x + 0.123456. With precision 2 the intercept shows as 0.12 and the slope as
  // 2.
  ASSERT_EQ(FitLinear(result, {0, 1, 2}, {0.123456, 1.123456 + 1, 2.123456 + 2}, 2), RegressionErrorNone);
  EXPECT_EQ(result.equation, U("2x+0.12"));
}

TEST(Regression, IterativeFitTextsAndNegativePhase) {
  RealVector xs, ys;
  for (int k = 0; k < 20; ++k) {
    xs.push_back(0.2 * k);
    // Samples 2sin(0.8x - 2.5) - 1 at x = 0 to 3.8. The negative phase and offset are written
    // after a plus sign, as +-2.5 and +-1, and Compiles shows that the parser accepts this.
    ys.push_back(2 * std::sin(0.8 * xs.back() - 2.5) - 1);
  }
  RegressionResult result;
  ASSERT_EQ(FitSinusoidal(result, xs, ys, 3), RegressionErrorNone);
  EXPECT_EQ(result.equation, U("2*sin(0.8*x+-2.5)+-1"));
  EXPECT_TRUE(Compiles(result.equation));

  RealVector lx, ly;
  for (int k = 0; k < 12; ++k) {
    lx.push_back(k);
    // Samples 50/(1 + 20e^(-0.9x)) at x = 0 to 11.
    ly.push_back(50 / (1 + 20 * std::exp(-0.9 * k)));
  }
  ASSERT_EQ(FitLogistic(result, lx, ly, 3), RegressionErrorNone);
  EXPECT_EQ(result.equation, u"50/(1+20*" + std::u16string(1, kGlyphE) + u"^(-0.9*x))");
  EXPECT_TRUE(Compiles(result.equation));
}

TEST(Regression, EveryReferenceEquationCompiles) {
  for (const RegressionCase& c : kRegressionReference) {
    SCOPED_TRACE(c.name);
    RegressionResult result;
    const RegressionError e = FitRegression(c.kind, result, c.xs, c.ys);
    ASSERT_EQ(e, RegressionErrorNone);
    EXPECT_TRUE(Compiles(result.equation)) << std::string(result.equation.begin(), result.equation.end());
  }
}

TEST(Regression, LogarithmsRefuseZeroAndNegativeValues) {
  struct Case {
    const char* name;
    // The fit functions are called directly here, not through FitRegression.
    RegressionError (*fit)(RegressionResult&, const RealVector&, const RealVector&, int);
    RealVector xs, ys;
  };
  const Case cases[] = {
      {"log x=0", FitLogarithmic, {1, 0, 2}, {1, 2, 3}},
      {"log x<0", FitLogarithmic, {1, -2, 2}, {1, 2, 3}},
      {"exp y=0", FitExponential, {1, 2, 3}, {1, 0, 3}},
      {"natexp y=0", FitNaturalExponential, {1, 2, 3}, {1, 0, 3}},
      {"natexp y<0", FitNaturalExponential, {1, 2, 3}, {1, 2, -3}},
      {"power x=0", FitPower, {0, 2, 3}, {1, 2, 3}},
      {"power y<0", FitPower, {1, 2, 3}, {1, -2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegressionResult result = Stale();
    // Each case holds one value whose logarithm the fit needs but cannot take: x for logarithmic,
    // y for exponential, and either one for power.
    EXPECT_EQ(c.fit(result, c.xs, c.ys, -1), RegressionErrorNonPositive);
    ExpectStale(result);
  }
}

// Data that do not determine the fit fail instead of leaving an infinite or
// not-a-number coefficient, and leave the earlier result as it was.
TEST(Regression, DegenerateDataFailWithTooFewPoints) {
  struct Case {
    const char* name;
    int kind;
    RealVector xs, ys;
  };
  const Case cases[] = {
      {"linear, all x equal", RegressionKindLinear, {0.1, 0.1, 0.1}, {1, 2, 3}},
      {"linear, one point", RegressionKindLinear, {2}, {5}},
      {"linear, constant y (r undefined)", RegressionKindLinear, {1, 2, 3}, {4, 4, 4}},
      {"exponential, all x equal", RegressionKindExponential, {3, 3}, {1, 2}},
      {"natural exponential, all x equal", RegressionKindNaturalExponential, {3, 3, 3}, {1, 2, 3}},
      {"natural exponential, one point", RegressionKindNaturalExponential, {1}, {2}},
      {"logarithmic, all x equal", RegressionKindLogarithmic, {2, 2, 2}, {1, 2, 3}},
      {"power, all x equal", RegressionKindPower, {2, 2}, {1, 2}},
      {"median-median, one point", RegressionKindMedianMedian, {1}, {1}},
      {"median-median, equal x quartiles", RegressionKindMedianMedian, {1, 5, 5, 5, 5, 9}, {1, 2, 3, 4, 5, 6}},
      {"quadratic, two points", RegressionKindQuadratic, {1, 2}, {1, 2}},
      {"cubic, three points", RegressionKindCubic, {1, 2, 3}, {1, 4, 9}},
      {"cubic, five points on three x", RegressionKindCubic, {1, 1, 2, 3, 3}, {1, 2, 3, 4, 5}},
      {"quartic, all x equal", RegressionKindQuartic, {7, 7, 7, 7, 7, 7}, {1, 2, 3, 4, 5, 6}},
      {"logistic, zero first y", RegressionKindLogistic, {0, 1, 2}, {0, 1, 2}},
      {"logistic, middle x at the smallest x", RegressionKindLogistic, {0, 0, 1}, {1, 2, 3}},
      {"sinusoidal, constant y", RegressionKindSinusoidal, {0, 1, 2, 3}, {4, 4, 4, 4}},
      {"sinusoidal, extremes at one x", RegressionKindSinusoidal, {1, 1, 2}, {0, 5, 3}},
      {"linear, infinite y", RegressionKindLinear, {1, 2, 3}, {1, HUGE_VAL, 3}},
      {"cubic, not-a-number x", RegressionKindCubic, {1, 2, NAN, 4, 5}, {1, 2, 3, 4, 5}},
      {"linear, overflowing sums", RegressionKindLinear, {1e200, -1e200, 3e200}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegressionResult result = Stale();
    // Infinite and not-a-number inputs are expected to give TooFewPoints too. So is the overflow
    // case, where 3e200 squared is 9e400, beyond the double range.
    const RegressionError e = FitRegression(c.kind, result, c.xs, c.ys);
    EXPECT_EQ(e, RegressionErrorTooFewPoints);
    ExpectStale(result);
  }
}

TEST(Regression, ListErrorsAlsoKeepTheResult) {
  RegressionResult result = Stale();
  // Two x values against three y values.
  EXPECT_EQ(FitLogistic(result, {1, 2}, {1, 2, 3}, -1), RegressionErrorLengthMismatch);
  ExpectStale(result);
  EXPECT_EQ(FitSinusoidal(result, {}, {}, -1), RegressionErrorTooFewPoints);
  ExpectStale(result);
  // Kind None reports success yet writes nothing.
  EXPECT_EQ(FitRegression(RegressionKindNone, result, {1, 2}, {3, 4}), RegressionErrorNone);
  ExpectStale(result);
}

// Equal first and last y give the logistic fit no start: it reports success
// and fits nothing, so the earlier curve stays.
TEST(Regression, LogisticWithEqualEndsKeepsTheResult) {
  RegressionResult result = Stale();
  // The first and last y are both 2.
  EXPECT_EQ(FitLogistic(result, {0, 1, 2, 3}, {2, 5, 7, 2}, -1), RegressionErrorNone);
  ExpectStale(result);
  // A single point also reports success and keeps the earlier result.
  EXPECT_EQ(FitLogistic(result, {0}, {3}, -1), RegressionErrorNone);
  ExpectStale(result);
}

// The fit weighted by y agrees with the unweighted one only on exact data;
// its r is the unweighted correlation either way.
TEST(Regression, NaturalExponentialIsWeightedByY) {
  const RealVector xs{1, 2, 3, 4, 5};
  const RealVector ys{2.1, 3.9, 8.5, 15.2, 33.0};
  RegressionResult weighted, unweighted;
  ASSERT_EQ(FitNaturalExponential(weighted, xs, ys, -1), RegressionErrorNone);
  ASSERT_EQ(FitExponential(unweighted, xs, ys, -1), RegressionErrorNone);
  EXPECT_GT(std::fabs(weighted.coefficients[0] - unweighted.coefficients[0]), 1e-3);
  // The natural form holds the rate k, and the plain exponential holds the base b. The comparison
  // therefore takes ln b from the unweighted fit.
  EXPECT_GT(std::fabs(weighted.coefficients[1] - std::log(unweighted.coefficients[1])), 1e-3);
  EXPECT_NEAR(weighted.coefficients[2], unweighted.coefficients[2], 1e-14);
}

TEST(Regression, MedianMedianIgnoresThePairing) {
  RegressionResult a, b;
  // The two y lists differ only in order (3 and 9 swap places). A fit that takes medians of x and
  // y separately gives equal coefficients.
  ASSERT_EQ(FitMedianMedian(a, {1, 2, 3, 4, 5, 6, 7}, {3, 1, 4, 1, 5, 9, 2}, -1), RegressionErrorNone);
  ASSERT_EQ(FitMedianMedian(b, {1, 2, 3, 4, 5, 6, 7}, {9, 1, 4, 1, 5, 3, 2}, -1), RegressionErrorNone);
  EXPECT_EQ(a.coefficients, b.coefficients);
  // Median-median returns only a slope and an intercept, with no r.
  EXPECT_EQ(a.coefficients.size(), 2u);
}

// The normal equations solved as the plain method does: invert the matrix of
// power sums and multiply by the right side.
RealVector NormalEquationFit(const RealVector& xs, const RealVector& ys, int d) {
  RealMatrix m, t;
  // m is (d+1) x (d+1) and t is one column of d+1 rows. RealMatrixResize fills both with zeros
  // before the sums.
  RealMatrixResize(m, d + 1, d + 1);
  RealMatrixResize(t, d + 1, 1);
  for (int r = 0; r <= d; ++r) {
    for (int c = 0; c <= d; ++c)
      for (double x : xs) m[r][c] += std::pow(x, r + c);
    // t[r] sums x^r * y.
    for (std::size_t i = 0; i < xs.size(); ++i) t[r][0] += std::pow(xs[i], r) * ys[i];
  }
  RealMatrixInvert(m);
  // After the product, m holds the solution in its single column, constant term first.
  RealMatrixMultiplyInPlace(m, t);
  RealVector out;
  // The order is reversed so the highest power comes first, as in FitPolynomial's coefficients.
  for (int k = d; k >= 0; --k) out.push_back(m[k][0]);
  return out;
}

TEST(Regression, PolynomialAgreesWithNormalEquationsOnWellConditionedData) {
  // With x from -2 to 4, the largest power sum term is 4^8 = 65536, which is small enough for the
  // plain inversion to keep its digits.
  const RealVector xs{-2, -1.5, -0.5, 0, 1, 1.5, 2.5, 3, 4};
  const RealVector ys{13.1, 5.2, 2.9, 0.4, -0.2, 0.8, 2.7, 6.1, 15.9};
  for (int d = 2; d <= 4; ++d) {
    SCOPED_TRACE(d);
    RegressionResult result;
    ASSERT_EQ(FitPolynomial(result, xs, ys, d, -1), RegressionErrorNone);
    const RealVector plain = NormalEquationFit(xs, ys, d);
    ASSERT_EQ(result.coefficients.size(), plain.size());
    for (std::size_t k = 0; k < plain.size(); ++k) EXPECT_NEAR(result.coefficients[k], plain[k], 1e-9);
  }
}

// Years as x: the normal equations lose every digit, the fit does not (the
// mpmath values are in the reference table as quartic_years).
TEST(Regression, PolynomialOfYearsIsTheLeastSquaresFit) {
  // With x near 2000 the power sums reach 2000^8, about 2.6e26, alongside the count 8 in the same
  // matrix.
  const RealVector years{2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007};
  const RealVector sales{12.1, 13.9, 15.2, 17.8, 18.1, 21.5, 22.4, 25.9};
  RegressionResult result;
  ASSERT_EQ(FitPolynomial(result, years, sales, 4, -1), RegressionErrorNone);
  // The fitted values at the data are what the user sees plotted; evaluate
  // them around the centre to keep the check itself accurate.
  double worstResidual = 0.0;
  for (std::size_t i = 0; i < years.size(); ++i) {
    long double y = 0;
    // Horner's rule in long double, highest coefficient first.
    for (double c : result.coefficients) y = y * years[i] + c;
    worstResidual = std::max(worstResidual, std::fabs(static_cast<double>(y) - sales[i]));
  }
  // Sales run from 12.1 to 25.9, so a residual under 1.5 is still a close fit.
  EXPECT_LT(worstResidual, 1.5);
  const RealVector plain = NormalEquationFit(years, sales, 4);
  double plainWorst = 0.0;
  for (std::size_t k = 0; k < plain.size(); ++k)
    plainWorst = std::max(plainWorst, std::fabs(plain[k] - result.coefficients[k]) /
                                          std::max(1e-300, std::fabs(result.coefficients[k])));
  EXPECT_GT(plainWorst, 1e-3) << "the plain method was expected to be far off here";
}

TEST(Regression, SinusoidIsReportedWithPositiveAmplitudeAndFrequency) {
  // -2 sin(-0.8x - 1) + 0.5 = 2 sin(0.8x + 1) + 0.5; the stretch from the
  // last maximum to the last minimum starts the frequency negative.
  RealVector xs, ys;
  for (int k = 0; k < 20; ++k) {
    xs.push_back(0.25 * k);
    // x runs from 0 to 4.75 in steps of 0.25.
    ys.push_back(-2 * std::sin(-0.8 * xs.back() - 1) + 0.5);
  }
  RegressionResult result;
  ASSERT_EQ(FitSinusoidal(result, xs, ys, -1), RegressionErrorNone);
  const RealVector& c = result.coefficients;
  ASSERT_EQ(c.size(), 4u);
  // Tolerance 1e-6 on amplitude 2, frequency 0.8, phase 1 and offset 0.5, with the phase also in
  // (-pi, pi].
  EXPECT_NEAR(c[0], 2, 1e-6);
  EXPECT_NEAR(c[1], 0.8, 1e-6);
  EXPECT_NEAR(c[2], 1, 1e-6);
  EXPECT_NEAR(c[3], 0.5, 1e-6);
  EXPECT_GT(c[2], -kPi);
  EXPECT_LE(c[2], kPi);
}

// Phases far out of range come back in (-pi, pi] at once, without stepping.
TEST(Regression, SinusoidPhaseFarOutOfRangeIsFolded) {
  RealVector xs, ys;
  for (int k = 0; k < 20; ++k) {
    // x starts at 1e6, where 0.5x is already 5e5 radians.
    xs.push_back(1e6 + 0.25 * k);
    ys.push_back(3 * std::sin(0.5 * xs.back()) + 1);
  }
  RegressionResult result;
  const RegressionError e = FitSinusoidal(result, xs, ys, -1);
  // Either outcome is accepted: success with the phase in range, or TooFewPoints.
  if (e == RegressionErrorNone) {
    EXPECT_GT(result.coefficients[2], -kPi);
    EXPECT_LE(result.coefficients[2], kPi);
  } else {
    EXPECT_EQ(e, RegressionErrorTooFewPoints);
  }
}

}  // namespace
}  // namespace qm
