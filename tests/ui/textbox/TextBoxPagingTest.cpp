// A one-line box shows the caret's page of a text too long for it; a wrapped
// box shows it all.

#include "ui/textbox/TextPaging.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TextBoxTestSupport.h"

namespace qm::test {
namespace {

class TextBoxPagingTest : public TextBoxTest {
protected:
  void SetUp() override {
    TextBoxTest::SetUp();
    UseRenderer(std::make_unique<TextRenderer>(MakeTenPixelFont(), 0xFFFFFF));
    Place(box, 0, 0, 44, u"abcdefghij");
  }
  std::u16string ShownWithCaret(uint32_t caret) {
    box.SetCaret(caret);
    box.Draw();
    return std::u16string(box.GetVisibleText());
  }
  TextBox box;
};

TEST_F(TextBoxPagingTest, TheCaretsPageIsShown) {
  ASSERT_EQ(renderer->GetTextWidth(u"abcd"), 39);
  struct Case {
    uint32_t caret;
    std::u16string_view shown;
    int32_t first;
  };
  for (const Case& c : {Case{10, u"ij", 8}, Case{2, u"abcd", 0}, Case{4, u"efgh", 4}, Case{0, u"abcd", 0},
                        Case{7, u"efgh", 4}, Case{8, u"ij", 8}}) {
    SCOPED_TRACE(c.caret);
    EXPECT_EQ(ShownWithCaret(c.caret), c.shown);
    EXPECT_EQ(box.GetFirstVisible(), c.first);
  }
}

TEST_F(TextBoxPagingTest, AShortTextIsShownWhole) {
  box.caption = u"abc";
  EXPECT_EQ(ShownWithCaret(3), u"abc");
  box.wrapped = true;
  box.caption = u"abcdefghij";
  EXPECT_EQ(ShownWithCaret(10), u"abcdefghij");
  EXPECT_GT(box.GetLineCount(), 1);
}

TEST_F(TextBoxPagingTest, AfterTheTextShrinksThePageStartsAgainFromTheFront) {
  SetFocusedTextBox(&box);
  EXPECT_EQ(ShownWithCaret(10), u"ij");
  box.caption = u"ab";  // the caret (10) now lies past the end
  box.UpdateCaret();
  EXPECT_EQ(box.GetFirstVisible(), 0);
  EXPECT_EQ(box.GetVisibleText(), u"ab");
  // At the end of "ab", not left of the text or at the old page's place.
  EXPECT_EQ(gCaretPoint.x, box.GetTextOrigin().x + 10 + 9 + 2);
  box.Draw();
  EXPECT_EQ(box.GetVisibleText(), u"ab");
}

// However wide the label, the shown page ends inside the box (2 pixels
// short of its right edge, as without a label), or at the screen's edge
// when the box runs past it, and a one-line box draws one line: nothing
// below itself.
TEST_F(TextBoxPagingTest, ALabelledBoxShowsItsPageInsideTheBoxOnOneLine) {
  std::u16string sum;
  for (int term = 1; term <= 30; ++term) sum += (term > 1 ? u"+" : u"") + std::u16string(1, u'0' + term % 10);
  struct Case {
    std::u16string_view label;
    int32_t x, width;
    int32_t right;  // where the box ends on the 240-pixel screen
  };
  for (const bool vga : {false, true}) {
    gVgaSkin = vga;
    for (const Case& c : {Case{u"", 0, 240, 240}, Case{u"y=", 0, 240, 240}, Case{u"abcd=", 0, 240, 240},
                          Case{u"y=", 20, 100, 120}, Case{u"y=", 150, 200, 240}}) {
      for (const uint32_t caret : {0u, 9u, static_cast<uint32_t>(sum.size())}) {
        SCOPED_TRACE(testing::Message() << "vga " << vga << " label '" << std::string(c.label.begin(), c.label.end())
                                        << "' x " << c.x << " caret " << caret);
        Place(box, c.x, 0, c.width, sum);
        box.label = c.label;
        box.SetCaret(caret);
        ClearTarget();
        box.Draw();
        const std::u16string_view shown = box.GetVisibleText();
        EXPECT_LT(shown.size(), sum.size());
        EXPECT_LE(box.GetFirstVisible(), static_cast<int32_t>(caret));
        EXPECT_LE(caret, box.GetFirstVisible() + shown.size());
        EXPECT_EQ(box.GetLineCount(), 1);
        // The line is 8 high: nothing under row 8, and its ink ends before
        // the page's limit.
        int32_t below = 0, rightmost = -1;
        for (int32_t y = 0; y < kHeight; ++y)
          for (int32_t x = 0; x < kWidth; ++x) {
            if (target.At(x, y) == 0) continue;
            below += y >= 8;
            rightmost = std::max(rightmost, x);
          }
        EXPECT_EQ(below, 0);
        EXPECT_LT(rightmost, std::min(c.x + c.width - 2, c.right));
        // The first page is as full as a page gets.
        if (caret == 0) {
          EXPECT_GT(rightmost, std::min(c.x + c.width - 2, c.right) - 12);
        }
      }
    }
  }
}

TEST(TextPaging, ALongTextCostsOnePassAndEveryCaretGetsItsPage) {
  auto font = MakeTenPixelFont();
  const std::u16string text(5000, u'x');
  for (uint32_t caret : {0u, 1u, 2499u, 4999u, 5000u}) {
    const TextPage page = FindCaretPage(text, caret, font.get(), 2, 42);
    SCOPED_TRACE(caret);
    EXPECT_LE(page.first, caret);
    EXPECT_LE(caret, page.first + page.length);
    EXPECT_LE(page.length, 4u);
    EXPECT_GE(page.length, 1u);
  }
  // Without a font everything fits.
  const TextPage whole = FindCaretPage(text, 10, nullptr, 2, 42);
  EXPECT_EQ(whole.first, 0u);
  EXPECT_EQ(whole.length, text.size());
}

}  // namespace
}  // namespace qm::test
