/*
 * Binds function ids to their complex routines: one table covers the run of one-argument ids, and
 * tests or switches cover the binary, ternary, factorial and distribution cases. A null pointer or
 * false means no routine. ScalarEvaluator's ApplyUnaryFunction and ApplyFunction look routines up
 * here each time a function item runs.
 */
#include "math/scalar/ScalarDispatch.h"

#include "math/complex/ComplexFunctions.h"
#include "math/distributions/Distributions.h"
#include "math/compiler/FunctionTable.h"

namespace qm {

// Each routine is bound here by its id; an id left out has no routine, so the
// function is not defined on numbers and the evaluators fail it.

ComplexUnaryRoutine ComplexRoutineFor(int id) {
  static constexpr ComplexUnaryRoutine kUnary[] = {
      ComplexSin,     ComplexCos,   ComplexTan,   ComplexSec,   ComplexCsc,    ComplexCot,   ComplexAcos,
      ComplexAsin,    ComplexAtan,  ComplexAcsc,  ComplexAsec,  ComplexAcot,   ComplexCosh,  ComplexSinh,
      ComplexTanh,    ComplexSech,  ComplexCsch,  ComplexCoth,  ComplexAcosh,  ComplexAsinh, ComplexAtanh,
      ComplexAsech,   ComplexAcsch, ComplexAcoth, ComplexLog10, ComplexLn,     ComplexCeiling,
      ComplexFloor,   ComplexSign,  ComplexFPart, ComplexIPart, ComplexAbs,    ComplexSqrt,
  };
  // The table is indexed by the id itself, so its order must match the ids from FunctionSin
  // upward; the assert catches only a change in length, not two routines swapped.
  static_assert(sizeof(kUnary) / sizeof(kUnary[0]) == FunctionSqrt + 1);
  if (id >= FunctionSin && id <= FunctionSqrt) return kUnary[id];
  // Wavelet and unit step lie outside the table's range, so they are tested one by one after it.
  if (id == FunctionWavelet) return ComplexWavelet;
  if (id == FunctionUnitStep) return ComplexUnitStep;
  return nullptr;
}

ComplexBinaryRoutine ComplexBinaryRoutineFor(int id) {
  switch (id) {
    case FunctionNPr:
      return ComplexPermutations;
    case FunctionNCr:
      return ComplexCombinations;
    case FunctionAtan2:
      return ComplexAtan2;
    default:
      return nullptr;
  }
}

ComplexTernaryRoutine ComplexTernaryRoutineFor(int id) { return id == FunctionWave ? ComplexWave : nullptr; }

ComplexUnaryRoutine ComplexFactorialRoutine() { return ComplexFactorial; }

bool EvaluateDistributionFor(int id, const double* lastFirst, int count, double& result) {
  // Ids outside the distribution range, and calls whose argument count differs from FunctionArity,
  // are refused before any argument is copied.
  if (id < kFirstDistributionId || id > kLastDistributionId) return false;
  if (count != FunctionArity(id)) return false;
  DistributionArguments args;
  // The slots keep the last-first order, so slot 0 holds the last argument typed.
  for (int k = 0; k < count; ++k) args.slot[k] = lastFirst[k];
  result = EvaluateDistribution(args, id);
  return true;
}

}  // namespace qm
