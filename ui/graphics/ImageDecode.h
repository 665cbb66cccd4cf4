#pragma once
// Image decoding by content: PNG, BMP or JPEG, whatever the file is called.
// Every format ends as RGB565 pixels reduced by truncation.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/graphics/KitStatus.h"

namespace qm {

struct DecodedImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint16_t> pixels;  // row-major, top row first
};

enum class ImageFormat { kUnknown, kPng, kBmp, kJpeg };

ImageFormat SniffImageFormat(const uint8_t* data, size_t size);

// kKitBadImage for data that is not a supported image or is corrupt,
// kKitOutOfMemory when the pixels cannot be allocated.
KitStatus KitDecodeImage(const uint8_t* data, size_t size, DecodedImage& out);

}  // namespace qm
