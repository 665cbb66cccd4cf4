#include <array>
#include <cstdint>

#include "skin/tools/GlyphSource.h"
#include "skin/tools/SkinArt.h"

namespace qm::skin {

namespace {

using Rgb = std::array<uint8_t, 3>;

// The font image: row 0 holds one white run per character (its cell), rows
// below hold white ink on the key colour. The renderer overlaps neighbouring
// cells by one column, so each cell carries gap + 1 blank columns after its
// ink; one key-coloured column without ink closes every cell.
RgbImage FontImage(const std::vector<GlyphArt>& glyphs, int rows, int gap, Rgb key) {
  int width = 0;
  for (const auto& g : glyphs) width += g.Width() + gap + 1 + 1;
  RgbImage img{width, rows + 1, {}};
  img.rgb.resize(static_cast<size_t>(img.width) * img.height * 3);
  auto put = [&](int x, int y, Rgb c) {
    uint8_t* p = &img.rgb[(static_cast<size_t>(y) * img.width + x) * 3];
    p[0] = c[0], p[1] = c[1], p[2] = c[2];
  };
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) put(x, y, key);
  const Rgb white{255, 255, 255};
  int x = 0;
  for (const auto& g : glyphs) {
    const int cell = g.Width() + gap + 1;
    for (int i = 0; i < cell; ++i) put(x + i, 0, white);
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < g.Width(); ++i)
        if (g.Ink(i, j)) put(x + i, j + 1, white);
    x += cell + 1;
  }
  return img;
}

}  // namespace

bool DrawFonts(const std::string& glyphSource, SkinOutput& out) {
  const auto set = ReadGlyphSource(glyphSource);
  if (!set) return false;
  std::vector<GlyphArt> small, large;
  for (int code : FontCharacterOrder()) {
    small.push_back(set->small.at(code));
    large.push_back(LargeGlyph(*set, code));
  }
  out.AddToPack("/Font.bmp", FontImage(small, kSmallGlyphRows, 1, {255, 0, 255}), 1);
  out.AddToPack("/vga/Font.png", FontImage(large, kLargeGlyphRows, 2, {0, 0, 0}), 1);
  return true;
}

}  // namespace qm::skin
