/*
 * Supplies the real-valued routines of the one-argument functions. The trigonometric routines
 * convert their argument or their result through gEvalAngleMode at each call, and RealFunctionFor
 * finds a routine by indexing a table with the function id. RadianRoutineFor gives sin, cos and
 * tan working on radians; the register program pairs these with RadiansPerAngleUnit, so converting
 * an angle costs one multiplication.
 */
#include "math/graph/RealFunctions.h"

#include <cmath>
#include <cstdint>

#include "math/scalar/AngleConversion.h"
#include "math/compiler/FunctionTable.h"
#include "math/graph/GraphInstruction.h"
#include "math/NumberHelpers.h"
#include "math/Settings.h"
#include "math/special/SpecialFunctions.h"

namespace qm {

namespace {

// The mode is read at each call, so the mode in force when a routine runs decides the result, not
// the mode at lookup.
double In(double x) { return AngleToRadians(x, gEvalAngleMode); }
double Out(double x) { return RadiansToAngle(x, gEvalAngleMode); }

double Sin(double x) { return std::sin(In(x)); }
double Cos(double x) { return std::cos(In(x)); }
double Tan(double x) { return std::tan(In(x)); }
double Sec(double x) { return 1.0 / std::cos(In(x)); }
double Csc(double x) { return 1.0 / std::sin(In(x)); }
double Cot(double x) { return 1.0 / std::tan(In(x)); }
double Acos(double x) { return Out(std::acos(x)); }
double Asin(double x) { return Out(std::asin(x)); }
double Atan(double x) { return Out(std::atan(x)); }
double Acsc(double x) { return Out(std::asin(1.0 / x)); }
double Asec(double x) { return Out(std::acos(1.0 / x)); }
double Acot(double x) { return Out(std::atan(1.0 / x)); }
double Cosh(double x) { return std::cosh(x); }
double Sinh(double x) { return std::sinh(x); }
double Tanh(double x) { return std::tanh(x); }
double Sech(double x) { return 1.0 / std::cosh(x); }
double Csch(double x) { return 1.0 / std::sinh(x); }
double Coth(double x) { return 1.0 / std::tanh(x); }
// Outside the real domain these closed forms yield NaN: Acosh(0.5) takes the square root of -0.75,
// and Atanh(2) takes the log of 3 / -1.
double Acosh(double x) { return std::log(x + std::sqrt(x * x - 1.0)); }
double Asinh(double x) { return std::log(x + std::sqrt(x * x + 1.0)); }
double Atanh(double x) { return 0.5 * std::log((x + 1.0) / (1.0 - x)); }
double Asech(double x) { return std::log((1.0 + std::sqrt(1.0 - x * x)) / x); }
double Acsch(double x) {
  // s keeps the ratio positive for negative x. At x = -1 the ratio is (1 - sqrt 2) / -1, about
  // 0.414, whose log matches asinh(-1).
  const double s = x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
  return std::log((1.0 + s * std::sqrt(x * x + 1.0)) / x);
}
double Acoth(double x) { return 0.5 * std::log((x + 1.0) / (x - 1.0)); }
double Log(double x) { return std::log10(x); }
double Ln(double x) { return std::log(x); }
double Ceiling(double x) { return std::ceil(x); }
double Floor(double x) { return std::floor(x); }
// NaN stays NaN: an undefined value has no sign, and 0 would draw a point.
double Sign(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : (x == 0 ? 0.0 : x)); }
double FPart(double x) { return x - WholePart(x); }
double IPart(double x) { return WholePart(x); }
double Abs(double x) { return std::fabs(x); }
double Sqrt(double x) { return std::sqrt(x); }
double Re(double x) { return x; }
double Im(double) { return 0.0; }

// The order follows the ids from FunctionSin to FunctionSqrt. The static_assert checks only the
// count, not the order.
constexpr RealFunction kUnaryRoutines[] = {
    Sin,   Cos,   Tan,   Sec,   Csc,   Cot,   Acos,  Asin,  Atan,    Acsc,  Asec,  Acot,  Cosh,  Sinh,  Tanh,  Sech, Csch,
    Coth,  Acosh, Asinh, Atanh, Asech, Acsch, Acoth, Log,   Ln,      Ceiling, Floor, Sign, FPart, IPart, Abs,   Sqrt,
};
static_assert(std::size(kUnaryRoutines) == FunctionSqrt + 1);

}  // namespace

RealFunction RealFunctionFor(int id) {
  if (id >= FunctionSin && id <= FunctionSqrt) return kUnaryRoutines[id];
  switch (id) {
    case FunctionWavelet: return HaarWavelet;
    case FunctionUnitStep: return UnitStep;
    case FunctionRe: return Re;
    case FunctionIm: return Im;
    default: return nullptr;
  }
}

RealFunction RadianRoutineFor(int id) {
  switch (id) {
    // Captureless lambdas convert to plain function pointers.
    case FunctionSin: return [](double x) { return std::sin(x); };
    case FunctionCos: return [](double x) { return std::cos(x); };
    case FunctionTan: return [](double x) { return std::tan(x); };
    default: return nullptr;
  }
}

double RadiansPerAngleUnit(int angleMode) { return AngleToRadians(1.0, angleMode); }

// The hyperbolic ids that follow FunctionAcot are excluded, since they ignore the angle mode.
bool IsAngleFunction(int id) { return (id >= FunctionSin && id <= FunctionAcot) || id == FunctionAtan2; }

double RealAtan2(double first, double second) {
  // Both arguments are converted in one mode; the second argument is passed first to std::atan2.
  const int mode = gEvalAngleMode;
  return std::atan2(AngleToRadians(second, mode), AngleToRadians(first, mode));
}

}  // namespace qm
