/*
 * Turns a font strip image into a glyph map and measures and draws text with it. Row 0 of the
 * strip holds white marker runs, one per character cell, and the rows below hold ink on the key
 * colour. BuildGlyphMap runs two passes over the strip, ink extents then marker cells, and keeps
 * the map only when both passes count the same number of characters. MeasureText and DrawGlyphText
 * then walk text the same way, adding each glyph's pre, width and post gaps plus the spacing. The
 * map is indexed by a character's low byte.
 */
#include "ui/text/GlyphFont.h"

#include <new>

namespace qm {

namespace {

constexpr uint16_t kMarkerWhite = 0xFFFF;

}  // namespace

GlyphFont::GlyphFont(KitContext* context) : image_(context) {}

GlyphFont::~GlyphFont() = default;

KitStatus GlyphFont::BuildGlyphMap(std::u16string_view characters, uint32_t keyColor,
                                   uint32_t flags, int32_t spacing) {
  // These checks return before the old map is touched, so a font that had a map keeps it.
  if (!image_.HasPixels()) return kKitNoPixels;
  if (image_.IsLocked()) return kKitSurfaceLocked;
  KitContext* context = image_.GetContext();
  if (context == nullptr || !context->IsDisplayOpen()) return kKitDisplayNotOpen;
  if (characters.empty()) return kKitInvalidArg;

  // From here any failure leaves no map, and later measuring returns kKitNoPixels.
  map_.reset();
  // Set before the passes, which compare pixels with the key in its 565 form.
  image_.SetColorKey(keyColor);
  std::unique_ptr<GlyphMap> map(new (std::nothrow) GlyphMap());
  if (!map) return kKitOutOfMemory;

  const int glyphs = FindGlyphExtents(*map, characters);
  const int cells = FindCells(*map, characters);
  if (glyphs != cells) return kKitGlyphMismatch;

  map_ = std::move(map);
  // The glyph height excludes the marker row.
  glyphHeight_ = image_.GetHeight() - 1;
  // Without the flag, the earlier spacing stays.
  if (flags & kGlyphMapUseSpacing) spacing_ = spacing;
  return kKitOk;
}

// Pass 1: one column at a time, the current character's glyph runs from its
// first ink column (the space: its first marker column) to the first column
// with neither ink nor marker.
int GlyphFont::FindGlyphExtents(GlyphMap& map, std::u16string_view characters) const {
  const int32_t width = image_.GetWidth();
  const int32_t height = image_.GetHeight();
  const uint16_t* pixels = image_.PixelData();
  const uint16_t key = image_.GetColorKey565();
  const auto columnHasInk = [&](int32_t column) {
    // Row 0 is skipped because it is the marker row.
    for (int32_t row = 1; row < height; ++row) {
      if (pixels[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)] != key) {
        return true;
      }
    }
    return false;
  };

  int found = 0;
  size_t current = 0;
  bool started = false;
  int32_t first = 0;
  for (int32_t column = 0; column < width && current < characters.size(); ++column) {
    const bool marker = pixels[column] == kMarkerWhite;
    const bool isSpace = characters[current] == u' ';
    // A space has no ink, so its extent is its run of marker columns.
    if ((isSpace && marker) || columnHasInk(column)) {
      if (!started) {
        started = true;
        first = column;
      }
      continue;
    }
    // A marker column without ink does not end a glyph, and blank columns before a glyph are
    // skipped. For example, ink in columns 4 to 6 and a blank column 7 give start 4 and width 3.
    if (marker || !started) continue;
    const uint8_t code = static_cast<uint8_t>(characters[current] & 0xFF);
    map.start[code] = first;
    map.width[code] = column - first;
    started = false;
    ++found;
    ++current;
  }
  return found;
}

// Pass 2: the k-th white run of the marker row is the k-th character's cell.
int GlyphFont::FindCells(GlyphMap& map, std::u16string_view characters) const {
  const int32_t width = image_.GetWidth();
  const uint16_t* pixels = image_.PixelData();
  int closed = 0;
  size_t current = 0;
  bool inRun = false;
  for (int32_t column = 0; column < width && current < characters.size(); ++column) {
    const bool marker = pixels[column] == kMarkerWhite;
    const uint8_t code = static_cast<uint8_t>(characters[current] & 0xFF);
    if (marker && !inRun) {
      inRun = true;
      // For example, a run starting at column 3 before a glyph starting at 4 gives pre 1; the run
      // ending at column 9 with width 3 gives post 2.
      map.pre[code] = map.start[code] - column;
    } else if (!marker && inRun) {
      inRun = false;
      map.post[code] = column - map.start[code] - map.width[code];
      ++closed;
      ++current;
    }
  }
  return closed;
}

KitStatus GlyphFont::MeasureText(std::u16string_view text, int32_t& width) const {
  width = 0;
  // Empty text is rejected, so DrawGlyphText fails on it as well.
  if (text.empty()) return kKitInvalidArg;
  if (!map_) return kKitNoPixels;
  int32_t pen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t code = static_cast<uint8_t>(text[i] & 0xFF);
    // The first character adds no pre and the last adds no post or spacing, so the width spans
    // first ink to last ink. A zero-width glyph adds only its pre.
    if (i > 0) pen += map_->pre[code];
    if (map_->width[code] == 0) continue;
    pen += map_->width[code];
    if (i + 1 < text.size()) pen += map_->post[code] + spacing_;
  }
  width = pen;
  return kKitOk;
}

KitStatus GlyphFont::GetGlyphWidth(char16_t code, int32_t& width) const {
  width = 0;
  if (!map_) return kKitNoPixels;
  width = map_->width[code & 0xFF];
  return kKitOk;
}

KitStatus GlyphFont::GetPairSpacing(char16_t first, char16_t second, int32_t& spacing) const {
  spacing = 0;
  // A zero character is rejected before any measuring.
  if (first == 0 || second == 0) return kKitInvalidArg;
  const char16_t pair[2] = {first, second};
  int32_t both = 0;
  int32_t firstWidth = 0;
  int32_t secondWidth = 0;
  KitStatus status = MeasureText(std::u16string_view(pair, 2), both);
  if (KitFailed(status)) return status;
  GetGlyphWidth(first, firstWidth);
  GetGlyphWidth(second, secondWidth);
  // With both widths nonzero this equals the first glyph's post plus the spacing plus the second
  // glyph's pre.
  spacing = both - firstWidth - secondWidth;
  return kKitOk;
}

std::u16string ApplicationFontCharacters() {
  std::u16string characters;
  // The characters must be listed in the same order as the glyphs in the font image, since the
  // passes pair the k-th glyph with the k-th character.
  for (char16_t c = 32; c <= 126; ++c) characters += c;
  characters += u'_';
  for (char16_t c = 128; c <= 135; ++c) characters += c;
  characters += static_cast<char16_t>(140);
  for (char16_t c = 219; c <= 255; ++c) characters += c;
  return characters;
}

KitStatus DrawGlyphText(KitSurface* target, int32_t x, int32_t y, std::u16string_view text,
                        const GlyphFont& font, uint32_t alignment, uint32_t blitFlags,
                        const KitBlitFx* fx) {
  if (target == nullptr) return kKitInvalidArg;
  int32_t width = 0;
  KitStatus status = font.MeasureText(text, width);
  if (KitFailed(status)) return status;
  // For example, a width of 40 centred at x 100 starts at 80.
  if (alignment == kGlyphAlignCenter) x -= width / 2;
  if (alignment == kGlyphAlignRight) x -= width;

  const KitSurface& image = font.GetImage();
  // The colour key is always added, so the strip's background never draws.
  const uint32_t flags = blitFlags | kBlitColorKey;
  int32_t pen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t code = text[i];
    if (i > 0) pen += font.GlyphPre(code);
    const int32_t glyphWidth = font.GlyphWidth(code);
    if (glyphWidth == 0) continue;
    const int32_t start = font.GlyphStart(code);
    // The source starts at row 1, below the marker row.
    const Rect source{start, 1, start + glyphWidth, image.GetHeight()};
    const KitStatus drawn = target->CopyRect(x + pen, y, image, &source, flags, fx);
    // A failed glyph does not stop the rest; the last failure is returned.
    if (KitFailed(drawn)) status = drawn;
    pen += glyphWidth;
    if (i + 1 < text.size()) pen += font.GlyphPost(code) + font.GetSpacing();
  }
  return status;
}

}  // namespace qm
