// What every key inserts, in every layer of every layout, tapped through
// the real pen path into the focused box.
#include <gtest/gtest.h>

#include "KeyPadTestSupport.h"
#include "math/Glyphs.h"

namespace qm::test {
namespace {

// Adds nothing to KeyPadTest; the separate name only groups these table checks into their own
// suite.
class KeyTableTest : public KeyPadTest {};

// One tap to check: the skin the pad is rebuilt for, the layer forced before the press, the key
// index, and the text expected after the box's leading "1".
struct InsertCase {
  const PadSkin* skin;
  int32_t layer, key;
  std::u16string text;
};

// Builds a glyph followed by an optional tail, the way the key tables spell such keys; e.g.
// Glyph(kGlyphE, u"^(") is the e glyph then "^(".
std::u16string Glyph(char16_t code, std::u16string_view rest = u"") { return std::u16string(1, code) + std::u16string(rest); }

TEST_F(KeyTableTest, KeysInsertTheirTextsIntoABoxHoldingOneCharacter) {
  // A box holding "1", so that the answer prefix stays out of the way.
  const InsertCase cases[] = {
      {&kSmallSkin, 0, 2, u"sin("},
      {&kSmallSkin, 0, 12, u"("},
      {&kSmallSkin, 0, 16, u"7"},
      {&kSmallSkin, 0, 20, Glyph(kGlyphSquareRoot, u"(")},
      {&kSmallSkin, 0, 22, Glyph(kGlyphPi)},
      {&kSmallSkin, 0, 29, Glyph(kGlyphE, u"^(")},
      {&kSmallSkin, 0, 34, Glyph(kGlyphSquared)},
      {&kSmallSkin, 0, 36, Glyph(kGlyphExponentMark)},
      {&kSmallSkin, 0, 40, u"+"},
      {&kSmallSkin, 0, 41, Glyph(kGlyphReciprocal)},
      {&kSmallSkin, 1, 14, u"atan2("},
      {&kSmallSkin, 1, 15, Glyph(kGlyphImaginaryUnit)},
      {&kSmallSkin, 1, 21, u"ln("},
      {&kSmallSkin, 1, 40, u"Ans"},
      {&kSmallSkin, 2, 2, u"simplify("},
      {&kSmallSkin, 2, 16, u"expand("},
      {&kSmallSkin, 2, 19, u"},{"},
      {&kSmallSkin, 2, 23, u"sum("},
      {&kSmallSkin, 2, 24, u"solve("},
      {&kSmallSkin, 2, 26, u"linsolve("},
      {&kSmallSkin, 2, 30, u"egv"},
      {&kSmallSkin, 2, 31, u"egvl"},
      // The VGA skin uses the standard layout too.
      {&kVgaSkin, 1, 41, u"iPart("},
      // Wide pad: layer 1 positions are row x 14 + column.
      {&kWideSkin, 0, 7, u"}}"},
      {&kWideSkin, 0, 14, Glyph(kGlyphPhi)},
      {&kWideSkin, 0, 82, u"Ans"},
      {&kWideSkin, 1, 1, u"limit("},
      {&kWideSkin, 1, 14, Glyph(kGlyphInfinity)},
      {&kWideSkin, 1, 15, u"expand("},
      {&kWideSkin, 1, 33, u"linsolve("},
      {&kWideSkin, 1, 48, u"rref("},
      {&kWideSkin, 1, 7, u""},
      {&kWideSkin, 1, 83, u""},
      // Landscape, both sizes: every key types what its caption says.
      {&kLandscapeSkin, 0, 2, u"sin("},
      {&kLandscapeSkin, 0, 4, u"7"},
      {&kLandscapeSkin, 0, 26, Glyph(kGlyphSquareRoot, u"(")},
      {&kLandscapeSkin, 0, 29, Glyph(kGlyphPi)},
      {&kLandscapeSkin, 0, 35, u"="},
      {&kLandscapeSkin, 1, 2, u"asin("},
      {&kLandscapeSkin, 1, 34, u"Ans"},
      {&kLandscapeSkin, 2, 2, u"simplify("},
      {&kLandscapeSkin, 2, 35, u"rem("},
      {&kSmallLandscapeSkin, 0, 23, u"2"},
      {&kSmallLandscapeSkin, 0, 31, u","},
      {&kSmallLandscapeSkin, 1, 35, Glyph(kGlyphExponentMark)},
      {&kSmallLandscapeSkin, 2, 9, Glyph(kGlyphTheta)},
  };
  // Each case gets a fresh pad, so a layer or pop-up left by the previous case cannot leak into
  // it.
  for (const InsertCase& c : cases) {
    MakePad(*c.skin);
    SetText(u"1");
    // The layer is set directly instead of pressing the shift keys, so one press is the only input
    // and the pad must end back on layer 0.
    pad->layer = c.layer;
    EXPECT_TRUE(Press(c.key));
    // Cases with empty text, such as the wide pad's layer 1 keys 7 and 83, expect "1" unchanged:
    // the key inserts nothing yet still spends the shift.
    EXPECT_EQ(Text(), u"1" + c.text) << c.skin->name << " layer " << c.layer << " key " << c.key;
    EXPECT_EQ(pad->GetLayer(), 0);
  }
}

// Every key of every layer: the action keys act, every other key inserts
// exactly its table text and returns the pad to layer 0.
TEST_F(KeyTableTest, EveryKeyOfEveryLayerActsOrInserts) {
  // The VGA skin is left out here; the first test shows it uses the standard layout, which the
  // small skin already walks.
  for (const PadSkin* skin : {&kSmallSkin, &kWideSkin, &kLandscapeSkin, &kSmallLandscapeSkin}) {
    MakePad(*skin);
    const KeyPadLayout& layout = pad->GetLayout();
    EXPECT_EQ(pad->GetKeyCount(), layout.keyCount);
    for (int32_t layer = 0; layer < layout.layerCount; ++layer) {
      // Walks every cell of the rows × columns grid. The assert on each press means no cell's tap
      // is passed through untaken.
      for (int32_t key = 0; key < layout.rows * layout.columns; ++key) {
        // Two characters, so that backspace visibly leaves "1" and clear visibly empties the box.
        SetText(u"12");
        pad->layer = layer;
        ASSERT_TRUE(Press(key)) << skin->name << " " << layer << " " << key;
        const std::string where = std::string(skin->name) + " layer " + std::to_string(layer) + " key " +
                                  std::to_string(key);
        // The shift keys toggle. 2nd pressed on layer 1 returns to 0, and on any other layer goes
        // to 1; the third key does the same with layer 2. Neither touches the text.
        if (key == layout.secondKey) {
          EXPECT_EQ(pad->GetLayer(), layer == 1 ? 0 : 1) << where;
          EXPECT_EQ(Text(), u"12") << where;
        } else if (key == layout.thirdKey) {
          EXPECT_EQ(pad->GetLayer(), layer == 2 ? 0 : 2) << where;
        } else if (key == layout.clearKey) {
          // Clear and backspace edit the text but keep the current layer, unlike inserting keys.
          EXPECT_EQ(Text(), u"") << where;
          EXPECT_EQ(pad->GetLayer(), layer) << where;
        } else if (key == layout.backspaceKey) {
          EXPECT_EQ(Text(), u"1") << where;
          EXPECT_EQ(pad->GetLayer(), layer) << where;
        } else if (pad->IsPopupOpen()) {
          // On its own layer only; the shift is spent.
          EXPECT_EQ(layout.popupKeys[static_cast<size_t>(pad->GetPopupKind())], key) << where;
          // The pop-up kind indexes popupKeys and popupLayers, so an opened pop-up must come from
          // exactly the key and layer the layout assigns to that kind.
          EXPECT_EQ(layout.popupLayers[static_cast<size_t>(pad->GetPopupKind())], layer) << where;
          EXPECT_EQ(Text(), u"12") << where;
          EXPECT_EQ(pad->GetLayer(), 0) << where;
          // Left open, the pop-up would take the next cell's tap.
          pad->ClosePopup();
        } else {
          // Every remaining key must insert GetKeyText for its layer verbatim, which pins the
          // whole table rather than sampled keys.
          EXPECT_EQ(Text(), u"12" + std::u16string(pad->GetKeyText(layer, key))) << where;
          EXPECT_EQ(pad->GetLayer(), 0) << where;
        }
      }
    }
  }
}

TEST_F(KeyTableTest, LabelsDifferFromTextsWhereTheTablesSaySo) {
  struct LabelCase {
    int32_t layer, key;
    std::u16string label, text;
  };
  // A label is what the key shows and the text is what it inserts. Key 29 shows e^x but inserts
  // e^(, Vars has a label but inserts nothing, and key 6 on layer 0 has neither.
  const LabelCase cases[] = {
      {0, 0, u"2nd", u"2nd"},
      {0, 14, u"Vars", u""},
      {0, 29, Glyph(kGlyphE, u"^x"), Glyph(kGlyphE, u"^(")},
      {0, 34, u"x" + Glyph(kGlyphSquared), Glyph(kGlyphSquared)},
      {1, 22, Glyph(kGlyphPi, u"^x"), Glyph(kGlyphPi, u"^(")},
      {2, 2, u"simpl", u"simplify("},
      {2, 37, u"iquor", u"iquorem("},
      {0, 6, u"", u""},
  };
  for (const LabelCase& c : cases) {
    EXPECT_EQ(pad->GetKeyLabel(c.layer, c.key), c.label) << c.layer << " " << c.key;
    EXPECT_EQ(pad->GetKeyText(c.layer, c.key), c.text) << c.layer << " " << c.key;
  }
  // Lookups past the keys and layers used above come back empty rather than failing.
  EXPECT_EQ(pad->GetKeyLabel(0, 42), u"");
  EXPECT_EQ(pad->GetKeyText(3, 0), u"");
}

TEST_F(KeyTableTest, PopUpNameListsAreTheFunctionNames) {
  // The List, Matrix and Distr pop-ups offer these names first and in this order, compared exactly
  // as spelled.
  EXPECT_EQ(pad->listNames, (std::vector<std::u16string>{u"cumSum", u"sum", u"product"}));
  EXPECT_EQ(pad->matrixNames, (std::vector<std::u16string>{u"det", u"transpose", u"reducedEchelon"}));
  EXPECT_EQ(pad->distrNames,
            (std::vector<std::u16string>{u"normalpdf", u"normalcdf", u"inverseNormal", u"studentTpdf", u"studentTcdf",
                                         u"chiSquarepdf", u"chiSquarecdf", u"Fpdf", u"Fcdf", u"binomialpdf",
                                         u"binomialcdf", u"poissonpdf", u"poissoncdf", u"geometericpdf",
                                         u"geometericcdf"}));
}

}  // namespace
}  // namespace qm::test
