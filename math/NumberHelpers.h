#pragma once
// Small numeric helpers that every family of the engine shares, each defined
// once here.

#include <cmath>
#include <limits>

namespace qm {

// The one not-a-number of the engine: what a routine returns for an argument
// it has no value for.
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The whole part of x, truncated toward zero, with +0 for a zero result (as a
// round trip through an integer gives, so -0.5 has the whole part +0) at any
// magnitude; NaN and the infinities come back as they are.
inline double WholePart(double x) { return std::trunc(x) + 0.0; }

}  // namespace qm
