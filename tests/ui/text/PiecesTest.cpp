/*
 * Tests that FindPieceEnd cuts text into wrap pieces at break characters, and that ParseColorTag
 * recognises markup colour tags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/text/TextMarkup.h"
#include "ui/text/TextPieces.h"

namespace qm {
namespace {

// The helper calls FindPieceEnd again from each returned end, so the pieces joined back together
// are the whole text. Each call must return an end past start, or the loop would never advance.
std::vector<std::u16string> Cut(std::u16string_view text, bool parentheses) {
  std::vector<std::u16string> pieces;
  for (size_t start = 0; start < text.size();) {
    const size_t end = FindPieceEnd(text, start, parentheses);
    pieces.emplace_back(text.substr(start, end - start));
    start = end;
  }
  return pieces;
}

TEST(TextPieces, CutAtBreakCharacters) {
  struct Case {
    std::u16string_view text;
    bool parentheses;
    std::vector<std::u16string> pieces;
  };
  // Spaces, minus signs and newlines begin a new piece, while other operators stay at the end of
  // the piece before them. A complete tag is a piece of its own, but "[red x]" is split at its
  // space like plain text.
  const Case cases[] = {
      {u"a b", false, {u"a", u" b"}},
      {u"3-4", false, {u"3", u"-4"}},                   // before a minus
      {u"a+b*c^d", false, {u"a+", u"b*", u"c^", u"d"}},  // after an operator
      {u"f(x),y", false, {u"f(", u"x)", u",y"}},        // the search starts at the second character
      {u"f(x),y", true, {u"f", u"(", u"x", u")", u",y"}},
      {u"((x))", true, {u"(", u"(", u"x", u")", u")"}},
      {u"[red]x[/]y", false, {u"[red]", u"x", u"[/]", u"y"}},
      {u"[red x]", false, {u"[red", u" x]"}},
      {u"a\nb\n", false, {u"a", u"\nb", u"\n"}},
      {u"  ab", false, {u" ", u" ab"}},
      {u"word", false, {u"word"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cut(c.text, c.parentheses), c.pieces) << std::string(c.text.begin(), c.text.end());
  }
  // A start at the end of the text returns that same end.
  EXPECT_EQ(FindPieceEnd(u"ab", 2, false), 2u);
}

TEST(TextMarkup, TagsAreExactPieces) {
  struct Case {
    std::u16string_view piece;
    MarkupTag tag;
    uint32_t color;
  };
  // Tags match case-sensitively and need both brackets, and an unknown name gives None. The
  // expected colours hold red in the lowest byte, so [red] gives 0x0000FF.
  const Case cases[] = {
      {u"[green]", MarkupTag::Color, 0x00FF00},     {u"[yellow]", MarkupTag::Color, 0x00FFFF},
      {u"[red]", MarkupTag::Color, 0x0000FF},       {u"[magenta]", MarkupTag::Color, 0xFF00FF},
      {u"[white]", MarkupTag::Color, 0xFFFFFF},     {u"[gray]", MarkupTag::Color, 0x7D7D7D},
      {u"[lightgray]", MarkupTag::Color, 0xC8C8C8}, {u"[/]", MarkupTag::Reset, 0},
      {u"[Red]", MarkupTag::None, 0},               {u"[blue]", MarkupTag::None, 0},
      {u"[red", MarkupTag::None, 0},                {u"red]", MarkupTag::None, 0},
  };
  for (const Case& c : cases) {
    uint32_t color = 0;
    EXPECT_EQ(ParseColorTag(c.piece, color), c.tag) << std::string(c.piece.begin(), c.piece.end());
    // The colour is compared only for Color tags, because this test does not check what Reset and
    // None leave in it.
    if (c.tag == MarkupTag::Color) {
      EXPECT_EQ(color, c.color);
    }
  }
}

}  // namespace
}  // namespace qm
