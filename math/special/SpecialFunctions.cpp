#include "math/special/SpecialFunctions.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "math/NumberHelpers.h"

namespace qm {

std::int32_t gFractionDepth = 0;

namespace {

#include "math/special/SpecialFunctions.Tables.inc"

constexpr double kSqrtPi = 1.7724538509055159;

// Pass limits of the iterative routines. Convergent arguments need a few
// hundred passes at most; the limits only stop arguments that never settle.
constexpr int kMaxSeriesPasses = 100000;
constexpr int kMaxBetaPasses = 20000;

// A negative non-whole argument below this has |Gamma| under the smallest
// double; its product form would only count up to an infinite divisor.
constexpr double kGammaUnderflowBound = -400.0;

// The largest whole argument whose factorial is a finite double.
constexpr double kLargestFactorialArgument = 170;

template <std::size_t N>
double Horner(const double (&row)[N], double t) {
  double y = row[0];
  for (std::size_t i = 1; i < N; ++i) y = y * t + row[i];
  return y;
}

// Row index from a value already known to lie in [0, count + 1); the clamp
// only absorbs rounding at the piece ends.
int RowIndex(double v, int count) {
  int k = static_cast<int>(v);
  if (k < 0) k = 0;
  if (k >= count) k = count - 1;
  return k;
}

// The correction term of Stirling's series for ln Gamma(w), w >= 8.
double StirlingCorrection(double w) {
  const double v = 1 / w;
  const double t = v * v;
  const double y = ((((-0.0016331235920050082 * t + 0.0008364453370338596) * t - 0.0005951894757572819) * t +
                     0.0007936505750541542) * t - 0.0027777777773546303) * t + 0.08333333333333309;
  return y * v;
}

double LogGammaPositive(double w) {
  if (w < 0.5) {
    const double(&row)[11] = w < 0.25 ? kLogGammaSmall[0] : kLogGammaSmall[1];
    return -std::log(w * Horner(row, w));
  }
  if (w < 3.5) {
    double t = w - 4.5 / (w + 0.5);
    const int k = RowIndex(t + 4, 7);
    t = t - (k - 3.5);
    return Horner(kLogGammaMid[k], t);
  }
  if (w < 8) {
    const int k = RowIndex(w, 8) - 3;
    const double t = w - (k + 3.5);
    return Horner(kLogGammaHigh[k], t);
  }
  // Stirling's series; NaN and infinity arrive here and stay non-finite.
  const double y = StirlingCorrection(w) + 0.9189385332046728;
  return y + (w - 0.5) * std::log(w) - w;
}

// Stops a product whose next factor can no longer change an infinite value.
bool Settled(double product) { return std::isinf(product); }

double BetaContinuedFraction(double a, double b, double x) {
  constexpr double kTiny = 1e-300;
  const double qab = a + b;
  const double qap = a + 1;
  const double qam = a - 1;
  double c = 1;
  double d = 1 - qab * x / qap;
  if (std::fabs(d) < kTiny) d = kTiny;
  d = 1 / d;
  double h = d;
  for (int m = 1; m <= kMaxBetaPasses; ++m) {
    const double m2 = 2.0 * m;
    double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
    d = 1 + aa * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1 + aa / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1 / d;
    h *= d * c;
    aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
    d = 1 + aa * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1 + aa / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1 / d;
    const double step = d * c;
    h *= step;
    if (std::fabs(step - 1) < 3e-16) return h;
    if (!std::isfinite(h)) break;
  }
  return kNaN;
}

// Truncates toward zero; false (and nothing stored) when the value has no
// 32-bit whole part, so a NaN or a huge double never reaches a conversion.
bool TruncateToInt32(double v, std::int64_t& out) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return false;
  out = static_cast<std::int64_t>(v);
  return true;
}

bool FitsInt32(std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

void FailFraction() { gFractionDepth = kMaxFractionDepth + 1; }

}  // namespace

double LogGamma(double x) {
  if (x < 0) {
    // Reflection; where sin(pi x) < 0 the logarithm is not a number.
    return std::log(kPi / std::sin(kPi * x)) - LogGammaPositive(1 - x);
  }
  return LogGammaPositive(x);
}

double Gamma(double x) {
  if (x > 0) return Exp(LogGamma(x));
  if (std::isnan(x)) return x;
  if (x == 0 || x == std::trunc(x)) return GammaPoleValue;
  if (x < kGammaUnderflowBound) {
    // The product form's divisor overflows long before x + i reaches 0; its
    // quotient is a zero whose sign follows the number of negative factors.
    const double negative_factors = std::ceil(-x);
    return std::fmod(negative_factors, 2.0) == 1.0 ? -0.0 : 0.0;
  }
  double u = x;
  double s = x;
  int i = 0;
  while (s < 0) {
    s += 1;
    ++i;
    u *= s;
  }
  return Exp(LogGamma(x + i + 1)) / u;
}

double GammaFactorial(double x) {
  if (x >= 0 && x <= kLargestFactorialArgument && x == std::trunc(x)) return Factorial(x);
  return Gamma(x + 1);
}

double Factorial(double x) {
  if (x == 0) return 1;
  if (x == -0.5) return kSqrtPi;
  if (x > 0) {
    const double n = std::trunc(x);
    const double f = x - n;
    if (f == 0.5) {
      double s = kSqrtPi;
      for (double w = 0.5; w <= x && !Settled(s); w += 1) s = w * s;
      return s;
    }
    if (f == 0) {
      double s = 1;
      for (double k = 2; k <= n && !Settled(s); k += 1) s *= k;
      return s;
    }
  }
  // Neither whole nor half-whole: the factorial through the gamma function,
  // so that nCr and nPr of such arguments stay true to their definitions.
  return GammaFactorial(x);
}

double Combinations(double n, double r) {
  if (n < r) return 0;
  if (r < 0 && r == std::trunc(r)) return 0;
  return Factorial(n) / (Factorial(r) * Factorial(n - r));
}

double Permutations(double n, double r) {
  if (n < r) return 0;
  return Factorial(n) / Factorial(n - r);
}

double ScaleByPowerOfTen(double a, double b) { return a * std::pow(10.0, b); }

double HaarWavelet(double t) {
  if (t >= 0 && t <= 0.5) return 1;
  if (t > 0.5 && t <= 1) return -1;
  if (std::isnan(t)) return t;
  return 0;
}

double ScaledHaarWavelet(double j, double k, double x) {
  return std::pow(2.0, 0.5 * j) * HaarWavelet(std::pow(2.0, j) * x - k);
}

double UnitStep(double x) {
  if (std::isnan(x)) return x;
  return x >= 0 ? 1 : 0;
}

double StandardNormalCdf(double x) {
  const double phi = Exp(-x * x / 2) * 0.3989422804014327;
  if (x < -7) return phi / std::sqrt(x * x + 1);
  if (x > 7) return 1 - StandardNormalCdf(-x);
  constexpr double p = 0.2316419;
  constexpr double b1 = 0.319381530, b2 = -0.356563782, b3 = 1.781477937, b4 = -1.821255978,
                   b5 = 1.330274429;
  const double t = 1 / (1 + p * std::fabs(x));
  const double z = 1 - phi * t * (b1 + t * (b2 + t * (b3 + t * (b4 + t * b5))));
  return x <= 0 ? 1 - z : z;
}

namespace {

// The incomplete gamma function's two roads: the power series gives ln P
// (for x <= 1 or x < a), the continued fraction ln Q (otherwise). Each is
// false when its loop does not settle within the pass limit.
bool UsesGammaSeries(double a, double x) { return x <= 1 || x < a; }

bool LowerGammaSeriesLog(double a, double x, double& y) {
  const double lead = a * std::log(x) - x - LogGamma(a + 1);
  double term = 1;
  double sum = 1;
  int pass = 0;
  do {
    if (++pass > kMaxSeriesPasses) return false;
    a += 1;
    term = term * x / a;
    sum += term;
  } while (!(term <= 1e-14));
  y = std::log(sum) + lead;
  return true;
}

bool UpperGammaFractionLog(double a, double x, double& y) {
  const double lead = a * std::log(x) - x - LogGamma(a);
  double b = 1 - a;
  double z = x + b + 1;
  double c = 0;
  double p2 = 1, q2 = x, p1 = x + 1, q1 = z * x;
  double ans = p1 / q1;
  for (int pass = 0;; ++pass) {
    if (pass >= kMaxSeriesPasses) return false;
    c += 1;
    b += 1;
    z += 2;
    const double yc = b * c;
    const double p = p1 * z - p2 * yc;
    const double q = q1 * z - q2 * yc;
    if (q != 0) {
      const double r = p / q;
      const double diff = std::fabs(ans - r);
      if (diff <= 1e-14 && diff <= r * 1e-14) break;
      ans = r;
    }
    p2 = p1;
    p1 = p;
    q2 = q1;
    q1 = q;
    if (std::fabs(p) >= 1e37) {
      p2 *= 1e-37;
      p1 *= 1e-37;
      q2 *= 1e-37;
      q1 *= 1e-37;
    }
  }
  y = std::log(ans) + lead;
  return true;
}

// Wilson-Hilferty: the cube root of a gamma variable is nearly normal.
double WilsonHilfertyScore(double a, double x) {
  return 3 * std::sqrt(a) * (std::pow(x / a, 0.3333333333333333) + 1 / (9 * a) - 1);
}

}  // namespace

double RegularizedLowerGamma(double a, double x) {
  if (x == 0) return 0;
  if (std::isnan(a) || std::isnan(x)) return kNaN;
  if (a > 1000) return StandardNormalCdf(WilsonHilfertyScore(a, x));
  if (x > 1e8) return 1;
  double y = 0;
  if (UsesGammaSeries(a, x)) {
    if (!LowerGammaSeriesLog(a, x, y)) return kNaN;
    return y >= -88 ? Exp(y) : 0;
  }
  if (!UpperGammaFractionLog(a, x, y)) return kNaN;
  return y >= -88 ? 1 - Exp(y) : 1;
}

double RegularizedUpperGamma(double a, double x) {
  if (x == 0) return 1;
  if (std::isnan(a) || std::isnan(x)) return kNaN;
  if (a > 1000) return StandardNormalCdf(-WilsonHilfertyScore(a, x));
  // e^-x has left the double range long before x reaches this.
  if (x > 1e8) return 0;
  double y = 0;
  if (UsesGammaSeries(a, x)) return 1 - RegularizedLowerGamma(a, x);
  if (!UpperGammaFractionLog(a, x, y)) return kNaN;
  return Exp(y);
}

double UpperIncompleteGamma(double a, double x) {
  return Exp(LogGamma(a)) * (1 - RegularizedLowerGamma(a, x));
}

double ErrorFunction(double x) {
  const double w = std::fabs(x);
  double result;
  if (w < 2.2) {
    double t = w * w;
    const int k = RowIndex(t, 5);
    t -= k;
    result = w * Horner(kErfSmall[k], t);
  } else if (w < 6.9) {
    const int k = RowIndex(w, 7);
    const double t = w - k;
    double y = Horner(kErfTail[k - 2], t);
    y *= y;
    y *= y;
    y *= y;
    result = 1 - y * y;
  } else if (w >= 6.9) {
    result = 1;
  } else {
    return x;  // NaN
  }
  return x < 0 ? -result : result;
}

double InverseNormalCdf(double p) {
  constexpr double a[] = {-39.69683028665376, 220.9460984245205, -275.9285104469687,
                          138.3577518672690,  -30.66479806614716, 2.506628277459239};
  constexpr double b[] = {-54.47609879822406, 161.5858368580409, -155.6989798598866,
                          66.80131188771972,  -13.28068155288572};
  constexpr double c[] = {-0.007784894002430293, -0.3223964580411365, -2.400758277161838,
                          -2.549732539343734,    4.374664141464968,   2.938163982698783};
  constexpr double d[] = {0.007784695709041462, 0.3224671290700398, 2.445134137142996,
                          3.754408661907416};
  auto tail = [&](double q) {
    return (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
           ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
  };
  if (p < 0.02425) return tail(std::sqrt(-2 * std::log(p)));
  if (p > 0.97575) return -tail(std::sqrt(-2 * std::log(1 - p)));
  const double q = p - 0.5;
  const double r = q * q;
  return (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
         (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
}

double LogGammaDifference(double a, double b) {
  const double c = a + b;
  if (a >= 8 && c >= 8) {
    return (a - 0.5) * std::log1p(b / a) + b * std::log(c) - b + (StirlingCorrection(c) - StirlingCorrection(a));
  }
  return LogGamma(c) - LogGamma(a);
}

double LogBeta(double a, double b) {
  const double big = a > b ? a : b;
  const double small = a > b ? b : a;
  return LogGamma(small) - LogGammaDifference(big, small);
}

double RegularizedIncompleteBeta(double a, double b, double x, double xc) {
  if (!(a > 0 && b > 0 && x >= 0 && xc >= 0)) return kNaN;
  if (x == 0) return 0;
  if (xc == 0) return 1;
  const double log_front = a * std::log(x) + b * std::log(xc) - LogBeta(a, b);
  const double front = Exp(log_front);
  if (x < (a + 1) / (a + b + 2)) return front * BetaContinuedFraction(a, b, x) / a;
  return 1 - front * BetaContinuedFraction(b, a, xc) / b;
}

std::int32_t ContinuedFractionStep(double v, double tolerance, std::int32_t& p, std::int32_t& q) {
  ++gFractionDepth;
  std::int64_t a = 0;
  if (gFractionDepth > kMaxFractionDepth) return 0;
  if (!TruncateToInt32(v, a)) {
    FailFraction();
    return 0;
  }
  const double g = v - static_cast<double>(a);
  if (std::fabs(g) > tolerance) {
    const double next = (std::fabs(static_cast<double>(a)) + 1.0) * tolerance;
    std::int32_t inner_p = 0;
    std::int32_t inner_q = 1;
    const std::int64_t r = ContinuedFractionStep(1.0 / g, next, inner_p, inner_q);
    const std::int64_t new_q = r * inner_q + inner_p;
    if (!FitsInt32(new_q)) {
      FailFraction();
      return static_cast<std::int32_t>(a);
    }
    p = inner_q;
    q = static_cast<std::int32_t>(new_q);
  } else {
    p = 0;
    q = 1;
  }
  return static_cast<std::int32_t>(a);
}

bool DecimalToFraction(double x, std::int32_t& numerator, std::int32_t& denominator) {
  gFractionDepth = 0;
  if (x == 1.0) {
    numerator = 1;
    denominator = 1;
    return true;
  }
  std::int64_t b = 0;
  if (!TruncateToInt32(x, b)) return false;
  const double f = x - static_cast<double>(b);
  std::int32_t p = 0;
  std::int32_t q = 1;
  ContinuedFractionStep(f, 1e-10, p, q);
  const std::int64_t num = b * q + p;
  if (gFractionDepth > kMaxFractionDepth || !FitsInt32(num)) return false;
  // A denominator of -2^31 has no positive counterpart to move its sign to.
  if (q == INT32_MIN) return false;
  numerator = static_cast<std::int32_t>(num);
  denominator = q;
  if (denominator < 0 && numerator > 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  return true;
}

}  // namespace qm
