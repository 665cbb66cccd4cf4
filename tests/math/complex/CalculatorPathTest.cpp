// Complex arguments with the imaginary unit, through the calculator's
// list-and-matrix evaluator: every function reaches its complex routine, and
// a factorial off the real axis fails.

#include <gtest/gtest.h>

#include <cmath>

#include "math/EvalError.h"
#include "math/evaluator/Evaluator.h"
#include "math/Settings.h"
#include "tests/math/compiler/GlyphText.h"

namespace qm {
namespace {

struct ComplexTextCase {
  const char* text;
  double re, im;
  double tolerance;
  int error;  // -1: evaluates to re + im i
};

// Texts use stand-ins for the glyphs: ⅈ is the imaginary unit.
const ComplexTextCase kCases[] = {
    {"sin(1+ⅈ)", 1.2984575814159773, 0.6349639147847361, 2e-16, -1},
    {"sqrt(3+4ⅈ)", 2, 1, 5e-16, -1},
    {"sign(3+4ⅈ)", 0.6, -0.8, 2e-16, -1},
    {"acoth(0.5+0.5ⅈ)", 0.40235947810852507, -1.0172219678978514, 3e-16, -1},
    {"floor(-1.5+2.5ⅈ)", -2, 2, 0, -1},
    {"ceiling(-1.5+2.5ⅈ)", -1, 3, 0, -1},
    {"iPart(-1.5+2.7ⅈ)", -1, 2, 0, -1},
    {"ln(ⅈ)", 0, 1.5707963267948966, 0, -1},
    {"abs(3-4ⅈ)", 5, 0, 0, -1},
    {"cosh(ⅈ)", std::cos(1.0), 0, 0, -1},
    {"atan2(1,0)+atan2(0,1)", 1.5707963267948966, 0, 0, -1},
    {"nCr(5+ⅈ,2)", 10, 0, 0, -1},  // imaginary parts are ignored
    {"ⅈ!", 0, 0, 0, EvalErrorOverflow},
    {"(1+ⅈ)!", 0, 0, 0, EvalErrorOverflow},
    {"atan(ⅈ)", 0, 0, 0, EvalErrorOverflow},
};

TEST(ComplexCalculatorPath, FunctionsOfComplexArguments) {
  ResetSettingsToDefaults();
  for (const auto& c : kCases) {
    Evaluator evaluator;
    const bool ok = evaluator.Parse(test::GlyphText(c.text)) && evaluator.Run();
    if (c.error < 0) {
      ASSERT_TRUE(ok) << c.text << " failed with " << static_cast<int>(evaluator.error);
      ASSERT_EQ(evaluator.resultKind, ValueKindNumber) << c.text;
      EXPECT_NEAR(evaluator.result.re, c.re, c.tolerance) << c.text;
      EXPECT_NEAR(evaluator.result.im, c.im, c.tolerance) << c.text;
    } else {
      EXPECT_FALSE(ok) << c.text;
      EXPECT_EQ(static_cast<int>(evaluator.error), c.error) << c.text;
    }
  }
}

}  // namespace
}  // namespace qm
