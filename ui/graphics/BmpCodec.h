#pragma once
// Windows bitmaps, read by the kit itself: uncompressed 1, 4, 8, 16, 24 and
// 32 bits per pixel, and 16 or 32 bits with bit-field masks; bottom-up or
// top-down. Compressed (run-length) bitmaps are refused.

#include <cstddef>
#include <cstdint>

#include "ui/graphics/ImageDecode.h"

namespace qm {

KitStatus DecodeBmp(const uint8_t* data, size_t size, DecodedImage& out);

}  // namespace qm
