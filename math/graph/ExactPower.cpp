#include "math/graph/ExactPower.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace qm {

namespace {

// Beyond these magnitudes the split products could overflow or underflow.
constexpr double kSmallest = 0x1p-300;
constexpr double kLargest = 0x1p300;

// a = high + low with high holding the upper 26 bits of the mantissa.
inline void Split(double a, double& high, double& low) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  high = c - (c - a);
  low = a - high;
}

// p + e == a * b exactly.
inline void TwoProduct(double a, double b, double& p, double& e) {
  p = a * b;
  double ah, al, bh, bl;
  Split(a, ah, al);
  Split(b, bh, bl);
  e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
}

// True when q is certainly the double that pow returns for an exact value of
// q + d: |d| is within 0.45 of the smaller spacing of doubles around q.
inline bool IsSafelyRounded(double q, double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &q, sizeof bits);
  const std::uint64_t exponent = (bits >> 52) & 0x7ff;
  if (exponent <= 53 || exponent >= 0x7fe) return false;
  const std::uint64_t ulpBits = (exponent - 52) << 52;
  double ulp;
  std::memcpy(&ulp, &ulpBits, sizeof ulp);
  if ((bits & 0xFFFFFFFFFFFFFull) == 0) ulp *= 0.5;  // a power of two: the spacing below is half
  return std::fabs(d) <= 0.45 * ulp;
}

// The runtime's pow itself. A constant exponent would let the compiler turn
// pow(x, 2) into x * x, which is exactly the rounding this file must not
// assume.
double RuntimePow(double x, double y) {
  volatile double exponent = y;
  return std::pow(x, exponent);
}

inline bool InFastRange(double x) {
  const double a = std::fabs(x);
  return a >= kSmallest && a <= kLargest;
}

// The same product error from one fused multiply-add, where the processor
// has one; the result is identical, only cheaper.
#if defined(__x86_64__) && defined(__GNUC__)
#define QM_HAVE_FMA_VARIANT 1
__attribute__((target("fma"))) inline void TwoProductFma(double a, double b, double& p, double& e) {
  p = a * b;
  e = __builtin_fma(a, b, -p);
}
#endif

// x^3 = p3 + e3 + e2*x; the last product's rounding is far below a unit in
// the last place of the result.
template <void (*Product)(double, double, double&, double&)>
inline double Square(double x) {
  if (InFastRange(x)) {
    double p, e;
    Product(x, x, p, e);
    if (IsSafelyRounded(p, e)) return p;
  }
  return RuntimePow(x, 2.0);
}

template <void (*Product)(double, double, double&, double&)>
inline double Cube(double x) {
  if (InFastRange(x)) {
    double p2, e2, p3, e3;
    Product(x, x, p2, e2);
    Product(p2, x, p3, e3);
    const double r = e3 + e2 * x;
    const double q = p3 + r;
    const double d = (p3 - q) + r;
    if (IsSafelyRounded(q, d)) return q;
  }
  return RuntimePow(x, 3.0);
}

double SquarePortable(double x) { return Square<TwoProduct>(x); }
double CubePortable(double x) { return Cube<TwoProduct>(x); }

#ifdef QM_HAVE_FMA_VARIANT
__attribute__((target("fma"))) double SquareFma(double x) { return Square<TwoProductFma>(x); }
__attribute__((target("fma"))) double CubeFma(double x) { return Cube<TwoProductFma>(x); }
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

double PowerSquareWithoutFma(double x) { return SquarePortable(x); }
double PowerCubeWithoutFma(double x) { return CubePortable(x); }

}  // namespace qm
