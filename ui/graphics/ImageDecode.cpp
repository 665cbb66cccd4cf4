/*
 * Picks a decoder from the leading signature bytes, not the file name, and guarantees the output
 * is empty whenever decoding does not succeed.
 */
#include "ui/graphics/ImageDecode.h"

#include <cstring>

#include "ui/graphics/BmpCodec.h"
#include "ui/graphics/JpegCodec.h"
#include "ui/graphics/PngCodec.h"

namespace qm {

ImageFormat SniffImageFormat(const uint8_t* data, size_t size) {
  static constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (data == nullptr) return ImageFormat::kUnknown;
  // The checks need 8 bytes for PNG, "BM" for BMP, and FF D8 FF for JPEG; shorter data is unknown.
  if (size >= 8 && std::memcmp(data, kPngSignature, 8) == 0) return ImageFormat::kPng;
  if (size >= 2 && data[0] == 'B' && data[1] == 'M') return ImageFormat::kBmp;
  if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return ImageFormat::kJpeg;
  return ImageFormat::kUnknown;
}

KitStatus KitDecodeImage(const uint8_t* data, size_t size, DecodedImage& out) {
  // Reset before decoding and again on failure, so a failed call never leaves partial pixels.
  // Unknown data gives kKitBadImage.
  out = {};
  KitStatus status = kKitBadImage;
  switch (SniffImageFormat(data, size)) {
    case ImageFormat::kPng: status = DecodePng(data, size, out); break;
    case ImageFormat::kBmp: status = DecodeBmp(data, size, out); break;
    case ImageFormat::kJpeg: status = DecodeJpeg(data, size, out); break;
    case ImageFormat::kUnknown: break;
  }
  if (KitFailed(status)) out = {};
  return status;
}

}  // namespace qm
