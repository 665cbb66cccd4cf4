// The tutorial hint: which key to tap next for the rest of an expression.
#include <gtest/gtest.h>

#include "KeyPadTestSupport.h"

namespace qm::test {
namespace {

class KeyPadHintTest : public KeyPadTest {
protected:
  static constexpr Rect kUntouched{1, 2, 3, 4};
};

TEST_F(KeyPadHintTest, PointsAtTheNextKeyOrTheShiftThatLeadsToIt) {
  struct Case {
    int32_t layer;
    std::u16string typed, expression;
    int32_t key;  // whose rectangle is the answer
  };
  const Case cases[] = {
      {0, u"", u"sin(x)", 2},
      {0, u"sin(", u"sin(x)", 1},
      {0, u"", u"sinh(x)", 0},
      {0, u"", u"2+3", 31},
      {0, u"", u"Ans+1", 0},
      {1, u"", u"Ans+1", 40},
      // The longer text wins: "egvl" is one key of layer 2.
      {0, u"", u"egvl", 7},
      {2, u"", u"egvl", 31},
      {2, u"", u"egv(", 30},
      // Back to layer 0 from either shift layer, and across them.
      {1, u"", u"7", 0},
      {2, u"", u"7", 7},
      {2, u"", u"sinh(", 0},
      {1, u"", u"egv", 7},
  };
  for (const Case& c : cases) {
    SetText(c.typed);
    pad->layer = c.layer;
    std::u16string text;
    Rect rect = kUntouched;
    EXPECT_FALSE(pad->HintNextKey(text, rect, c.expression));
    EXPECT_EQ(text, u"Enter the expression [yellow]" + c.expression + u"[/].");
    EXPECT_EQ(Edges(rect), Edges(pad->GetKeyRect(c.key))) << c.layer << " " << ::testing::PrintToString(c.expression);
  }
  EXPECT_EQ(pad->keys[31].hintLayer, 2);
}

TEST_F(KeyPadHintTest, ATypedExpressionIsDone) {
  SetText(u"sin(x)");
  std::u16string text;
  Rect rect = kUntouched;
  EXPECT_TRUE(pad->HintNextKey(text, rect, u"sin(x)"));
  EXPECT_EQ(text, u"Enter the expression [yellow]sin(x)[/].");
  EXPECT_EQ(Edges(rect), Edges(kUntouched));
}

TEST_F(KeyPadHintTest, NoNextKeyLeavesTheRectangleAlone) {
  struct Case {
    std::u16string typed, expression;
  };
  const Case cases[] = {
      // A hardware key typed past the expression.
      {u"sin(x)+1", u"sin(x)"},
      // Nothing on the pad inserts a "q".
      {u"", u"q"},
      // The action keys do not insert their labels.
      {u"", u"Clear"},
  };
  for (const Case& c : cases) {
    SetText(c.typed);
    std::u16string text;
    Rect rect = kUntouched;
    EXPECT_FALSE(pad->HintNextKey(text, rect, c.expression)) << ::testing::PrintToString(c.expression);
    EXPECT_EQ(Edges(rect), Edges(kUntouched)) << ::testing::PrintToString(c.expression);
  }
  SetFocusedTextBox(nullptr);
  std::u16string text = u"before";
  Rect rect = kUntouched;
  EXPECT_FALSE(pad->HintNextKey(text, rect, u"1"));
  EXPECT_EQ(text, u"before");
  EXPECT_EQ(Edges(rect), Edges(kUntouched));
}

TEST_F(KeyPadHintTest, HintsOnTheOtherLayouts) {
  MakePad(kWideSkin);
  std::u16string text;
  Rect rect;
  EXPECT_FALSE(pad->HintNextKey(text, rect, u"limit(x)"));
  EXPECT_EQ(Edges(rect), Edges(pad->GetKeyRect(0)));
  EXPECT_FALSE(pad->HintNextKey(text, rect, u"sinh(x)"));
  EXPECT_EQ(Edges(rect), Edges(pad->GetKeyRect(9)));
  // Landscape: "9" on layer 0, "ln(" behind "2nd", "solve(" behind "3rd".
  MakePad(kLandscapeSkin);
  EXPECT_FALSE(pad->HintNextKey(text, rect, u"9"));
  EXPECT_EQ(Edges(rect), Edges(pad->GetKeyRect(6)));
  EXPECT_FALSE(pad->HintNextKey(text, rect, u"ln(2)"));
  EXPECT_EQ(Edges(rect), Edges(pad->GetKeyRect(0)));
  EXPECT_FALSE(pad->HintNextKey(text, rect, u"solve(x)"));
  EXPECT_EQ(Edges(rect), Edges(pad->GetKeyRect(1)));
}

// Following the hints with taps types the expression.
TEST_F(KeyPadHintTest, TappingTheHintedKeysTypesTheExpression) {
  const std::u16string expression = u"sinh(2)+egvl";
  std::u16string text;
  Rect rect;
  int32_t taps = 0;
  while (!pad->HintNextKey(text, rect, expression) && taps < 40) {
    gInputRestricted = true;
    gAllowedInputRect = rect;
    ASSERT_TRUE(TapAt(Centre(rect)));
    gInputRestricted = false;
    ++taps;
  }
  EXPECT_EQ(Text(), expression);
  // 2nd sinh( 2 ) + 3rd egvl
  EXPECT_EQ(taps, 7);
}

}  // namespace
}  // namespace qm::test
