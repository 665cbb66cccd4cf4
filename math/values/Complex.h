#pragma once
// The value of every calculator computation. Arithmetic is written out part by
// part because the exact order of operations decides the last bit of results
// that users compare against their own hand calculations.

#include <cmath>

namespace qm {

// Neither infinite nor NaN.
inline bool IsFiniteDouble(double x) { return std::isfinite(x); }

struct Complex {
  double re = 0.0;
  double im = 0.0;

  // Both parts are formed from the old value before either is stored.
  void MultiplyAssign(const Complex& w) {
    const double r = re * w.re - w.im * im;
    const double i = re * w.im + w.re * im;
    re = r;
    im = i;
  }

  Complex Plus(const Complex& w) const { return {re + w.re, im + w.im}; }
  Complex Minus(const Complex& w) const { return {re - w.re, im - w.im}; }
  Complex Negated() const { return {-re, -im}; }

  // No test for a zero divisor: w = 0 gives non-finite parts, which the
  // evaluators report as overflow.
  void DivideAssign(const Complex& w) { *this = Divide(w); }

  Complex Divide(const Complex& w) const {
    const double s = 1.0 / (w.re * w.re + w.im * w.im);
    return Complex{(re * w.re + im * w.im) * s, (im * w.re - re * w.im) * s};
  }

  bool IsFinite() const { return IsFiniteDouble(re) && IsFiniteDouble(im); }

  bool IsReal() const { return im == 0.0; }

  // Both parts exactly 0 (either sign).
  bool IsZero() const { return re == 0.0 && im == 0.0; }

  // Real, above 0 and whole. The whole part is taken without a round trip
  // through a 32-bit integer, so values beyond that range are judged too.
  bool IsPositiveInteger() const { return im == 0.0 && re > 0.0 && re - std::trunc(re) == 0.0; }

  double GetReal() const { return re; }
  double GetImag() const { return im; }

  // Becomes the imaginary unit i.
  bool SetImaginaryUnit() {
    re = 0.0;
    im = 1.0;
    return true;
  }

  bool operator==(const Complex&) const = default;
};

}  // namespace qm
