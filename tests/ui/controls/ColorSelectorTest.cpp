// The colour selector: the palette's shades, colours and cells in each
// skin, look-ups, opening, picking and closing, and what it draws.
#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "ui/controls/ColorPalette.h"
#include "ui/controls/ColorSelector.h"

namespace qm {
namespace {

using test::ControlTest;

bool RectIs(const Rect& r, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return r.left == left && r.top == top && r.right == right && r.bottom == bottom;
}

Point Centre(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

TEST(ColorPalette, ShadesAndCellColours) {
  const int32_t shades[] = {0, 25, 51, 76, 102, 127, 153, 178, 204, 229, 255};
  for (int32_t i = 0; i < kPaletteShades; ++i) EXPECT_EQ(PaletteShade(i), shades[i]) << i;
  struct Cell {
    int32_t n;
    uint32_t color;  // 0x00BBGGRR
  } cells[] = {
      {0, 0x0000FF},   {10, 0xFFFFFF},  {11, 0x0000FF},  {12, 0x0000E6},  {21, 0x000000},
      {23, 0xFF19FF},  {44, 0xFF0000},  {66, 0xFFFF00},  {88, 0x00FF00},
      {110, 0x00FFFF}, {132, 0x007FFF}, {140, 0xCCE5FF}, {143, 0x007FFF}, {148, 0x004080},
      {154, 0xFFFFFF}, {159, 0x808080}, {164, 0x000000},
  };
  for (const Cell& c : cells) EXPECT_EQ(PaletteCellColor(c.n), c.color) << c.n;
  // White occurs exactly at the ends of the ramps toward white and at 154.
  std::vector<int32_t> whites;
  for (int32_t n = 0; n < kPaletteCells; ++n)
    if (PaletteCellColor(n) == 0xFFFFFF) whites.push_back(n);
  EXPECT_EQ(whites, (std::vector<int32_t>{10, 32, 54, 76, 98, 120, 154}));
}

using ColorSelectorTest = ControlTest;

TEST_F(ColorSelectorTest, LookUpsGiveTheLastMatchingCellInEachSkin) {
  struct Case {
    bool vga, lowResOnVga;
    uint32_t color;
    Rect rect;
  } cases[] = {
      {false, false, 0x0000FF, {6, 47, 22, 63}},       // cell 11
      {false, false, 0xFFFFFF, {6, 294, 22, 310}},     // cell 154
      {true, false, 0xFFFFFF, {12, 588, 44, 620}},     // cell 154
      {true, false, 0x0000E6, {54, 94, 86, 126}},      // cell 12
      {false, true, 0x0000FF, {12, 78, 44, 110}},      // cell 11, small skin on VGA
  };
  for (const Case& c : cases) {
    gVgaSkin = c.vga;
    gLowResOnVga = c.lowResOnVga;
    ColorSelector selector;
    const Rect r = selector.GetCellRect(c.color);
    EXPECT_TRUE(RectIs(r, c.rect.left, c.rect.top, c.rect.right, c.rect.bottom))
        << std::hex << c.color << std::dec << ": " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  }
}

TEST_F(ColorSelectorTest, AColourNotInThePaletteKeepsThePreviousRectangle) {
  ColorSelector selector;
  EXPECT_TRUE(RectIs(selector.GetCellRect(0x123456), 0, 0, 0, 0));
  selector.GetCellRect(0x0000FF);
  EXPECT_TRUE(RectIs(selector.GetCellRect(0x123456), 6, 47, 22, 63));
}

TEST_F(ColorSelectorTest, ATapOnTheSwatchOpensAndATapOnACellPicksAndCloses) {
  ColorSelector selector;
  selector.SetPosition(100, 200);
  selector.selectedColor = 0x0000FF;
  EXPECT_EQ(selector.GetWidth(), 16);
  EXPECT_FALSE(selector.OnPenDown(Point{100, 208}));  // on the left edge
  ASSERT_TRUE(selector.OnPenDown(Point{108, 208}));
  EXPECT_TRUE(selector.IsOpen());
  EXPECT_TRUE(gModalActive);
  // The pen-up of that tap and taps between cells leave it open.
  EXPECT_FALSE(selector.OnPenUp(Point{108, 208}));
  const Rect cell12 = selector.GetCellRect(0x0000E6);
  EXPECT_FALSE(selector.OnPenDown(Point{cell12.right + 2, Centre(cell12).y}));
  EXPECT_FALSE(selector.OnPenDown(Point{cell12.left, Centre(cell12).y}));
  EXPECT_FALSE(selector.OnPenDown(Point{300, 10}));
  EXPECT_TRUE(selector.IsOpen());
  EXPECT_EQ(selector.selectedColor, 0x0000FFu);
  EXPECT_TRUE(selector.OnPenDown(Centre(cell12)));
  EXPECT_FALSE(selector.IsOpen());
  EXPECT_FALSE(gModalActive);
  EXPECT_EQ(selector.selectedColor, 0x0000E6u);
}

// Black is not offered: its cells show nothing on the black screen, and a
// colour of 0 could not be kept (the settings file reads it as red).
TEST_F(ColorSelectorTest, ABlackCellIsNotOffered) {
  ColorSelector selector;
  selector.selectedColor = 0x0000FF;
  int32_t blackCells = 0;
  for (int32_t n = 0; n < kPaletteCells; ++n) {
    if (PaletteCellColor(n) != 0) continue;
    ++blackCells;
    selector.Open();
    EXPECT_FALSE(selector.OnPenDown(Centre(PaletteCellRect(CurrentPaletteLayout(), n)))) << n;
    EXPECT_TRUE(selector.IsOpen()) << n;
    selector.Close();
    EXPECT_EQ(selector.selectedColor, 0x0000FFu) << n;
  }
  EXPECT_EQ(blackCells, 8);
}

TEST_F(ColorSelectorTest, AnAppliedPickNeverOverwritesALaterColour) {
  ColorSelector selector;
  selector.Open();
  ASSERT_TRUE(selector.OnPenDown(Centre(selector.GetCellRect(0xFF19FF))));
  EXPECT_EQ(selector.selectedColor, 0xFF19FFu);
  selector.selectedColor = 0x00FF00;  // the owner's own setting
  selector.GetCellRect(0x808080);
  selector.Draw();
  EXPECT_EQ(selector.selectedColor, 0x00FF00u);
  // Opened again and closed without a tap: no pick to apply.
  selector.Open();
  selector.Draw();
  selector.Close();
  EXPECT_EQ(selector.selectedColor, 0x00FF00u);
}

TEST_F(ColorSelectorTest, ARestrictedRectangleLimitsThePalette) {
  ColorSelector selector;
  selector.Open();
  const Rect cell0 = selector.GetCellRect(0x0000FF);  // cell 11
  gInputRestricted = true;
  gAllowedInputRect = Rect{0, 0, 30, 30};
  EXPECT_FALSE(selector.OnPenDown(Centre(cell0)));
  EXPECT_TRUE(selector.IsOpen());
  gAllowedInputRect = Rect{0, 40, 30, 70};
  EXPECT_TRUE(selector.OnPenDown(Centre(cell0)));
  EXPECT_EQ(selector.selectedColor, 0x0000FFu);
}

TEST_F(ColorSelectorTest, DrawsTheSwatchOrThePalette) {
  ColorSelector selector;
  selector.SetPosition(100, 200);
  selector.selectedColor = 0x00FF00;
  selector.caption = u"ab";
  selector.Draw();
  // A 1-pixel frame from (x - 1, y - 1) to (x + 17, y + 17) round the colour.
  const uint16_t frame = ReduceColor(0x7D7D7D), green = ReduceColor(0x00FF00);
  for (auto [x, y] : {std::pair{99, 199}, {117, 199}, {99, 217}, {117, 217}, {108, 199}, {99, 208}})
    EXPECT_EQ(target.At(x, y), frame) << x << "," << y;
  for (auto [x, y] : {std::pair{100, 200}, {116, 216}, {108, 208}}) EXPECT_EQ(target.At(x, y), green) << x << "," << y;
  EXPECT_EQ(target.At(118, 208), 0);
  // The caption at x + 16 + 6, y + 8 - 4 + 1 with the small skin.
  EXPECT_EQ(InkColumns(205, 213).first, 122);
  EXPECT_EQ(InkColumns(195, 205).first, -1);

  // Open: every cell in its colour, nothing else.
  Clear();
  selector.Open();
  selector.Draw();
  for (int32_t n : {0, 12, 23, 140, 164}) {
    const Point c = Centre(PaletteCellRect(CurrentPaletteLayout(), n));
    EXPECT_EQ(target.At(c.x, c.y), ReduceColor(PaletteCellColor(n))) << n;
  }
  const Rect cell12 = PaletteCellRect(CurrentPaletteLayout(), 12);
  EXPECT_EQ(target.At(cell12.left, cell12.top), ReduceColor(0x0000E6));
  EXPECT_EQ(target.At(cell12.right - 1, cell12.bottom - 1), ReduceColor(0x0000E6));
  EXPECT_EQ(target.At(cell12.right, cell12.top), 0);
  EXPECT_EQ(target.At(cell12.left, cell12.bottom), 0);
  selector.Close();

  // Inactive, or another modal window open: nothing.
  for (int k = 0; k < 2; ++k) {
    Clear();
    selector.active = k == 0;
    gModalActive = k == 0;
    selector.Draw();
    EXPECT_EQ(target.At(108, 208), 0) << k;
  }
}

TEST_F(ColorSelectorTest, VgaSwatchAndCaption) {
  gVgaSkin = true;
  ColorSelector selector;
  selector.SetPosition(100, 200);
  selector.caption = u"ab";
  selector.selectedColor = 0x00FF00;
  EXPECT_EQ(selector.GetWidth(), 32);
  selector.Draw();
  EXPECT_EQ(target.At(133, 233), ReduceColor(0x7D7D7D));
  EXPECT_EQ(target.At(132, 232), ReduceColor(0x00FF00));
  // x + 32 + 8, y + 16 - 4 + 2.
  EXPECT_EQ(InkColumns(214, 222).first, 140);
}

}  // namespace
}  // namespace qm
