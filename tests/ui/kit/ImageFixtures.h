#pragma once
// Small images made on the spot for the decoder tests.

#include <cstdint>
#include <vector>

namespace qm::test {

struct Rgb {
  uint8_t r, g, b;
};

// A BMP with a 40-byte header. bits 24 or 32 store the pixels directly; bits
// 8 stores indices into palette; bits 16 stores RGB565 with bit-field masks.
// A negative height writes the rows top-down.
std::vector<uint8_t> MakeBmp(int width, int height, int bits, const std::vector<Rgb>& pixels,
                             const std::vector<Rgb>& palette = {}, const std::vector<uint8_t>& indices = {});

// An 8-bit RGBA PNG (MakePng with 4 channels).
std::vector<uint8_t> MakeRgbaPng(int width, int height, const std::vector<uint8_t>& rgba);
// 1 grey, 2 grey and alpha, 3 RGB, 4 RGBA samples a pixel, written by
// libpng's simplified writer (which marks the image as sRGB).
std::vector<uint8_t> MakePng(int width, int height, int channels, const std::vector<uint8_t>& samples);
// 3 RGB or 4 RGBA samples a pixel with no colour-space chunk, as the skin's
// images are written.
std::vector<uint8_t> MakePlainPng(int width, int height, int channels, const std::vector<uint8_t>& samples,
                                  bool interlaced = false);

// A baseline JPEG of one flat colour at the best quality.
std::vector<uint8_t> MakeFlatJpeg(int width, int height, Rgb color);

}  // namespace qm::test
