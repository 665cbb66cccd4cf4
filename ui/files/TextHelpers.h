#pragma once
// Small helpers over UTF-16 text.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Every occurrence of find is replaced; the search goes on after each
// inserted replacement, so a replacement holding find is not replaced again.
// An empty find changes nothing.
void ReplaceAll(std::u16string& text, std::u16string_view find, std::u16string_view replacement);
void ReplaceAllWithGlyph(std::u16string& text, std::u16string_view find, char16_t glyph);
void ReplaceGlyphWithText(std::u16string& text, char16_t glyph, std::u16string_view replacement);

// False (text unchanged) when index is not below the length.
bool EraseCharAt(std::u16string& text, std::size_t index);

// Like atoi: leading blanks, an optional sign, then digits up to the first
// other character; 0 when there are none. A value beyond int saturates.
int TextToInt(std::u16string_view text);
int TextToInt(std::string_view bytes);
double TextToWholeNumber(std::u16string_view text);

// Each byte becomes the character with that code (no code page), and back
// through the low byte of each character.
void WidenText(std::u16string& out, std::string_view narrow);
void NarrowText(std::string& out, std::u16string_view wide);

// Nothing for a count below 1.
void AppendEmptyStrings(std::vector<std::u16string>& list, int count);

}  // namespace qm
