/*
 * Fixed-point vector arithmetic for face normals, with 64-bit intermediates narrowed back to
 * 32-bit components.
 */
#include "graph/engine3d/Vec3Fixed.h"

#include "graph/engine3d/FixedMath.h"

namespace qm {

Vec3Fixed gScratchVector;

void Vec3Fixed::Set(int32_t ux, int32_t uy, int32_t uz) {
  // The shift is done unsigned so negative units shift without undefined behaviour: Set(−3, …)
  // gives −3072.
  x = static_cast<int32_t>(static_cast<uint32_t>(ux) << kFixedShift);
  y = static_cast<int32_t>(static_cast<uint32_t>(uy) << kFixedShift);
  z = static_cast<int32_t>(static_cast<uint32_t>(uz) << kFixedShift);
}

int64_t Vec3Fixed::Length() const {
  return FixedSqrt(FixedMulWide(x, x) + FixedMulWide(y, y) + FixedMulWide(z, z));
}

void Vec3Fixed::Cross(const Vec3Fixed& o) {
  int64_t cx = FixedMulWide(y, o.z) - FixedMulWide(z, o.y);
  int64_t cy = FixedMulWide(z, o.x) - FixedMulWide(x, o.z);
  int64_t cz = FixedMulWide(x, o.y) - FixedMulWide(y, o.x);
  auto fits = [](int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
  // The loop always ends, since repeated shifts bring every value to 0 or −1, which fit.
  while (!fits(cx) || !fits(cy) || !fits(cz)) {
    cx >>= 1;
    cy >>= 1;
    cz >>= 1;
  }
  x = static_cast<int32_t>(cx);
  y = static_cast<int32_t>(cy);
  z = static_cast<int32_t>(cz);
}

void Vec3Fixed::Normalize() {
  const int64_t length = Length();
  if (length == 0) {
    x = y = z = 0;
    return;
  }
  // |component| ≤ length, so every quotient lies within ±1024.
  x = static_cast<int32_t>(DivideTruncating(static_cast<int64_t>(x) << kFixedShift, length));
  y = static_cast<int32_t>(DivideTruncating(static_cast<int64_t>(y) << kFixedShift, length));
  z = static_cast<int32_t>(DivideTruncating(static_cast<int64_t>(z) << kFixedShift, length));
}

}  // namespace qm
