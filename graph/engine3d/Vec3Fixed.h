#pragma once
// A vector of three 22.10 components. Every product in the operations below
// is shifted on its own before the sums, as the engine's format demands;
// the products and sums are taken in 64 bits (see FixedMath.h).

#include <cstdint>

#include "graph/engine3d/FixedMath.h"

namespace qm {

struct Vec3Fixed {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;

  // From whole units.
  void Set(int32_t ux, int32_t uy, int32_t uz);
  void SetRaw(int32_t rx, int32_t ry, int32_t rz) {
    x = rx;
    y = ry;
    z = rz;
  }
  // this := b − a (wrapping like the 32-bit components).
  void Difference(const Vec3Fixed& a, const Vec3Fixed& b) {
    x = static_cast<int32_t>(static_cast<int64_t>(b.x) - a.x);
    y = static_cast<int32_t>(static_cast<int64_t>(b.y) - a.y);
    z = static_cast<int32_t>(static_cast<int64_t>(b.z) - a.z);
  }
  int64_t Length() const;
  int64_t Dot(const Vec3Fixed& o) const {
    return FixedMulWide(x, o.x) + FixedMulWide(y, o.y) + FixedMulWide(z, o.z);
  }
  // this := this × o. A component beyond 32 bits halves all three until they
  // fit, which keeps the direction (all a normal needs) where the true
  // product cannot be stored.
  void Cross(const Vec3Fixed& o);
  // Each component := (component << 10) / length; a zero length gives the
  // zero vector.
  void Normalize();
};

// The temporary of the face-normal computation.
extern Vec3Fixed gScratchVector;

}  // namespace qm
