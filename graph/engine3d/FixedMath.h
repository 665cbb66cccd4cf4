#pragma once
// The number formats of the 3D engine: coordinates, scales and normals are
// 22.10 fixed point (1024 = one unit), angles whole degrees, drawing colours
// RGB565.
//
// The formats are 32-bit, but products, sums of products and square roots
// are taken in 64 bits before they are narrowed: a surface whose heights
// reach a few hundred units squares its edge lengths past 2^31, and the
// 32-bit forms then wrap to nonsense normals. Wherever the 32-bit arithmetic
// does not overflow, the 64-bit results are the same to the bit.

#include <array>
#include <cstdint>

namespace qm {

constexpr int32_t kFixedOne = 1024;
constexpr int kFixedShift = 10;

// Three 32-bit values: a position or scale in 22.10, or three angles.
using Int3 = std::array<int32_t, 3>;

// a·b >> 10, the product taken in 64 bits; the shift is arithmetic (rounds
// toward minus infinity, as the engine's products always have).
constexpr int64_t FixedMulWide(int64_t a, int64_t b) { return (a * b) >> kFixedShift; }

// The same, narrowed to 32 bits (a result beyond 32 bits wraps).
constexpr int32_t FixedMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(FixedMulWide(a, b));
}

// -(a·b) >> 10: the product is negated before the shift, which rounds the
// other way from -(a·b >> 10). The rotation steps depend on the difference.
constexpr int32_t FixedMulNegated(int32_t a, int32_t b) {
  return static_cast<int32_t>((-(static_cast<int64_t>(a) * b)) >> kFixedShift);
}

// The square root of a non-negative 22.10 value in 22.10: floor(sqrt(1024·v)),
// exact for every input. Negative inputs give 0.
int64_t FixedSqrt(int64_t v);

// Each RGB565 channel times k, shifted right by 5 (k is an intensity 0…31).
uint16_t ScaleColor565(uint16_t color, int32_t k);

// A float number of units as 22.10, truncated toward zero; values beyond the
// 32-bit range saturate and NaN gives 0.
int32_t UnitsToFixed(double units);

// a / b truncated toward zero, in 32 bits when both fit (the usual case for
// screen rows and depth keys, and several times faster), else in 64.
inline int64_t DivideTruncating(int64_t a, int64_t b) {
  if (a == static_cast<int32_t>(a) && b == static_cast<int32_t>(b) && b != -1) {
    return static_cast<int32_t>(a) / static_cast<int32_t>(b);
  }
  return a / b;
}

}  // namespace qm
