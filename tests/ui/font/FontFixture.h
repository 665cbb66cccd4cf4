#pragma once
// Synthetic font images for the font and text tests.
//
// Art rows: row 0 is the marker row ('W' white, anything else a dark
// non-white pixel), rows 1 and below are glyph rows ('#' white ink, anything
// else the colour key).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/text/GlyphFont.h"
#include "ui/graphics/KitBlend.h"
#include "ui/graphics/KitContext.h"

namespace qm::test {

inline constexpr uint32_t kTestKeyColor = 0xFF00FF;  // magenta, as the small skin's font

inline KitContext& FontContext() {
  static KitContext context;
  context.SetDisplayOpen(true);
  return context;
}

inline KitStatus LoadFontArt(KitSurface& image, const std::vector<std::string>& rows) {
  const int32_t width = static_cast<int32_t>(rows.front().size());
  const int32_t height = static_cast<int32_t>(rows.size());
  const uint16_t key = ReduceColor(kTestKeyColor);
  std::vector<uint16_t> pixels;
  pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int32_t row = 0; row < height; ++row) {
    for (int32_t column = 0; column < width; ++column) {
      const char c = rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
      if (row == 0) {
        pixels.push_back(c == 'W' ? 0xFFFF : 0x4208);
      } else {
        pixels.push_back(c == '#' ? 0xFFFF : key);
      }
    }
  }
  return image.AdoptPixels(width, height, std::move(pixels));
}

// Each character gets a cell of cellWidth(c) columns followed by one gap
// column; its ink fills every column of the cell but the last, from row 1
// down to a depth that differs from character to character, so different
// texts draw different pixels. The space has no ink. With spacing -1 a
// cell of w columns advances the pen by w - 1.
inline std::unique_ptr<GlyphFont> MakeBlockFont(std::u16string_view characters, int32_t height,
                                               const std::function<int32_t(char16_t)>& cellWidth) {
  std::vector<std::string> rows(static_cast<size_t>(height));
  for (char16_t c : characters) {
    const int32_t w = cellWidth(c);
    const int32_t depth = 1 + static_cast<int32_t>(c % static_cast<char16_t>(height - 1));
    rows[0] += std::string(static_cast<size_t>(w), 'W') + ".";
    for (int32_t row = 1; row < height; ++row) {
      const bool ink = c != u' ' && row <= depth;
      rows[static_cast<size_t>(row)] +=
          std::string(static_cast<size_t>(w - 1), ink ? '#' : '.') + "..";
    }
  }
  auto font = std::make_unique<GlyphFont>(&FontContext());
  if (KitFailed(LoadFontArt(font->GetImage(), rows))) return font;
  font->BuildGlyphMap(characters, kTestKeyColor, kGlyphMapUseSpacing, -1);
  return font;
}

// The printable ASCII characters.
inline std::u16string AsciiCharacters() {
  std::u16string characters;
  for (char16_t c = 32; c < 127; ++c) characters += c;
  return characters;
}

// Every cell 5 wide: a text of n characters is 4n + 1 pixels wide, lines 8
// high.
inline std::unique_ptr<GlyphFont> MakeUniformFont() {
  return MakeBlockFont(AsciiCharacters(), 8, [](char16_t) { return 5; });
}

}  // namespace qm::test
