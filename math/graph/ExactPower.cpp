#include "math/graph/ExactPower.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace qm {

namespace {

// Beyond these magnitudes the split products could overflow or underflow.
constexpr double kSmallest = 0x1p-300;
constexpr double kLargest = 0x1p300;

// a = high + low with high holding the upper 26 bits of the mantissa.
[[gnu::always_inline]] inline void Split(double a, double& high, double& low) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  high = c - (c - a);
  low = a - high;
}

// p + e == a * b exactly: Dekker's product, or one fused multiply-add where
// the processor has one (the same e, only cheaper). This and the templates
// below are always inlined, so the fused form is only ever compiled inside
// the routines built for processors that have it.
template <bool kFma>
[[gnu::always_inline]] inline void TwoProduct(double a, double b, double& p, double& e) {
  p = a * b;
  if constexpr (kFma) {
    e = __builtin_fma(a, b, -p);
  } else {
    double ah, al, bh, bl;
    Split(a, ah, al);
    Split(b, bh, bl);
    e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
  }
}

// True when q is certainly the double that pow returns for an exact value of
// q + d: |d| is within 0.45 of the smaller spacing of doubles around q. q is
// a normal double far from both ends of the range (the fast range of the
// argument sees to that), so its spacing is its power of two times 2^-52,
// and half that below an exact power of two.
[[gnu::always_inline]] inline bool IsSafelyRounded(double q, double d) {
  constexpr double kLimit = 0.45 * 0x1p-52;
  constexpr double kLimitBelowPowerOfTwo = 0.5 * kLimit;
  const double powerOfTwo = std::bit_cast<double>(std::bit_cast<std::uint64_t>(q) & 0x7FF0000000000000ull);
  const double limit = powerOfTwo * (std::fabs(q) == powerOfTwo ? kLimitBelowPowerOfTwo : kLimit);
  return std::fabs(d) <= limit;
}

// The runtime's pow itself. A constant exponent would let the compiler turn
// pow(x, 2) into x * x, which is exactly the rounding this file must not
// assume.
double RuntimePow(double x, double y) {
  volatile double exponent = y;
  return std::pow(x, exponent);
}

[[gnu::always_inline]] inline bool InFastRange(double x) {
  const double a = std::fabs(x);
  return a >= kSmallest && a <= kLargest;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define QM_HAVE_FMA_VARIANT 1
#endif

template <bool kFma>
[[gnu::always_inline]] inline double Square(double x) {
  if (InFastRange(x)) {
    double p, e;
    TwoProduct<kFma>(x, x, p, e);
    if (IsSafelyRounded(p, e)) return p;
  }
  return RuntimePow(x, 2.0);
}

// The cube from the square's exact product p2 + e2 (x in the fast range):
// x^3 = p3 + e3 + e2*x; the last product's rounding is far below a unit in
// the last place of the result.
template <bool kFma>
[[gnu::always_inline]] inline double CubeFromSquare(double x, double p2, double e2) {
  double p3, e3;
  TwoProduct<kFma>(p2, x, p3, e3);
  const double r = e3 + e2 * x;
  const double q = p3 + r;
  const double d = (p3 - q) + r;
  if (IsSafelyRounded(q, d)) return q;
  return RuntimePow(x, 3.0);
}

template <bool kFma>
[[gnu::always_inline]] inline double Cube(double x) {
  if (InFastRange(x)) {
    double p2, e2;
    TwoProduct<kFma>(x, x, p2, e2);
    return CubeFromSquare<kFma>(x, p2, e2);
  }
  return RuntimePow(x, 3.0);
}

// Both powers from the one product x * x that each of them starts with.
template <bool kFma>
[[gnu::always_inline]] inline void SquareAndCube(double x, double& square, double& cube) {
  if (InFastRange(x)) {
    double p2, e2;
    TwoProduct<kFma>(x, x, p2, e2);
    square = IsSafelyRounded(p2, e2) ? p2 : RuntimePow(x, 2.0);
    cube = CubeFromSquare<kFma>(x, p2, e2);
    return;
  }
  square = RuntimePow(x, 2.0);
  cube = RuntimePow(x, 3.0);
}

double SquarePortable(double x) { return Square<false>(x); }
double CubePortable(double x) { return Cube<false>(x); }
void SquareAndCubePortable(double x, double& square, double& cube) { SquareAndCube<false>(x, square, cube); }

#ifdef QM_HAVE_FMA_VARIANT
__attribute__((target("fma"))) double SquareFma(double x) { return Square<true>(x); }
__attribute__((target("fma"))) double CubeFma(double x) { return Cube<true>(x); }
__attribute__((target("fma"))) void SquareAndCubeFma(double x, double& square, double& cube) {
  SquareAndCube<true>(x, square, cube);
}
// Read during static initialisation, before the runtime would have set up
// its processor description on its own.
const bool kHasFma = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("fma") != 0;
}();
#endif

}  // namespace

double PowerSquare(double x) {
#ifdef QM_HAVE_FMA_VARIANT
  if (kHasFma) return SquareFma(x);
#endif
  return SquarePortable(x);
}

double PowerCube(double x) {
#ifdef QM_HAVE_FMA_VARIANT
  if (kHasFma) return CubeFma(x);
#endif
  return CubePortable(x);
}

void PowerSquareAndCube(double x, double& square, double& cube) {
#ifdef QM_HAVE_FMA_VARIANT
  if (kHasFma) return SquareAndCubeFma(x, square, cube);
#endif
  SquareAndCubePortable(x, square, cube);
}

PowerRoutine PowerSquareRoutine() {
#ifdef QM_HAVE_FMA_VARIANT
  if (kHasFma) return SquareFma;
#endif
  return SquarePortable;
}

PowerRoutine PowerCubeRoutine() {
#ifdef QM_HAVE_FMA_VARIANT
  if (kHasFma) return CubeFma;
#endif
  return CubePortable;
}

double PowerSquareWithoutFma(double x) { return SquarePortable(x); }
double PowerCubeWithoutFma(double x) { return CubePortable(x); }
void PowerSquareAndCubeWithoutFma(double x, double& square, double& cube) {
  SquareAndCubePortable(x, square, cube);
}

}  // namespace qm
