#pragma once
// A bitmap font cut from one image.
//
// Row 0 of the image is a marker row: each character of the font's character
// string owns one maximal run of white pixels there, in string order. Rows 1
// and below hold the glyphs on the image's colour key; any other pixel is
// ink. Building the map finds each glyph's ink extent (pass 1) and then the
// offsets of that extent inside its marker run (pass 2): a glyph is drawn
// from its first ink column, and its cell decides how far the pen moves
// before and after it. The space has no ink and is as wide as its cell.
//
// Glyphs are looked up by the low byte of a character code, so any UTF-16
// character draws as the glyph of its low byte, and a character that occurs
// twice in the string keeps the cell of its last occurrence.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitStatus.h"
#include "ui/graphics/KitSurface.h"
#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

// BuildGlyphMap flag: take the spacing from the argument.
constexpr uint32_t kGlyphMapUseSpacing = 0x1;

// DrawGlyphText alignment: where x lies on the text.
constexpr uint32_t kGlyphAlignLeft = 0;
constexpr uint32_t kGlyphAlignCenter = 2;
constexpr uint32_t kGlyphAlignRight = 4;

class GlyphFont {
public:
  explicit GlyphFont(KitContext* context);
  GlyphFont(const GlyphFont&) = delete;
  GlyphFont& operator=(const GlyphFont&) = delete;
  virtual ~GlyphFont();

  // The image the glyphs are cut from; load it before building the map.
  KitSurface& GetImage() { return image_; }
  const KitSurface& GetImage() const { return image_; }

  // Sets the image's colour key and builds the map. On a marker row that
  // does not match the glyphs the font is left without a map.
  KitStatus BuildGlyphMap(std::u16string_view characters, uint32_t keyColor, uint32_t flags,
                          int32_t spacing);
  bool HasGlyphMap() const { return map_ != nullptr; }

  // width is 0 whenever the status is a failure (an empty text, no map).
  KitStatus MeasureText(std::u16string_view text, int32_t& width) const;
  KitStatus GetGlyphWidth(char16_t code, int32_t& width) const;
  // What the pen moves between two glyphs beyond their own widths.
  KitStatus GetPairSpacing(char16_t first, char16_t second, int32_t& spacing) const;

  // 0 without a map.
  int32_t GetGlyphHeight() const { return map_ ? glyphHeight_ : 0; }
  int32_t GetSpacing() const { return spacing_; }

  // The map's entries for one code (zero for codes not in the string).
  int32_t GlyphStart(char16_t code) const { return map_ ? map_->start[code & 0xFF] : 0; }
  int32_t GlyphWidth(char16_t code) const { return map_ ? map_->width[code & 0xFF] : 0; }
  int32_t GlyphPre(char16_t code) const { return map_ ? map_->pre[code & 0xFF] : 0; }
  int32_t GlyphPost(char16_t code) const { return map_ ? map_->post[code & 0xFF] : 0; }

private:
  struct GlyphMap {
    std::array<int32_t, 256> start{};
    std::array<int32_t, 256> width{};
    std::array<int32_t, 256> pre{};
    std::array<int32_t, 256> post{};
  };

  int FindGlyphExtents(GlyphMap& map, std::u16string_view characters) const;
  int FindCells(GlyphMap& map, std::u16string_view characters) const;

  KitSurface image_;
  std::unique_ptr<GlyphMap> map_;
  int32_t glyphHeight_ = 0;
  int32_t spacing_ = 0;
};

// The application font's 142 characters in image order: printable ASCII, a
// second "_" (the cell that "_" uses), 128-135, 140 and 219-255.
std::u16string ApplicationFontCharacters();

// Draws text with the font's glyphs, y being the top of the glyph row. The
// colour key is always on; blitFlags and fx add the kit's effects (a
// multiply with a colour tints the white glyphs).
KitStatus DrawGlyphText(KitSurface* target, int32_t x, int32_t y, std::u16string_view text,
                        const GlyphFont& font, uint32_t alignment, uint32_t blitFlags,
                        const KitBlitFx* fx);

}  // namespace qm
