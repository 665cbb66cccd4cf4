/*
 * Raises complex numbers to complex powers through polar form, and multiplies a value by a complex
 * power of ten built the same way.
 */
#include "math/ComplexPower.h"

#include <cmath>

namespace qm {
namespace {

// e^x is the power of this constant everywhere, so results agree to the bit.
constexpr double kEulerBase = 2.718281828459045;

}  // namespace

Complex ComplexPower(Complex z, Complex w) {
  if (z.im == 0.0 && w.im == 0.0) return {std::pow(z.re, w.re), 0.0};
  const double r = std::sqrt(z.re * z.re + z.im * z.im);
  const double theta = std::atan2(z.im, z.re);
  // Writing z as r·e^(iθ) gives the modulus r^Re(w)·e^(−Im(w)·θ) and the angle Im(w)·ln r +
  // Re(w)·θ.
  const double modulus = std::pow(r, w.re) * std::pow(kEulerBase, -w.im * theta);
  const double angle = w.im * std::log(r) + w.re * theta;
  return {modulus * std::cos(angle), modulus * std::sin(angle)};
}

Complex RealToComplexPower(double x, Complex w) {
  const double modulus = std::pow(x, w.re);
  const double angle = w.im * std::log(x);
  return {modulus * std::cos(angle), modulus * std::sin(angle)};
}

Complex ComplexScaleByPowerOfTen(Complex z, Complex w) {
  z.MultiplyAssign(RealToComplexPower(10.0, w));
  return z;
}

}  // namespace qm
