#pragma once
// Shared steps of the regression fits (not part of the public interface).

#include "math/regressions/RealMatrix.h"
#include "math/regressions/Regression.h"
#include "math/special/SpecialFunctions.h"

namespace qm {

// Resets the result, checks the list lengths and refuses values that are not finite.
RegressionError BeginRegression(RegressionResult& result, const RealVector& xs, const RealVector& ys);

// n*sum(v^2) - sum(v)^2 when it stands clear of rounding noise, else 0: the
// values are then equal as far as the sums can tell and nothing can be
// divided by their spread.
double RegressionSpread(double n, double sum, double sumSquares);

// Inverts a square matrix in place by Gauss-Jordan reduction; false when the
// reduction does not reach the identity (singular, or lost in rounding).
bool RegressionInvert(RealMatrix& a);

// Stores the coefficients and the equation text of the kind, or fails with
// RegressionErrorTooFewPoints, leaving the result empty, when a coefficient is
// not finite.
RegressionError FinishRegression(RegressionResult& result, RegressionKind kind, const RealVector& coefficients,
                                 int precision);

}  // namespace qm
