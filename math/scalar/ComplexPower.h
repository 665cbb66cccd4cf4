#pragma once
// Complex powers and the exponent-mark operation a·10^b. No routine reports
// an error: a value that is not finite flows out to the evaluator.

#include "math/values/Complex.h"

namespace qm {

// z^w; for two real operands the runtime power (a negative base with a
// fractional exponent gives NaN).
Complex ComplexPower(Complex z, Complex w);

// x^w for a real base.
Complex RealToComplexPower(double x, Complex w);

// z·10^w.
Complex ComplexScaleByPowerOfTen(Complex z, Complex w);

}  // namespace qm
