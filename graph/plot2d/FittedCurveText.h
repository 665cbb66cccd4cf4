#pragma once
// The expression the scatter plot draws its fitted curve from. The fit's
// own equation text carries its coefficients rounded to the report's few
// digits (a quartic over years misses its own data by several units when
// redrawn from it), so the curve is written from the coefficients
// themselves, each in the shortest decimal that reads back as the same
// double.

#include <string>

#include "math/regressions/Regression.h"

namespace qm {

// The model of the kind with the coefficients (in the fit's stored order);
// empty for kind none, any other kind, or too few coefficients.
std::u16string FittedCurveText(int kind, const RealVector& coefficients);

}  // namespace qm
