#pragma once
// Real special functions of the math engine. Every routine is a free function
// on doubles; none reports an error: a bad argument gives a documented
// substitute or a value that is not finite, which the evaluators report as
// their own error. Every loop has a pass limit, so no argument (NaN and
// infinities included) can make a routine run unbounded.

#include <cmath>
#include <cstdint>
#include <limits>

namespace qm {

// What Gamma gives at its poles (0 and the negative whole numbers): not
// finite, so that a factorial there is an overflow for the calculator and a
// gap in a graph, while a formula that divides by Gamma gets the 0 that
// 1/Gamma has there.
inline constexpr double GammaPoleValue = std::numeric_limits<double>::infinity();

// The base of every exponential: e^x is pow(kE, x) throughout the engine.
inline constexpr double kE = 2.718281828459045;
inline constexpr double kPi = 3.141592653589793;

inline double Exp(double x) { return std::pow(kE, x); }

double LogGamma(double x);
double Gamma(double x);
// Gamma(x + 1): the factorial operator for every real x; a whole x up to
// 170 gives the product 2 * 3 * ... * x, not the rounding of e^lnGamma.
double GammaFactorial(double x);
// x! by products for whole x >= 0 and half-whole x >= 1/2, sqrt(pi) at -1/2;
// Gamma(x + 1) for every other argument.
double Factorial(double x);
// 0 for a negative whole r (no way to choose fewer than none).
double Combinations(double n, double r);
double Permutations(double n, double r);
// a * 10^b.
double ScaleByPowerOfTen(double a, double b);
// The Haar mother wavelet with both ends of [0, 1] closed.
double HaarWavelet(double t);
// 2^(j/2) * HaarWavelet(2^j * x - k).
double ScaledHaarWavelet(double j, double k, double x);
// 1 for x >= 0, else 0.
double UnitStep(double x);
// Standard normal distribution function (seven-digit rational fit with tails).
double StandardNormalCdf(double x);
// P(a, x) = gamma(a, x) / Gamma(a).
double RegularizedLowerGamma(double a, double x);
// Q(a, x) = 1 - P(a, x), from the continued fraction itself where Q is the
// small one, so that an upper tail keeps its digits.
double RegularizedUpperGamma(double a, double x);
// Gamma(a, x), not regularised.
double UpperIncompleteGamma(double a, double x);
double ErrorFunction(double x);
// The x with StandardNormalCdf(x) = p; not finite outside (0, 1).
double InverseNormalCdf(double p);
// ln Gamma(a + b) - ln Gamma(a), without the cancellation of the plain
// difference when a and a + b are large.
double LogGammaDifference(double a, double b);
// ln B(a, b) for a, b > 0.
double LogBeta(double a, double b);
// I_x(a, b), the regularised incomplete beta function; xc is 1 - x, passed
// separately so that callers keep the digits of whichever side is small.
// Not finite when the continued fraction does not settle within its limit.
double RegularizedIncompleteBeta(double a, double b, double x, double xc);

// Depth of the continued-fraction recursion of the last DecimalToFraction call.
extern std::int32_t gFractionDepth;

// Levels after which a conversion gives up.
inline constexpr std::int32_t kMaxFractionDepth = 1000;

// One level of the continued-fraction expansion of v: returns the whole part a
// of v (toward zero) and writes the convergent p/q of v - a. A remainder above
// the tolerance recurses on its reciprocal with the tolerance grown by |a| + 1.
// A partial quotient outside the 32-bit range fails the whole conversion.
std::int32_t ContinuedFractionStep(double v, double tolerance, std::int32_t& p, std::int32_t& q);

// Finds numerator/denominator near x (the sign goes on the numerator). False
// when no fraction was found; the outputs are then meaningless.
bool DecimalToFraction(double x, std::int32_t& numerator, std::int32_t& denominator);

}  // namespace qm
