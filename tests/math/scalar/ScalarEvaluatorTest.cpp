/*
 * Exercises the scalar evaluator end to end. A fixture installs a variable table through the
 * global gEvalVariables pointer. Each text is parsed into items, the items are run to produce a
 * Complex, and each failure is checked by the numeric error code left on the evaluator. Other
 * tests cover reusing one evaluator across Parse and Run calls, names looked up at run time
 * against a table changed after parsing, deep nesting, and the EvaluateComplexText entry point.
 * Functions whose complex routines are not registered must fail with 4, and the rest of that test
 * is then skipped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "math/compiler/FunctionTable.h"
#include "math/scalar/ScalarDispatch.h"
#include "math/scalar/ScalarEvaluator.h"
#include "math/Settings.h"
#include "math/variables/VariableTable.h"
#include "tests/math/compiler/GlyphText.h"

namespace qm {
namespace {

// Each test starts from default settings and a table holding the numbers ab, x and zz and the
// one-letter lists L and q. The table is a fixture member, so the global pointer to it must be
// cleared before the fixture is destroyed.
class ScalarEvaluatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSettingsToDefaults();
    table.SetNumber(u"ab", {2.5, 0});
    table.SetNumber(u"x", {3, 0});
    table.SetNumber(u"zz", {3, 4});
    table.SetList(u"L", {{1, 0}});
    table.SetList(u"q", {{1, 0}});
    // The pointer is installed only after the table is filled, so every test sees all five names.
    gEvalVariables = &table;
  }
  // Clearing the pointer and settings keeps a later test from reaching this fixture's destroyed
  // table or an angle mode changed by a test.
  void TearDown() override {
    gEvalVariables = nullptr;
    ResetSettingsToDefaults();
  }

  // Parse then Run; the error code on failure, -1 on success.
  int Evaluate(const char* text, Complex& out) {
    // A fresh evaluator for each call, so no compiled items or error code carry over between
    // texts.
    ScalarEvaluator evaluator;
    // Run is attempted only after a successful Parse. On either failure the evaluator's error
    // field holds the code returned.
    if (evaluator.Parse(test::GlyphText(text)) && evaluator.Run(out)) return -1;
    return evaluator.error;
  }

  ComplexVariableTable table;
};

struct EvalCase {
  const char* text;
  double re;
  double im;
  int error;  // -1: evaluates to re + im i
  // Printed beside the text when an expectation on that row fails.
  const char* why;
};

// Texts use stand-ins for the glyphs: π ℯ ⅈ ² ⁻¹ √ ᴇ.
const EvalCase kCases[] = {
    {"1+2*3", 7, 0, -1, "precedence"},
    {"2^10", 1024, 0, -1, "real power"},
    {"2^3^2", 512, 0, -1, "^ groups from the right"},
    {"-2^2", -4, 0, -1, "unary minus after the power"},
    {"--3", 3, 0, -1, "double negation"},
    {"2ᴇ3", 2000, 0, -1, "exponent mark"},
    {"x²", 9, 0, -1, "squared glyph on a one-letter variable"},
    {"4⁻¹", 0.25, 0, -1, "reciprocal glyph"},
    {"2π", 2 * 3.141592653589793, 0, -1, "pi glyph"},
    {"ℯ", 2.718281828459045, 0, -1, "e glyph"},
    {".5+1.", 1.5, 0, -1, "points at either end of a number"},
    {"2+ 3", 5, 0, -1, "a number token's leading space is skipped"},
    {"ab*2", 5, 0, -1, "a two-letter name that is a number"},
    {"re(zz)", 3, 0, -1, "real part"},
    {"im(zz)", 4, 0, -1, "imaginary part"},
    {"-zz", -3, -4, -1, "negation of both parts"},
    {"(1,2)", 2, 0, -1, "the value below the top is ignored"},
    {"1/0", 0, 0, 18, "division by zero overflows"},
    {"(-8)^(1/3)", 0, 0, 18, "a negative base with a fractional exponent is not a number"},
    {"2+3ⅈ", 0, 0, 4, "no imaginary unit here"},
    {"q", 0, 0, 4, "a one-letter name that is a list"},
    {"L+1", 0, 0, 4, "a one-letter list in an expression"},
    {"abc", 0, 0, 7, "an unknown name fails at parse"},
    {"y", 0, 0, 7, "an unknown letter fails at run"},
    {"nCr(5)", 0, 0, 4, "too few arguments"},
    {"2+nCr(5)", 0, 0, 4, "too few operands once the call took two"},
    {"normalpdf(0,0)", 0, 0, 4, "a distribution short of arguments"},
    {"sum(5)", 0, 0, 4, "a list function on a number"},
    {"det(5)", 0, 0, 4, "a matrix function on a number"},
    {"{1,2}", 0, 0, 4, "a list literal has no value here"},
    {"{5}", 0, 0, 4, "a one-element list would pop below the stack"},
    {"{{1}}", 0, 0, 4, "a matrix literal has no value here"},
    {"1,2", 0, 0, 4, "compile error is passed on"},
    {"", 0, 0, 16, "empty text"},
    {"(1,2}", 0, 0, 5, "mismatched brackets"},
};

// Rows are evaluated independently. The value is compared only for rows expecting success (error
// -1); for failing rows only the code is checked.
TEST_F(ScalarEvaluatorTest, EvaluatesTheTableOfTexts) {
  for (const EvalCase& c : kCases) {
    Complex z;
    const int error = Evaluate(c.text, z);
    EXPECT_EQ(error, c.error) << c.text << " (" << c.why << ")";
    if (c.error < 0) {
      EXPECT_DOUBLE_EQ(z.re, c.re) << c.text << " (" << c.why << ")";
      EXPECT_DOUBLE_EQ(z.im, c.im) << c.text << " (" << c.why << ")";
    }
  }
}

TEST_F(ScalarEvaluatorTest, OverflowLeavesTheNonFiniteValueInTheOutValue) {
  Complex z{7, 7};
  // 1/0 fails with 18 but still writes its non-finite result into z, replacing 7+7i.
  EXPECT_EQ(Evaluate("1/0", z), 18);
  EXPECT_FALSE(z.IsFinite());
  // A 1 followed by 400 zeros is 1e400, past the double range, so it fails like 1/0. A decimal
  // with 400 zeros before its 1 underflows quietly to 0 and succeeds.
  std::string huge = "1" + std::string(400, '0');
  EXPECT_EQ(Evaluate(huge.c_str(), z), 18);
  std::string tiny = "0." + std::string(400, '0') + "1";
  EXPECT_EQ(Evaluate(tiny.c_str(), z), -1);
  EXPECT_EQ(z.re, 0);
}

TEST_F(ScalarEvaluatorTest, WithoutAVariableTableNamesFailWithFour) {
  // With no table at all, any name fails with 4 rather than the 7 of a name missing from a table,
  // while a text without names still evaluates.
  gEvalVariables = nullptr;
  Complex z;
  EXPECT_EQ(Evaluate("ab", z), 4);
  EXPECT_EQ(Evaluate("x+1", z), 4);
  EXPECT_EQ(Evaluate("2+2", z), -1);
}

// Items keep entry indexes; the table may change between compile and run.
TEST_F(ScalarEvaluatorTest, VariableIndexesSurviveTableChanges) {
  ScalarEvaluator evaluator;
  ASSERT_TRUE(evaluator.Parse(u"zz+1"));
  // After parsing, removing the other two names does not disturb the lookup of zz, so the run
  // still gives 3+4i plus 1.
  table.Remove(u"ab");
  table.Remove(u"x");
  Complex z;
  ASSERT_TRUE(evaluator.Run(z));
  EXPECT_EQ(z, (Complex{4, 4}));
  // Once zz itself is gone the run fails with 7. A list under the same name fails with 4, and an
  // emptied table gives 7 again.
  table.Remove(u"zz");
  EXPECT_FALSE(evaluator.Run(z));
  EXPECT_EQ(evaluator.error, 7);
  table.SetList(u"zz", {{1, 0}});
  EXPECT_FALSE(evaluator.Run(z));
  EXPECT_EQ(evaluator.error, 4);
  table.Clear();
  EXPECT_FALSE(evaluator.Run(z));
  EXPECT_EQ(evaluator.error, 7);
}

TEST_F(ScalarEvaluatorTest, EvaluatorIsReusableAfterFailures) {
  ScalarEvaluator evaluator;
  Complex z;
  // A failed Parse leaves nothing compiled, so the next Run fails. A failed Run (1/0) does not
  // block the next Parse, and the same items can run twice with the same result.
  EXPECT_FALSE(evaluator.Parse(u"1.2.3"));
  EXPECT_EQ(evaluator.error, 4);
  EXPECT_FALSE(evaluator.Run(z));  // nothing compiled
  ASSERT_TRUE(evaluator.Parse(u"1/0"));
  EXPECT_FALSE(evaluator.Run(z));
  ASSERT_TRUE(evaluator.Parse(u"6/3"));
  ASSERT_TRUE(evaluator.Run(z));
  EXPECT_EQ(z.re, 2);
  ASSERT_TRUE(evaluator.Run(z));  // a second run of the same items
  EXPECT_EQ(z.re, 2);
}

TEST_F(ScalarEvaluatorTest, LongExpressionsGrowTheStacks) {
  std::u16string text = u"1";
  // 3000 nested "+(1" groups close with 3000 brackets, giving 1 + 3000·1 = 3001 at a depth the
  // evaluator's stacks must grow to hold.
  for (int i = 0; i < 3000; ++i) text += u"+(1";
  text += std::u16string(3000, u')');
  ScalarEvaluator evaluator;
  ASSERT_TRUE(evaluator.Parse(text));
  Complex z;
  ASSERT_TRUE(evaluator.Run(z));
  EXPECT_EQ(z.re, 3001);
}

// A cell's text may hold the imaginary unit: the calculator writes complex
// values into cells, and they read back as those values.
TEST_F(ScalarEvaluatorTest, EvaluateComplexTextReportsTheCode) {
  Complex z{9, 9};
  // Seeded with a value that each failure below must overwrite. Unlike Evaluate, this entry point
  // returns the code through an out parameter.
  EvalError error = EvalErrorOverflow;
  EXPECT_TRUE(EvaluateComplexText(u"2.5*2", z, error));
  EXPECT_EQ(z, (Complex{5, 0}));
  // Here the glyph in the text reads as the imaginary unit, so 2+3 times it gives 2+3i. Two of
  // them in a row give the product −1.
  EXPECT_TRUE(EvaluateComplexText(u"2+3\u00DD", z, error));
  EXPECT_EQ(z, (Complex{2, 3}));
  EXPECT_TRUE(EvaluateComplexText(u"\u00DD\u00DD", z, error));
  EXPECT_EQ(z, (Complex{-1, 0}));
  z = {9, 9};
  EXPECT_FALSE(EvaluateComplexText(u"2+", z, error));
  EXPECT_EQ(error, 1);
  EXPECT_EQ(z, (Complex{9, 9}));  // a failed run leaves the out value alone
  EXPECT_FALSE(EvaluateComplexText(u"", z, error));
  EXPECT_EQ(error, 16);
}

// The trigonometric cases need the complex function library behind the
// dispatcher; until a routine is there the function fails cleanly with 4.
TEST_F(ScalarEvaluatorTest, TrigonometryConvertsByTheAngleMode) {
  Complex z;
  // If either routine is missing, the function must fail with 4 and the remaining checks are
  // skipped.
  if (!ComplexRoutineFor(FunctionSin) || !ComplexRoutineFor(FunctionAsin)) {
    EXPECT_EQ(Evaluate("sin(90)", z), 4);
    GTEST_SKIP() << "no complex sine routine yet";
  }
  // In degrees sin(90) is 1, and asin(1) converts its result back to 90. In grads 100 is the same
  // quarter turn, so sin(100) is also 1.
  gEvalAngleMode = AngleDegrees;
  ASSERT_EQ(Evaluate("sin(90)", z), -1);
  EXPECT_DOUBLE_EQ(z.re, 1);
  ASSERT_EQ(Evaluate("asin(1)", z), -1);
  EXPECT_DOUBLE_EQ(z.re, 90);
  gEvalAngleMode = AngleGrads;
  ASSERT_EQ(Evaluate("sin(100)", z), -1);
  EXPECT_DOUBLE_EQ(z.re, 1);
}

TEST_F(ScalarEvaluatorTest, Atan2StaysInRadiansInEveryMode) {
  Complex z;
  if (!ComplexBinaryRoutineFor(FunctionAtan2)) {
    EXPECT_EQ(Evaluate("atan2(1,1)", z), 4);
    GTEST_SKIP() << "no complex atan2 routine yet";
  }
  // The results must match the radian values π/4 and π/2 whatever the angle mode.
  for (int mode : {AngleRadians, AngleDegrees, AngleGrads}) {
    gEvalAngleMode = mode;
    ASSERT_EQ(Evaluate("atan2(1,1)", z), -1);
    EXPECT_NEAR(z.re, 0.7853981633974483, 1e-15) << mode;
    ASSERT_EQ(Evaluate("atan2(0,1)", z), -1);
    EXPECT_NEAR(z.re, 1.5707963267948966, 1e-15) << mode;
  }
}

TEST_F(ScalarEvaluatorTest, FactorialAndCombinations) {
  Complex z;
  if (!ComplexFactorialRoutine() || !ComplexBinaryRoutineFor(FunctionNCr)) {
    EXPECT_EQ(Evaluate("3!", z), 4);
    GTEST_SKIP() << "no factorial or combination routine yet";
  }
  // 3! − 2 = 6 − 2 = 4, and nCr(5,2) = 5·4/2 = 10. Both are compared with tolerances rather than
  // exactly.
  ASSERT_EQ(Evaluate("3!-2", z), -1);
  EXPECT_NEAR(z.re, 4, 1e-12);
  ASSERT_EQ(Evaluate("nCr(5,2)", z), -1);
  EXPECT_NEAR(z.re, 10, 1e-9);
}

}  // namespace
}  // namespace qm
