#pragma once
// Geometry, blit flags and the effect record shared by the kit's surfaces and
// the drawing layer above them.

#include <cstdint>

namespace qm {

// right = left + width and bottom = top + height: right and bottom lie
// outside the rectangle.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

struct Point {
  int32_t x = 0;
  int32_t y = 0;
};

// Blit flags.
constexpr uint32_t kBlitColorKey = 0x1;    // skip source pixels equal to the source's colour key
constexpr uint32_t kBlitOpacity = 0x4;     // mix with the destination by the effect's opacity
constexpr uint32_t kBlitMultiply = 0x10;   // multiply the source by the effect colour
constexpr uint32_t kBlitScreen = 0x20;     // screen-blend the source with the effect colour
constexpr uint32_t kBlitRotate = 0x100;    // transformed copy: rotate by the effect's degrees
constexpr uint32_t kBlitZoom = 0x200;      // transformed copy: scale by the effect's percent

// Parameters of the effect blits; each field is read only under its flag.
struct KitBlitFx {
  uint32_t color = 0;      // 0x00BBGGRR, for multiply and screen
  int32_t opacity = 255;   // 0 (invisible) to 255 (opaque)
  int32_t rotation = 0;    // degrees, counter-clockwise
  int32_t zoom = 100;      // percent
};

// Where a locked surface's pixels lie. Pitches are in bytes.
struct KitLockedPixels {
  uint16_t* pixels = nullptr;
  int32_t xPitch = 0;
  int32_t yPitch = 0;
};

// Image file formats for saving.
constexpr uint32_t kImageFormatPng = 2;  // 8-bit RGB PNG

}  // namespace qm
