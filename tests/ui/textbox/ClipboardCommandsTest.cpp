// Cut, Copy, Paste and Clear on the focused box, through the platform's
// clipboard (the one in memory: no window is open here).

#include "ui/textbox/ClipboardCommands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TextBoxTestSupport.h"
#include "platform/Clipboard.h"
#include "platform/GlyphUnicode.h"
#include "ui/graphics/KitBlend.h"

namespace qm::test {
namespace {

class ClipboardCommandsTest : public TextBoxTest {
protected:
  void SetUp() override {
    TextBoxTest::SetUp();
    Place(source, 0, 0, 200, u"1+2");
    Place(destination, 0, 20, 200, u"ab");
    SetFocusedTextBox(&source);
  }
  TextBox source;
  TextBox destination;
};

TEST_F(ClipboardCommandsTest, EveryGlyphSurvivesACopyAndAPaste) {
  std::u16string all;
  for (char16_t c = 32; c < 127; ++c) all += c;
  for (const platform::GlyphCharacter& g : platform::GlyphCharacters()) all += g.glyph;
  source.caption = all;
  CopyFocusedText();
  destination.caption.clear();
  SetFocusedTextBox(&destination);
  PasteIntoFocused();
  EXPECT_EQ(destination.GetText(), all);
}

TEST_F(ClipboardCommandsTest, PasteAppendsAtTheEndAndLeavesTheCaret) {
  CopyFocusedText();
  SetFocusedTextBox(&destination);
  destination.SetCaret(1);
  PasteIntoFocused();
  EXPECT_EQ(destination.GetText(), u"ab1+2");
  EXPECT_EQ(destination.GetCaret(), 1u);
  destination.readOnly = true;
  PasteIntoFocused();
  EXPECT_EQ(destination.GetText(), u"ab1+2");
}

TEST_F(ClipboardCommandsTest, PastedTextIsCleanedByThePlatform) {
  ASSERT_TRUE(platform::CopyTextToClipboard(u"x\ty\x01z\u4E2D!"));
  SetFocusedTextBox(&destination);
  PasteIntoFocused();
  EXPECT_EQ(destination.GetText(), u"abxyz!");
}

// A box draws its text as typed: pasted colour tags are text, drawn (and
// measured for the caret and the pen) like any other characters.
TEST_F(ClipboardCommandsTest, PastedMarkUpIsDrawnAsItReads) {
  destination.textColor = 0xC8C8C8;
  for (const bool vga : {false, true}) {
    gVgaSkin = vga;
    for (const std::u16string_view pasted : {u"1+[yellow]2[/]", u"[red]"}) {
      SCOPED_TRACE(testing::Message() << (vga ? "vga " : "small ") << std::string(pasted.begin(), pasted.end()));
      ASSERT_TRUE(platform::CopyTextToClipboard(pasted));
      destination.caption.clear();
      SetFocusedTextBox(&destination);
      PasteIntoFocused();
      ASSERT_EQ(destination.GetText(), pasted);
      ClearTarget();
      destination.Draw();
      // Every character has its glyph, in the box's own colour only.
      const Point origin = destination.GetTextOrigin();
      int32_t rightmost = -1, yellow = 0, red = 0;
      for (int32_t y = origin.y; y < origin.y + renderer->GetLineHeight(); ++y)
        for (int32_t x = 0; x < kWidth; ++x) {
          const uint16_t p = target.At(x, y);
          if (p == ReduceColor(0xC8C8C8)) rightmost = std::max(rightmost, x);
          yellow += p == ReduceColor(0x00FFFF);
          red += p == ReduceColor(0x0000FF);
        }
      EXPECT_EQ(yellow, 0);
      EXPECT_EQ(red, 0);
      EXPECT_GE(rightmost, origin.x + renderer->GetTextWidth(pasted) - renderer->GetGlyphWidth(u']') - 1);
      // The caret at the end goes after the last character as it stands.
      destination.MoveCaretToEnd();
      destination.Draw();
      EXPECT_GE(gCaretPoint.x, origin.x + renderer->GetTextWidth(pasted));
    }
  }
  // The label is the program's own text: its mark-up still colours it.
  destination.label = u"[yellow]y=[/]";
  ClearTarget();
  destination.Draw();
  int32_t yellow = 0;
  for (int32_t y = 0; y < kHeight; ++y)
    for (int32_t x = 0; x < kWidth; ++x) yellow += target.At(x, y) == ReduceColor(0x00FFFF);
  EXPECT_GT(yellow, 0);
}

TEST_F(ClipboardCommandsTest, CutAndClearEmptyTheBoxEvenWhenReadOnly) {
  source.readOnly = true;
  CutFocusedText();
  EXPECT_EQ(source.GetText(), u"");
  EXPECT_EQ(source.GetCaret(), 0u);
  SetFocusedTextBox(&destination);
  PasteIntoFocused();
  EXPECT_EQ(destination.GetText(), u"ab1+2");
  ClearFocusedText();
  EXPECT_EQ(destination.GetText(), u"");
}

TEST_F(ClipboardCommandsTest, NothingHappensWithoutAFocusedBox) {
  ASSERT_TRUE(platform::CopyTextToClipboard(u"kept"));
  SetFocusedTextBox(nullptr);
  CopyFocusedText();
  CutFocusedText();
  PasteIntoFocused();
  ClearFocusedText();
  EXPECT_EQ(platform::PasteTextFromClipboard(), u"kept");
  EXPECT_EQ(source.GetText(), u"1+2");
  EXPECT_EQ(destination.GetText(), u"ab");
}

}  // namespace
}  // namespace qm::test
