#include "math/distributions/Distributions.h"

#include <cmath>
#include <limits>

#include "math/NumberHelpers.h"
#include "math/special/SpecialFunctions.h"

namespace qm {

thread_local double gDistMean = 0.0;
thread_local double gDistSigma = 1.0;
thread_local double gDistDf = 0.0;
thread_local double gDistDf1 = 0.0;
thread_local double gDistDf2 = 0.0;

namespace {

constexpr double kSqrtTwoPi = 2.5066282746310007;
constexpr double kInvPi = 0.3183098861837907;
constexpr double kTwoOverPi = 0.6366197723675814;

// Terms a summed distribution function adds one by one; wider sums go through
// the closed relations of the special functions.
constexpr double kMaxSummedTerms = 100000;
// From here on a double cannot count every whole number.
constexpr double kLargestCountingDouble = 9007199254740992.0;  // 2^53
// Terms of the Student t series before it gives way to the beta relation.
constexpr int kMaxStudentTerms = 100000;
// Degrees of freedom up to which the F distribution function runs its
// recurrences; above it the beta relation is both faster and as accurate.
constexpr double kMaxRecurrenceDf = 100000;
// The recurrences start from z^(d2/2), z = 1/(1 + w); once that power would
// fall below the double range they lose all their terms.
constexpr double kMaxRecurrenceLogScale = 650;
// Above this many degrees of freedom the t series takes its logarithms in
// the forms that keep their digits.
constexpr double kLargeStudentDf = 100;

bool IsWhole(double x) { return std::isfinite(x) && x == std::trunc(x); }

// x * ln(y) with 0 * ln(0) taken as 0 (a certain event has log-probability 0).
double XLogY(double x, double y) { return x == 0 ? 0 : x * std::log(y); }

// A term below this fraction of the running sum rounds away without trace, and
// so do all smaller terms after it.
bool Negligible(double term, double sum) { return std::fabs(term) <= std::fabs(sum) * 0x1p-60; }

// Where 1 minus the t series leaves a lower tail below 1/4, the tail comes
// from the beta relation instead.
constexpr double kTailFromBeta = 0.75;

// A probability a sum or a difference left a rounding outside [0, 1]; NaN
// stays.
double ClampProbability(double p) {
  if (p < 0) return 0;
  if (p > 1) return 1;
  return p;
}

double StudentTSeries(double x, double v, bool& settled) {
  settled = true;
  const double y = x * x / (x * x + v);
  double lead;
  if (v > kLargeStudentDf) {
    lead = std::log(2.0) + LogGammaDifference(v / 2, 0.5) +
           0.5 * (std::log(y * kInvPi) + v * std::log1p(-y));
  } else {
    lead = std::log(2.0) + LogGamma(v / 2 + 0.5) - LogGamma(v / 2) +
           0.5 * (std::log(y * kInvPi) + v * std::log(1 - y));
  }
  double s = Exp(lead);
  const double log_y = std::log(y);
  for (int k = 1;; ++k) {
    if (k > kMaxStudentTerms) {
      settled = false;
      return s;
    }
    lead = lead + std::log(v - 1 + 2 * k) + log_y - std::log(2.0 * k + 1);
    const double term = Exp(lead);
    s += term;
    if (term <= 1e-17) break;
    if (std::isnan(term)) {
      settled = false;
      return s;
    }
  }
  return 0.5 + 0.5 * s;
}

// P(T > |x|) through I_(v/(v+x^2))(v/2, 1/2) / 2, exact in the far tails.
double StudentTUpperTail(double x, double v) {
  const double r = v / (x * x);
  return 0.5 * RegularizedIncompleteBeta(v / 2, 0.5, r / (1 + r), 1 / (1 + r));
}

double StudentTUpperCumulative(double x, double v) {
  bool settled = true;
  const double series = StudentTSeries(x, v, settled);
  if (settled) return series;
  return 1 - StudentTUpperTail(x, v);
}

// P(T > t) for t > 0. Beyond 9 the tails come from the incomplete beta
// relation, which keeps their digits, with the series where the fraction
// does not settle. Below, 1 minus a series sum near 1 keeps none of the
// digits of a small tail (nor its sign: at 9 with 1000 degrees of freedom
// it gives -3e-15), so there too the beta relation gives the tail itself.
double StudentTUpperProbability(double t, double v) {
  if (t > 9) {
    const double tail = StudentTUpperTail(t, v);
    return std::isnan(tail) ? 1 - StudentTUpperCumulative(t, v) : tail;
  }
  const double central = StudentTUpperCumulative(t, v);
  if (central > kTailFromBeta) {
    const double tail = StudentTUpperTail(t, v);
    if (std::isfinite(tail)) return tail;
  }
  return 1 - central;
}

double FCumulativeRecurrence(double x, long long d1, long long d2) {
  const double w = static_cast<double>(d1) * x / static_cast<double>(d2);
  const double z = 1 / (1 + w);
  const bool d1_even = d1 % 2 == 0;
  const bool d2_even = d2 % 2 == 0;
  double d;
  double p;
  if (d1_even && d2_even) {
    d = z * z;
    p = w * z;
  } else if (d1_even) {
    const double t = std::sqrt(z);
    d = 0.5 * t * z;
    p = 1 - t;
  } else if (d2_even) {
    const double t = std::sqrt(z * w);
    d = (0.5 / w) * t * z;
    p = t;
  } else {
    const double t = std::sqrt(w);
    d = (z / t) * kInvPi;
    p = std::atan(t) * kTwoOverPi;
  }
  const double y = 2 * w / z;
  const long long b = d2_even ? 2 : 1;
  if (d1_even) {
    const double zk = std::pow(z, static_cast<double>((d2 - 1) / 2));
    d = d * zk * static_cast<double>(d2) / static_cast<double>(b);
    p = p * zk + w * z * (zk - 1) / (z - 1);
  } else {
    for (long long j = b + 2; j <= d2; j += 2) {
      d = (1 + 1.0 / static_cast<double>(j - 2)) * d * z;
      p = p + d * y / static_cast<double>(j - 1);
    }
  }
  const long long a = d1_even ? 2 : 1;
  const double v = w * z;
  const double u = 2 / z;
  for (long long i = a + 2; i <= d1; i += 2) {
    const double m = static_cast<double>(i + d2 - 2);
    d = v * d * m / static_cast<double>(i - 2);
    p = p - u * d / m;
  }
  if (p < 0) return 0;
  if (p > 1) return 1;
  return p;
}

double BinomialLogPdf(double n, double p, double x) {
  return LogGammaDifference(n - x + 1, x) - LogGamma(x + 1) + XLogY(x, p) + XLogY(n - x, 1 - p);
}

// The number of terms a sum from `first` to `last` adds; NaN-safe.
double TermCount(double first, double last) { return last - first + 1; }

}  // namespace

double EvaluateDistribution(const DistributionArguments& args, int id) {
  if (id < kFirstDistributionId || id > kLastDistributionId) return 0;
  const int count = FunctionArity(id);
  double a[4] = {0, 0, 0, 0};
  for (int i = 0; i < count; ++i) a[i] = args.slot[count - 1 - i];
  switch (id) {
    case FunctionNormalPdf: return NormalPdf(a[0], a[1], a[2]);
    case FunctionNormalCdf: return NormalCdf(a[0], a[1], a[2], a[3]);
    case FunctionInverseNormal: return InverseNormalCdf(a[0]);
    case FunctionStudentTPdf: return StudentTPdf(a[0], a[1]);
    case FunctionStudentTCdf: return StudentTCdf(a[0], a[1], a[2]);
    case FunctionChiSquarePdf: return ChiSquarePdf(a[0], a[1]);
    case FunctionChiSquareCdf: return ChiSquareCdf(a[0], a[1], a[2]);
    case FunctionFPdf: return FPdf(a[0], a[1], a[2]);
    case FunctionFCdf: return FCdf(a[0], a[1], a[2], a[3]);
    case FunctionBinomialPdf: return BinomialPdf(a[0], a[1], a[2]);
    case FunctionBinomialCdf: return BinomialCdf(a[0], a[1], a[2]);
    case FunctionPoissonPdf: return PoissonPdf(a[0], a[1]);
    case FunctionPoissonCdf: return PoissonCdf(a[0], a[1]);
    case FunctionGeometricPdf: return GeometricPdf(a[0], a[1]);
    case FunctionGeometricCdf: return GeometricCdf(a[0], a[1]);
    default: return 0;
  }
}

double NormalDensity(double x) {
  const double d = x - gDistMean;
  return Exp(-(d * d) / (2 * gDistSigma * gDistSigma)) / (kSqrtTwoPi * gDistSigma);
}

double NormalPdf(double x, double mean, double sigma) {
  gDistMean = mean;
  gDistSigma = sigma;
  return NormalDensity(x);
}

double NormalCdf(double lower, double upper, double mean, double sigma) {
  const double scale = std::sqrt(2.0) * sigma;
  const double a = (lower - mean) / scale;
  const double b = (upper - mean) / scale;
  // With both bounds on one side of the mean the two error-function values
  // lie near the same 1 or -1, and their difference keeps none of a small
  // tail's digits; the complementary function gives the tail itself.
  if (a >= 0 && b >= 0) return (std::erfc(a) - std::erfc(b)) * 0.5;
  if (a <= 0 && b <= 0) return (std::erfc(-b) - std::erfc(-a)) * 0.5;
  return (ErrorFunction(b) - ErrorFunction(a)) * 0.5;
}

double StudentTDensity(double x) {
  const double v = gDistDf;
  const double base = std::pow(1 + x * x / v, -(v + 1) / 2) / std::sqrt(kPi * v);
  const double result = base * Gamma((v + 1) / 2) / Gamma(v / 2);
  if (std::isfinite(result) || !(v > 0) || std::isnan(x)) return result;
  // Both gamma values overflow for large v while their ratio does not.
  return base * Exp(LogGammaDifference(v / 2, 0.5));
}

double StudentTPdf(double x, double df) {
  gDistDf = df;
  return StudentTDensity(x);
}

double StudentTCumulative(double x, double df) {
  if (std::isnan(x) || std::isnan(df)) return kNaN;
  if (x == 0) return 0.5;
  if (!(df > 0)) return kNaN;
  if (x > 9) return ClampProbability(1 - StudentTUpperProbability(x, df));
  if (x > 0) return ClampProbability(StudentTUpperCumulative(x, df));
  return ClampProbability(StudentTUpperProbability(-x, df));
}

double StudentTCdf(double lower, double upper, double df) {
  // Above 0 both cumulative values lie near 1 and their difference keeps
  // none of a small tail's digits; the difference of the upper tails does.
  const double p = lower > 0 && upper > 0 && df > 0
                       ? StudentTUpperProbability(lower, df) - StudentTUpperProbability(upper, df)
                       : StudentTCumulative(upper, df) - StudentTCumulative(lower, df);
  // Two ways of computing the two bounds may leave a rounding below 0.
  if (lower <= upper && p < 0) return 0;
  return p;
}

double ChiSquareDensity(double x) {
  if (x < 0) return 0;
  const double k = gDistDf;
  const double result = Exp(-x / 2) / Gamma(k / 2) * std::pow(x, k / 2 - 1) * std::pow(0.5, k / 2);
  if (std::isfinite(result) || !(k > 0) || !(x > 0) || std::isinf(x)) return result;
  return Exp(-x / 2 - LogGamma(k / 2) + (k / 2 - 1) * std::log(x) - (k / 2) * std::log(2.0));
}

double ChiSquarePdf(double x, double k) {
  gDistDf = k;
  return ChiSquareDensity(x);
}

double ChiSquareCdf(double lower, double upper, double k) {
  const double a = k / 2;
  if (!(a > 0) || std::isnan(lower) || std::isnan(upper)) {
    return (UpperIncompleteGamma(a, lower / 2) - UpperIncompleteGamma(a, upper / 2)) / Gamma(a);
  }
  // A bound below 0 acts like 0. Each side is taken from the regularised
  // function that is small there: above the mean the upper tails Q, below
  // it P, so that a small probability never comes out of 1 - P.
  const double lo = (lower < 0 ? 0 : lower) / 2;
  const double hi = (upper < 0 ? 0 : upper) / 2;
  if (lo >= a) return RegularizedUpperGamma(a, lo) - RegularizedUpperGamma(a, hi);
  return RegularizedLowerGamma(a, hi) - RegularizedLowerGamma(a, lo);
}

double FDensity(double x) {
  if (x < 0) return 0;
  const double d1 = gDistDf1;
  const double d2 = gDistDf2;
  const double result = std::pow(1 + (d1 / d2) * x, -(d1 + d2) / 2) / (Gamma(d2 / 2) * Gamma(d1 / 2)) *
                        std::pow(x, d1 / 2 - 1) * std::pow(d1 / d2, d1 / 2) * Gamma((d1 + d2) / 2);
  if (std::isfinite(result) || !(d1 > 0 && d2 > 0) || !(x > 0) || std::isinf(x)) return result;
  return Exp(-(d1 + d2) / 2 * std::log1p(d1 / d2 * x) + (d1 / 2 - 1) * std::log(x) +
             d1 / 2 * std::log(d1 / d2) - LogBeta(d1 / 2, d2 / 2));
}

double FPdf(double x, double d1, double d2) {
  gDistDf1 = d1;
  gDistDf2 = d2;
  return FDensity(x);
}

double FCumulative(double x, double d1, double d2) {
  if (std::isnan(x) || !(d1 >= 1 && d2 >= 1)) return kNaN;
  if (x <= 0) return 0;
  const double w = d1 * x / d2;
  if (d1 + d2 <= kMaxRecurrenceDf && d2 / 2 * std::log1p(w) < kMaxRecurrenceLogScale) {
    return FCumulativeRecurrence(x, static_cast<long long>(d1), static_cast<long long>(d2));
  }
  if (std::isinf(x)) return 1;
  const double r = d2 / (d1 * x);
  return RegularizedIncompleteBeta(d1 / 2, d2 / 2, 1 / (1 + r), r / (1 + r));
}

double FCdf(double lower, double upper, double d1, double d2) {
  if (lower < 0) lower = 0;
  d1 = std::trunc(d1);
  d2 = std::trunc(d2);
  return FCumulative(upper, d1, d2) - FCumulative(lower, d1, d2);
}

double BinomialPdf(double n, double p, double x) {
  if (IsWhole(x) && (x < 0 || (IsWhole(n) && x > n))) return 0;
  const double g_n = Gamma(n + 1);
  const double g_rest = Gamma(n - x + 1);
  const double g_x = Gamma(x + 1);
  if (std::isfinite(g_n) && std::isfinite(g_rest) && std::isfinite(g_x)) {
    return g_n * std::pow(p, x) * std::pow(1 - p, n - x) / (g_rest * g_x);
  }
  return Exp(BinomialLogPdf(n, p, x));
}

double BinomialCdf(double n, double p, double x) {
  if (std::isnan(x) || std::isnan(n) || std::isnan(p)) return kNaN;
  double m = std::trunc(x);
  if (m < 0) return 0;
  const bool whole_n = IsWhole(n) && n >= 0;
  if (whole_n && m > n) m = n;
  if (TermCount(0, m) <= kMaxSummedTerms) {
    double sum = 0;
    for (double i = 0; i <= m; i += 1) sum += BinomialPdf(n, p, i);
    return sum;
  }
  if (!whole_n) return kNaN;
  if (m >= n) return 1;
  return RegularizedIncompleteBeta(n - m, m + 1, 1 - p, p);
}

namespace {
// A Poisson mean is a rate of events: below 0 there is no distribution (the
// density's formula would give negative "probabilities" there).
bool IsPoissonMean(double mean) { return mean >= 0; }
}  // namespace

double PoissonPdf(double mean, double x) {
  if (!IsPoissonMean(mean)) return kNaN;
  if (IsWhole(x) && x < 0) return 0;
  const double power = std::pow(mean, x);
  const double g = Gamma(x + 1);
  if (std::isfinite(power) && std::isfinite(g)) return power / g * Exp(-mean);
  return Exp(XLogY(x, mean) - LogGamma(x + 1) - mean);
}

double PoissonCdf(double mean, double x) {
  if (std::isnan(x) || !std::isfinite(mean) || !IsPoissonMean(mean)) return kNaN;
  const double m = std::trunc(x);
  if (m < 0) return 0;
  // Terms far below the mean are exactly zero in doubles; skipping them
  // leaves the sum unchanged.
  double first = 0;
  if (mean > 1000) first = std::floor(mean - 45 * std::sqrt(mean) - 50);
  if (first < 0) first = 0;
  if (first > m) first = m;
  const double last_needed = mean + 45 * std::sqrt(mean > 1 ? mean : 1) + 1000;
  const double last = m < last_needed ? m : last_needed;
  if (!(last >= first)) return 0;  // no term to add
  // Beyond 2^53 a double no longer counts in steps of 1, so a long sum, or
  // one that starts that far out, goes through the gamma relation.
  if (TermCount(first, last) > kMaxSummedTerms || last >= kLargestCountingDouble) {
    return 1 - RegularizedLowerGamma(m + 1, mean);
  }
  // Past the mean the terms only shrink; past `last` they are far below the
  // last digit of the sum.
  const long long terms = static_cast<long long>(TermCount(first, last));
  double sum = 0;
  for (long long k = 0; k < terms; ++k) {
    const double i = first + static_cast<double>(k);
    const double term = PoissonPdf(mean, i);
    sum += term;
    if (i > mean && Negligible(term, sum)) break;
  }
  return sum;
}

double GeometricPdf(double p, double x) {
  if (IsWhole(x) && x < 1) return 0;
  return std::pow(1 - p, x - 1) * p;
}

double GeometricCdf(double p, double x) {
  if (std::isnan(x) || std::isnan(p)) return kNaN;
  const double m = std::trunc(x);
  if (m < 1) return 0;
  double sum = 0;
  double i = 1;
  for (; i <= m && i <= kMaxSummedTerms; i += 1) {
    const double term = GeometricPdf(p, i);
    sum += term;
    if (i > 1 && Negligible(term, sum) && std::fabs(1 - p) <= 1) return sum;
  }
  if (i > m) return sum;
  // The remaining terms form a geometric series with a closed sum.
  return 1 - std::pow(1 - p, m);
}

}  // namespace qm
