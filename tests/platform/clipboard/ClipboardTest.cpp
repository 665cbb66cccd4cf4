// The glyph <-> Unicode table and the clipboard that uses it.

#include <gtest/gtest.h>

#include <set>

#include "platform/Clipboard.h"
#include "platform/GlyphUnicode.h"
#include "platform/Utf8.h"

namespace qm::platform {
namespace {

// Encodes each code point separately with AppendUtf8, so the converter is compared against UTF-8
// built apart from the glyph table.
std::string Utf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

// The codes the font draws beyond ASCII.
std::vector<char16_t> FontGlyphCodes() {
  std::vector<char16_t> codes;
  for (char16_t c = 128; c <= 135; ++c) codes.push_back(c);
  codes.push_back(140);
  for (char16_t c = 219; c <= 255; ++c) codes.push_back(c);
  return codes;
}

TEST(GlyphUnicode, EveryGlyphRoundTripsThroughItsOwnCharacter) {
  std::set<std::u32string_view> seen;
  std::vector<char16_t> tableCodes;
  for (const GlyphCharacter& entry : GlyphCharacters()) {
    tableCodes.push_back(entry.glyph);
    // std::set::insert sets .second to false when the character is already present, which flags
    // two glyphs that would paste back to the same text.
    EXPECT_TRUE(seen.insert(entry.unicode).second) << "two glyphs share a character: " << int(entry.glyph);
    const std::string utf8 = GlyphTextToUtf8(std::u16string(1, entry.glyph));
    EXPECT_EQ(utf8, Utf8(entry.unicode)) << int(entry.glyph);
    // A cap of 10 is far above the single glyph, so truncation never affects this round trip.
    EXPECT_EQ(Utf8ToGlyphText(utf8, 10), std::u16string(1, entry.glyph)) << int(entry.glyph);
    // Every character of a mapping must be at or above 0x80, because pasting an ASCII character
    // stores that character itself and not the glyph.
    for (char32_t c : entry.unicode) EXPECT_GE(c, 0x80u) << "an ASCII character would paste back as itself";
  }
  EXPECT_EQ(tableCodes, FontGlyphCodes());
}

TEST(GlyphUnicode, TheNamedSignsReadAsOtherProgramsExpect) {
  struct Case {
    char16_t glyph;
    const char* utf8;
  } cases[] = {
      {237, "\u03C0"}, {229, "\u03B8"}, {242, "\u03C6"}, {135, "\u221A"},       {133, "\u00B2"},
      {134, "\u207B\u00B9"}, {219, "\u221E"}, {128, "\u1D07"}, {220, "\u212F"}, {221, "\u2148"},
      {239, "\u03C3"}, {252, "\u03A3"}, {245, "\u03C8"},
  };
  for (const Case& c : cases) EXPECT_EQ(GlyphTextToUtf8(std::u16string(1, c.glyph)), c.utf8) << int(c.glyph);
}

TEST(GlyphUnicode, CopiedTextKeepsAsciiAndMarksWhatTheFontLacks) {
  EXPECT_EQ(GlyphTextToUtf8(u"2\u00ED r\u0085\u0086"), "2\u03C0 r\u00B2\u207B\u00B9");
  // 0x88 is not among the table's codes, and 0x100 is above 255, so each becomes U+FFFD while the
  // ASCII around them passes through.
  EXPECT_EQ(GlyphTextToUtf8(u"x\u0088y\u0100"), "x\uFFFDy\uFFFD");
}

TEST(GlyphUnicode, PastedTextLosesWhatCannotBeStored) {
  struct Case {
    const char* utf8;
    std::u16string glyphs;
  } cases[] = {
      {"sin(x)+1", u"sin(x)+1"},
      {"a\tb\r\nc\x7F" "d", u"abcd"},                         // control characters go
      {"caf\u00E9 \u00B5", u"caf "},                           // Latin-1 is not the glyph of its number
      {"x\u207B\u00B9", u"x\u0086"},                          // the two characters of the reciprocal
      {"x\u207B" "2", u"x2"},                                  // a lone superscript minus is nothing
      {"x\u207B", u"x"},
      {"\u207B\u207B\u00B9", u"\u0086"},
      {"2\u03C0\u00B2", u"2\u00ED\u0085"},
      {"\xFF" "a\xC3" "b\xE2\x88", u"ab"},                     // malformed bytes are skipped
      {"\U0001F600=\uFFFD", u"="},                            // beyond the font
      {"", u""},
  };
  // A cap of 100 exceeds every case, so only the filtering and pairing of characters is tested
  // here.
  for (const Case& c : cases) EXPECT_EQ(Utf8ToGlyphText(c.utf8, 100), c.glyphs) << c.utf8;
}

TEST(GlyphUnicode, PastedTextIsCapped) {
  EXPECT_EQ(Utf8ToGlyphText(std::string(10, 'x'), 4), u"xxxx");
  std::string many;
  for (int i = 0; i < 3; ++i) many += "\u207B\u00B9";
  // Three reciprocal pairs with a cap of 2 give two glyphs: the cap counts stored glyphs, not
  // input characters, so the six characters make only two.
  EXPECT_EQ(Utf8ToGlyphText(many, 2), u"\u0086\u0086");
}

TEST(Clipboard, WithNoWindowTheClipboardIsInMemory) {
  std::u16string all = u"A1 ";
  for (char16_t c : FontGlyphCodes()) all.push_back(c);
  ASSERT_TRUE(CopyTextToClipboard(all));
  EXPECT_EQ(PasteTextFromClipboard(), all);

  // Paste truncates text longer than kMaxPastedCharacters to that length, so 10 extra characters
  // come back as exactly the cap.
  ASSERT_TRUE(CopyTextToClipboard(std::u16string(kMaxPastedCharacters + 10, u'7')));
  EXPECT_EQ(PasteTextFromClipboard(), std::u16string(kMaxPastedCharacters, u'7'));

  ASSERT_TRUE(CopyTextToClipboard(u""));
  EXPECT_EQ(PasteTextFromClipboard(), u"");
}

}  // namespace
}  // namespace qm::platform
