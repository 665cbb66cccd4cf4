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

// An 8-bit RGBA PNG.
std::vector<uint8_t> MakeRgbaPng(int width, int height, const std::vector<uint8_t>& rgba);

// A baseline JPEG of one flat colour at the best quality.
std::vector<uint8_t> MakeFlatJpeg(int width, int height, Rgb color);

}  // namespace qm::test
