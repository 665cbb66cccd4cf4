#include <gtest/gtest.h>

#include <string>

#include "TextTestSupport.h"

namespace qm {
namespace {

using test::TextTest;

constexpr uint16_t kWhite = 0xFFFF;

TEST_F(TextTest, WidthsAndLineHeight) {
  EXPECT_EQ(renderer.GetTextWidth(u"abc"), 13);
  EXPECT_EQ(renderer.GetTextWidth(u""), 0);
  EXPECT_EQ(renderer.GetTextWidth(u"[red]x"), 25);  // plain measuring counts tags
  EXPECT_EQ(renderer.GetGlyphWidth(u'a'), 5);
  EXPECT_EQ(renderer.GetGlyphWidth(u'\u0161'), 5);  // low byte "a"
  EXPECT_EQ(renderer.GetGlyphWidth(u'\u00E9'), 0);  // not in this font
  EXPECT_EQ(renderer.GetLineHeight(), kLine);
  EXPECT_EQ(renderer.GetFontStatus(), kKitOk);
}

TEST_F(TextTest, ColourTagsSwitchTheColourAndTakeNoRoom) {
  struct Case {
    std::u16string text;
    uint32_t color;
  };
  const Case cases[] = {
      {u"[green]a", 0x00FF00}, {u"[yellow]a", 0x00FFFF}, {u"[red]a", 0x0000FF},
      {u"[magenta]a", 0xFF00FF}, {u"[white]a", 0xFFFFFF}, {u"[gray]a", 0x7D7D7D},
      {u"[lightgray]a", 0xC8C8C8}, {u"[red][/]a", 0xFFFFFF},
  };
  for (const Case& c : cases) {
    Clear();
    EXPECT_EQ(renderer.DrawMarkup(c.text, 0, 0), 1);
    EXPECT_EQ(At(0, 0), ReduceColor(c.color)) << std::string(c.text.begin(), c.text.end());
  }

  // "[/]" returns to the renderer's current colour, not to white.
  renderer.SetColor(0x00FFFF);
  Clear();
  renderer.DrawMarkup(u"[red]x[/]y", 0, 0);
  EXPECT_EQ(At(0, 0), ReduceColor(0x0000FF));
  EXPECT_EQ(At(4, 0), 0);  // x ends at column 3: the tags took no room
  EXPECT_EQ(At(5, 0), ReduceColor(0x00FFFF));
  renderer.ResetColor();
  Clear();
  renderer.DrawMarkup(u"[red]x[/]y", 0, 0);
  EXPECT_EQ(At(5, 0), kWhite);
}

TEST_F(TextTest, AnUnknownTagIsDrawnLiterally) {
  Clear();
  renderer.DrawMarkup(u"[blue]x", 0, 0);
  EXPECT_EQ(At(0, 0), kWhite);       // the "["
  EXPECT_FALSE(InkIn(24, 0, 25, kLine));
  EXPECT_EQ(At(25, 0), kWhite);      // x after the 25 pixels of "[blue]"
}

// "No colour" has a value of its own, so black is drawn black: on a white
// ground, as the Bright plot's numbers are.
TEST_F(TextTest, BlackIsDrawnBlackAndNoColourDrawsTheGlyphsAsTheyAre) {
  struct Case {
    uint32_t color;
    uint16_t ink;
  };
  for (const Case c : {Case{0x000000u, 0x0000}, Case{0xFFFFFFu, kWhite}, Case{kUseBaseColor, kWhite},
                       Case{0x0000FFu, ReduceColor(0x0000FF)}}) {
    renderer.SetColor(c.color);
    target.FillArea(nullptr, 0xFFFFFF);
    renderer.DrawPlainText(u"a", 0, 0);
    EXPECT_EQ(At(0, 0), c.ink) << std::hex << c.color;
    EXPECT_EQ(At(0, kLine - 1), kWhite) << "the ground around the glyph stays";
    target.FillArea(nullptr, 0xFFFFFF);
    renderer.DrawMarkup(u"[red]a[/]a", 0, 0);
    EXPECT_EQ(At(0, 0), ReduceColor(0x0000FF));
    EXPECT_EQ(At(5, 0), c.ink) << "[/] returns to it";
  }
  renderer.ResetColor();
}

TEST_F(TextTest, ParenthesesAreColouredByDepth) {
  struct Case {
    std::u16string text;
    std::vector<uint32_t> colors;  // one per piece, pieces 5 pixels apart
  };
  const uint32_t w = 0xFFFFFF, g = 0x00FF00, m = 0xFF00FF, y = 0x00FFFF;
  const Case cases[] = {
      {u"((x))", {w, g, w, g, w}},
      {u"((((x))))", {w, g, m, y, w, y, m, g, w}},
      {u"(((((x)))))", {w, g, m, y, w, w, w, y, m, g, w}},
      // Below depth 0 the running colour stays; after any parenthesis the
      // running colour is the renderer's current colour again.
      {u"[green])x", {g, w}},
  };
  for (const Case& c : cases) {
    Clear();
    renderer.DrawMarkupEx(c.text, 0, 0, false, 0, true);
    for (size_t i = 0; i < c.colors.size(); ++i) {
      EXPECT_EQ(At(static_cast<int32_t>(5 * i), 0), ReduceColor(c.colors[i]))
          << std::string(c.text.begin(), c.text.end()) << " piece " << i;
    }
  }
  // Without parenthesis colouring "((x))" is one white run.
  Clear();
  renderer.DrawMarkup(u"((x))", 0, 0);
  EXPECT_EQ(At(4, 0), kWhite);
}

TEST_F(TextTest, PlainTextGlyphsNumbers) {
  renderer.SetColor(0x0000FF);
  EXPECT_TRUE(DrawsAlike([&] { renderer.DrawPlainText(u"\u0161b", 3, 2); },
                         [&] { renderer.DrawPlainText(u"ab", 3, 2); }));
  Clear();
  renderer.DrawPlainText(u"[green]x", 0, 0);  // no mark-up
  EXPECT_EQ(At(0, 0), ReduceColor(0x0000FF));
  EXPECT_EQ(At(25, 0), ReduceColor(0x0000FF));
  Clear();
  renderer.DrawGlyph(u'a', 0, 0);  // the font's own colours
  EXPECT_EQ(At(0, 0), kWhite);
  EXPECT_TRUE(DrawsAlike([&] { renderer.DrawNumber(2.5, -1, 1, 1); },
                         [&] { renderer.DrawPlainText(u"2.5", 1, 1); }));
  EXPECT_TRUE(DrawsAlike([&] { renderer.DrawNumber(-1234.0, 0, 1, 1); },
                         [&] { renderer.DrawPlainText(u"-1234", 1, 1); }));
}

TEST_F(TextTest, EmptyTextsAndMissingTargetsGiveOneLine) {
  EXPECT_EQ(renderer.DrawMarkup(u"", 0, 0), 1);
  EXPECT_EQ(renderer.CountLines(u"", 0, 0), 1);
  TextRenderer untargeted(test::MakeUniformFont(), 0xFFFFFF);
  EXPECT_EQ(untargeted.DrawMarkup(u"a b c", 0, 0), 1);
  EXPECT_EQ(untargeted.GetBottomLimit(), 0);
}

TEST_F(TextTest, AFontWithoutAMapMeasuresAndDrawsNothing) {
  auto broken = std::make_unique<GlyphFont>(&test::FontContext());
  TextRenderer empty(std::move(broken), 0xFFFFFF);
  empty.SetTarget(&target);
  EXPECT_NE(empty.GetFontStatus(), kKitOk);
  EXPECT_EQ(empty.GetTextWidth(u"abc"), 0);
  Clear();
  EXPECT_EQ(empty.DrawMarkup(u"abc def", 0, 0), 1);
  empty.DrawPlainText(u"abc", 0, 0);
  EXPECT_FALSE(InkIn(0, 0, kWidth, kHeight));
}

TEST_F(TextTest, ClippingCutsTheEndAndAddsDots) {
  const std::u16string text = u"abcdefghij";  // 41 pixels
  // 16 or less never cuts; a text that fits is not cut.
  EXPECT_TRUE(DrawsAlike([&] { renderer.DrawTextClipped(text, 0, 0, 16); },
                         [&] { renderer.DrawMarkup(text, 0, 0); }));
  EXPECT_TRUE(DrawsAlike([&] { renderer.DrawTextClipped(text, 0, 0, 41); },
                         [&] { renderer.DrawMarkup(text, 0, 0); }));
  // 30 leaves 30 - 13 for the text: "abcd" (17).
  EXPECT_TRUE(DrawsAlike([&] { renderer.DrawTextClipped(text, 0, 0, 30); },
                         [&] { renderer.DrawMarkup(u"abcd...", 0, 0); }));
  EXPECT_TRUE(DrawsAlike([&] { renderer.DrawTextClipped(text, 0, 0, 40); },
                         [&] { renderer.DrawMarkup(u"abcdef...", 0, 0); }));
}

TEST_F(TextTest, ClippingEndsWhenTheDotsAloneAreTooWide) {
  // Dots 9 pixels wide: "..." is 25, wider than a max width of 20.
  TextRenderer wide(test::MakeBlockFont(test::AsciiCharacters(), 8,
                                        [](char16_t c) { return c == u'.' ? 9 : 5; }),
                    0xFFFFFF);
  wide.SetTarget(&target);
  ASSERT_EQ(wide.GetTextWidth(u"..."), 25);
  EXPECT_TRUE(DrawsAlike([&] { EXPECT_EQ(wide.DrawTextClipped(u"abcdefgh", 0, 0, 20), 1); },
                         [&] { wide.DrawMarkup(u"...", 0, 0); }));
}

}  // namespace
}  // namespace qm
