// Determinant, inverse and power of the larger matrices a data editor can
// hold: the sizes where cofactor expansion and chains of products stop
// being usable.

#include <benchmark/benchmark.h>

#include "math/evaluator/Evaluator.h"
#include "math/matrix/MatrixArithmetic.h"
#include "math/variables/VariableTable.h"

namespace qm {
namespace {

ComplexMatrix Tridiagonal(std::size_t n) {
  ComplexMatrix m(n, ComplexList(n));
  for (std::size_t i = 0; i < n; ++i) {
    m[i][i] = {2, 0};
    if (i + 1 < n) m[i][i + 1] = m[i + 1][i] = {-1, 0};
  }
  return m;
}

void Determinant(benchmark::State& state) {
  const ComplexMatrix m = Tridiagonal(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(MatrixDeterminant(m));
}
BENCHMARK(Determinant)->DenseRange(6, 10)->Arg(20)->Arg(50);

void Inverse(benchmark::State& state) {
  const ComplexMatrix m = Tridiagonal(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    ComplexMatrix work = m;
    benchmark::DoNotOptimize(MatrixInverse(work));
  }
}
BENCHMARK(Inverse)->Arg(8)->Arg(20)->Arg(50);

void Power(benchmark::State& state) {
  const ComplexMatrix m = Tridiagonal(20);
  for (auto _ : state) {
    ComplexMatrix work = m;
    MatrixPower(work, static_cast<std::uint64_t>(state.range(0)));
    benchmark::DoNotOptimize(work);
  }
}
BENCHMARK(Power)->Arg(16)->Arg(17)->Arg(1 << 20);

// The whole calculator path for a 20 x 20 inverse: the determinant test
// first, then the reduction.
void EvaluateInverse(benchmark::State& state) {
  ComplexVariableTable table;
  table.SetMatrix(u"Big", Tridiagonal(20));
  gEvalVariables = &table;
  Evaluator evaluator;
  evaluator.Parse(u"Big^-1");
  for (auto _ : state) benchmark::DoNotOptimize(evaluator.Run());
  gEvalVariables = nullptr;
}
BENCHMARK(EvaluateInverse);

}  // namespace
}  // namespace qm

BENCHMARK_MAIN();
