// The animation bar in both skins: its cells along the bottom, the read-out
// boxes and their clipped texts, the glyphs and their sizes, and the rows
// carried on to the right edge with the small skin on a 480-wide screen.
#include <gtest/gtest.h>

#include "GraphControlsFixture.h"
#include "graph/controls/AnimationBar.h"
#include "ui/controls/IconButton.h"
#include "ui/draw/Sprite.h"

namespace qm::test {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

class AnimationBarTest : public GraphControlsTest {
protected:
  void DrawBar() {
    Clear();
    bar.Draw();
  }
  // The white pixels inside one cell.
  Rect GlyphIn(int32_t cell) const { return Bounds(bar.GetCellRect(cell), kWhite); }
  static int32_t W(const Rect& r) { return r.right - r.left; }
  static int32_t H(const Rect& r) { return r.bottom - r.top; }

  AnimationBar bar;
};

TEST_P(AnimationBarTest, TwelveCellsAlongTheBottomWithFourActive) {
  DrawBar();
  ASSERT_EQ(bar.GetCellCount(), 12);
  EXPECT_EQ(bar.y, Height() - bar.GetLength());
  EXPECT_EQ(bar.GetCellRect(11).right, U(240));
  for (int32_t j = 0; j < 12; ++j) EXPECT_EQ(bar.GetCell(j)->inactive, j >= 4) << j;
  // A tap on a cell is the owner's to read.
  const Rect stop = bar.GetCellRect(AnimationStop);
  ASSERT_TRUE(bar.OnPenDown(Centre(stop)));
  EXPECT_EQ(bar.GetLastPressed(), AnimationStop);
}

TEST_P(AnimationBarTest, ReadoutBoxesHoldTheClippedTexts) {
  bar.stepReadout = u"0.05";
  bar.timeReadout = u"123456.000000";  // wider than its clip
  DrawBar();
  const Rect step = bar.GetStepBoxRect();
  const Rect time = bar.GetTimeBoxRect();
  EXPECT_EQ(step.left, Vga() ? 163 : 83);
  EXPECT_EQ(W(step), Vga() ? 120 : 60);
  EXPECT_EQ(time.left, Vga() ? 298 : 150);
  EXPECT_EQ(W(time), Vga() ? 168 : 84);
  const int32_t line = skin.skin.Renderer()->GetLineHeight();
  EXPECT_EQ(H(step), line + 1);
  EXPECT_EQ(step.top, bar.y + (bar.GetLength() - line) / 2);
  // Black over the inactive cells' art, past the ends of the texts.
  EXPECT_TRUE(Is(step.left, step.top, 0));
  EXPECT_TRUE(Is(step.right - 1, step.bottom - 1, 0));
  EXPECT_TRUE(Is(time.right - 1, time.top, 0));
  const int32_t cell4 = bar.GetCellRect(4).left, cell5 = bar.GetCellRect(5).left;
  EXPECT_TRUE(ShowsText(u"0.05", cell4 + (Vga() ? 6 : 9), step.top, U(40)));
  EXPECT_TRUE(ShowsText(u"123456.000000", cell5 + 2 + U(51), step.top, U(64)));
  EXPECT_FALSE(ShowsText(u"123456.000000", cell5 + 2 + U(51), step.top, 0));
}

TEST_P(AnimationBarTest, GlyphsHaveTheirSizes) {
  DrawBar();
  ASSERT_TRUE(bar.ShowsPlayGlyph());
  const Rect play = GlyphIn(AnimationPlayPause);
  EXPECT_EQ(H(play), Vga() ? 13 : 7);
  const Rect square = GlyphIn(AnimationStop);
  EXPECT_EQ(W(square), U(5));
  EXPECT_EQ(H(square), U(5));
  EXPECT_EQ(Count(square, kWhite), U(5) * U(5));
  for (int32_t cell : {AnimationStepDown, AnimationStepUp}) {
    const Rect pair = GlyphIn(cell);
    EXPECT_EQ(H(pair), Vga() ? 9 : 5) << cell;
    // The second triangle starts 5 (9) pixels right of the first.
    EXPECT_EQ(W(pair), Vga() ? 9 + 5 : 5 + 3) << cell;
  }
  // Step down points left: its widest column is on the right of each
  // triangle; step up the other way round.
  const Rect down = GlyphIn(AnimationStepDown), up = GlyphIn(AnimationStepUp);
  const int32_t mid = (down.top + down.bottom) / 2;
  EXPECT_TRUE(Is(down.left, mid, kWhite));
  EXPECT_FALSE(Is(down.left, down.top, kWhite));
  EXPECT_TRUE(Is(up.left, up.top, kWhite));

  bar.ShowPauseGlyph();
  DrawBar();
  const Rect bars = GlyphIn(AnimationPlayPause);
  EXPECT_EQ(H(bars), U(7));
  EXPECT_EQ(W(bars), U(1) + U(3) + U(1));
  EXPECT_EQ(Count(bars, kWhite), 2 * U(1) * U(7));
  EXPECT_FALSE(Is(bars.left + U(1), bars.top, kWhite));  // the gap
}

TEST_P(AnimationBarTest, GlyphFollowsTheClock) {
  bar.MatchGlyphToClock(false);
  EXPECT_FALSE(bar.ShowsPlayGlyph());
  bar.MatchGlyphToClock(true);
  EXPECT_TRUE(bar.ShowsPlayGlyph());
  bar.ShowPauseGlyph();
  EXPECT_FALSE(bar.ShowsPlayGlyph());
  bar.ShowPlayGlyph();
  EXPECT_TRUE(bar.ShowsPlayGlyph());
}

TEST_P(AnimationBarTest, NothingWhileInactiveOrModal) {
  bar.active = false;
  DrawBar();
  EXPECT_TRUE(Bounds(Rect{0, 0, Width(), Height()}, kWhite).right == 0);
  bar.active = true;
  gModalActive = true;
  DrawBar();
  EXPECT_TRUE(Bounds(Rect{0, 0, Width(), Height()}, kWhite).right == 0);
}

INSTANTIATE_TEST_SUITE_P(Skins, AnimationBarTest, ::testing::ValuesIn(kBothSkins), SkinCaseName);

// The small skin on a 480 x 640 screen: the 240 pixels of cells, then each
// row in the colour of the cell image's last column to the right edge.
class AnimationBarOnWideSmallSkin : public AnimationBarTest {};

TEST_P(AnimationBarOnWideSmallSkin, RowsReachTheRightEdge) {
  ASSERT_TRUE(gLowResOnVga);
  skin.back.FillArea(nullptr, 0x808080);  // so that the rows must be drawn
  bar.Draw();
  const KitSurface* image = IconButton::GetFrameSkin()->GetSurface();
  for (int32_t row = 0; row < bar.GetLength(); ++row) {
    const uint16_t want = image->PixelData()[row * image->GetWidth() + image->GetWidth() - 1];
    for (int32_t x : {240, 360, 479}) EXPECT_EQ(At(x, bar.y + row), want) << x << "," << row;
  }
}

const SkinCase kWideSmallSkin[] = {{"SmallOn480", 480, 640, false}};
INSTANTIATE_TEST_SUITE_P(Skins, AnimationBarOnWideSmallSkin, ::testing::ValuesIn(kWideSmallSkin),
                         SkinCaseName);

}  // namespace
}  // namespace qm::test
