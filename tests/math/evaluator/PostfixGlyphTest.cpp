// The squared and reciprocal glyphs are postfix and apply left to right, on
// numbers and matrices alike, and the graph expressions read them the same way.

#include <gtest/gtest.h>

#include "EvaluatorFixture.h"
#include "math/graph/GraphExpression.h"

namespace qm::test {
namespace {

TEST_F(EvaluatorTest, GlyphChainsApplyLeftToRight) {
  const TextCase cases[] = {
      {"2²⁻¹", -1, "0.25"},
      {"3²⁻¹", -1, "0.1111111111"},
      {"2⁻¹²", -1, "0.25"},
      {"-2²⁻¹", -1, "-0.25"},
      {"2^3²⁻¹", -1, "1.0800597389"},
      {"2^3²", -1, "512"},
      {"2²^3", -1, "256"},
      {"M²⁻¹", -1, "{{5.5,-2.5},{-3.75,1.75}}"},
      {"(M²)⁻¹", -1, "{{5.5,-2.5},{-3.75,1.75}}"},
      {"M⁻¹²", -1, "{{5.5,-2.5},{-3.75,1.75}}"},
  };
  for (const TextCase& c : cases) ExpectOutcome(Evaluate(c.text), c);
}

TEST(GraphExpressionGlyphs, GlyphChainsGiveTheCalculatorsValues) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"2²⁻¹", 0.25}, {"3²⁻¹", 1.0 / 9.0}, {"2⁻¹²", 0.25}, {"-2²⁻¹", -0.25}, {"2^3²", 512}, {"2²^3", 256},
  };
  for (const auto& c : cases) {
    double value = 0;
    EvalError error = EvalErrorInvalid;
    ASSERT_TRUE(EvaluateRealText(GlyphText(c.text), value, error)) << c.text;
    EXPECT_DOUBLE_EQ(value, c.value) << c.text;
  }
}

}  // namespace
}  // namespace qm::test
