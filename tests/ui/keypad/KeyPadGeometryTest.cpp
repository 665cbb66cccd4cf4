// Where the pad, its keys, the highlight, the labels and the backspace
// arrow go in each layout.
#include <gtest/gtest.h>

#include "KeyPadTestSupport.h"
#include "ui/graphics/KitBlend.h"

namespace qm::test {
namespace {

// Adds checks on drawn pixels to the pad fixture, with label positions worked out independently of
// the pad's drawing code.
class KeyPadGeometryTest : public KeyPadTest {
protected:
  bool IsWhite(int32_t x, int32_t y) { return PixelAt(x, y) == 0xFFFF; }
  // Converts a 24-bit colour with ReduceColor so the result compares directly with PixelAt.
  uint16_t Ink(uint32_t color) const { return ReduceColor(color); }
  // Where a key's label is drawn on the current layer, as the layout rules
  // put it.
  Point LabelOrigin(const PadSkin& skin, int32_t key) {
    // Centres the label's text width and the line height in the key, then applies each skin's
    // offset.
    const Rect r = pad->GetKeyRect(key);
    int32_t x = r.left + pad->GetKeyWidth() / 2 - renderer.GetTextWidth(pad->GetKeyLabel(pad->GetLayer(), key)) / 2;
    int32_t y = r.top + pad->GetKeyHeight() / 2 - renderer.GetLineHeight() / 2;
    if (skin.lowResSkinOnVga) {
      y += 2;
      // Low resolution on VGA moves labels 2 right in every odd group of seven keys: key 9 gives 9
      // / 7 = 1, so it moves, and key 16 gives 2, so it does not.
      if ((key / 7) % 2 == 1) x += 2;
    } else if (skin.vga) {
      // VGA portrait labels move 4 right and landscape labels stay put; both move 8 down.
      x += skin.landscape ? 0 : 4;
      y += 8;
    } else {
      y += 2;
    }
    // The returned point is one row above the y worked out.
    return Point{x, y - 1};
  }
  // The label's ink starts exactly there, in that colour.
  void ExpectLabelAt(const PadSkin& skin, int32_t key, uint32_t color) {
    const Point p = LabelOrigin(skin, key);
    // The pixel at the origin must have the ink, and the pixels to its left and above must not, so
    // the label starts exactly at that point.
    EXPECT_EQ(PixelAt(p.x, p.y), Ink(color)) << skin.name << " key " << key;
    EXPECT_NE(PixelAt(p.x - 1, p.y), Ink(color)) << skin.name << " key " << key;
    EXPECT_NE(PixelAt(p.x, p.y - 1), Ink(color)) << skin.name << " key " << key;
  }
};

TEST_F(KeyPadGeometryTest, PadAndKeyRectanglesInEachLayout) {
  struct Case {
    const PadSkin* skin;
    Point pad;
    int32_t keyWidth, keyHeight;
    int32_t firstKey, lastKey;
    Rect first, last;
  };
  // lastKey is the highest key index, so the layouts hold 41, 84, 42, 36 and 36 keys.
  const Case cases[] = {
      {&kSmallSkin, {0, 174}, 33, 21, 0, 40, {6, 177, 39, 199}, {171, 282, 204, 304}},
      {&kWideSkin, {0, 494}, 33, 21, 0, 83, {10, 497, 43, 519}, {439, 602, 472, 624}},
      {&kVgaSkin, {0, 344}, 66, 42, 0, 41, {6, 347, 72, 390}, {402, 557, 468, 600}},
      {&kLandscapeSkin, {0, 268}, 66, 42, 0, 35, {20, 271, 86, 314}, {548, 397, 614, 440}},
      {&kSmallLandscapeSkin, {0, 134}, 33, 21, 0, 35, {10, 137, 43, 159}, {274, 200, 307, 222}},
  };
  for (const Case& c : cases) {
    MakePad(*c.skin);
    EXPECT_EQ(pad->x, c.pad.x) << c.skin->name;
    EXPECT_EQ(pad->y, c.pad.y) << c.skin->name;
    EXPECT_EQ(pad->GetWidth(), c.skin->padWidth);
    EXPECT_EQ(pad->GetHeight(), c.skin->padHeight);
    EXPECT_EQ(pad->GetKeyWidth(), c.keyWidth) << c.skin->name;
    EXPECT_EQ(pad->GetKeyHeight(), c.keyHeight) << c.skin->name;
    EXPECT_EQ(Edges(pad->GetKeyRect(c.firstKey)), Edges(c.first)) << c.skin->name;
    EXPECT_EQ(Edges(pad->GetKeyRect(c.lastKey)), Edges(c.last)) << c.skin->name;
    // Drawing must not move any key.
    pad->Draw();
    EXPECT_EQ(Edges(pad->GetKeyRect(c.lastKey)), Edges(c.last)) << c.skin->name;
  }
  // Indices out of range give an empty rectangle; these checks run on the last pad made, the small
  // landscape one.
  EXPECT_EQ(Edges(pad->GetKeyRect(-1)), Edges(Rect{}));
  EXPECT_EQ(Edges(pad->GetKeyRect(42)), Edges(Rect{}));
  // The key rectangles follow the pad (the small landscape one's margin is
  // 10).
  pad->SetPosition(10, 20);
  EXPECT_EQ(Edges(pad->GetKeyRect(0)), Edges(Rect{20, 23, 53, 45}));
}

TEST_F(KeyPadGeometryTest, KeyEdgesTakeNoTap) {
  // Key 0 is {6, 177, 39, 199}; key 1 starts at 39.
  // Key 7 ("3rd") below it starts at 198, so the rows share no point.
  struct Case {
    Point p;
    bool taken;
    int32_t layer;
  };
  // The layer shows which key took a tap: 1 for key 0 ("2nd"), 2 for key 7 ("3rd") and 0 for no
  // key; a key's left and top edges take no tap, so y = 198 still belongs to key 0 and y = 199 to
  // key 7.
  const Case cases[] = {{{6, 188}, false, 0},  {{7, 188}, true, 1},  {{39, 188}, false, 0},
                        {{38, 188}, true, 1},  {{20, 177}, false, 0}, {{20, 178}, true, 1},
                        {{20, 198}, true, 1},  {{20, 199}, true, 2},  {{3, 188}, false, 0}};
  for (const Case& c : cases) {
    // A tap on a shift key changes the layer, so the layer is reset before each point.
    pad->layer = 0;
    EXPECT_EQ(TapAt(c.p), c.taken) << c.p.x << "," << c.p.y;
    EXPECT_EQ(pad->GetLayer(), c.layer) << c.p.x << "," << c.p.y;
  }
}

TEST_F(KeyPadGeometryTest, HighlightGoesOnThePressedKeyAndOnTheShiftKeys) {
  struct Case {
    const PadSkin* skin;
    int32_t key;
    Point at;
  };
  // The highlight sits 5 left of the key's left edge and on its top edge; for example small key 0
  // at (6, 177) lights at (1, 177).
  const Case cases[] = {
      {&kSmallSkin, 0, {1, 177}},    {&kSmallSkin, 40, {166, 282}},  {&kSmallSkin, 16, {67, 219}},
      {&kWideSkin, 1, {38, 497}},    {&kWideSkin, 8, {271, 497}},     {&kWideSkin, 83, {436, 602}},
      {&kVgaSkin, 16, {132, 438}},   {&kVgaSkin, 41, {396, 564}},     {&kLandscapeSkin, 35, {528, 404}},
      // 5 left of the key and on its top, as on the portrait pad.
      {&kSmallLandscapeSkin, 0, {5, 137}}, {&kSmallLandscapeSkin, 35, {269, 200}},
  };
  for (const Case& c : cases) {
    MakePad(*c.skin);
    // The pen must be down for the press to count, and any popup the key opens is closed before
    // the highlight is read.
    gPenDown = true;
    pad->OnPenDown(KeyCentre(c.key));
    pad->ClosePopup();
    const Sprite* lit = pad->GetHighlight();
    EXPECT_TRUE(lit->visible) << c.skin->name << " " << c.key;
    EXPECT_EQ(lit->x, c.at.x) << c.skin->name << " " << c.key;
    EXPECT_EQ(lit->y, c.at.y) << c.skin->name << " " << c.key;
    gPenDown = false;
  }
  // After key 7 the highlight stays on "3rd" through a draw; after key 0 it moves to "2nd" and the
  // ink at "3rd" is gone.
  MakePad(kSmallSkin);
  Press(7);
  pad->Draw();
  EXPECT_EQ(pad->GetHighlight()->x, 1);
  EXPECT_EQ(pad->GetHighlight()->y, 198);
  EXPECT_EQ(PixelAt(2, 199), Ink(kLitColor));
  Press(0);
  pad->Draw();
  EXPECT_EQ(pad->GetHighlight()->y, 177);
  EXPECT_EQ(PixelAt(2, 178), Ink(kLitColor));
  EXPECT_NE(PixelAt(2, 199), Ink(kLitColor));
}

TEST_F(KeyPadGeometryTest, LabelsAreCentredOnTheirKeysInEachLayout) {
  struct Case {
    const PadSkin* skin;
    std::vector<int32_t> keys;
  };
  const Case cases[] = {
      {&kSmallSkin, {1, 16, 40}},
      {&kWideSkin, {1, 9, 16, 82}},
      {&kVgaSkin, {1, 16, 40}},
      {&kLandscapeSkin, {2, 3, 33}},
      {&kSmallLandscapeSkin, {2, 22, 35}},
  };
  for (const Case& c : cases) {
    MakePad(*c.skin);
    // The screen is cleared before the draw so that only this draw's ink is tested; ordinary
    // labels are white.
    ClearScreen();
    pad->Draw();
    for (int32_t key : c.keys) ExpectLabelAt(*c.skin, key, 0xFFFFFF);
  }
}

TEST_F(KeyPadGeometryTest, ShiftKeysAndTheAnswerKeyStandOutInColour) {
  // The fixture's default pad uses the small skin: "2nd" is drawn in 0x00FFFF and "3rd" in
  // 0x00FF00, and on layer 1 key 40 is drawn in 0x00FFFF.
  pad->Draw();
  ExpectLabelAt(kSmallSkin, 0, 0x00FFFF);
  ExpectLabelAt(kSmallSkin, 7, 0x00FF00);
  Press(0);
  pad->Draw();
  ExpectLabelAt(kSmallSkin, 40, 0x00FFFF);
  // Drawing the coloured labels leaves the renderer's colour back at kUseBaseColor.
  EXPECT_EQ(renderer.GetColor(), kUseBaseColor);
  // The wide pad's key 7 is an ordinary key; the landscape pads have
  // "2nd" and "3rd" side by side and the answer key at 34.
  MakePad(kWideSkin);
  pad->Draw();
  ExpectLabelAt(kWideSkin, 0, 0x00FFFF);
  ExpectLabelAt(kWideSkin, 7, 0xFFFFFF);
  for (const PadSkin* skin : {&kLandscapeSkin, &kSmallLandscapeSkin}) {
    MakePad(*skin);
    pad->Draw();
    ExpectLabelAt(*skin, 0, 0x00FFFF);
    ExpectLabelAt(*skin, 1, 0x00FF00);
    ExpectLabelAt(*skin, 7, 0xFFFFFF);
    Press(0);
    pad->Draw();
    ExpectLabelAt(*skin, 34, 0x00FFFF);
  }
}

TEST_F(KeyPadGeometryTest, BackspaceArrowWhereTheBackspaceKeyIs) {
  struct Case {
    const PadSkin* skin;
    Point at;
  };
  // In landscape centred where a caption of key 17 would stand.
  const Case cases[] = {{&kSmallSkin, {212, 187}},
                        {&kWideSkin, {450, 507}},
                        {&kVgaSkin, {430, 371}},
                        {&kLandscapeSkin, {574, 341}},
                        {&kSmallLandscapeSkin, {283, 169}}};
  for (const Case& c : cases) {
    MakePad(*c.skin);
    ClearScreen();
    pad->Draw();
    const int32_t x = c.at.x, y = c.at.y;
    // The arrow is a 14-pixel white line from x to x + 13, with a head at its left end made of two
    // pixels above and two below at steps 1 and 2, and nothing at step 3 or at (x + 5, y - 1).
    for (int32_t i = 0; i < 14; ++i) EXPECT_TRUE(IsWhite(x + i, y)) << c.skin->name << " " << i;
    EXPECT_FALSE(IsWhite(x - 1, y)) << c.skin->name;
    EXPECT_FALSE(IsWhite(x + 14, y)) << c.skin->name;
    for (int32_t step : {1, 2}) {
      EXPECT_TRUE(IsWhite(x + step, y - step)) << c.skin->name;
      EXPECT_TRUE(IsWhite(x + step, y + step)) << c.skin->name;
    }
    EXPECT_FALSE(IsWhite(x + 3, y - 3)) << c.skin->name;
    EXPECT_FALSE(IsWhite(x + 5, y - 1)) << c.skin->name;
  }
}

TEST_F(KeyPadGeometryTest, NothingIsDrawnWhileThePadIsAway) {
  const uint16_t padInk = Ink(kPadColor);
  // The point (3, 250) takes the pad's colour only when the pad is drawn, so each flag alone must
  // stop the draw; the flag is cleared once Draw has returned.
  for (bool* flag : {&gInputPadHidden, &gInputPadCollapsed, &gModalActive}) {
    ClearScreen();
    *flag = true;
    pad->Draw();
    *flag = false;
    EXPECT_NE(PixelAt(3, 250), padInk);
  }
  // An inactive pad draws nothing either; once active again, the same point does get the pad's
  // colour.
  pad->active = false;
  pad->Draw();
  EXPECT_NE(PixelAt(3, 250), padInk);
  pad->active = true;
  pad->Draw();
  EXPECT_EQ(PixelAt(3, 250), padInk);
}

}  // namespace
}  // namespace qm::test
