/*
 * Turns a double into a fraction through a recursive continued-fraction expansion.
 * DecimalToFraction resets the shared counter gFractionDepth, splits off the whole part and passes
 * the rest to ContinuedFractionStep. Each level raises the counter, and a failure pushes it past
 * kMaxFractionDepth, which the top call then sees and answers with false.
 */
#include "math/SpecialFunctions.h"

#include <cmath>
#include <cstdint>

namespace qm {

std::int32_t gFractionDepth = 0;

namespace {

// Truncates toward zero; false (and nothing stored) when the value has no
// 32-bit whole part, so a NaN or a huge double never reaches a conversion.
bool TruncateToInt32(double v, std::int64_t& out) {
  // The bounds are one outside each 32-bit limit, so a value inside them truncates to a fitting
  // integer; the negated test also rejects NaN.
  if (!(v > -2147483649.0 && v < 2147483648.0)) return false;
  out = static_cast<std::int64_t>(v);
  return true;
}

bool FitsInt32(std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

void FailFraction() { gFractionDepth = kMaxFractionDepth + 1; }

}  // namespace

std::int32_t ContinuedFractionStep(double v, double tolerance, std::int32_t& p, std::int32_t& q) {
  ++gFractionDepth;
  std::int64_t a = 0;
  if (gFractionDepth > kMaxFractionDepth) return 0;
  if (!TruncateToInt32(v, a)) {
    FailFraction();
    return 0;
  }
  const double g = v - static_cast<double>(a);
  if (std::fabs(g) > tolerance) {
    const double next = (std::fabs(static_cast<double>(a)) + 1.0) * tolerance;
    std::int32_t inner_p = 0;
    std::int32_t inner_q = 1;
    const std::int64_t r = ContinuedFractionStep(1.0 / g, next, inner_p, inner_q);
    // Example with v = 0.75: a is 0 and g is 0.75. The inner call on 1.333 returns 1 with 1/3, so
    // q = 1·3 + 1 = 4 and p = 3, giving 3/4.
    const std::int64_t new_q = r * inner_q + inner_p;
    if (!FitsInt32(new_q)) {
      FailFraction();
      return static_cast<std::int32_t>(a);
    }
    p = inner_q;
    q = static_cast<std::int32_t>(new_q);
  } else {
    p = 0;
    q = 1;
  }
  return static_cast<std::int32_t>(a);
}

bool DecimalToFraction(double x, std::int32_t& numerator, std::int32_t& denominator) {
  gFractionDepth = 0;
  if (x == 1.0) {
    numerator = 1;
    denominator = 1;
    return true;
  }
  std::int64_t b = 0;
  if (!TruncateToInt32(x, b)) return false;
  const double f = x - static_cast<double>(b);
  std::int32_t p = 0;
  std::int32_t q = 1;
  ContinuedFractionStep(f, 1e-10, p, q);
  // The whole part goes back on: x 2.75 gives b 2, p/q 3/4 and num 11.
  const std::int64_t num = b * q + p;
  if (gFractionDepth > kMaxFractionDepth || !FitsInt32(num)) return false;
  numerator = static_cast<std::int32_t>(num);
  denominator = q;
  if (denominator < 0 && numerator > 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  return true;
}

}  // namespace qm
