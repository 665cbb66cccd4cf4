// The prompt box: its band and buttons where the message's lines put them,
// the pen it holds while shown, and the answer a click on a button gives.
#include <gtest/gtest.h>

#include "tests/ui/controls/ControlTestSupport.h"
#include "ui/dialogs/PromptBox.h"
#include "ui/graphics/KitBlend.h"

namespace qm::test {
namespace {

constexpr uint32_t kOrange = 0x007FFF;
// The uniform font's line height and the button strip's frame.
constexpr int32_t kLine = 8, kButtonWidth = 60, kButtonHeight = 18;

class PromptBoxDrawTest : public ControlTest {
protected:
  void SetUp() override {
    ControlTest::SetUp();
    TextButton::SetSkin(Strip("/Button2.png"));
    box.y = 100;
    box.caption = u"Replace it?";
  }
  // The band's height for a message of that many lines.
  static int32_t BandHeight(int32_t lines) { return lines * kLine + kLine + kButtonHeight + kButtonHeight + 6; }
  static int32_t ButtonsY(int32_t lines) { return 100 + lines * kLine + kLine + kButtonHeight - 4; }
  static Point Inside(int32_t x, int32_t y) { return Point{x + kButtonWidth / 2, y + kButtonHeight / 2}; }
  // A tap as the shell hands it on; the answer of the pen-up.
  bool Tap(const Point& at) {
    SetPenDown(true);
    box.OnPenDown(at);
    SetPenDown(false);
    return box.OnPenUp(at);
  }

  PromptBox box;
};

TEST_F(PromptBoxDrawTest, HiddenItDrawsNothingAndTakesNoPen) {
  Clear();
  box.Draw();
  EXPECT_FALSE(StripIn(Rect{0, 0, kWidth, kHeight}, kButtonTag));
  EXPECT_EQ(target.At(120, 100), 0);
  EXPECT_FALSE(box.OnPenDown(Point{120, 130}));
  EXPECT_FALSE(box.OnPenUp(Point{120, 130}));
}

TEST_F(PromptBoxDrawTest, OkModeCentresOneButtonUnderTheMessage) {
  box.mode = PromptBox::kOk;
  box.Show();
  EXPECT_TRUE(gPenCaptured);
  Clear();
  box.Draw();
  EXPECT_EQ(target.At(0, 100), ReduceColor(kOrange));
  // The box's ring runs round rows top to top + height.
  EXPECT_EQ(target.At(120, 100 + BandHeight(1) - 1), 0);
  EXPECT_EQ(target.At(120, 100 + BandHeight(1)), ReduceColor(kOrange));
  EXPECT_EQ(target.At(120, 100 + BandHeight(1) + 1), 0);
  const int32_t okX = kWidth / 2 - kButtonWidth / 2;
  EXPECT_EQ(FrameAt(okX + 1, ButtonsY(1) + 1, kButtonTag), 0);
  EXPECT_EQ(box.firstButton.caption, u"OK");
  EXPECT_FALSE(StripIn(Rect{0, ButtonsY(1), okX, ButtonsY(1) + kButtonHeight}, kButtonTag));
  // The message in white from (5, top + 5).
  EXPECT_EQ(InkColumns(105, 105 + kLine).first, 5);

  EXPECT_TRUE(Tap(Inside(okX, ButtonsY(1))));
  EXPECT_TRUE(box.WasAccepted());
  EXPECT_FALSE(box.IsShown());
  EXPECT_FALSE(gPenCaptured);
}

TEST_F(PromptBoxDrawTest, YesAndNoShareTheWidthAndGiveTheirAnswers) {
  box.Show();
  box.Draw();
  // Gaps of (240 - 2 * 60) / 3.
  const int32_t yesX = 40, noX = 140;
  EXPECT_EQ(FrameAt(yesX + 1, ButtonsY(1) + 1, kButtonTag), 0);
  EXPECT_EQ(FrameAt(noX + 1, ButtonsY(1) + 1, kButtonTag), 0);
  EXPECT_EQ(box.secondButton.caption, u"No");

  // Elsewhere: refused, and the box still holds the pen.
  EXPECT_FALSE(Tap(Point{10, ButtonsY(1) + 5}));
  EXPECT_TRUE(box.IsShown());
  EXPECT_TRUE(gPenCaptured);
  EXPECT_TRUE(Tap(Inside(noX, ButtonsY(1))));
  EXPECT_FALSE(box.WasAccepted());
  EXPECT_FALSE(gPenCaptured);

  box.Show();
  box.Draw();
  EXPECT_TRUE(Tap(Inside(yesX, ButtonsY(1))));
  EXPECT_TRUE(box.WasAccepted());
}

TEST_F(PromptBoxDrawTest, AWrappedMessageGrowsTheBand) {
  // 100 characters of the uniform font cannot fit on one 240-pixel line.
  box.caption = u"word word word word word word word word word word word word word word word word word word word";
  box.mode = PromptBox::kOk;
  box.Show();
  Clear();
  box.Draw();
  const int32_t lines = renderer.CountLines(box.caption, box.x, box.y);
  ASSERT_GT(lines, 1);
  EXPECT_EQ(target.At(120, 100 + BandHeight(lines)), ReduceColor(kOrange));
  EXPECT_EQ(FrameAt(kWidth / 2 - kButtonWidth / 2 + 1, ButtonsY(lines) + 1, kButtonTag), 0);
}

}  // namespace
}  // namespace qm::test
