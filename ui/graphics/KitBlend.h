#pragma once
// All of the kit's colour arithmetic, in one place.
//
// Colours outside the kit are 0x00BBGGRR (red in the low byte). Pixels are
// RGB565. Reduction drops the low bits (never rounds); read-back shifts the
// channels up again, so 0xFFFFFF reads back as (248, 252, 248).
//
// The blends work on the 5- and 6-bit channels themselves (max = 31 or 63),
// with the effect colour reduced the same way first:
//   multiply  out = s * c / max                     (white * c == c exactly,
//                                                    black * c == black)
//   screen    out = max - (max - s) * (max - c) / max  (c == 0 leaves s)
//   opacity   out = (s * a + d * (255 - a)) / 255    (a = 255 gives s,
//                                                    a = 0 keeps d)
// All divisions truncate. Opacity is applied after multiply or screen.

#include <cstdint>

namespace qm {

constexpr uint16_t ReduceColor(uint32_t color) {
  const uint32_t r = color & 0xFF;
  const uint32_t g = (color >> 8) & 0xFF;
  const uint32_t b = (color >> 16) & 0xFF;
  return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

constexpr uint16_t PackRgb8(uint32_t r, uint32_t g, uint32_t b) {
  return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

constexpr uint32_t ExpandPixel(uint16_t pixel) {
  const uint32_t r = static_cast<uint32_t>(pixel >> 11) << 3;
  const uint32_t g = static_cast<uint32_t>((pixel >> 5) & 0x3F) << 2;
  const uint32_t b = static_cast<uint32_t>(pixel & 0x1F) << 3;
  return r | g << 8 | b << 16;
}

namespace blend_detail {

template <typename Op>
constexpr uint16_t PerChannel(uint16_t s, uint16_t c, Op op) {
  const uint32_t r = op(s >> 11, c >> 11, 31u);
  const uint32_t g = op((s >> 5) & 0x3F, (c >> 5) & 0x3F, 63u);
  const uint32_t b = op(s & 0x1F, c & 0x1F, 31u);
  return static_cast<uint16_t>(r << 11 | g << 5 | b);
}

}  // namespace blend_detail

constexpr uint16_t MultiplyPixel(uint16_t source, uint16_t color565) {
  return blend_detail::PerChannel(source, color565,
                                  [](uint32_t s, uint32_t c, uint32_t max) { return s * c / max; });
}

constexpr uint16_t ScreenPixel(uint16_t source, uint16_t color565) {
  return blend_detail::PerChannel(source, color565, [](uint32_t s, uint32_t c, uint32_t max) {
    return max - (max - s) * (max - c) / max;
  });
}

constexpr uint16_t MixPixel(uint16_t source, uint16_t dest, int32_t opacity) {
  const uint32_t a = opacity < 0 ? 0u : opacity > 255 ? 255u : static_cast<uint32_t>(opacity);
  return blend_detail::PerChannel(source, dest, [a](uint32_t s, uint32_t d, uint32_t) {
    return (s * a + d * (255 - a)) / 255;
  });
}

}  // namespace qm
