// Whether a compiled graph expression reads a letter, as the graphs ask to
// know whether time moves them.

#include <gtest/gtest.h>

#include "math/graph/GraphExpression.h"

namespace qm {
namespace {

TEST(GraphExpressionLetters, UsesLetterReadsTheCompiledSteps) {
  struct Case {
    const char16_t* text;
    char16_t letter;
    bool uses;
  };
  const Case cases[] = {
      {u"sin(x+T)", u'T', true},    {u"sin(x+T)", u'x', true},  {u"sin(x+T)", u'y', false},
      {u"2x^2+1", u'T', false},     {u"x*T", u'T', true},        {u"3+4*5", u'x', false},
      {u"normalpdf(x,T,1)", u'T', true}, {u"tan(T)", u't', false},
  };
  for (const Case& c : cases) {
    GraphExpression expression;
    ASSERT_TRUE(expression.Parse(c.text));
    EXPECT_EQ(expression.UsesLetter(c.letter), c.uses) << static_cast<char>(c.letter);
  }
  // A text that did not compile uses nothing.
  GraphExpression failed;
  EXPECT_FALSE(failed.Parse(u"T+"));
  EXPECT_FALSE(failed.UsesLetter(u'T'));
  EXPECT_FALSE(GraphExpression().UsesLetter(u'x'));
}

}  // namespace
}  // namespace qm
