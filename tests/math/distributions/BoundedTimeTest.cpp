// Arguments that once made a loop run without end (NaN, poles, huge counts,
// degrees of freedom at or below 0, tiny or huge degrees of freedom). Each
// must return within bounded time with its documented value, or with a value
// that is not finite, which the evaluators report as their own error. The
// whole table runs under a watchdog: a hang fails the test instead of
// stalling the suite.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <future>
#include <limits>
#include <string>
#include <vector>

#include "math/distributions/Distributions.h"
#include "math/special/SpecialFunctions.h"

namespace qm {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

enum class Outcome { NotFinite, Finite, Exactly };

struct BoundedCase {
  const char* what;
  std::function<double()> run;
  Outcome outcome;
  double value = 0;
};

std::vector<BoundedCase> Cases() {
  using O = Outcome;
  return {
      {"P(NaN, 2)", [] { return RegularizedLowerGamma(kNaN, 2); }, O::NotFinite},
      {"P(2, NaN)", [] { return RegularizedLowerGamma(2, kNaN); }, O::NotFinite},
      {"P(NaN, NaN)", [] { return RegularizedLowerGamma(kNaN, kNaN); }, O::NotFinite},
      {"P(-1, 0.5): series divides by a + 1 = 0", [] { return RegularizedLowerGamma(-1, 0.5); }, O::NotFinite},
      // The continued fraction settles; ln Gamma(-1) is not a number, so the
      // y >= -88 test gives 1, which is P(-1, x) by analytic continuation.
      {"P(-1, 5)", [] { return RegularizedLowerGamma(-1, 5); }, O::Exactly, 1},
      {"P(-2.5, 3)", [] { return RegularizedLowerGamma(-2.5, 3); }, O::Finite},
      {"P(-1e6, 0.5)", [] { return RegularizedLowerGamma(-1e6, 0.5); }, O::Finite},
      {"P(3, inf)", [] { return RegularizedLowerGamma(3, kInf); }, O::Exactly, 1},
      {"P(1e-300, 5)", [] { return RegularizedLowerGamma(1e-300, 5); }, O::Finite},
      {"Gamma(NaN, 1)", [] { return UpperIncompleteGamma(kNaN, 1); }, O::NotFinite},
      {"Gamma(NaN)", [] { return Gamma(kNaN); }, O::NotFinite},
      {"Gamma(-1e15 - 0.5)", [] { return Gamma(-1e15 - 0.5); }, O::Exactly, 0},
      {"Gamma(-400.5)", [] { return Gamma(-400.5); }, O::Exactly, 0},
      {"Gamma(-inf): a whole number", [] { return Gamma(-kInf); }, O::Exactly, GammaPoleValue},
      {"Gamma(inf)", [] { return Gamma(kInf); }, O::NotFinite},
      {"ln Gamma(NaN)", [] { return LogGamma(kNaN); }, O::NotFinite},
      {"ln Gamma(inf)", [] { return LogGamma(kInf); }, O::NotFinite},
      {"erf(NaN)", [] { return ErrorFunction(kNaN); }, O::NotFinite},
      {"1e15!", [] { return Factorial(1e15); }, O::NotFinite},
      {"(1e15 + 0.5)!", [] { return Factorial(1e15 + 0.5); }, O::NotFinite},
      {"inf!", [] { return Factorial(kInf); }, O::NotFinite},
      {"NaN!", [] { return Factorial(kNaN); }, O::NotFinite},
      {"nCr(1e300, 5)", [] { return Combinations(1e300, 5); }, O::NotFinite},
      {"nPr(1e15, 3)", [] { return Permutations(1e15, 3); }, O::NotFinite},
      {"nCr(NaN, 1)", [] { return Combinations(kNaN, 1); }, O::NotFinite},
      {"I(1e15, 1e15, 1/2): fraction does not settle",
       [] { return RegularizedIncompleteBeta(1e15, 1e15, 0.5, 0.5); }, O::NotFinite},
      {"tcdf(1, v = 0)", [] { return StudentTCumulative(1, 0); }, O::NotFinite},
      {"tcdf(1, v = -3)", [] { return StudentTCumulative(1, -3); }, O::NotFinite},
      {"tcdf(20, v = -3)", [] { return StudentTCumulative(20, -3); }, O::NotFinite},
      {"tcdf(1, v = 1e-10)", [] { return StudentTCumulative(1, 1e-10); }, O::Finite},
      {"tcdf(8.9, v = 1e-300)", [] { return StudentTCumulative(8.9, 1e-300); }, O::Finite},
      {"tcdf(3, v = 1e-6)", [] { return StudentTCumulative(3, 1e-6); }, O::Finite},
      {"tcdf(5, v = 1e300)", [] { return StudentTCumulative(5, 1e300); }, O::Finite},
      {"tcdf(NaN, 3)", [] { return StudentTCumulative(kNaN, 3); }, O::NotFinite},
      {"tcdf(-1e99, 1e99, 1e-10)", [] { return StudentTCdf(-1e99, 1e99, 1e-10); }, O::Finite},
      {"tpdf(1, 1e300)", [] { return StudentTPdf(1, 1e300); }, O::Finite},
      {"binomialcdf(1e300, .5, 1e300)", [] { return BinomialCdf(1e300, 0.5, 1e300); }, O::Exactly, 1},
      {"binomialcdf(1e9, .3, 3e8)", [] { return BinomialCdf(1e9, 0.3, 3e8); }, O::Finite},
      {"binomialcdf(1e15, .5, 5e14)", [] { return BinomialCdf(1e15, 0.5, 5e14); }, O::NotFinite},
      {"binomialcdf(5.5, .3, 1e15)", [] { return BinomialCdf(5.5, 0.3, 1e15); }, O::NotFinite},
      {"binomialcdf(inf, .3, 1e15)", [] { return BinomialCdf(kInf, 0.3, 1e15); }, O::NotFinite},
      {"poissoncdf(2.5, 1e300)", [] { return PoissonCdf(2.5, 1e300); }, O::Finite},
      {"poissoncdf(1e12, 1e12)", [] { return PoissonCdf(1e12, 1e12); }, O::Finite},
      {"poissoncdf(-5, 1e9)", [] { return PoissonCdf(-5, 1e9); }, O::NotFinite},
      {"poissoncdf(inf, 5)", [] { return PoissonCdf(kInf, 5); }, O::NotFinite},
      {"geometericcdf(1e-12, 1e300)", [] { return GeometricCdf(1e-12, 1e300); }, O::Exactly, 1},
      {"geometericcdf(0, 1e300)", [] { return GeometricCdf(0, 1e300); }, O::Exactly, 0},
      {"geometericcdf(3, 1e300)", [] { return GeometricCdf(3, 1e300); }, O::NotFinite},
      // All the mass sits at 1: far from it the answer is plain, near it the
      // fraction cannot settle.
      {"Fcdf(0, 2, 1e15, 1e15)", [] { return FCdf(0, 2, 1e15, 1e15); }, O::Exactly, 1},
      {"Fcdf(0, 1, 1e15, 1e15)", [] { return FCdf(0, 1, 1e15, 1e15); }, O::NotFinite},
      {"Fcdf(0, 2, 99999, 1)", [] { return FCdf(0, 2, 99999, 1); }, O::Finite},
      {"Fcdf(0, 2, 1e300, 3)", [] { return FCdf(0, 2, 1e300, 3); }, O::Finite},
      {"Fcdf(0, inf, 3, 5)", [] { return FCdf(0, kInf, 3, 5); }, O::Exactly, 1},
      {"chiSquarecdf(0, 5, -2)", [] { return ChiSquareCdf(0, 5, -2); }, O::NotFinite},
      {"chiSquarecdf(0, 1e300, 1e300)", [] { return ChiSquareCdf(0, 1e300, 1e300); }, O::Finite},
      {"inverseNormal(NaN)", [] { return InverseNormalCdf(kNaN); }, O::NotFinite},
  };
}

std::string CheckAll() {
  std::string failures;
  for (const auto& c : Cases()) {
    const double v = c.run();
    bool ok = false;
    switch (c.outcome) {
      case Outcome::NotFinite: ok = !std::isfinite(v); break;
      case Outcome::Finite: ok = std::isfinite(v); break;
      case Outcome::Exactly: ok = v == c.value; break;
    }
    if (!ok) failures += std::string(c.what) + " gave " + std::to_string(v) + "\n";
  }
  return failures;
}

TEST(BoundedTime, EveryHardInputReturnsWithinTheWatchdog) {
  // Generous enough for a sanitizer build on a slow machine; a hang is
  // unbounded, so any limit tells the two apart.
  constexpr auto kWatchdog = std::chrono::seconds(120);
  auto result = std::async(std::launch::async, CheckAll);
  if (result.wait_for(kWatchdog) != std::future_status::ready) {
    ADD_FAILURE() << "a routine did not return";
    std::_Exit(1);  // the stuck thread cannot be joined
  }
  EXPECT_EQ(result.get(), "");
}

}  // namespace
}  // namespace qm
