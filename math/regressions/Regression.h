#pragma once
// The regressions of the scatter plot and the record each fit leaves behind.
// Every fit takes the result, the x list, the y list and a precision for the
// equation text (-1: the largest); on success it replaces both the equation
// text and the coefficients, and a fit that fails leaves the result as it was
// (the scatter plot keeps its earlier curve). A fit that the data do not
// determine (equal x values, constant data, a vertical median line) or whose
// coefficients a double cannot hold fails with RegressionErrorTooFewPoints
// rather than leaving an infinite, zero or not-a-number coefficient behind.
// The fits work on data moved to the origin (x minus its mean for the closed
// forms and the polynomials, x minus its smallest value for the iterative
// fits), so x values that are years or timestamps fit as well as small ones.

#include <cstddef>
#include <string>

#include "math/values/Values.h"

namespace qm {

// The order of the "Select a Regression" list.
enum RegressionKind : int {
  RegressionKindCubic = 0,
  RegressionKindNaturalExponential = 1,
  RegressionKindExponential = 2,
  RegressionKindLinear = 3,
  RegressionKindLogarithmic = 4,
  RegressionKindLogistic = 5,
  RegressionKindMedianMedian = 6,
  RegressionKindQuadratic = 7,
  RegressionKindQuartic = 8,
  RegressionKindPower = 9,
  RegressionKindSinusoidal = 10,
  RegressionKindNone = 11,
};

enum RegressionError : int {
  RegressionErrorNone = 0,
  RegressionErrorLengthMismatch = 1,
  RegressionErrorNonPositive = 2,
  RegressionErrorTooFewPoints = 3,
};

struct RegressionResult {
  // The fitted curve in calculator syntax; the scatter plot compiles it.
  std::u16string equation;
  // The fitted parameters, highest power first for the polynomials, followed
  // by the correlation coefficient r for the fits that compute it.
  RealVector coefficients;
};

// 3 when either count is 0 (tested first), 1 when they differ, else 0.
RegressionError CheckRegressionLists(std::size_t xCount, std::size_t yCount);
void ResetRegressionResult(RegressionResult& result);

// a*x+b with r.
RegressionError FitLinear(RegressionResult& result, const RealVector& xs, const RealVector& ys, int precision);
// a*e^(b*x) with r: least squares of ln y weighted by y; r is the plain
// correlation of x and ln y.
RegressionError FitNaturalExponential(RegressionResult& result, const RealVector& xs, const RealVector& ys,
                                      int precision);
// a*b^x with r, from the line through (x, ln y).
RegressionError FitExponential(RegressionResult& result, const RealVector& xs, const RealVector& ys,
                               int precision);
// a+b*ln(x) with r.
RegressionError FitLogarithmic(RegressionResult& result, const RealVector& xs, const RealVector& ys,
                               int precision);
// a*x^b with r, from the line through (ln x, ln y).
RegressionError FitPower(RegressionResult& result, const RealVector& xs, const RealVector& ys, int precision);
// a*x+b through the quartile points of each list sorted on its own, moved a
// third of the way toward the medians.
RegressionError FitMedianMedian(RegressionResult& result, const RealVector& xs, const RealVector& ys,
                                int precision);
// Least-squares polynomial of degree 2, 3 or 4, coefficients highest power first.
RegressionError FitPolynomial(RegressionResult& result, const RealVector& xs, const RealVector& ys, int degree,
                              int precision);
// c/(1+a*e^(-b*x)), coefficients a, b, c. Equal first and last y give no
// start: the fit returns RegressionErrorNone and leaves the result as it was.
RegressionError FitLogistic(RegressionResult& result, const RealVector& xs, const RealVector& ys, int precision);
// a*sin(b*x+c)+d with a, b >= 0 and c in (-pi, pi].
RegressionError FitSinusoidal(RegressionResult& result, const RealVector& xs, const RealVector& ys,
                              int precision);

// The fit of a regression kind, as the statistics plots choose it; kind none
// (or any other value) fits nothing and leaves the result as it is.
RegressionError FitRegression(int kind, RegressionResult& result, const RealVector& xs, const RealVector& ys,
                              int precision = -1);

}  // namespace qm
