#pragma once
// Shared steps of the regression fits (not part of the public interface).

#include <cstddef>

#include "math/regressions/RealMatrix.h"
#include "math/regressions/Regression.h"
#include "math/special/SpecialFunctions.h"

namespace qm {

// Checks the list lengths and refuses values that are not finite; the result
// is not touched.
RegressionError BeginRegression(const RealVector& xs, const RealVector& ys);

// Every value of v[first] .. v[last] is the same (no spread to divide by).
bool AllEqual(const RealVector& v, std::size_t first, std::size_t last);
inline bool AllEqual(const RealVector& v) { return v.empty() || AllEqual(v, 0, v.size() - 1); }

// e^v when it is a normal double; false when it overflows or underflows, so
// that a coefficient the data imply but a double cannot hold fails the fit.
bool ExpInRange(double v, double& out);

// Stores the coefficients and the equation text of the kind, or fails with
// RegressionErrorTooFewPoints, leaving the result as it was, when a
// coefficient is not finite.
RegressionError FinishRegression(RegressionResult& result, RegressionKind kind, const RealVector& coefficients,
                                 int precision);

}  // namespace qm
