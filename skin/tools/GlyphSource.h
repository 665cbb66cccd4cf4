#pragma once
// The pixel-art glyph source of the bitmap fonts and the order in which the
// font image holds its characters.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qm::skin {

constexpr int kSmallGlyphRows = 12;
constexpr int kLargeGlyphRows = 24;

struct GlyphArt {
  std::vector<std::string> rows;  // '#' ink, '.' paper
  int Width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
  bool Ink(int x, int y) const { return rows[y][x] == '#'; }
};

struct GlyphSet {
  std::map<int, GlyphArt> small;
  std::map<int, GlyphArt> largeOverrides;  // hand-drawn large glyphs, by code
};

// The 142 character codes in image order: ASCII 32-126, "_" again, 128-135,
// 140, 219-255.
std::vector<int> FontCharacterOrder();

// Reads and checks the source; on failure returns nothing and writes the
// reason (with the line number) to stderr.
std::optional<GlyphSet> ReadGlyphSource(const std::string& path);

// The large glyph of a code: the override when there is one, else the small
// glyph's centre lines stroked at twice the size.
GlyphArt LargeGlyph(const GlyphSet& set, int code);

}  // namespace qm::skin
