// A character the language gives no role to begins a number token; a token
// without a digit names no number and fails with 4 in the calculator, the
// grapher and a data-editor cell, instead of counting as 0. An unknown name
// in the same text still reports itself first (7), so that the text goes to
// the computer-algebra program.

#include <gtest/gtest.h>

#include "EvaluatorFixture.h"
#include "math/graph/GraphExpression.h"

namespace qm::test {
namespace {

struct TokenCase {
  const char* text;
  int calculator;  // -1: success
  int graph;       // x bound to 2; -1: success
};

const TokenCase kTokenCases[] = {
    {"∞+1", 4, 4},
    {"1+¿", 4, 4},
    {"x+@", 4, 4},
    {"@", 4, 4},
    {".", 4, 4},
    {"2∞", 1, 1},  // two operands side by side, as before
    {"∞-unknown", 7, 4},  // the grapher has nothing to hand the text to
    // What still reads as a number.
    {"2* 5", -1, -1},
    {".5+x", -1, -1},
    {"5.", -1, -1},
    {"π+ℯ", -1, -1},
};

TEST_F(EvaluatorTest, ATokenWithoutADigitIsNoNumber) {
  for (const TokenCase& c : kTokenCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Evaluate(c.text).error, c.calculator);
    GraphExpression graph;
    gGraphVariableNames[0] = u'x';
    gGraphVariableValues[0] = 2;
    double value = 0;
    const bool ok = graph.Parse(GlyphText(c.text)) && graph.Evaluate(value);
    EXPECT_EQ(ok ? -1 : static_cast<int>(graph.error), c.graph);
    gGraphVariableNames[0] = 0;
  }
}

TEST_F(EvaluatorTest, ACellWithoutANumberReadsAsZero) {
  ColumnGrid cells{{{u"1+\u00BF", u"\u00DB", u"2"}}};
  int index = 0;
  table.AddOrUpdate(u"C", &cells, VariableKindEditorList, index);
  EXPECT_EQ(Evaluate("C").text, u"{0,0,2}");
  Complex z;
  EvalError error = EvalErrorSyntax;
  EXPECT_FALSE(EvaluateComplexText(u"1+\u00BF", z, error));
  EXPECT_EQ(error, EvalErrorInvalid);
}

}  // namespace
}  // namespace qm::test
