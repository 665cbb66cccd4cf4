#include "graph/engine3d/FixedMath.h"

#include <cmath>
#include <limits>

namespace qm {

namespace {

__extension__ typedef unsigned __int128 Wide;

// floor(sqrt(n)), digit by digit from the highest set bit: integers only, so
// the per-frame path stays free of floating point, and exact for any n. Each
// digit is taken without a branch: the digits of face normals' lengths are
// as good as random, and a mispredicted branch a digit cost more than the
// digit itself.
template <typename Unsigned>
Unsigned IntegerSqrt(Unsigned n, int highestBit) {
  Unsigned bit = Unsigned(1) << (highestBit & ~1);
  Unsigned root = 0;
  while (bit != 0) {
    const Unsigned trial = root + bit;
    const Unsigned taken = n >= trial ? ~Unsigned(0) : Unsigned(0);
    n -= trial & taken;
    root = (root >> 1) + (bit & taken);
    bit >>= 2;
  }
  return root;
}

}  // namespace

int64_t FixedSqrt(int64_t v) {
  if (v <= 0) return 0;
  const auto value = static_cast<uint64_t>(v);
  // 1024·v fits in 64 bits below 2^54; beyond that the root is taken in 128.
  if (value < (UINT64_C(1) << 54)) {
    const uint64_t n = value << kFixedShift;
    return static_cast<int64_t>(IntegerSqrt<uint64_t>(n, 63 - __builtin_clzll(n)));
  }
  const Wide n = static_cast<Wide>(value) << kFixedShift;
  return static_cast<int64_t>(IntegerSqrt<Wide>(n, (63 - __builtin_clzll(value)) + kFixedShift));
}

uint16_t ScaleColor565(uint16_t color, int32_t k) {
  // Green is moved below red and blue so that one multiply scales all three
  // channels without their products running into each other.
  const uint32_t c = color;
  const uint32_t spread = ((c >> 5) & 0x3F) | ((c & 0xF81F) << 11);
  const uint32_t p = spread * static_cast<uint32_t>(k);
  return static_cast<uint16_t>((p & 0x7E0) | ((p >> 16) & 0xF81F));
}

int32_t UnitsToFixed(double units) {
  const double value = units * 1024.0;
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace qm
