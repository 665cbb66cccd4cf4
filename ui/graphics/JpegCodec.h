#pragma once
// JPEG through libjpeg-turbo, decoded to RGB and reduced to RGB565.

#include <cstddef>
#include <cstdint>

#include "ui/graphics/ImageDecode.h"

namespace qm {

KitStatus DecodeJpeg(const uint8_t* data, size_t size, DecodedImage& out);

}  // namespace qm
