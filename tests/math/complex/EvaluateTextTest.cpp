// The complex functions as the calculator reaches them: typed text through
// the compiler and the scalar evaluator, with its angle conversions and its
// report of non-finite results as overflow.

#include <gtest/gtest.h>

#include <cmath>

#include "math/EvalError.h"
#include "math/scalar/ScalarEvaluator.h"
#include "math/Settings.h"
#include "tests/math/compiler/GlyphText.h"

namespace qm {
namespace {

constexpr double kPi = 3.141592653589793;

struct TextCase {
  const char* text;
  int angle_mode;
  double re, im;
  double tolerance;
  int error;  // -1: evaluates to re + im i
};

// Texts use stand-ins for the glyphs: π, ᴇ the exponent mark.
const TextCase kCases[] = {
    // A typed negative real has a -0 imaginary part; it gives the upper side
    // of every cut all the same.
    {"log(-100)", AngleRadians, 2, 1.3643763538418412, 5e-16, -1},
    {"ln(-1)", AngleRadians, 0, kPi, 0, -1},
    {"sqrt(-4)", AngleRadians, 0, 2, 0, -1},
    {"acos(2)", AngleRadians, 0, 1.3169578969248164, 3e-16, -1},
    {"asin(2)", AngleRadians, 1.5707963267948966, -1.3169578969248166, 3e-16, -1},
    {"acosh(-3)", AngleRadians, -1.7627471740390872, kPi, 3e-16, -1},
    {"asec(0.5)", AngleRadians, 0, 1.3169578969248166, 3e-16, -1},
    {"atanh(-2)", AngleRadians, -0.5493061443340548, 1.5707963267948966, 3e-16, -1},
    {"sin(π)", AngleRadians, 0, 0, 0, -1},
    {"sin(180)", AngleDegrees, 0, 0, 0, -1},
    {"cos(100)", AngleGrads, 0, 0, 0, -1},
    {"acos(0)", AngleDegrees, 90, 0, 1e-13, -1},
    {"atan2(0,1)", AngleDegrees, kPi / 2, 0, 0, -1},  // always radians
    {"3!", AngleRadians, 6, 0, 0, -1},
    {"5!-120", AngleRadians, 0, 0, 0, -1},  // whole factorials are exact products
    {"3!-6", AngleRadians, 0, 0, 0, -1},
    {"170!", AngleRadians, 7.257415615307999e306, 0, 1e293, -1},
    {"(-1)!", AngleRadians, 0, 0, 0, EvalErrorOverflow},  // a pole of the gamma function
    {"-3!", AngleRadians, 0, 0, 0, EvalErrorOverflow},    // (-3)!: the minus binds first
    {"nCr(0,-1)", AngleRadians, 0, 0, 0, -1},
    {"nCr(21,-1)", AngleRadians, 0, 0, 0, -1},
    {"nCr(-1,-1)", AngleRadians, 0, 0, 0, -1},
    // 0 to a power whose real part is positive is 0; ln 0 must not enter.
    {"0^(1+ⅈ)", AngleRadians, 0, 0, 0, -1},
    {"0^(2+ⅈ)", AngleRadians, 0, 0, 0, -1},
    {"(0+0ⅈ)^(2+3ⅈ)", AngleRadians, 0, 0, 0, -1},
    {"0^ⅈ", AngleRadians, 0, 0, 0, EvalErrorOverflow},
    {"nCr(5,2)+nPr(5,2)", AngleRadians, 30, 0, 0, -1},
    {"wave(1,0,0.3)", AngleRadians, -1.4142135623730951, 0, 0, -1},
    {"wavelet(0.5)+unitStep(0)", AngleRadians, 0, 0, 0, -1},
    {"sign(-2)", AngleRadians, -1, 0, 0, -1},
    {"abs(-3)", AngleRadians, 3, 0, 0, -1},
    {"iPart(-1.5)+fPart(2.25)", AngleRadians, -0.75, 0, 0, -1},
    {"sec(π/2)", AngleRadians, 0, 0, 0, EvalErrorOverflow},
    {"cot(0)", AngleRadians, 0, 0, 0, EvalErrorOverflow},
    {"ln(0)", AngleRadians, 0, 0, 0, EvalErrorOverflow},
    {"atanh(1)", AngleRadians, 0, 0, 0, EvalErrorOverflow},
    {"(sqrt(-4))!", AngleRadians, 0, 0, 0, EvalErrorOverflow},  // no factorial off the real axis
};

TEST(ComplexText, EvaluatesThroughTheCalculatorPath) {
  for (const auto& c : kCases) {
    ResetSettingsToDefaults();
    gEvalAngleMode = c.angle_mode;
    Complex z;
    EvalError error = EvalErrorListLengths;
    const bool ok = EvaluateComplexText(test::GlyphText(c.text), z, error);
    if (c.error < 0) {
      ASSERT_TRUE(ok) << c.text << " failed with " << static_cast<int>(error);
      EXPECT_NEAR(z.re, c.re, c.tolerance) << c.text;
      EXPECT_NEAR(z.im, c.im, c.tolerance) << c.text;
    } else {
      EXPECT_FALSE(ok) << c.text << " gave " << z.re << " + " << z.im << "i";
      EXPECT_EQ(static_cast<int>(error), c.error) << c.text;
    }
  }
  ResetSettingsToDefaults();
}

}  // namespace
}  // namespace qm
