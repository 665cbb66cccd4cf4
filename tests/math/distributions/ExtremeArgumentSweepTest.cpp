// Every distribution, nPr, nCr, the wavelet and the factorials on every
// combination of extreme arguments, under a watchdog: each call must return
// (any value, finite or not; the evaluators report what is not finite). A
// double that counts terms stops advancing at 2^53, which once made
// poissoncdf(1e20, 1e19) run forever, in the calculator and the grapher alike.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <limits>
#include <string>
#include <vector>

#include "math/compiler/FunctionTable.h"
#include "math/distributions/Distributions.h"
#include "math/evaluator/Evaluator.h"
#include "math/graph/GraphExpression.h"
#include "math/special/SpecialFunctions.h"

namespace qm {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

const std::vector<double> kExtremes = {0,    1e16,  -1e16, 9007199254740992.0, 1e20, 1e300,
                                       kInf, -kInf, std::nan(""),          0.5,  3};

// Calls f on every combination of count arguments from kExtremes.
template <class F>
void ForEachCombination(int count, F f) {
  std::vector<std::size_t> index(static_cast<std::size_t>(count), 0);
  std::vector<double> args(static_cast<std::size_t>(count));
  for (;;) {
    for (int k = 0; k < count; ++k) args[static_cast<std::size_t>(k)] = kExtremes[index[static_cast<std::size_t>(k)]];
    f(args);
    int k = 0;
    while (k < count && ++index[static_cast<std::size_t>(k)] == kExtremes.size()) index[static_cast<std::size_t>(k++)] = 0;
    if (k == count) return;
  }
}

// How many calls returned; the watchdog only needs them to finish.
long long SweepAll() {
  long long calls = 0;
  for (int id = kFirstDistributionId; id <= kLastDistributionId; ++id) {
    const int count = FunctionArity(id);
    ForEachCombination(count, [&](const std::vector<double>& args) {
      DistributionArguments record;
      // Slot 0 holds the last argument typed.
      for (int k = 0; k < count; ++k) record.slot[k] = args[static_cast<std::size_t>(count - 1 - k)];
      volatile double v = EvaluateDistribution(record, id);
      (void)v;
      ++calls;
    });
  }
  ForEachCombination(2, [&](const std::vector<double>& a) {
    volatile double v = Permutations(a[0], a[1]) + Combinations(a[0], a[1]);
    (void)v;
    calls += 2;
  });
  ForEachCombination(3, [&](const std::vector<double>& a) {
    volatile double v = ScaledHaarWavelet(a[0], a[1], a[2]);
    (void)v;
    ++calls;
  });
  ForEachCombination(1, [&](const std::vector<double>& a) {
    volatile double v = Factorial(a[0]) + GammaFactorial(a[0]);
    (void)v;
    calls += 2;
  });
  return calls;
}

template <class F>
auto WithinWatchdog(F f) {
  // Generous enough for a sanitizer build on a slow machine; a hang is
  // unbounded, so any limit tells the two apart.
  constexpr auto kWatchdog = std::chrono::seconds(120);
  auto result = std::async(std::launch::async, f);
  if (result.wait_for(kWatchdog) != std::future_status::ready) {
    ADD_FAILURE() << "a routine did not return";
    std::_Exit(1);  // the stuck thread cannot be joined
  }
  return result.get();
}

TEST(ExtremeArguments, EveryRoutineReturnsOnEveryCombination) {
  EXPECT_GT(WithinWatchdog(SweepAll), 0);
}

TEST(ExtremeArguments, PoissonBeyondTwoToTheFiftyThreeReturnsThroughEveryEvaluator) {
  const double direct = WithinWatchdog([] { return PoissonCdf(1e20, 1e19); });
  EXPECT_EQ(direct, 0);  // the whole mass lies near 1e20
  const std::u16string text = u"poissoncdf(1\u0080" u"20,1\u0080" u"19)";
  double graphed = -1;
  EvalError error = EvalErrorInvalid;
  EXPECT_TRUE(WithinWatchdog([&] { return EvaluateRealText(text, graphed, error); }));
  EXPECT_EQ(graphed, 0);
  Evaluator evaluator;
  ASSERT_TRUE(WithinWatchdog([&] { return evaluator.Parse(text) && evaluator.Run(); }));
  ASSERT_EQ(evaluator.resultKind, ValueKindNumber);
  EXPECT_EQ(evaluator.result.re, 0);
}

// The t distribution function is a probability wherever it is a number: on
// both sides of the switch at |x| = 9, in the far tails, for tiny and huge
// degrees of freedom; and an interval with its bounds in order never has a
// negative probability.
TEST(ExtremeArguments, StudentTCdfStaysAProbability) {
  const double xs[] = {-1e300, -1e99, -100, -9.5, -9.000001, -9, -8.999999, -8, -5, -1, -1e-5, 0, 1e-5, 1,
                       5,      8,     8.999999, 9, 9.000001, 9.5, 100, 1e99, 1e300, kInf, -kInf};
  const double dfs[] = {1e-6, 0.01, 0.5, 1, 1.5, 2, 3, 5, 10, 30, 99, 100, 101, 500, 1000, 1e4, 1e6, 1e10, 1e300};
  for (double v : dfs) {
    for (double x : xs) {
      const double p = StudentTCumulative(x, v);
      EXPECT_TRUE(p >= 0 && p <= 1) << "x = " << x << ", v = " << v << ": " << p;
      const double interval = StudentTCdf(-1e99, x, v);
      if (x >= -1e99) {
        EXPECT_TRUE(interval >= 0 && interval <= 1) << "(-1e99, " << x << "), v = " << v << ": " << interval;
      }
    }
  }
}

}  // namespace
}  // namespace qm
