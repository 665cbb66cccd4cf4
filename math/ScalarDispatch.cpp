#include "math/ScalarDispatch.h"

#include "math/Distributions.h"
#include "math/FunctionTable.h"

namespace qm {

// Each routine is bound here by its id; an id left out has no routine, so the
// function is not defined on numbers and the evaluators fail it.

ComplexUnaryRoutine ComplexRoutineFor(int id) {
  switch (id) {
    default:
      return nullptr;
  }
}

ComplexBinaryRoutine ComplexBinaryRoutineFor(int id) {
  switch (id) {
    default:
      return nullptr;
  }
}

ComplexTernaryRoutine ComplexTernaryRoutineFor(int id) {
  switch (id) {
    default:
      return nullptr;
  }
}

ComplexUnaryRoutine ComplexFactorialRoutine() { return nullptr; }

bool EvaluateDistributionFor(int id, const double* lastFirst, int count, double& result) {
  if (id < kFirstDistributionId || id > kLastDistributionId) return false;
  if (count != FunctionArity(id)) return false;
  DistributionArguments args;
  for (int k = 0; k < count; ++k) args.slot[k] = lastFirst[k];
  result = EvaluateDistribution(args, id);
  return true;
}

}  // namespace qm
