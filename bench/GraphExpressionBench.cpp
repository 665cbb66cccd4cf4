// Nanoseconds per evaluation of a graph expression, side by side with
// muParser and with the same formula written directly in C++ (the limit: its
// values written into an array, as the batch evaluation writes them), on
// the same sample points in one run. On a busy machine run it pinned, with
// repetitions interleaved at random (--benchmark_repetitions=10
// --benchmark_enable_random_interleaving=true), so that a change of load
// does not fall on one column only; bench/instruction_counts.py gives counts
// that do not depend on the load at all.

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <string>
#include <vector>

#include "math/graph/GraphExpression.h"

namespace {

using qm::GraphExpression;

struct Formula {
  std::u16string ours;
  std::string muparser;
};

const Formula kFormulas[] = {
    {u"x^2+1", "x^2+1"},
    {u"sin(x)*cos(2x)+sqrt(abs(x))/3", "sin(x)*cos(2*x)+sqrt(abs(x))/3"},
    {u"3x^3-2x^2+x-7", "3*x^3-2*x^2+x-7"},
    // \u00DC is the e glyph, \u00ED the pi glyph.
    {u"\u00DC^(-x^2/2)/sqrt(2\u00ED)", "_e^(-x^2/2)/sqrt(2*_pi)"},
    {u"x*T+sin(x*y)", "x*T+sin(x*y)"},
};

// The same formulas written in C++, in kFormulas' order, the way one would
// write them for speed (powers as multiplies). Each is its own type, so that
// the loop that fills the output array is compiled with the formula inlined,
// as fast as a compiler makes it.
struct DirectSquare {
  double operator()(double x, double, double) const { return x * x + 1; }
};
struct DirectTrig {
  double operator()(double x, double, double) const {
    return std::sin(x) * std::cos(2 * x) + std::sqrt(std::fabs(x)) / 3;
  }
};
struct DirectCubic {
  double operator()(double x, double, double) const { return 3 * x * x * x - 2 * x * x + x - 7; }
};
struct DirectNormal {
  double operator()(double x, double, double) const {
    return std::pow(2.718281828459045, -(x * x) / 2) / std::sqrt(2 * 3.141592653589793);
  }
};
struct DirectTimeAndY {
  double operator()(double x, double t, double y) const { return x * t + std::sin(x * y); }
};

std::vector<double> SamplePoints() {
  std::vector<double> xs(1024);
  for (std::size_t k = 0; k < xs.size(); ++k) xs[k] = -5.0 + 10.0 * static_cast<double>(k) / xs.size();
  return xs;
}

constexpr double kT = 0.75;
constexpr double kY = 1.25;

void BindLetters() {
  qm::gGraphVariableNames[0] = u'x';
  qm::gGraphVariableNames[1] = u'T';
  qm::gGraphVariableNames[2] = u'y';
  qm::gGraphVariableValues[1] = kT;
  qm::gGraphVariableValues[2] = kY;
}

// Binds the letters and compiles the benchmark's formula; false (and the
// benchmark skipped) when it does not compile.
bool ParseFormula(benchmark::State& state, GraphExpression& e) {
  BindLetters();
  if (e.Parse(kFormulas[state.range(0)].ours)) return true;
  state.SkipWithError("does not compile");
  return false;
}

void BM_Quenmoral(benchmark::State& state) {
  GraphExpression e;
  if (!ParseFormula(state, e)) return;
  const std::vector<double> xs = SamplePoints();
  double sum = 0;
  for (auto _ : state) {
    for (double x : xs) {
      qm::gGraphVariableValues[0] = x;
      double y = 0;
      if (e.Evaluate(y)) sum += y;
    }
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(xs.size()));
}

void BM_QuenmoralBatch(benchmark::State& state) {
  GraphExpression e;
  if (!ParseFormula(state, e)) return;
  const std::vector<double> xs = SamplePoints();
  std::vector<double> ys(xs.size());
  for (auto _ : state) {
    e.EvaluateMany(xs.data(), ys.data(), xs.size());
    benchmark::DoNotOptimize(ys.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(xs.size()));
}

void BM_MuParser(benchmark::State& state) {
  const Formula& f = kFormulas[state.range(0)];
  double x = 0, t = kT, y = kY;
  mu::Parser p;
  p.DefineVar("x", &x);
  p.DefineVar("T", &t);
  p.DefineVar("y", &y);
  p.SetExpr(f.muparser);
  const std::vector<double> xs = SamplePoints();
  double sum = 0;
  try {
    p.Eval();
    for (auto _ : state) {
      for (double sample : xs) {
        x = sample;
        sum += p.Eval();
      }
    }
  } catch (const mu::Parser::exception_type& error) {
    state.SkipWithError(error.GetMsg().c_str());
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(xs.size()));
}

// The limit: the formula's values for the same points written into an
// array, which is what the batch evaluation does. T and y are read through
// DoNotOptimize once per run, so the compiler cannot fold them in.
template <class Direct>
void RunDirect(benchmark::State& state, Direct direct) {
  const std::vector<double> xs = SamplePoints();
  std::vector<double> ys(xs.size());
  double t = kT;
  double y = kY;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t);
    benchmark::DoNotOptimize(y);
    for (std::size_t k = 0; k < xs.size(); ++k) ys[k] = direct(xs[k], t, y);
    benchmark::DoNotOptimize(ys.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(xs.size()));
}

void BM_DirectCpp(benchmark::State& state) {
  switch (state.range(0)) {
    case 0: RunDirect(state, DirectSquare{}); break;
    case 1: RunDirect(state, DirectTrig{}); break;
    case 2: RunDirect(state, DirectCubic{}); break;
    case 3: RunDirect(state, DirectNormal{}); break;
    case 4: RunDirect(state, DirectTimeAndY{}); break;
    default: state.SkipWithError("no such formula"); break;
  }
}

void AllFormulas(benchmark::internal::Benchmark* b) {
  for (int k = 0; k < static_cast<int>(std::size(kFormulas)); ++k) b->Arg(k);
}

}  // namespace

BENCHMARK(BM_Quenmoral)->Apply(AllFormulas);
BENCHMARK(BM_QuenmoralBatch)->Apply(AllFormulas);
BENCHMARK(BM_MuParser)->Apply(AllFormulas);
BENCHMARK(BM_DirectCpp)->Apply(AllFormulas);
BENCHMARK_MAIN();
