// The fits with a closed form: straight lines through the data or through
// their logarithms, and the median-median line. The sums are those of the
// textbook formulas, taken over the data minus their means: years or
// timestamps as x would otherwise square to sums whose rounding swamps the
// spread of the data (x = 1.7e9 + i).

#include <cmath>
#include <cstddef>

#include "math/regressions/Regression.h"
#include "math/regressions/RegressionFinish.h"
#include "math/statistics/Statistics.h"

namespace qm {
namespace {

double Mean(const RealVector& v) {
  double sum = 0.0;
  for (double e : v) sum += e;
  return sum / static_cast<double>(v.size());
}

// Values known only up to a constant: value[i] is the data value minus shift.
struct Shifted {
  RealVector values;
  double shift = 0.0;
};

// The data minus their mean.
Shifted Centred(const RealVector& v) {
  Shifted out{v, Mean(v)};
  for (double& e : out.values) e -= out.shift;
  return out;
}

// ln v minus ln(mean of v) for positive values, as ln(1 + (v - mean)/mean),
// which keeps the digits of values close together; false when a value is not
// positive.
bool CentredLogarithms(const RealVector& v, Shifted& out) {
  for (double e : v)
    if (!(e > 0.0)) return false;
  const double mean = Mean(v);
  out.shift = std::log(mean);
  out.values.clear();
  out.values.reserve(v.size());
  for (double e : v) out.values.push_back(std::log1p((e - mean) / mean));
  return true;
}

struct Line {
  double slope = 0.0;
  double intercept = 0.0;  // of the unshifted values
  double r = 0.0;
};

// Least squares of v on u; false when u or v does not vary.
bool FitLine(const Shifted& u, const Shifted& v, Line& line) {
  if (AllEqual(u.values) || AllEqual(v.values)) return false;
  const Shifted du = Centred(u.values);
  const Shifted dv = Centred(v.values);
  double sx = 0.0, sy = 0.0, sxy = 0.0, sxx = 0.0, syy = 0.0;
  for (std::size_t i = 0; i < du.values.size(); ++i) {
    const double x = du.values[i];
    const double y = dv.values[i];
    sx += x;
    sy += y;
    sxy += x * y;
    sxx += x * x;
    syy += y * y;
  }
  const double n = static_cast<double>(du.values.size());
  const double d = n * sxx - sx * sx;
  const double dy = n * syy - sy * sy;
  line.slope = (n * sxy - sx * sy) / d;
  const double centredIntercept = (sxx * sy - sx * sxy) / d;
  line.intercept = (v.shift + dv.shift + centredIntercept) - line.slope * (u.shift + du.shift);
  line.r = (n * sxy - sx * sy) / (std::sqrt(d) * std::sqrt(dy));
  return true;
}

}  // namespace

RegressionError FitLinear(RegressionResult& result, const RealVector& xs, const RealVector& ys, int precision) {
  if (RegressionError e = BeginRegression(xs, ys)) return e;
  Line line;
  if (!FitLine({xs, 0.0}, {ys, 0.0}, line)) return RegressionErrorTooFewPoints;
  return FinishRegression(result, RegressionKindLinear, {line.slope, line.intercept, line.r}, precision);
}

// Least squares of ln y on x weighted by y, in x minus its mean and ln y
// minus ln(mean y); r is the plain correlation of x and ln y.
RegressionError FitNaturalExponential(RegressionResult& result, const RealVector& xs, const RealVector& ys,
                                      int precision) {
  if (RegressionError e = BeginRegression(xs, ys)) return e;
  Shifted logs;
  if (!CentredLogarithms(ys, logs)) return RegressionErrorNonPositive;
  if (AllEqual(xs) || AllEqual(ys)) return RegressionErrorTooFewPoints;
  const Shifted cx = Centred(xs);
  double sx = 0.0, sxx = 0.0, sy = 0.0, sxy = 0.0, sxxy = 0.0, syl = 0.0, sxyl = 0.0, sl = 0.0, sll = 0.0,
         sxl = 0.0;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const double x = cx.values[i];
    const double y = ys[i];
    const double l = logs.values[i];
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
  const double d = sy * sxxy - sxy * sxy;
  const double b = (sy * sxyl - sxy * syl) / d;
  const double lnA = (sxxy * syl - sxy * sxyl) / d + logs.shift - b * cx.shift;
  const double r = (n * sxl - sx * sl) / (std::sqrt(n * sll - sl * sl) * std::sqrt(n * sxx - sx * sx));
  double a = 0.0;
  if (!ExpInRange(lnA, a)) return RegressionErrorTooFewPoints;
  return FinishRegression(result, RegressionKindNaturalExponential, {a, b, r}, precision);
}

RegressionError FitExponential(RegressionResult& result, const RealVector& xs, const RealVector& ys,
                               int precision) {
  if (RegressionError e = BeginRegression(xs, ys)) return e;
  Shifted logs;
  if (!CentredLogarithms(ys, logs)) return RegressionErrorNonPositive;
  Line line;
  if (!FitLine({xs, 0.0}, logs, line)) return RegressionErrorTooFewPoints;
  double a = 0.0, b = 0.0;
  if (!ExpInRange(line.intercept, a) || !ExpInRange(line.slope, b)) return RegressionErrorTooFewPoints;
  return FinishRegression(result, RegressionKindExponential, {a, b, line.r}, precision);
}

RegressionError FitLogarithmic(RegressionResult& result, const RealVector& xs, const RealVector& ys,
                               int precision) {
  if (RegressionError e = BeginRegression(xs, ys)) return e;
  Shifted logs;
  if (!CentredLogarithms(xs, logs)) return RegressionErrorNonPositive;
  Line line;
  if (!FitLine(logs, {ys, 0.0}, line)) return RegressionErrorTooFewPoints;
  return FinishRegression(result, RegressionKindLogarithmic, {line.intercept, line.slope, line.r}, precision);
}

RegressionError FitPower(RegressionResult& result, const RealVector& xs, const RealVector& ys, int precision) {
  if (RegressionError e = BeginRegression(xs, ys)) return e;
  Shifted us, vs;
  if (!CentredLogarithms(xs, us) || !CentredLogarithms(ys, vs)) return RegressionErrorNonPositive;
  Line line;
  if (!FitLine(us, vs, line)) return RegressionErrorTooFewPoints;
  double a = 0.0;
  if (!ExpInRange(line.intercept, a)) return RegressionErrorTooFewPoints;
  return FinishRegression(result, RegressionKindPower, {a, line.slope, line.r}, precision);
}

RegressionError FitMedianMedian(RegressionResult& result, const RealVector& xs, const RealVector& ys,
                                int precision) {
  if (RegressionError e = BeginRegression(xs, ys)) return e;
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
