#pragma once
// A plot's axis numbers as a shot shows them: the pixels the font inks for
// a number at a place, and the pixels of the numbers' colour that a part of
// the shot holds, compared as sets, so that a number cut at an edge, moved,
// or drawn over by another shows as pixels missing or pixels too many.

#include <algorithm>
#include <cstdint>
#include <set>
#include <string_view>
#include <utility>

#include "ui/graphics/ImageDecode.h"
#include "ui/graphics/KitBlend.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitSurface.h"
#include "ui/text/TextRenderer.h"

namespace qm::test {

using PixelSet = std::set<std::pair<int32_t, int32_t>>;

// The pixels the renderer inks for the text with its top left at (x, y).
inline PixelSet InkOf(TextRenderer& font, KitContext& context, std::u16string_view text, int32_t x, int32_t y) {
  PixelSet ink;
  KitSurface scratch(&context);
  const int32_t w = font.GetTextWidth(text), h = font.GetLineHeight();
  if (w <= 0 || h <= 0 || KitFailed(scratch.CreateSurface(w, h))) return ink;
  scratch.FillArea(nullptr, 0x000000);
  KitSurface* target = font.GetTarget();
  const uint32_t color = font.GetColor();
  font.SetTarget(&scratch);
  font.ResetColor();
  font.DrawPlainText(text, 0, 0);
  font.SetTarget(target);
  font.SetColor(color);
  for (int32_t j = 0; j < h; ++j)
    for (int32_t i = 0; i < w; ++i)
      if (scratch.PixelData()[j * scratch.GetWidth() + i] != 0) ink.insert({x + i, y + j});
  return ink;
}

// The pixels of the shot inside the rectangle that have the colour.
inline PixelSet PixelsOf(const DecodedImage& shot, const Rect& r, uint32_t color) {
  PixelSet out;
  const uint16_t want = ReduceColor(color);
  for (int32_t y = std::max(r.top, 0); y < std::min(r.bottom, shot.height); ++y)
    for (int32_t x = std::max(r.left, 0); x < std::min(r.right, shot.width); ++x)
      if (shot.pixels[static_cast<size_t>(y * shot.width + x)] == want) out.insert({x, y});
  return out;
}

inline PixelSet Within(const PixelSet& pixels, const Rect& r) {
  PixelSet out;
  for (const auto& [x, y] : pixels)
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) out.insert({x, y});
  return out;
}

// Whether every pixel of the ink shows in the colour.
inline bool ShowsInk(const DecodedImage& shot, const PixelSet& ink, uint32_t color) {
  const uint16_t want = ReduceColor(color);
  for (const auto& [x, y] : ink) {
    if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) return false;
    if (shot.pixels[static_cast<size_t>(y * shot.width + x)] != want) return false;
  }
  return !ink.empty();
}

}  // namespace qm::test
