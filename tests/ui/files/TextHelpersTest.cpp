/*
 * Checks the UTF-16 text helpers: replacing substrings and single glyph characters, erasing by
 * index, parsing numbers, converting between bytes and UTF-16, and padding a list of strings.
 */
#include "ui/files/TextHelpers.h"

#include <gtest/gtest.h>

namespace {

// Searching resumes after each inserted replacement, so "a" to "aa" on "aaa" gives six a's, and
// matches of "aa" in "aaaa" never overlap.
TEST(TextHelpersTest, ReplaceAllDoesNotSearchItsReplacementsAgain) {
  struct Case {
    std::u16string text, find, replacement, result;
  };
  const Case cases[] = {
      {u"log(x)+log(2)", u"log", u"log10", u"log10(x)+log10(2)"},
      {u"aaa", u"a", u"aa", u"aaaaaa"},
      {u"aaaa", u"aa", u"b", u"bb"},
      {u"abc", u"", u"x", u"abc"},  // an empty search changes nothing
      {u"abc", u"b", u"", u"ac"},
      {u"", u"a", u"b", u""},
  };
  // Each case is taken by value, so ReplaceAll can edit its text while the table stays const.
  for (Case c : cases) {
    qm::ReplaceAll(c.text, c.find, c.replacement);
    EXPECT_EQ(c.text, c.result);
  }
  // The single character 0x87 expands to "sqrt", and replacing "sqrt" with it again restores the
  // original.
  std::u16string text = u"2\u0087x+\u0087y";
  qm::ReplaceGlyphWithText(text, 0x87, u"sqrt");
  EXPECT_EQ(text, u"2sqrtx+sqrty");
  qm::ReplaceAllWithGlyph(text, u"sqrt", 0x87);
  EXPECT_EQ(text, u"2\u0087x+\u0087y");
}

TEST(TextHelpersTest, EraseCharAtRefusesIndicesPastTheEnd) {
  std::u16string text = u"abc";
  EXPECT_FALSE(qm::EraseCharAt(text, 3));
  // size_t(-1) is the largest possible index, so it is refused like any other index past the end.
  EXPECT_FALSE(qm::EraseCharAt(text, static_cast<std::size_t>(-1)));
  EXPECT_EQ(text, u"abc");
  EXPECT_TRUE(qm::EraseCharAt(text, 1));
  EXPECT_EQ(text, u"ac");
}

TEST(TextHelpersTest, NumbersAndByteWidening) {
  // TextToInt skips leading space and stops at the first non-digit. It gives 0 when the text
  // starts with no digit, and it clamps overflow to 2147483647.
  EXPECT_EQ(qm::TextToInt(u" -42abc"), -42);
  EXPECT_EQ(qm::TextToInt(u"x1"), 0);
  EXPECT_EQ(qm::TextToInt(u"99999999999"), 2147483647);
  EXPECT_EQ(qm::TextToWholeNumber(u"17.9"), 17.0);

  std::u16string wide = u"old";
  // The old contents are replaced, and each byte becomes the code point of the same value, so 0x85
  // becomes U+0085.
  qm::WidenText(wide, "a\x85\xFF");
  EXPECT_EQ(wide, u"a\u0085\u00FF");
  std::string narrow;
  // U+00E9 keeps its byte, while U+0141, which does not fit in a byte, comes out as 'A'.
  qm::NarrowText(narrow, u"a\u0141\u00E9");
  EXPECT_EQ(narrow, "aA\xE9");

  std::vector<std::u16string> list = {u"x"};
  qm::AppendEmptyStrings(list, 2);
  // A negative count appends nothing.
  qm::AppendEmptyStrings(list, -3);
  EXPECT_EQ(list, (std::vector<std::u16string>{u"x", u"", u""}));
}

}  // namespace
