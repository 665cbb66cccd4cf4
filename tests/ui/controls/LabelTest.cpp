// Labels: centring on the target, clipping with "...", the text colour.
#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "ui/controls/Label.h"

namespace qm {
namespace {

using test::ControlTest;

class LabelTest : public ControlTest {
protected:
  // The first and last ink columns of a label drawn on a cleared target.
  std::pair<int32_t, int32_t> Drawn(Label& label) {
    Clear();
    label.Draw();
    return InkColumns(label.y, label.y + 8);
  }
};

TEST_F(LabelTest, CentredOnTheTargetMovedByItsX) {
  // Widths 4n + 1; halves by arithmetic shift (rounded toward minus
  // infinity): left = 120 + x - (width >> 1).
  struct Case {
    const char16_t* text;
    int32_t x;
    int32_t left;
  } cases[] = {{u"abc", 0, 114}, {u"abcd", 0, 112}, {u"abc", -10, 104}, {u"abc", 7, 121}};
  for (const Case& c : cases) {
    Label label;
    label.centred = true;
    label.caption = c.text;
    label.SetPosition(c.x, 30);
    EXPECT_EQ(Drawn(label).first, c.left) << c.x;
  }
}

TEST_F(LabelTest, ClipWidthCutsWithDotsAndACentredLabelIgnoresIt) {
  Label label;
  label.caption = u"abcdefghijklmnopqrst";  // 81 wide
  label.SetPosition(10, 30);
  label.clipWidth = 40;
  const auto [first, last] = Drawn(label);
  EXPECT_EQ(first, 10);
  EXPECT_LE(last, 10 + 40);
  EXPECT_GT(last, 10 + 20);
  label.clipWidth = 0;
  EXPECT_EQ(Drawn(label).second, 10 + 80 - 1);
  label.clipWidth = 40;
  label.centred = true;
  const auto centred = Drawn(label);
  EXPECT_EQ(centred.first, 120 + 10 - 40);
  EXPECT_EQ(centred.second - centred.first, 79);
}

TEST_F(LabelTest, DrawsInItsColourEvenWhileModalAndTakesTheLineHeight) {
  Label label;
  EXPECT_EQ(label.GetHeight(), 8);
  label.caption = u"ab[red]cd";
  label.textColor = 0x00FF00;
  label.SetPosition(0, 30);
  label.height = 0;
  gModalActive = true;
  const uint16_t green = ReduceColor(0x00FF00);
  Clear();
  label.Draw();
  EXPECT_EQ(InkColumns(30, 38, green).first, 0);
  EXPECT_GE(InkColumns(30, 38, ReduceColor(0x0000FF)).first, 8);
  EXPECT_EQ(label.GetHeight(), 8);
  EXPECT_EQ(renderer.GetColor(), kUseBaseColor);
  // Without a renderer a label draws nothing (and does not fail).
  gTextRenderer = nullptr;
  Label none;
  EXPECT_EQ(none.GetHeight(), 0);
  Clear();
  none.caption = u"x";
  none.Draw();
  EXPECT_EQ(InkColumns(0, kHeight).first, -1);
}

}  // namespace
}  // namespace qm
