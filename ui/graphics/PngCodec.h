#pragma once
// PNG through libpng: decoding any PNG into RGB565, and saving RGB565 pixels
// as an 8-bit RGB PNG.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/graphics/ImageDecode.h"

namespace qm {

// Transparent pixels are composited onto black, which is the colour key of
// the skin images.
KitStatus DecodePng(const uint8_t* data, size_t size, DecodedImage& out);

// Each channel expanded by shifting (r5 << 3, g6 << 2, b5 << 3).
KitStatus EncodePng(int32_t width, int32_t height, const uint16_t* pixels, std::vector<uint8_t>& out);

}  // namespace qm
