/*
 * Picks out colour tags among the pieces the layout cuts, and picks a colour for each parenthesis
 * depth. ParseColorTag returns None for anything not bracketed before it scans the table.
 */
#include "ui/text/TextMarkup.h"

#include <array>

namespace qm {

namespace {

struct ColorTag {
  std::u16string_view text;
  uint32_t color;  // 0x00BBGGRR
};

constexpr std::array<ColorTag, 7> kColorTags = {{
    {u"[green]", 0x00FF00},
    {u"[yellow]", 0x00FFFF},
    {u"[red]", 0x0000FF},
    {u"[magenta]", 0xFF00FF},
    {u"[white]", 0xFFFFFF},
    {u"[gray]", 0x7D7D7D},
    {u"[lightgray]", 0xC8C8C8},
}};

constexpr std::u16string_view kResetTag = u"[/]";

// Colours for depth levels 1 to 3; level 0 has no entry because it keeps the caller's colour.
constexpr std::array<uint32_t, 3> kDepthColors = {0x00FF00, 0xFF00FF, 0x00FFFF};

}  // namespace

MarkupTag ParseColorTag(std::u16string_view piece, uint32_t& color) {
  // "[/]" is the shortest tag at three characters, so shorter pieces cannot match any entry.
  if (piece.size() < 3 || piece.front() != u'[' || piece.back() != u']') return MarkupTag::None;
  if (piece == kResetTag) return MarkupTag::Reset;
  for (const ColorTag& tag : kColorTags) {
    if (piece == tag.text) {
      color = tag.color;
      return MarkupTag::Color;
    }
  }
  return MarkupTag::None;
}

uint32_t ParenthesisColor(int depth, uint32_t currentColor) {
  // For example, depth 5 gives level 1 and so kDepthColors[0], the same green as depth 1.
  const int level = depth % 4;
  return level == 0 ? currentColor : kDepthColors[static_cast<size_t>(level - 1)];
}

}  // namespace qm
