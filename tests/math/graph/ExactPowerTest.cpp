#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "math/graph/ExactPower.h"

namespace qm {
namespace {

// Bit-for-bit agreement with the runtime's pow, on random doubles and on
// short mantissas whose powers land exactly on rounding midpoints (where pow
// itself does not always round to nearest).
TEST(ExactPower, AgreesWithPowBitForBit) {
  std::mt19937_64 rng(20261215);
  volatile double two = 2.0;
  volatile double three = 3.0;
  auto check = [&](double x) {
    const double ps = std::pow(x, two);
    const double pc = std::pow(x, three);
    for (double s : {PowerSquare(x), PowerSquareWithoutFma(x)}) {
      ASSERT_TRUE(std::memcmp(&s, &ps, sizeof s) == 0 || (std::isnan(s) && std::isnan(ps))) << std::hexfloat << x;
    }
    double fusedSquare[2], fusedCube[2];
    PowerSquareAndCube(x, fusedSquare[0], fusedCube[0]);
    PowerSquareAndCubeWithoutFma(x, fusedSquare[1], fusedCube[1]);
    for (double s : {fusedSquare[0], fusedSquare[1], PowerSquareRoutine()(x)}) {
      ASSERT_TRUE(std::memcmp(&s, &ps, sizeof s) == 0 || (std::isnan(s) && std::isnan(ps))) << std::hexfloat << x;
    }
    for (double c : {PowerCube(x), PowerCubeWithoutFma(x), fusedCube[0], fusedCube[1], PowerCubeRoutine()(x)}) {
      ASSERT_TRUE(std::memcmp(&c, &pc, sizeof c) == 0 || (std::isnan(c) && std::isnan(pc))) << std::hexfloat << x;
    }
  };
  for (int k = 0; k < 1000000; ++k) {
    const int scale = static_cast<int>(rng() % 80) - 40;
    double x;
    switch (k % 3) {
      case 0:
        x = std::ldexp(static_cast<double>(rng() >> 11), -53 + scale);
        break;
      case 1:  // 27-bit mantissas: squares exact in 54 bits
        x = std::ldexp(static_cast<double>((rng() >> 37) | (1ull << 26)), -26 + scale);
        break;
      default:  // 18-bit mantissas: cubes exact in 54 bits
        x = std::ldexp(static_cast<double>((rng() >> 46) | (1ull << 17)), -17 + scale);
        break;
    }
    if (rng() & 1) x = -x;
    check(x);
  }
  const double inf = std::numeric_limits<double>::infinity();
  for (double x : {0.0, -0.0, 1.0, -1.0, 0.5, 3.0, 1e-310, 1e300, 1e155, -1e103, 1e-160, inf, -inf,
                   std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::max(),
                   std::numeric_limits<double>::denorm_min(), 0x1p-300, 0x1p300, 0x1.fffffffffffffp299}) {
    check(x);
  }
}

}  // namespace
}  // namespace qm
