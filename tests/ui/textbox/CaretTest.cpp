// The caret: its blink on the virtual clock, where it is drawn, and the
// stopwatch behind it.

#include <gtest/gtest.h>

#include "TextBoxTestSupport.h"
#include "ui/graphics/KitBlend.h"
#include "ui/textbox/Stopwatch.h"

namespace qm::test {
namespace {

constexpr uint32_t kCaretRed = 0x0000FF;

class CaretTest : public TextBoxTest {
protected:
  void SetUp() override {
    TextBoxTest::SetUp();
    Place(box, 10, 20, 200, u"abc");
    box.caretColor = kCaretRed;
    SetFocusedTextBox(&box);
  }
  // Draws the box on a clear target and says whether the caret line shows
  // at column x, over the line's rows.
  bool CaretShownAt(int32_t column) {
    ClearTarget();
    box.Draw();
    const Point origin = box.GetTextOrigin();
    for (int32_t row = origin.y - 1; row <= origin.y + renderer->GetLineHeight() - 2; ++row)
      if (target.At(column, row) != ReduceColor(kCaretRed)) return false;
    return true;
  }
  TextBox box;
};

TEST_F(CaretTest, BlinksHalfAPeriodOnOnTheVirtualClock) {
  box.SetCaret(0);
  const int32_t column = box.GetTextOrigin().x - gCaretOffsetX;
  ASSERT_EQ(column, 10 + 2 - 1);
  for (uint32_t t = 0; t <= 1100; t += 25) {
    SCOPED_TRACE(t);
    // Shown 0 .. 475, hidden 500 .. 1000, restarted at 1025.
    const bool expected = t < 500 || t >= 1025;
    EXPECT_EQ(CaretShownAt(column), expected);
    platform::SleepMilliseconds(25);
  }
}

TEST_F(CaretTest, EveryEditShowsTheCaretAtOnce) {
  box.SetCaret(0);
  platform::SleepMilliseconds(600);
  const int32_t column = box.GetTextOrigin().x - gCaretOffsetX;
  EXPECT_FALSE(CaretShownAt(column));
  FocusedInsertText(u"");
  EXPECT_TRUE(CaretShownAt(column));
}

TEST_F(CaretTest, TheCaretStandsLeftOfItsCharacterOrRightOfTheLast) {
  box.SetCaret(1);
  box.Draw();
  const int32_t textX = box.GetTextOrigin().x;
  // Left of "b": one glyph advance past the start.
  EXPECT_EQ(gCaretPoint.x, textX + renderer->GetTextWidth(u"ab") - renderer->GetTextWidth(u"b"));
  EXPECT_EQ(gCaretPoint.y, box.GetTextOrigin().y);
  EXPECT_TRUE(CaretShownAt(gCaretPoint.x - 1));
  box.MoveCaretToEnd();
  box.UpdateCaret();
  // Right of "c"'s hit rectangle, 2 wider than the glyph.
  EXPECT_EQ(gCaretPoint.x, textX + renderer->GetTextWidth(u"abc") - renderer->GetTextWidth(u"c") +
                               renderer->GetGlyphWidth(u'c') + 2);
  // With the VGA skin the line is two pixels wide.
  gVgaSkin = true;
  box.UpdateCaret();
  EXPECT_TRUE(CaretShownAt(gCaretPoint.x - 1));
  EXPECT_TRUE(CaretShownAt(gCaretPoint.x));
}

// A caption set directly and MoveCaretToEnd update no caret point; the
// focused box draws its caret where its caret is all the same, not where
// another box (or nobody) left the point.
TEST_F(CaretTest, TheCaretIsDrawnWhereItIsAfterTheTextWasSetDirectly) {
  for (const bool vga : {false, true}) {
    SCOPED_TRACE(vga ? "vga" : "small");
    gVgaSkin = vga;
    TextBox other;
    Place(other, 0, 200, 200, u"somewhere else entirely");
    SetFocusedTextBox(&other);
    other.MoveCaretToEnd();
    other.UpdateCaret();
    SetFocusedTextBox(&box);
    gCaretPoint = Point{0, 0};
    box.caption = u"abcdef";
    box.MoveCaretToEnd();
    box.Draw();
    const int32_t end = box.GetTextOrigin().x + renderer->GetTextWidth(u"abcdef") -
                        renderer->GetTextWidth(u"f") + renderer->GetGlyphWidth(u'f') + 2;
    EXPECT_TRUE(CaretShownAt(end - 1));
    if (vga) {
      EXPECT_TRUE(CaretShownAt(end));
    }
    EXPECT_EQ(target.At(0, 0), 0);
    EXPECT_EQ(target.At(0, 5), 0);
  }
}

TEST_F(CaretTest, ALabelMovesTheTextAndTheCaretRight) {
  box.label = u"y=";
  box.SetCaret(0);
  box.Draw();
  const int32_t textX = 10 + 2 + renderer->GetTextWidth(u"y=") + 2;
  EXPECT_EQ(box.GetTextOrigin().x, textX);
  EXPECT_TRUE(CaretShownAt(textX - gCaretOffsetX));
}

TEST_F(CaretTest, AnUnfocusedBoxDrawsNoCaret) {
  TextBox other;
  Place(other, 10, 60, 200, u"x");
  other.caretColor = kCaretRed;
  other.Draw();
  for (int32_t x = 0; x < kWidth; ++x)
    for (int32_t y = 55; y < 75; ++y) ASSERT_NE(target.At(x, y), ReduceColor(kCaretRed));
}

TEST_F(CaretTest, StopwatchElapsedAcrossTheTickCountsWrap) {
  // Bring the virtual clock to just before the 32-bit wrap.
  platform::SleepMilliseconds(0xFFFFFFF0u - platform::TickCount());
  Stopwatch watch;
  platform::SleepMilliseconds(0x20);
  EXPECT_EQ(watch.GetElapsed(), 0x20u);
  EXPECT_FALSE(watch.RestartIfElapsed(0x20));
  platform::SleepMilliseconds(1);
  EXPECT_TRUE(watch.RestartIfElapsed(0x20));
  EXPECT_EQ(watch.GetElapsed(), 0u);
}

// An owner that writes a shorter text must not leave the caret past its
// end, where the next edit would index outside the text.
TEST_F(CaretTest, ReplacingTheTextPutsTheCaretAfterIt) {
  box.SetTextKeepingCaretValid(u"123456789");
  EXPECT_EQ(box.GetCaret(), 9u);
  box.SetTextKeepingCaretValid(u"7");
  EXPECT_EQ(box.GetCaret(), 1u);
  FocusedBackspace();
  EXPECT_EQ(box.GetText(), u"");
  box.SetTextKeepingCaretValid(u"");
  EXPECT_EQ(box.GetCaret(), 0u);
  FocusedInsertText(u"5");
  EXPECT_EQ(box.GetText(), u"5");
}

}  // namespace
}  // namespace qm::test
