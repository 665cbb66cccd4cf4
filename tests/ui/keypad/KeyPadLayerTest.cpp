// Shift layers, the answer prefix, the action keys, the run-time key
// changes and the input gates.
#include <gtest/gtest.h>

#include "KeyPadTestSupport.h"
#include "math/Glyphs.h"

namespace qm::test {
namespace {

class KeyPadLayerTest : public KeyPadTest {};

// Indices of the small pad's action keys: "2nd", "3rd", clear, backspace and the variables key.
constexpr int32_t kSecond = 0, kThird = 7, kClear = 5, kBack = 6, kVars = 14;

TEST_F(KeyPadLayerTest, ShiftKeysMoveBetweenLayers) {
  struct Case {
    std::vector<int32_t> keys;
    int32_t layer;
  };
  // Pressing the same shift key again returns to layer 0, the other shift key switches layers, an
  // inserting key (16 or 2) drops back to 0, and clear and backspace keep the layer.
  const Case cases[] = {
      {{kSecond}, 1},         {{kThird}, 2},          {{kSecond, kSecond}, 0}, {{kThird, kSecond}, 1},
      {{kSecond, kThird}, 2}, {{kThird, kThird}, 0},  {{kSecond, 16}, 0},      {{kThird, 2}, 0},
      {{kSecond, kClear}, 1}, {{kThird, kBack}, 2},
  };
  for (const Case& c : cases) {
    pad->layer = 0;
    for (int32_t key : c.keys) Press(key);
    EXPECT_EQ(pad->GetLayer(), c.layer) << ::testing::PrintToString(c.keys);
  }
  // The wide pad has no "3rd": its key 7 inserts.
  MakePad(kWideSkin);
  // After these two calls the box holds "}}" and the layer is 0, so on the wide pad key 7 inserts
  // text instead of shifting.
  Type({kSecond});
  EXPECT_EQ(pad->GetLayer(), 1);
  Type({kSecond, 7});
  EXPECT_EQ(pad->GetLayer(), 0);
  EXPECT_EQ(Text(), u"}}");
}

TEST_F(KeyPadLayerTest, OperatorsOnAnEmptyBoxApplyToTheLastAnswer) {
  struct Case {
    std::u16string before;
    int32_t layer, key;
    std::u16string after;
  };
  const std::u16string squared(1, kGlyphSquared), reciprocal(1, kGlyphReciprocal);
  // On an empty box, binary and postfix operators are given an "Ans" prefix, while minus (key 33)
  // and digits are not; once the box has text, nothing adds a prefix.
  const Case cases[] = {
      {u"", 0, 40, u"Ans+"},
      {u"", 0, 26, u"Ans*"},
      {u"", 0, 19, u"Ans/"},
      {u"", 0, 27, u"Ans^"},
      {u"", 0, 34, u"Ans" + squared},
      {u"", 0, 41, u"Ans" + reciprocal},
      {u"", 0, 33, u"-"},
      {u"", 0, 16, u"7"},
      {u"3", 0, 34, u"3" + squared},
      {u"3", 0, 40, u"3+"},
      // The layer-1 keys at those places are not operators.
      {u"", 1, 27, u"!"},
  };
  for (const Case& c : cases) {
    // SetText replaces the box's content, so the cases do not build on each other.
    SetText(c.before);
    pad->layer = c.layer;
    Press(c.key);
    EXPECT_EQ(Text(), c.after) << c.key;
  }
}

TEST_F(KeyPadLayerTest, VarsKeyInsertsOnTheOtherLayers) {
  // On either shift layer the variables key inserts a function name without opening the popup, and
  // the two inserts accumulate.
  Type({kSecond, kVars});
  EXPECT_EQ(Text(), u"atan2(");
  EXPECT_FALSE(pad->IsPopupOpen());
  Type({kThird, kVars});
  EXPECT_EQ(Text(), u"atan2(re(");
}

TEST_F(KeyPadLayerTest, ClearAndBackspaceActOnTheFocusedBox) {
  Type({16, 17, 18});
  EXPECT_EQ(Text(), u"789");
  Type({kBack});
  EXPECT_EQ(Text(), u"78");
  Type({kClear});
  EXPECT_EQ(Text(), u"");
  // Backspace on an empty box leaves it empty.
  Type({kBack});
  EXPECT_EQ(Text(), u"");
}

TEST_F(KeyPadLayerTest, LastKeyTextIsTheLabelOnTheLayerPressed) {
  std::u16string text;
  // The reported text is the label on the layer at the moment of the press, even though the layer
  // has since dropped back to 0; a shift key reports its own label.
  Type({kSecond, 2});
  pad->GetLastKeyText(text);
  EXPECT_EQ(text, u"sinh");
  EXPECT_EQ(pad->lastPressedKey, 2);
  Type({kSecond});
  pad->GetLastKeyText(text);
  EXPECT_EQ(text, u"2nd");
}

TEST_F(KeyPadLayerTest, WithInsertsTextOffKeysOnlyReport) {
  // With insertsText off, a press inserts nothing but still resets the layer and records its
  // label, and the variables key opens its popup.
  pad->insertsText = false;
  Type({kSecond, 2});
  EXPECT_EQ(Text(), u"");
  EXPECT_EQ(pad->GetLayer(), 0);
  std::u16string text;
  pad->GetLastKeyText(text);
  EXPECT_EQ(text, u"sinh");
  Type({kVars});
  EXPECT_TRUE(pad->IsPopupOpen());
}

TEST_F(KeyPadLayerTest, WithoutAFocusedBoxKeysInsertNothing) {
  SetFocusedTextBox(nullptr);
  // Without a focused box, a press is still taken and returns true, but nothing changes.
  EXPECT_TRUE(Press(40));
  EXPECT_TRUE(Press(kClear));
  EXPECT_TRUE(Press(kBack));
  EXPECT_EQ(Text(), u"");
}

TEST_F(KeyPadLayerTest, SetKeyLabelChangesLabelAndText) {
  // SetKeyLabel changes both the label and the inserted text, and returns the renderer's width for
  // the new label.
  EXPECT_EQ(pad->SetKeyLabel(0, 1, u"last"), renderer.GetTextWidth(u"last"));
  EXPECT_EQ(pad->GetKeyLabel(0, 1), u"last");
  Press(1);
  EXPECT_EQ(Text(), u"last");
  // A label as long as any the tables hold, and longer: strings grow.
  pad->SetKeyLabel(2, 30, u"eigenvalues");
  EXPECT_EQ(pad->GetKeyText(2, 30), u"eigenvalues");
  // An out-of-range key (42) or layer (3) returns 0, and so does a call with no text renderer,
  // which also leaves the label unchanged.
  EXPECT_EQ(pad->SetKeyLabel(0, 42, u"x"), 0);
  EXPECT_EQ(pad->SetKeyLabel(3, 1, u"x"), 0);
  gTextRenderer = nullptr;
  EXPECT_EQ(pad->SetKeyLabel(0, 1, u"y"), 0);
  EXPECT_EQ(pad->GetKeyLabel(0, 1), u"last");
}

TEST_F(KeyPadLayerTest, GatesRefuseTheKeys) {
  struct Gate {
    const char* name;
    bool* flag;
  };
  const Gate gates[] = {{"hidden", &gInputPadHidden},
                        {"collapsed", &gInputPadCollapsed},
                        {"modal", &gModalActive},
                        {"captured", &gPenCaptured}};
  // Each gate, pen capture included, refuses the key on its own, and no text is typed.
  for (const Gate& g : gates) {
    *g.flag = true;
    EXPECT_FALSE(Press(16)) << g.name;
    *g.flag = false;
  }
  pad->active = false;
  EXPECT_FALSE(Press(16));
  pad->active = true;
  EXPECT_EQ(Text(), u"");
  EXPECT_TRUE(Press(16));
  EXPECT_EQ(Text(), u"7");
}

TEST_F(KeyPadLayerTest, ARestrictedPadTakesOnlyTheAllowedKey) {
  gInputRestricted = true;
  // The allowed rectangle must equal the key's rectangle exactly: widened by one pixel, even key
  // 17 is refused.
  gAllowedInputRect = pad->GetKeyRect(17);
  EXPECT_FALSE(Press(16));
  // Even inside the allowed rectangle, a key must be exactly it.
  gAllowedInputRect.right += 1;
  EXPECT_FALSE(Press(17));
  gAllowedInputRect = pad->GetKeyRect(17);
  // A tutorial step overrides the pen capture.
  gPenCaptured = true;
  EXPECT_TRUE(Press(17));
  EXPECT_EQ(Text(), u"8");
}

TEST_F(KeyPadLayerTest, HighlightShowsWhilePressedAndOnTheShiftKeys) {
  const Sprite* lit = pad->GetHighlight();
  EXPECT_FALSE(lit->visible);
  gPenDown = true;
  pad->OnPenDown(KeyCentre(16));
  EXPECT_TRUE(lit->visible);
  gPenDown = false;
  pad->OnPenUp(KeyCentre(16));
  EXPECT_FALSE(lit->visible);
  // Hidden, the pad leaves it alone.
  pad->OnPenDown(KeyCentre(16));
  gInputPadHidden = true;
  pad->OnPenUp(KeyCentre(16));
  EXPECT_TRUE(lit->visible);
  gInputPadHidden = false;
  pad->ClearHighlight();
  EXPECT_FALSE(lit->visible);
  // In layer 1 each draw puts it back on "2nd".
  Press(kSecond);
  pad->Draw();
  EXPECT_TRUE(lit->visible);
}

}  // namespace
}  // namespace qm::test
