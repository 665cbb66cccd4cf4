#pragma once
// The one place that binds function ids (and the factorial operator) to the
// routines that compute them on complex numbers. Both evaluators look their
// routines up here; a function without a routine is not defined on numbers,
// and the evaluators fail it with their own error code.

#include "math/values/Complex.h"

namespace qm {

using ComplexUnaryRoutine = Complex (*)(Complex);
using ComplexBinaryRoutine = Complex (*)(Complex, Complex);
using ComplexTernaryRoutine = Complex (*)(Complex, Complex, Complex);

// Ids 0-32, 63 and 64; the routines work in radians (the caller converts).
ComplexUnaryRoutine ComplexRoutineFor(int id);
// Ids 33 (nPr), 34 (nCr) and 46 (atan2), arguments in typed order.
ComplexBinaryRoutine ComplexBinaryRoutineFor(int id);
// Id 62 (wave), arguments in typed order.
ComplexTernaryRoutine ComplexTernaryRoutineFor(int id);
// The ! operator.
ComplexUnaryRoutine ComplexFactorialRoutine();

// Ids 47-61 on real arguments held last argument first (lastFirst[0] is the
// last argument typed), count at most four. False when no routine computes
// the id.
bool EvaluateDistributionFor(int id, const double* lastFirst, int count, double& result);

}  // namespace qm
