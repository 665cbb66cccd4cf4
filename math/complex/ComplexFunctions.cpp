/*
 * Evaluates each built-in function on a complex value through explicit formulas on the real and
 * imaginary parts. Private helpers build the shared pieces: Angle turns a -0 argument into +0
 * before atan2, PolarRoot takes a square root from the half angle, and Snap and SnapSmallParts
 * zero out parts below 1e-14. sin, cos and tan have a fast path for real input. Most inverse
 * functions are built as logarithms of helper points and then snapped. No state is kept between
 * calls.
 */
#include "math/complex/ComplexFunctions.h"

#include <cmath>
#include <limits>

#include "math/NumberHelpers.h"
#include "math/scalar/ComplexPower.h"
#include "math/special/SpecialFunctions.h"

namespace qm {
namespace {

constexpr double kSnapLimit = 1e-14;

double Snap(double x) { return std::fabs(x) < kSnapLimit ? 0.0 : x; }

// The angle of (x, y) with a zero argument counted as +0 (see the header).
double Angle(double y, double x) { return std::atan2(y + 0.0, x + 0.0); }

double Modulus(Complex v) { return std::sqrt(v.re * v.re + v.im * v.im); }

Complex Add(Complex z, Complex w) { return {z.re + w.re, z.im + w.im}; }

Complex Multiply(Complex z, Complex w) {
  z.MultiplyAssign(w);
  return z;
}

// Multiplying by i turns (a, b) into (-b, a).
Complex TimesI(Complex z) { return {-z.im, z.re}; }

Complex Reciprocal(Complex z) { return Complex{1.0, 0.0}.Divide(z); }

// Square root in polar form without the real special case of ComplexSqrt.
Complex PolarRoot(Complex w, double modulus) {
  // Halving an angle from (-pi, pi] picks the root whose angle lies in (-pi/2, pi/2]; w = -4 with
  // a +0 imaginary part gives angle pi/2 and a root close to 2i.
  const double angle = Angle(w.im, w.re) / 2;
  return {std::cos(angle) * modulus, std::sin(angle) * modulus};
}

// The modulus |w|^(1/2) is taken as (|w|^2)^(1/4), without a separate square root.
Complex PolarRoot(Complex w) { return PolarRoot(w, std::pow(w.re * w.re + w.im * w.im, 0.25)); }

// 1 - z^2 formed as (1 - (a^2 - b^2), -2ab).
Complex OneMinusSquare(Complex z) { return {1 - (z.re * z.re - z.im * z.im), -2 * z.re * z.im}; }

// The v shared by "acsc" and "asec": s + i u with u = 1/z and s the polar
// root of 1 - u^2.
Complex InverseCosecantPoint(Complex z) {
  const double a = z.re, b = z.im;
  const double m = a * a + b * b;
  // u = 1/z written as conj(z)/|z|^2; z = 0 makes m zero and both parts non-finite.
  const Complex u{a / m, -b / m};
  // This is 1 - u^2 written out from z, since u^2 has real part (a^2 - b^2)/m^2 and imaginary part
  // -2ab/m^2.
  const Complex w{1 - (a * a - b * b) / (m * m), 2 * a * b / (m * m)};
  return Add(PolarRoot(w), TimesI(u));
}

// (ln abs(v), angle of v), the result form of the inverse hyperbolic ones.
Complex LogPolar(Complex v) { return {std::log(Modulus(v)), Angle(v.im, v.re)}; }

double Wavelet(double a) {
  if (a > 0 && a < 0.5) return 1;
  if (a > 0.5 && a < 1) return -1;
  // NaN fails both range tests above and would otherwise come back as 0, so it is passed on.
  if (std::isnan(a)) return a;
  return 0;
}

}  // namespace

Complex SnapSmallParts(Complex z) { return {Snap(z.re), Snap(z.im)}; }

Complex ComplexSqrt(Complex z) {
  const double a = z.re, b = z.im;
  // A real argument skips the polar form, so sqrt(-4) is exactly (0, 2) and sqrt(4) exactly (2,
  // 0), with no rounding in the other part.
  if (b == 0) {
    if (a < 0) return {0.0, std::sqrt(-a)};
    return {std::sqrt(a), 0.0};
  }
  // Otherwise the modulus |z|^(1/2) is sqrt(sqrt(a^2 + b^2)), and PolarRoot halves the angle.
  return PolarRoot(z, std::sqrt(std::sqrt(a * a + b * b)));
}

Complex ComplexLn(Complex z) {
  return {std::log(std::sqrt(z.im * z.im + z.re * z.re)), Angle(z.im, z.re)};
}

Complex ComplexFactorial(Complex z) {
  if (z.im == 0) return {GammaFactorial(z.re), 0.0};
  return {kNaN, kNaN};
}

Complex ComplexSin(Complex z) {
  const double a = z.re, b = z.im;
  // Real input is snapped, so sin(pi) comes out as exactly 0 instead of about 1.2e-16.
  if (b == 0) return {Snap(std::sin(a)), 0.0};
  return {std::sin(a) * std::cosh(b), std::cos(a) * std::sinh(b)};
}

Complex ComplexCos(Complex z) {
  const double a = z.re, b = z.im;
  // Likewise cos(pi/2) gives 0 rather than about 6.1e-17.
  if (b == 0) return {Snap(std::cos(a)), 0.0};
  return {std::cos(a) * std::cosh(b), -(std::sin(a) * std::sinh(b))};
}

Complex ComplexTan(Complex z) {
  const double a = z.re, b = z.im;
  if (b == 0) return {Snap(std::tan(a)), 0.0};
  // tan z is sin z / cos z, with both expanded through cosh and sinh of the imaginary part.
  const Complex num{std::cosh(b) * std::sin(a), std::sinh(b) * std::cos(a)};
  const Complex den{std::cosh(b) * std::cos(a), -(std::sinh(b) * std::sin(a))};
  return num.Divide(den);
}

// The reciprocals take the snapped values, so at a real pole such as sec(pi/2) Divide receives an
// exact zero.
Complex ComplexSec(Complex z) { return Reciprocal(ComplexCos(z)); }
Complex ComplexCsc(Complex z) { return Reciprocal(ComplexSin(z)); }
Complex ComplexCot(Complex z) { return Reciprocal(ComplexTan(z)); }

Complex ComplexAcos(Complex z) {
  // acos z = -i ln(z + i sqrt(1 - z^2)); multiplying l by -i gives (l.im, -l.re).
  const Complex s = ComplexSqrt(OneMinusSquare(z));
  const Complex l = ComplexLn(Add(z, TimesI(s)));
  return SnapSmallParts({l.im, -l.re});
}

Complex ComplexAsin(Complex z) {
  const Complex s = ComplexSqrt(OneMinusSquare(z));
  // asin z = -i ln(iz + sqrt(1 - z^2)), rotated by -i as in ComplexAcos.
  const Complex l = ComplexLn(Add(TimesI(z), s));
  return SnapSmallParts({l.im, -l.re});
}

Complex ComplexAtan(Complex z) {
  // atan z = (i/2) ln((z + i)/(i - z)), where num is z + i and den is i - z. Multiplying l by i/2
  // gives (-l.im/2, l.re/2). z = i or z = -i makes one of them zero.
  const Complex num{z.re, z.im + 1};
  const Complex den{-z.re, 1 - z.im};
  const Complex l = ComplexLn(num.Divide(den));
  return SnapSmallParts({-l.im / 2, l.re / 2});
}

Complex ComplexAcsc(Complex z) {
  const Complex v = InverseCosecantPoint(z);
  // acsc z = -i ln v, so the real part is the angle of v and the imaginary part is -ln|v|.
  return SnapSmallParts({Angle(v.im, v.re), -std::log(Modulus(v))});
}

Complex ComplexAsec(Complex z) {
  const Complex v = InverseCosecantPoint(z);
  // asec z = pi/2 - acsc z, taken over the same point v.
  return SnapSmallParts({(kPi - 2 * Angle(v.im, v.re)) / 2, std::log(Modulus(v))});
}

Complex ComplexAcot(Complex z) {
  const double a = z.re, b = z.im;
  // m = |z|^2, so a/m and -b/m are the parts of 1/z; z = 0 makes m zero and every quotient below
  // non-finite.
  const double m = a * a + b * b;
  const double re = -0.5 * (Angle(1 + b / m, a / m) - Angle(1 - b / m, -a / m));
  const double im = -0.25 * std::log(((b + 1) * (b + 1) + a * a) / ((b - 1) * (b - 1) + a * a));
  return SnapSmallParts({re, im});
}

// cosh(a + bi) = cosh a cos b + i sinh a sin b, and sinh(a + bi) = sinh a cos b + i cosh a sin b.
Complex ComplexCosh(Complex z) { return {std::cos(z.im) * std::cosh(z.re), std::sin(z.im) * std::sinh(z.re)}; }
Complex ComplexSinh(Complex z) { return {std::cos(z.im) * std::sinh(z.re), std::sin(z.im) * std::cosh(z.re)}; }
Complex ComplexTanh(Complex z) { return ComplexSinh(z).Divide(ComplexCosh(z)); }
Complex ComplexSech(Complex z) { return Reciprocal(ComplexCosh(z)); }
Complex ComplexCsch(Complex z) { return Reciprocal(ComplexSinh(z)); }
Complex ComplexCoth(Complex z) { return Reciprocal(ComplexTanh(z)); }

Complex ComplexAcosh(Complex z) {
  const double a = z.re, b = z.im;
  // acosh z = ln(z + sqrt(z^2 - 1)), with z^2 = (a^2 - b^2, 2ab).
  return ComplexLn(Add(z, ComplexSqrt({a * a - b * b - 1, 2 * a * b})));
}

Complex ComplexAsinh(Complex z) {
  const double a = z.re, b = z.im;
  // asinh z = ln(z + sqrt(z^2 + 1)).
  return ComplexLn(Add(z, ComplexSqrt({a * a - b * b + 1, 2 * a * b})));
}

Complex ComplexAtanh(Complex z) {
  const double a = z.re, b = z.im;
  // atanh z = (1/2) ln((1 + z)/(1 - z)). The real part is a quarter of ln(|1 + z|^2 / |1 - z|^2)
  // and the imaginary part half the difference of the angles of 1 + z and 1 - z. At z = 1 the
  // quotient is 4/0, so the real part is +infinity.
  const double re = 0.25 * std::log(((1 + a) * (1 + a) + b * b) / ((1 - a) * (1 - a) + b * b));
  const double im = 0.5 * (Angle(b, 1 + a) - Angle(-b, 1 - a));
  return {re, im};
}

Complex ComplexAsech(Complex z) {
  const double a = z.re, b = z.im;
  // asech z = ln((1 + sqrt(1 - z^2))/z), with the root written as (1 + z) sqrt(q) for q = (1 -
  // z)/(1 + z). Here d = |1 + z|^2, so z = -1 makes d zero.
  const double d = (1 + a) * (1 + a) + b * b;
  const Complex q{(1 - (a * a + b * b)) / d, -2 * b / d};
  // This is sqrt(|q|) = sqrt(|1 - z| / |1 + z|), passed in so that PolarRoot takes only the angle
  // from q.
  const double modulus = std::sqrt(std::sqrt((1 - a) * (1 - a) + b * b) / std::sqrt(d));
  const Complex s = PolarRoot(q, modulus);
  // v = 1 + (1 + z) sqrt(q), and then v/z goes into the logarithm.
  Complex v = Multiply({1 + a, b}, s);
  v.re += 1;
  return SnapSmallParts(LogPolar(v.Divide(z)));
}

Complex ComplexAcsch(Complex z) {
  const double a = z.re, b = z.im;
  const double m = a * a + b * b;
  const Complex u{a / m, -b / m};
  // acsch z = ln(u + sqrt(1 + u^2)) with u = 1/z; w is 1 + u^2 built from the parts of z.
  const Complex w{1 + (a * a - b * b) / (m * m), -2 * a * b / (m * m)};
  return SnapSmallParts(LogPolar(Add(u, PolarRoot(w))));
}

Complex ComplexAcoth(Complex z) {
  const double a = z.re, b = z.im;
  // t = 1/|z|^2, so (ta, -tb) is 1/z. The real part is (1/4) ln(|z + 1|^2 / |z - 1|^2) with t
  // scaled into both logs. The imaginary part is half the difference of the angles of 1 + 1/z and
  // 1 - 1/z.
  const double t = 1 / (a * a + b * b);
  const double re = 0.25 * (std::log(((a + 1) * (a + 1) + b * b) * t) - std::log(((a - 1) * (a - 1) + b * b) * t));
  const double im = 0.5 * (Angle(-t * b, t * a + 1) - Angle(t * b, 1 - t * a));
  return SnapSmallParts({re, im});
}

Complex ComplexLog10(Complex z) {
  // log10 z = ln z / ln 10 with both parts scaled, so z = 100 gives (2, 0) up to rounding.
  const double k = 1 / std::log(10.0);
  const Complex l = ComplexLn(z);
  return {l.re * k, l.im * k};
}

Complex ComplexCeiling(Complex z) { return {std::ceil(z.re), std::ceil(z.im)}; }
Complex ComplexFloor(Complex z) { return {std::floor(z.re), std::floor(z.im)}; }

Complex ComplexSign(Complex z) {
  // Zero is answered first because the division below would otherwise be 0/0.
  if (z.re == 0 && z.im == 0) return {0.0, 0.0};
  return ComplexAbs(z).Divide(z);
}

// WholePart is taken of each part on its own, so the fraction keeps the part's sign: -2.5 gives
// whole part -2 and fraction -0.5.
Complex ComplexFPart(Complex z) { return {z.re - WholePart(z.re), z.im - WholePart(z.im)}; }
Complex ComplexIPart(Complex z) { return {WholePart(z.re), WholePart(z.im)}; }
Complex ComplexAbs(Complex z) { return {std::sqrt(z.im * z.im + z.re * z.re), 0.0}; }

// The imaginary parts of n and r are dropped, and the result is real.
Complex ComplexPermutations(Complex n, Complex r) { return {Permutations(n.re, r.re), 0.0}; }
Complex ComplexCombinations(Complex n, Complex r) { return {Combinations(n.re, r.re), 0.0}; }

Complex ComplexAtan2(Complex x, Complex y) {
  // Two real arguments go straight to std::atan2(y, x).
  if (x.im == 0 && y.im == 0) return {std::atan2(y.re, x.re), 0.0};
  // Otherwise the angle is -i ln((x + iy)/sqrt(x^2 + y^2)); w is x + iy, and the root comes from
  // PolarRoot.
  const Complex w{x.re - y.im, x.im + y.re};
  const Complex sum = Add(Multiply(x, x), Multiply(y, y));
  const Complex q = w.Divide(PolarRoot(sum));
  // -i ln q has the angle of q as its real part and -ln|q| as its imaginary part.
  return SnapSmallParts({Angle(q.im, q.re), -std::log(Modulus(q))});
}

Complex ComplexWave(Complex j, Complex k, Complex x) {
  // t = 2^j x - k in complex arithmetic; only the real part of t reaches the wavelet.
  Complex t = Multiply(RealToComplexPower(2.0, j), x);
  t.re -= k.re;
  t.im -= k.im;
  const Complex half_j = j.Divide({2.0, 0.0});
  // Worked example: j = 2, k = 0 and x = 0.1 give t = 0.4, a wavelet value of 1 and a result of
  // 2^1 = 2.
  return Multiply(RealToComplexPower(2.0, half_j), ComplexWavelet(t));
}

// The imaginary part of z is ignored.
Complex ComplexWavelet(Complex z) { return {Wavelet(z.re), 0.0}; }

Complex ComplexUnitStep(Complex z) {
  // NaN is passed on because it would otherwise fail the > 0 test and give 0; z = 0 gives 0.
  if (std::isnan(z.re)) return {z.re, 0.0};
  return {z.re > 0 ? 1.0 : 0.0, 0.0};
}

}  // namespace qm
