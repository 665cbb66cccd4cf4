#pragma once
// Turning finished art into the 8-bit RGB files the pack holds.
#include <cstdint>
#include <string>
#include <vector>

#include "skin/tools/Canvas.h"

namespace qm::skin {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // row-major, 3 bytes a pixel, top row first
};

// Skin images are keyed on black after reduction to RGB565. Pixels that are
// mostly transparent become the key; the rest are composited over the screen
// colour they will usually sit on, and any opaque pixel that would reduce to
// the key is lifted just above it so that it stays visible.
RgbImage KeyedOnBlack(const Canvas& art, Color backdrop);
// An image without transparency (the splash pictures).
RgbImage Opaque(const Canvas& art);

// True when the pixel reduces to RGB565 0x0000.
inline bool IsBlackKey(uint8_t r, uint8_t g, uint8_t b) { return r < 8 && g < 4 && b < 8; }

// Each returns false with a message on stderr when the file cannot be written.
bool WritePng(const std::string& path, const RgbImage& image);
bool WriteBmp(const std::string& path, const RgbImage& image);  // 24-bit, uncompressed
bool WriteJpeg(const std::string& path, const RgbImage& image, int quality);

}  // namespace qm::skin
