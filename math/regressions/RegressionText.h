#pragma once
// The equation texts of the fits, in calculator syntax.

#include <string>

#include "math/regressions/Regression.h"

namespace qm {

// One coefficient as the equation texts write it.
void AppendRegressionNumber(std::u16string& text, double x, int precision);

// The text of a fitted kind from its coefficients (finite, in the stored order).
std::u16string RegressionEquationText(RegressionKind kind, const RealVector& coefficients, int precision);

}  // namespace qm
