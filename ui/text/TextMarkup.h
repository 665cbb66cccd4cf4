#pragma once
// Colour mark-up inside displayed text. A tag is a whole piece, matched
// exactly and case-sensitively; a bracketed word that is not in the table is
// ordinary text and is drawn with its brackets.

#include <cstdint>
#include <string_view>

namespace qm {

// The renderer's "no colour set": draw the glyphs as they are, in the font's
// base colour. No colour 0x00BBGGRR takes this value, so black is a colour
// like any other.
inline constexpr uint32_t kUseBaseColor = 0xFFFFFFFFu;

enum class MarkupTag {
  None,   // not a tag
  Color,  // switches to the tag's colour
  Reset,  // "[/]": back to the renderer's current colour
};

// color is set for MarkupTag::Color only.
MarkupTag ParseColorTag(std::u16string_view piece, uint32_t& color);

// Colours of nested parentheses by depth mod 4; depth 0 keeps the current
// colour.
uint32_t ParenthesisColor(int depth, uint32_t currentColor);

}  // namespace qm
