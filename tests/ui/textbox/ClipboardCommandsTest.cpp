// Cut, Copy, Paste and Clear on the focused box, through the platform's
// clipboard (the one in memory: no window is open here).

#include "ui/textbox/ClipboardCommands.h"

#include <gtest/gtest.h>

#include "TextBoxTestSupport.h"
#include "platform/Clipboard.h"
#include "platform/GlyphUnicode.h"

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
