#include "math/scalar/ComplexPower.h"

#include <cmath>

#include "math/special/SpecialFunctions.h"  // kE: e^x is its power everywhere, so results agree to the bit

namespace qm {

Complex ComplexPower(Complex z, Complex w) {
  if (z.im == 0.0 && w.im == 0.0) return {std::pow(z.re, w.re), 0.0};
  // The polar form would take ln 0 into the angle; with Re w > 0 the
  // modulus 0^Re w is 0 whatever the angle. 0^w with Re w <= 0 stays
  // undefined.
  if (z.re == 0.0 && z.im == 0.0 && w.re > 0.0) return {0.0, 0.0};
  const double r = std::sqrt(z.re * z.re + z.im * z.im);
  const double theta = std::atan2(z.im, z.re);
  const double modulus = std::pow(r, w.re) * std::pow(kE, -w.im * theta);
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
