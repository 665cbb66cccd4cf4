#pragma once
// The font's glyph codes inside ordinary text, and the Unicode characters
// that other programs read for them. Text in memory holds glyph codes: 32-126
// are ASCII, and 128-135, 140 and 219-255 are the font's own signs (the
// exponent mark, squared, square root, pi, the Greek letters of variable
// names ...), which are not the Latin-1 characters of the same numbers. Text
// that leaves the program (the clipboard) is Unicode, so "π" pastes into a
// browser as π, and pasting it back gives glyph 237 again.
//
// One table serves both directions, so a copy followed by a paste returns the
// text unchanged.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace qm::platform {

struct GlyphCharacter {
  char16_t glyph;
  std::u32string_view unicode;  // one character, or two for the reciprocal "⁻¹"
};

// Every glyph code the font draws beyond ASCII, in ascending order.
std::span<const GlyphCharacter> GlyphCharacters();

// Glyph text as UTF-8 for other programs. ASCII stays as it is; a code the
// font cannot draw becomes U+FFFD, so that the loss shows.
std::string GlyphTextToUtf8(std::u16string_view text);

// UTF-8 from another program as glyph text: printable ASCII and the
// characters of the table are kept, control characters and everything the
// program cannot store are dropped (malformed bytes too), and at most
// maxLength characters result.
std::u16string Utf8ToGlyphText(std::string_view utf8, std::size_t maxLength);

}  // namespace qm::platform
