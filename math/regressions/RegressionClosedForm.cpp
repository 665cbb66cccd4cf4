// The fits with a closed form: straight lines through the data or through
// their logarithms, and the median-median line.

#include <cmath>
#include <cstddef>

#include "math/regressions/Regression.h"
#include "math/regressions/RegressionFinish.h"
#include "math/statistics/Statistics.h"

namespace qm {
namespace {

struct Line {
  double slope = 0.0;
  double intercept = 0.0;
  // The same intercept by way of the means, (sum y - slope * sum x) / n.
  double interceptFromMeans = 0.0;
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
  const double d = RegressionSpread(n, sx, sxx);
  const double dy = RegressionSpread(n, sy, syy);
  if (d == 0.0 || dy == 0.0) return false;
  line.slope = (n * sxy - sx * sy) / d;
  line.intercept = (sxx * sy - sx * sxy) / d;
  line.interceptFromMeans = (sy - line.slope * sx) / n;
  line.r = (n * sxy - sx * sy) / (std::sqrt(d) * std::sqrt(dy));
  return true;
}

// The natural logarithm of every value; false when a value is not positive.
bool Logarithms(const RealVector& values, RealVector& logs) {
  logs.clear();
  logs.reserve(values.size());
  for (double v : values) {
    if (!(v > 0.0)) return false;
    logs.push_back(std::log(v));
  }
  return true;
}

}  // namespace

RegressionError FitLinear(RegressionResult& result, const RealVector& xs, const RealVector& ys, int precision) {
  if (RegressionError e = BeginRegression(result, xs, ys)) return e;
  Line line;
  if (!FitLine(xs, ys, line)) return RegressionErrorTooFewPoints;
  return FinishRegression(result, RegressionKindLinear, {line.slope, line.intercept, line.r}, precision);
}

RegressionError FitNaturalExponential(RegressionResult& result, const RealVector& xs, const RealVector& ys,
                                      int precision) {
  if (RegressionError e = BeginRegression(result, xs, ys)) return e;
  double sx = 0.0, sxx = 0.0, sy = 0.0, sxy = 0.0, sxxy = 0.0, syl = 0.0, sxyl = 0.0, sl = 0.0, sll = 0.0,
         sxl = 0.0;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const double x = xs[i];
    const double y = ys[i];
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
  const double r = (n * sxl - sx * sl) / (std::sqrt(dl) * std::sqrt(dx));
  return FinishRegression(result, RegressionKindNaturalExponential, {Exp(lnA), b, r}, precision);
}

RegressionError FitExponential(RegressionResult& result, const RealVector& xs, const RealVector& ys,
                               int precision) {
  if (RegressionError e = BeginRegression(result, xs, ys)) return e;
  RealVector logs;
  if (!Logarithms(ys, logs)) return RegressionErrorNonPositive;
  Line line;
  if (!FitLine(xs, logs, line)) return RegressionErrorTooFewPoints;
  return FinishRegression(result, RegressionKindExponential, {Exp(line.intercept), Exp(line.slope), line.r},
                          precision);
}

RegressionError FitLogarithmic(RegressionResult& result, const RealVector& xs, const RealVector& ys,
                               int precision) {
  if (RegressionError e = BeginRegression(result, xs, ys)) return e;
  RealVector logs;
  if (!Logarithms(xs, logs)) return RegressionErrorNonPositive;
  Line line;
  if (!FitLine(logs, ys, line)) return RegressionErrorTooFewPoints;
  return FinishRegression(result, RegressionKindLogarithmic, {line.interceptFromMeans, line.slope, line.r},
                          precision);
}

RegressionError FitPower(RegressionResult& result, const RealVector& xs, const RealVector& ys, int precision) {
  if (RegressionError e = BeginRegression(result, xs, ys)) return e;
  RealVector us, vs;
  if (!Logarithms(xs, us) || !Logarithms(ys, vs)) return RegressionErrorNonPositive;
  Line line;
  if (!FitLine(us, vs, line)) return RegressionErrorTooFewPoints;
  return FinishRegression(result, RegressionKindPower, {Exp(line.interceptFromMeans), line.slope, line.r},
                          precision);
}

RegressionError FitMedianMedian(RegressionResult& result, const RealVector& xs, const RealVector& ys,
                                int precision) {
  if (RegressionError e = BeginRegression(result, xs, ys)) return e;
  const double q1x = FirstQuartile(xs);
  const double q3x = ThirdQuartile(xs);
  // Equal quartiles of x (a single point among them) would make the line vertical.
  if (q3x == q1x) return RegressionErrorTooFewPoints;
  const double q1y = FirstQuartile(ys);
  const double q3y = ThirdQuartile(ys);
  const double a = (q3y - q1y) / (q3x - q1x);
  const double b1 = q1y - a * q1x;
  const double b = b1 + (Median(ys) - (a * Median(xs) + b1)) * 0.3333333333333333;
  return FinishRegression(result, RegressionKindMedianMedian, {a, b}, precision);
}

}  // namespace qm
