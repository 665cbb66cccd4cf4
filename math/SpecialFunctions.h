#pragma once
// Real special functions of the math engine. Every routine is a free function
// on doubles; none reports an error: a bad argument gives a documented
// substitute or a value that is not finite, which the evaluators report as
// their own error.

#include <cstdint>

namespace qm {

// Depth of the continued-fraction recursion of the last DecimalToFraction call.
extern std::int32_t gFractionDepth;

// Levels after which a conversion gives up.
inline constexpr std::int32_t kMaxFractionDepth = 1000;

// One level of the continued-fraction expansion of v: returns the whole part a
// of v (toward zero) and writes the convergent p/q of v - a. A remainder above
// the tolerance recurses on its reciprocal with the tolerance grown by |a| + 1.
// A partial quotient outside the 32-bit range fails the whole conversion.
std::int32_t ContinuedFractionStep(double v, double tolerance, std::int32_t& p, std::int32_t& q);

// Finds numerator/denominator near x (the sign goes on the numerator). False
// when no fraction was found; the outputs are then meaningless.
bool DecimalToFraction(double x, std::int32_t& numerator, std::int32_t& denominator);

}  // namespace qm
