// The tutorial frame over the controls' test strips and the uniform test
// font: its band, buttons, gates, keys and the shared typing step.
#include <gtest/gtest.h>

#include <array>

#include "tests/ui/controls/ControlTestSupport.h"
#include "ui/draw/Draw.h"
#include "ui/keyboard/Keyboard.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/textbox/TextBox.h"
#include "ui/tutorial/TutorialFrame.h"

namespace qm::test {
namespace {

// Rectangles compared as their four sides, which a failure prints.
std::array<int32_t, 4> Sides(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

constexpr uint16_t kOrange = ReduceColor(0x007FFF);
constexpr uint16_t kRed = ReduceColor(0x0000FF);
constexpr uint16_t kStepGray = ReduceColor(0xC8C8C8);

class TutorialFrameTest : public ControlTest {
protected:
  void SetUp() override {
    ControlTest::SetUp();
    // The frame was built before the skin, as the static one is.
    IconButton::SetFrameSkin(Strip("/Cell.png"));
    CloseButton::SetSkin(Strip("/Close.png"));
    frame.stepCount = 15;
    frame.SetPosition(0, 100);
  }
  void TearDown() override {
    SetFocusedTextBox(nullptr);
    ControlTest::TearDown();
  }
  static Point Centre(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
  // A whole tap as the shell routes it.
  bool Tap(const Point& p) {
    SetPenDown(true);
    const bool down = frame.OnPenDown(p);
    SetPenDown(false);
    const bool up = frame.OnPenUp(p);
    return down && up;
  }
  void Draw() {
    Clear();
    frame.Draw();
  }
  // The rows of the orange rules along column 120.
  std::vector<int32_t> RuleRows() const {
    std::vector<int32_t> rows;
    for (int32_t y = 0; y < kHeight; ++y)
      if (target.At(120, y) == kOrange) rows.push_back(y);
    return rows;
  }

  TutorialFrame frame;
};

TEST_F(TutorialFrameTest, ButtonsAfterSetPosition) {
  EXPECT_EQ(Sides(frame.previousArrow.GetRect()), Sides(Rect{0, 100, 20, 118}));
  EXPECT_EQ(Sides(frame.nextArrow.GetRect()), Sides(Rect{20, 100, 40, 118}));
  // One pixel past the right edge, as the band places it.
  EXPECT_EQ(Sides(frame.closeBox.GetRect()), Sides(Rect{221, 100, 241, 118}));
  frame.ShowFinished();
  EXPECT_EQ(Sides(gAllowedInputRect), Sides(frame.closeBox.GetRect()));
  EXPECT_EQ(frame.caption, u"You've finished this tutorial!\n\n[green]Tap the close button to exit.[/]");
  gVgaSkin = true;
  frame.SetPosition(0, 100);
  EXPECT_EQ(frame.y, 100);
  EXPECT_EQ(Sides(frame.nextArrow.GetRect()), Sides(Rect{20, 200, 40, 218}));
  EXPECT_EQ(frame.closeBox.y, 200);
}

TEST_F(TutorialFrameTest, StepTextEndsWithTheContinueLine) {
  frame.SetStepText(u"A");
  EXPECT_EQ(frame.caption, u"A\n\n[green]Tap next or press right to continue.[/]");
  EXPECT_EQ(Sides(gAllowedInputRect), Sides(frame.nextArrow.GetRect()));
}

TEST_F(TutorialFrameTest, BandStepNumberArrowsAndAllowedFrame) {
  frame.Start();
  frame.currentStep = 2;
  frame.caption = u"A";
  gAllowedInputRect = Rect{100, 200, 120, 220};
  Draw();
  const int32_t top = 100, band = 3 * (8 + 1);
  EXPECT_EQ(RuleRows(), (std::vector<int32_t>{top - 2, top - 1, top + 18, top + 19, top + band, top + band + 1}));
  EXPECT_EQ(target.At(150, top + 30 - 5), 0);
  // "Step 3/15": 9 characters in the step colour from x 45.
  const auto [first, last] = InkColumns(top + 4, top + 12, kStepGray);
  EXPECT_EQ(first, 45);
  EXPECT_EQ(last - first + 1, 4 * 9 + 1);
  EXPECT_EQ(InkColumns(top + 23, top + 31).first, 3);
  // Both arrows raised in the middle of the tutorial, their triangles white.
  EXPECT_EQ(FrameAt(1, top + 1, kCellTag), 0);
  EXPECT_EQ(FrameAt(21, top + 1, kCellTag), 0);
  EXPECT_EQ(target.At(20 + 9, top + 9), 0xFFFF);
  EXPECT_EQ(target.At(20 - 10, top + 9), 0xFFFF);
  EXPECT_EQ(FrameAt(230, top + 5, kCloseTag), 0);
  // The red frame lies on the allowed rectangle's edge and just outside.
  for (const Point p : {Point{99, 210}, Point{100, 210}, Point{120, 210}, Point{121, 210}, Point{110, 199}})
    EXPECT_EQ(target.At(p.x, p.y), kRed) << p.x << "," << p.y;
  EXPECT_NE(target.At(101, 210), kRed);

  // A longer text grows the band by one line height + 1 a line.
  frame.caption = u"A\nB\nC";
  Draw();
  EXPECT_EQ(RuleRows().back(), top + 5 * 9 + 1);
}

TEST_F(TutorialFrameTest, FirstAndLastStepsLatchTheirArrows) {
  frame.Start();
  frame.closeAllowed = false;
  Draw();
  EXPECT_EQ(FrameAt(1, 101, kCellTag), 1);
  EXPECT_EQ(FrameAt(21, 101, kCellTag), 0);
  EXPECT_EQ(FrameAt(230, 105, kCloseTag), -1);
  // Previous on step 0 changes nothing.
  EXPECT_TRUE(Tap(Centre(frame.previousArrow.GetRect())));
  Draw();
  EXPECT_EQ(frame.currentStep, 0);
  // Closing is refused before the last step when it is not allowed ...
  EXPECT_FALSE(Tap(Centre(frame.closeBox.GetRect())));
  EXPECT_TRUE(frame.IsActive());
  // ... and offered there even so.
  frame.currentStep = 14;
  Draw();
  EXPECT_EQ(FrameAt(21, 101, kCellTag), 1);
  EXPECT_EQ(FrameAt(230, 105, kCloseTag), 0);
  EXPECT_TRUE(Tap(Centre(frame.nextArrow.GetRect())));
  Draw();
  EXPECT_EQ(frame.currentStep, 14);
  EXPECT_TRUE(Tap(Centre(frame.closeBox.GetRect())));
  EXPECT_FALSE(frame.IsActive());
  EXPECT_FALSE(gInputRestricted);
  EXPECT_FALSE(gPenCaptured);
  EXPECT_TRUE(frame.TakeClosed());
  EXPECT_FALSE(frame.TakeClosed());
}

TEST_F(TutorialFrameTest, ArrowsWorkOverAModalDialog) {
  frame.Start();
  gModalActive = true;
  EXPECT_TRUE(Tap(Centre(frame.nextArrow.GetRect())));
  EXPECT_TRUE(gModalActive);
  EXPECT_TRUE(gInputRestricted);
  EXPECT_TRUE(gPenCaptured);
  EXPECT_TRUE(frame.TakeNext());
  EXPECT_EQ(frame.currentStep, 1);
  EXPECT_TRUE(Tap(Centre(frame.closeBox.GetRect())));
  EXPECT_FALSE(frame.IsActive());
  EXPECT_TRUE(gModalActive);
}

TEST_F(TutorialFrameTest, StartForgetsAnEarlierClose) {
  frame.Start();
  frame.Stop();
  frame.Start();
  EXPECT_FALSE(frame.TakeClosed());
  EXPECT_TRUE(gInputRestricted);
  EXPECT_TRUE(gPenCaptured);
}

TEST_F(TutorialFrameTest, OnlyTheAllowedRectangleTakesTaps) {
  Widget button;
  button.SetPosition(50, 50);
  button.SetSize(100, 40);
  frame.Start();
  gAllowedInputRect = Rect{60, 60, 80, 80};
  SetPenDown(true);
  EXPECT_FALSE(button.OnPenDown(Point{55, 55}));
  EXPECT_FALSE(frame.OnPenDown(Point{55, 55}));
  EXPECT_TRUE(button.OnPenDown(Point{70, 70}));
  // The frame's own buttons stay usable wherever the step points.
  EXPECT_TRUE(frame.OnPenDown(Centre(frame.nextArrow.GetRect())));
  // Nothing is taken while the frame does not run.
  frame.Stop();
  EXPECT_FALSE(frame.OnPenDown(Centre(frame.nextArrow.GetRect())));
}

TEST_F(TutorialFrameTest, KeysAskForSteps) {
  KeyList keys;
  keys.left = 0x25;
  keys.right = 0x27;
  EXPECT_FALSE(frame.OnKey(keys.right, keys));
  frame.Start();
  EXPECT_TRUE(frame.OnKey(keys.right, keys));
  Draw();
  EXPECT_EQ(frame.currentStep, 1);
  EXPECT_TRUE(frame.OnKey(keys.left, keys));
  Draw();
  EXPECT_EQ(frame.currentStep, 0);
  EXPECT_FALSE(frame.OnKey(0x26, keys));
  EXPECT_FALSE(frame.nextPressed || frame.previousPressed);
}

TEST_F(TutorialFrameTest, TypeStepAnswers) {
  TextBox box;
  SetFocusedTextBox(&box);
  Keyboard keyboard;
  keyboard.SetPosition(0, 174);
  frame.Start();
  frame.currentStep = 3;
  EXPECT_EQ(frame.TutorialTypeStep(u"ab", box, true), kTypeWaiting);
  EXPECT_EQ(frame.caption, u"Enter the expression [yellow]ab[/].");
  EXPECT_EQ(Sides(gAllowedInputRect), Sides(keyboard.GetKeyRectForChar(u'a')));

  box.InsertText(u"a");
  frame.previousPressed = true;
  EXPECT_EQ(frame.TutorialTypeStep(u"ab", box, true), kTypeWentBack);
  EXPECT_EQ(box.GetText(), u"");
  EXPECT_EQ(frame.currentStep, 2);

  frame.nextPressed = true;
  EXPECT_EQ(frame.TutorialTypeStep(u"ab", box, true), kTypeSkipped);
  EXPECT_EQ(box.GetText(), u"ab");
  EXPECT_EQ(box.GetCaret(), 2u);
  EXPECT_EQ(frame.currentStep, 3);

  // Already typed: the step advances at once.
  EXPECT_EQ(frame.TutorialTypeStep(u"ab", box, true), kTypeTyped);
  EXPECT_EQ(frame.currentStep, 4);
}

TEST_F(TutorialFrameTest, TypeStepOnTheKeyPad) {
  TextBox box;
  SetFocusedTextBox(&box);
  // The skin's own pad image, for the real key geometry.
  ResourcePack skin;
  ASSERT_EQ(skin.OpenHostFile(std::filesystem::path(QM_BINARY_DIR) / "app" / "manifold"), kKitOk);
  CalculatorKeyPad pad(kWidth, kHeight, std::make_unique<Sprite>(&target.context, &skin, u"/CalculatorButtonPad.bmp", 1),
                       nullptr);
  gKeyPad = &pad;
  ASSERT_GT(pad.GetKeyRect(2).left, pad.GetKeyRect(1).left);
  frame.Start();
  gAllowedInputRect = Rect{-5, -5, -5, -5};
  EXPECT_EQ(frame.TutorialTypeStep(u"sin(x)", box, false), kTypeWaiting);
  EXPECT_EQ(frame.caption, u"Enter the expression [yellow]sin(x)[/].");
  EXPECT_EQ(Sides(gAllowedInputRect), Sides(pad.GetKeyRect(2)));
  box.InsertText(u"sin(x)");
  EXPECT_EQ(frame.TutorialTypeStep(u"sin(x)", box, false), kTypeTyped);
  gKeyPad = nullptr;
}

TEST_F(TutorialFrameTest, ShowKeyboardSwapsThePanels) {
  Keyboard keyboard;
  CalculatorKeyPad pad(kWidth, kHeight, nullptr, nullptr);
  gKeyPad = &pad;
  TutorialFrame::ShowKeyboard(true);
  EXPECT_TRUE(keyboard.active);
  EXPECT_FALSE(pad.active);
  TutorialFrame::ShowKeyboard(false);
  EXPECT_FALSE(keyboard.active);
  EXPECT_TRUE(pad.active);
  gKeyPad = nullptr;
}

TEST_F(TutorialFrameTest, TheScreensReachTheOneFrameThroughTheStepInterface) {
  ASSERT_EQ(gTutorialFrame, &TutorialFrame::GetInstance());
  TutorialStepFrame& steps = frame;
  steps.SetStepCount(4);
  steps.SetCurrentStep(3);
  steps.SetText(u"As given");
  EXPECT_EQ(frame.caption, u"As given");
  EXPECT_TRUE(frame.IsLastStep());
  EXPECT_EQ(steps.GetCurrentStep(), 3);
}

}  // namespace
}  // namespace qm::test
