// A power after a closing bracket applies to what the bracket closed: the
// function's value, the bracketed power, the list. Both evaluators read the
// compiler's order, so the grapher must give the calculator's values.

#include <gtest/gtest.h>

#include <cmath>

#include "EvaluatorFixture.h"
#include "math/graph/GraphExpression.h"

namespace qm::test {
namespace {

struct PowerCase {
  const char* text;
  int angleMode;
  const char* shown;  // the calculator's answer
};

const PowerCase kPowerCases[] = {
    {"sin(-1)^2", AngleRadians, "0.7080734183"},
    {"sin(-1)²", AngleRadians, "0.7080734183"},
    {"sin(-30)^2", AngleDegrees, "0.25"},
    {"cos(-2)^2", AngleRadians, "0.1731781896"},
    {"sin(2^2)^3", AngleRadians, "-0.433458642"},
    {"ln(3^2)^2", AngleRadians, "4.8277958433"},
    {"abs(-2)^0.5", AngleRadians, "1.4142135624"},
    {"ℯ^(-1)^2", AngleRadians, "0.1353352832"},
    // What keeps its meaning.
    {"2^3^4", AngleRadians, "2.4178516392ᴇ24"},
    {"-2^2", AngleRadians, "-4"},
    {"2^-3", AngleRadians, "0.125"},
    {"2^-3^2", AngleRadians, "0.001953125"},
    {"2^(3)^4", AngleRadians, "4096"},
    {"(-2)^2", AngleRadians, "4"},
    {"-(2)^2", AngleRadians, "-4"},
    {"-cos(π)^3", AngleRadians, "1"},
    {"2^3²", AngleRadians, "512"},
    {"2²⁻¹", AngleRadians, "0.25"},
};

TEST_F(EvaluatorTest, APowerAfterABracketAppliesToWhatItClosed) {
  for (const PowerCase& c : kPowerCases) {
    SCOPED_TRACE(c.text);
    gEvalAngleMode = c.angleMode;
    ExpectOutcome(Evaluate(c.text), TextCase{c.text, -1, c.shown});
    ASSERT_EQ(evaluator.resultKind, ValueKindNumber);
    const double calculator = evaluator.result.re;
    double graph = 0;
    EvalError error = EvalErrorInvalid;
    ASSERT_TRUE(EvaluateRealText(GlyphText(c.text), graph, error)) << int(error);
    EXPECT_NEAR(graph, calculator, 1e-14 * std::fabs(calculator));
  }
}

TEST_F(EvaluatorTest, APowerAfterAComplexBracketSquaresItsValue) {
  // sqrt(-4) is 2i, and (2i)^2 is -4 (with the polar form's rounding in the
  // imaginary part); the grapher has no value there.
  const Outcome got = Evaluate("sqrt(-4)^2");
  ASSERT_EQ(got.error, -1);
  EXPECT_NEAR(evaluator.result.re, -4, 1e-14);
  EXPECT_NEAR(evaluator.result.im, 0, 1e-14);
  EXPECT_EQ(Evaluate("2^{-1}^2").text, u"{0.25}");
  double graph = 0;
  EvalError error = EvalErrorInvalid;
  EXPECT_FALSE(EvaluateRealText(GlyphText("sqrt(-4)^2"), graph, error));
  EXPECT_EQ(error, EvalErrorOverflow);
}

}  // namespace
}  // namespace qm::test
