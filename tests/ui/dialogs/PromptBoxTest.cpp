#include "ui/dialogs/PromptBox.h"

#include "DialogTestSupport.h"

namespace qm::test {
namespace {

using PromptBoxTest = DialogTest;

constexpr uint16_t kOrange = ReduceColor(0x007FFF);

// With lines 8 high and buttons 18 high, a one-line box at y 80 is
// f = 8 + 8 + 18 = 34: the band 34 + 18 + 6 = 58 high, the buttons at
// 80 + 34 - 4 = 110; Yes/No share the width in gaps of (240 - 120) / 3.
TEST_F(PromptBoxTest, BandAndButtonsStandWhereTheMessageAndTheWidthSay) {
  PromptBox box;
  box.caption = u"Replace it?";
  box.y = 80;
  box.Show();
  box.Draw();
  EXPECT_EQ(target.At(0, 80), kOrange);
  // The box is drawn 241 x 58 from (-1, 80): its right border lies off
  // the target.
  EXPECT_EQ(target.At(120, 80 + 58), kOrange);
  EXPECT_EQ(target.At(120, 80 + 59), 0);
  EXPECT_EQ(target.At(239, 81), 0);
  EXPECT_EQ(target.At(120, 100), 0);  // the black fill
  EXPECT_EQ(box.firstButton.y, 110);
  EXPECT_EQ(box.secondButton.y, 110);
  EXPECT_EQ(box.firstButton.x, 40);
  EXPECT_EQ(box.secondButton.x, 140);
  EXPECT_EQ(FrameAt(box.secondButton.x + 1, 111, kButtonTag), 0);

  // OK: one button, centred; every further line lowers the buttons.
  Clear();
  box.mode = PromptBox::kOk;
  box.caption = u"one\ntwo";
  box.Draw();
  EXPECT_EQ(box.firstButton.caption, u"OK");
  EXPECT_EQ(box.firstButton.x, 90);
  EXPECT_EQ(box.firstButton.y, 118);
  EXPECT_EQ(FrameAt(box.secondButton.x + 1, 111, kButtonTag), -1);
  EXPECT_EQ(target.At(0, 80 + 66), kOrange);
}

TEST_F(PromptBoxTest, AnsweredOnlyByAClickOnAButtonAndHoldsThePenUntilThen) {
  struct Case {
    int32_t mode;
    bool tapSecond;
    bool accepted;
  };
  for (const Case& c : {Case{PromptBox::kYesNo, false, true}, Case{PromptBox::kYesNo, true, false},
                        Case{PromptBox::kOk, false, true}}) {
    PromptBox box;
    box.mode = c.mode;
    box.caption = u"Sure?";
    box.y = 80;
    EXPECT_FALSE(TapAt(box, Point{50, 115}));  // not shown yet
    box.Show();
    EXPECT_TRUE(gPenCaptured);
    box.Draw();
    // A tap beside the buttons changes nothing and keeps the pen captured,
    // so no control under the band takes it.
    EXPECT_FALSE(TapAt(box, Point{120, 85}));
    EXPECT_TRUE(box.IsShown());
    EXPECT_TRUE(gPenCaptured);
    TextButton other;
    other.SetPosition(0, 0);
    EXPECT_FALSE(Tap(other, other));

    // The answer comes on the pen-up, not on the press.
    TextButton& button = c.tapSecond ? box.secondButton : box.firstButton;
    const Point at{button.x + 5, button.y + 5};
    EXPECT_TRUE(box.OnPenDown(at));
    EXPECT_TRUE(box.IsShown());
    EXPECT_TRUE(box.OnPenUp(at));
    EXPECT_FALSE(box.IsShown());
    EXPECT_FALSE(gPenCaptured);
    EXPECT_EQ(box.WasAccepted(), c.accepted);
  }
}

TEST_F(PromptBoxTest, ThePressMustEndOnTheSameButton) {
  PromptBox box;
  box.y = 80;
  box.Show();
  box.Draw();
  EXPECT_TRUE(box.OnPenDown(Point{box.firstButton.x + 5, 115}));
  EXPECT_FALSE(box.OnPenUp(Point{box.secondButton.x + 5, 115}));
  EXPECT_TRUE(box.IsShown());
}

TEST_F(PromptBoxTest, ABoxDestroyedWhileShownReleasesThePen) {
  {
    PromptBox box;
    box.Show();
  }
  EXPECT_FALSE(gPenCaptured);
}

}  // namespace
}  // namespace qm::test
