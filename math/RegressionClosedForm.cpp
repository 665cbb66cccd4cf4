// The fits with a closed form: straight lines through the data or through
// their logarithms, and the median-median line.

#include <cmath>
#include <cstddef>

#include "math/Regression.h"
#include "math/RegressionFinish.h"
#include "math/Statistics.h"

namespace qm {
namespace {

// Coefficients of y = slope·x + intercept, with the correlation r.
struct Line {
  double slope = 0.0;
  double intercept = 0.0;
  double r = 0.0;
};

// Least squares of y on x; false when x or y does not vary.
bool FitLine(const RealVector& xs, const RealVector& ys, Line& line) {
  double sx = 0.0, sy = 0.0, sxy = 0.0, sxx = 0.0, syy = 0.0;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    sx += xs[i];
    sy += ys[i];
    sxy += xs[i] * ys[i];
    sxx += xs[i] * xs[i];
    syy += ys[i] * ys[i];
  }
  const double n = static_cast<double>(xs.size());
  // A spread of zero means x or y is constant; the formulas below divide by these spreads, so the
  // test comes first.
  const double d = RegressionSpread(n, sx, sxx);
  const double dy = RegressionSpread(n, sy, syy);
  if (d == 0.0 || dy == 0.0) return false;
  line.slope = (n * sxy - sx * sy) / d;
  line.intercept = (sxx * sy - sx * sxy) / d;
  line.r = (n * sxy - sx * sy) / (std::sqrt(d) * std::sqrt(dy));
  return true;
}

}  // namespace

RegressionError FitLinear(RegressionResult& result, const RealVector& xs, const RealVector& ys, int precision) {
  // A nonzero error from BeginRegression ends the fit before any sum is taken.
  if (RegressionError e = BeginRegression(result, xs, ys)) return e;
  Line line;
  if (!FitLine(xs, ys, line)) return RegressionErrorTooFewPoints;
  return FinishRegression(result, RegressionKindLinear, {line.slope, line.intercept, line.r}, precision);
}

// Fits y = A·e^(bx) by least squares on ln y weighted by y, which is why the sums carry the extra
// factor y.
RegressionError FitNaturalExponential(RegressionResult& result, const RealVector& xs, const RealVector& ys,
                                      int precision) {
  if (RegressionError e = BeginRegression(result, xs, ys)) return e;
  double sx = 0.0, sxx = 0.0, sy = 0.0, sxy = 0.0, sxxy = 0.0, syl = 0.0, sxyl = 0.0, sl = 0.0, sll = 0.0,
         sxl = 0.0;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const double x = xs[i];
    const double y = ys[i];
    // The negated test rejects NaN as well as zero and negative values, none of which has a finite
    // logarithm.
    if (!(y > 0.0)) return RegressionErrorNonPositive;
    const double l = std::log(y);
    sx += x;
    sxx += x * x;
    sy += y;
    sxy += x * y;
    sxxy += x * x * y;
    syl += y * l;
    sxyl += x * y * l;
    sl += l;
    sll += l * l;
    sxl += x * l;
  }
  const double n = static_cast<double>(xs.size());
  // The weighted spread of x, with the weights y.
  const double d = RegressionSpread(sy, sxy, sxxy);
  const double dl = RegressionSpread(n, sl, sll);
  const double dx = RegressionSpread(n, sx, sxx);
  if (d == 0.0 || dl == 0.0 || dx == 0.0) return RegressionErrorTooFewPoints;
  const double lnA = (sxxy * syl - sxy * sxyl) / d;
  const double b = (sy * sxyl - sxy * syl) / d;
  // r is the unweighted correlation of x with ln y, so it uses the plain spreads dl and dx, not d.
  const double r = (n * sxl - sx * sl) / (std::sqrt(dl) * std::sqrt(dx));
  // The weighted intercept is ln A, so A is its exponential.
  return FinishRegression(result, RegressionKindNaturalExponential, {Exp(lnA), b, r}, precision);
}

RegressionError FitExponential(RegressionResult& result, const RealVector& xs, const RealVector& ys,
                               int precision) {
  if (RegressionError e = BeginRegression(result, xs, ys)) return e;
  RealVector logs;
  logs.reserve(ys.size());
  // y = a·b^x becomes a straight line through (x, ln y), so every y must be positive.
  for (double y : ys) {
    if (!(y > 0.0)) return RegressionErrorNonPositive;
    logs.push_back(std::log(y));
  }
  Line line;
  if (!FitLine(xs, logs, line)) return RegressionErrorTooFewPoints;
  // The intercept is ln a and the slope is ln b: a line with intercept 0 and slope ln 2 gives a =
  // 1 and b = 2.
  return FinishRegression(result, RegressionKindExponential, {Exp(line.intercept), Exp(line.slope), line.r},
                          precision);
}

// Fits y = a + b·ln x as a line through (ln x, y), keeping only the sums that line needs.
RegressionError FitLogarithmic(RegressionResult& result, const RealVector& xs, const RealVector& ys,
                               int precision) {
  if (RegressionError e = BeginRegression(result, xs, ys)) return e;
  double sl = 0.0, sll = 0.0, sy = 0.0, syl = 0.0, syy = 0.0;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    if (!(xs[i] > 0.0)) return RegressionErrorNonPositive;
    const double l = std::log(xs[i]);
    const double y = ys[i];
    sl += l;
    sll += l * l;
    sy += y;
    syl += y * l;
    syy += y * y;
  }
  const double n = static_cast<double>(xs.size());
  const double dl = RegressionSpread(n, sl, sll);
  const double dy = RegressionSpread(n, sy, syy);
  if (dl == 0.0 || dy == 0.0) return RegressionErrorTooFewPoints;
  const double b = (n * syl - sy * sl) / dl;
  // The intercept comes from the sums: b 2, Σy 10, Σln x 3 and n 4 give a = (10 − 6)/4 = 1.
  const double a = (sy - b * sl) / n;
  const double r = (n * syl - sl * sy) / (std::sqrt(dl) * std::sqrt(dy));
  return FinishRegression(result, RegressionKindLogarithmic, {a, b, r}, precision);
}

// Fits y = a·x^b as a line through (ln x, ln y), so both coordinates must be positive.
RegressionError FitPower(RegressionResult& result, const RealVector& xs, const RealVector& ys, int precision) {
  if (RegressionError e = BeginRegression(result, xs, ys)) return e;
  double su = 0.0, sv = 0.0, suv = 0.0, suu = 0.0, svv = 0.0;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    if (!(xs[i] > 0.0) || !(ys[i] > 0.0)) return RegressionErrorNonPositive;
    const double u = std::log(xs[i]);
    const double v = std::log(ys[i]);
    su += u;
    sv += v;
    suv += u * v;
    suu += u * u;
    svv += v * v;
  }
  const double n = static_cast<double>(xs.size());
  const double du = RegressionSpread(n, su, suu);
  const double dv = RegressionSpread(n, sv, svv);
  if (du == 0.0 || dv == 0.0) return RegressionErrorTooFewPoints;
  const double b = (n * suv - sv * su) / du;
  // a is e raised to the intercept of that line: Σv 4, Σu 2, b 1 and n 2 give a = e^1.
  const double a = Exp((sv - b * su) / n);
  const double r = (n * suv - su * sv) / (std::sqrt(du) * std::sqrt(dv));
  return FinishRegression(result, RegressionKindPower, {a, b, r}, precision);
}

RegressionError FitMedianMedian(RegressionResult& result, const RealVector& xs, const RealVector& ys,
                                int precision) {
  if (RegressionError e = BeginRegression(result, xs, ys)) return e;
  // The slope uses the quartiles of x and of y taken separately, not of paired points.
  const double q1x = FirstQuartile(xs);
  const double q3x = ThirdQuartile(xs);
  // Equal quartiles of x (a single point among them) would make the line vertical.
  if (q3x == q1x) return RegressionErrorTooFewPoints;
  const double q1y = FirstQuartile(ys);
  const double q3y = ThirdQuartile(ys);
  const double a = (q3y - q1y) / (q3x - q1x);
  const double b1 = q1y - a * q1x;
  // The intercept moves a third of the way toward passing through the medians. With a 1, q1x 1 and
  // q1y 2, b1 is 1; medians x 2 and y 6 put the line at 3 there, so b = 1 + (6 − 3)/3 = 2.
  const double b = b1 + (Median(ys) - (a * Median(xs) + b1)) * 0.3333333333333333;
  // This kind passes two coefficients and no r.
  return FinishRegression(result, RegressionKindMedianMedian, {a, b}, precision);
}

}  // namespace qm
