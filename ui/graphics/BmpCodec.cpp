/*
 * Decodes an in-memory Windows bitmap into RGB565 pixels. It validates the 14-byte file header,
 * reads either a 12-byte core header or an info header of 40 bytes or more, and then picks channel
 * masks or a palette by depth and compression. After checking that all pixel rows fit in the data,
 * it converts each row through PackRgb8, flipping bottom-up files so the output's top row comes
 * first. Channel scales a masked bit-field to 0–255.
 */
#include "ui/graphics/BmpCodec.h"

#include <array>
#include <bit>
#include <new>

#include "ui/graphics/KitBlend.h"
#include "ui/graphics/KitImageLimits.h"

namespace qm {

namespace {

// Only these three compression values are accepted; anything else is refused.
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kBiAlphaBitfields = 6;
// The file header is 14 bytes; the pixel data offset sits at byte 10.
constexpr size_t kFileHeaderSize = 14;

// Little-endian reads; for example, bytes 0x34 0x12 give 0x1234.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// One colour channel of a bit-field pixel scaled to 8 bits (0 for an empty mask).
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t max = 0;

  // Example: mask 0x03E0 gives shift 5 and max 31.
  explicit Channel(uint32_t m = 0) : mask(m) {
    if (mask == 0) return;
    shift = std::countr_zero(mask);
    max = mask >> shift;
  }
  uint32_t Extract(uint32_t pixel) const {
    if (max == 0) return 0;
    // Example: a 5-bit field of 16 gives 16 * 255 / 31 = 131, and 31 gives 255. The 64-bit product
    // avoids overflow for wide masks.
    return static_cast<uint32_t>(static_cast<uint64_t>((pixel & mask) >> shift) * 255 / max);
  }
};

}  // namespace

KitStatus DecodeBmp(const uint8_t* data, size_t size, DecodedImage& out) {
  // The smallest accepted input is 26 bytes, a file header plus a core header.
  if (data == nullptr || size < kFileHeaderSize + 12) return kKitBadImage;
  if (data[0] != 'B' || data[1] != 'M') return kKitBadImage;
  const uint32_t pixelOffset = U32(data + 10);
  const uint8_t* info = data + kFileHeaderSize;
  const uint32_t headerSize = U32(info);
  // This keeps the whole info header inside the data.
  if (headerSize < 12 || headerSize > size - kFileHeaderSize) return kKitBadImage;

  int64_t width = 0;
  int64_t height = 0;
  uint32_t bitsPerPixel = 0;
  uint32_t compression = kBiRgb;
  uint32_t colorsUsed = 0;
  size_t paletteEntrySize = 4;
  // Core headers hold unsigned 16-bit sizes, so they are never top-down, and their palette entries
  // are 3 bytes.
  const bool core = headerSize == 12;
  if (core) {
    width = U16(info + 4);
    height = U16(info + 6);
    bitsPerPixel = U16(info + 10);
    paletteEntrySize = 3;
  } else {
    if (headerSize < 40) return kKitBadImage;
    // Read as signed 32-bit values, so a negative height marks a top-down file.
    width = static_cast<int32_t>(U32(info + 4));
    height = static_cast<int32_t>(U32(info + 8));
    bitsPerPixel = U16(info + 14);
    compression = U32(info + 16);
    colorsUsed = U32(info + 32);
  }
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (!ImageSizeAllowed(width, height)) return kKitBadImage;

  // Bit-field masks lie in the larger headers, or just after a 40-byte one.
  size_t tableOffset = kFileHeaderSize + headerSize;
  Channel red, green, blue;
  // Masks are read at offset 54 whatever the header size, and an alpha mask is never read. After a
  // 40-byte header, the palette start moves past the 12 or 16 mask bytes.
  if (compression == kBiBitfields || compression == kBiAlphaBitfields) {
    if (bitsPerPixel != 16 && bitsPerPixel != 32) return kKitBadImage;
    size_t maskOffset = kFileHeaderSize + 40;
    if (headerSize == 40) tableOffset += compression == kBiAlphaBitfields ? 16 : 12;
    if (maskOffset + 12 > size) return kKitBadImage;
    red = Channel(U32(data + maskOffset));
    green = Channel(U32(data + maskOffset + 4));
    blue = Channel(U32(data + maskOffset + 8));
  } else if (compression == kBiRgb) {
    // Uncompressed 16-bit is treated as 5-5-5 and 32-bit as 8-8-8 with the top byte ignored. Other
    // depths leave the channels empty.
    if (bitsPerPixel == 16) {
      red = Channel(0x7C00);
      green = Channel(0x03E0);
      blue = Channel(0x001F);
    } else if (bitsPerPixel == 32) {
      red = Channel(0x00FF0000);
      green = Channel(0x0000FF00);
      blue = Channel(0x000000FF);
    }
  } else {
    return kKitBadImage;
  }

  std::array<uint16_t, 256> palette{};
  if (bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8) {
    const uint32_t maxColors = 1u << bitsPerPixel;
    // Examples: 8 bits with colorsUsed 0 or 300 give 256 entries; colorsUsed 16 gives 16.
    const uint32_t count = (colorsUsed == 0 || colorsUsed > maxColors) ? maxColors : colorsUsed;
    if (tableOffset > size) return kKitBadImage;
    // A short palette leaves the missing entries black.
    const size_t available = (size - tableOffset) / paletteEntrySize;
    for (uint32_t i = 0; i < count && i < available; ++i) {
      const uint8_t* entry = data + tableOffset + i * paletteEntrySize;
      // Entries are stored blue, green, red.
      palette[i] = PackRgb8(entry[2], entry[1], entry[0]);
    }
  } else if (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32) {
    return kKitBadImage;
  }

  // Rows pad to 4 bytes; for example, width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12 bytes.
  const uint64_t stride = (static_cast<uint64_t>(width) * bitsPerPixel + 31) / 32 * 4;
  // Written as a subtraction after checking pixelOffset <= size, so the bound itself cannot
  // overflow.
  if (pixelOffset > size || stride * static_cast<uint64_t>(height) > size - pixelOffset) {
    return kKitBadImage;
  }
  try {
    out.pixels.assign(static_cast<size_t>(width * height), 0);
  } catch (const std::bad_alloc&) {
    return kKitOutOfMemory;
  }
  out.width = static_cast<int32_t>(width);
  out.height = static_cast<int32_t>(height);

  for (int64_t row = 0; row < height; ++row) {
    // For a bottom-up file, output row 0 reads the last row in the file.
    const int64_t fileRow = topDown ? row : height - 1 - row;
    const uint8_t* src = data + pixelOffset + static_cast<size_t>(fileRow) * stride;
    uint16_t* dst = out.pixels.data() + static_cast<size_t>(row * width);
    for (int64_t x = 0; x < width; ++x) {
      switch (bitsPerPixel) {
        // The most significant bit comes first; for example, x = 10 reads bit 5 of byte 1.
        case 1: dst[x] = palette[(src[x >> 3] >> (7 - (x & 7))) & 1]; break;
        // Even x takes the high nibble and odd x the low one.
        case 4: dst[x] = palette[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF]; break;
        case 8: dst[x] = palette[src[x]]; break;
        case 16: {
          const uint32_t pixel = U16(src + x * 2);
          dst[x] = PackRgb8(red.Extract(pixel), green.Extract(pixel), blue.Extract(pixel));
          break;
        }
        case 24: dst[x] = PackRgb8(src[x * 3 + 2], src[x * 3 + 1], src[x * 3]); break;
        // Only 32 bits per pixel reaches here.
        default: {
          const uint32_t pixel = U32(src + x * 4);
          dst[x] = PackRgb8(red.Extract(pixel), green.Extract(pixel), blue.Extract(pixel));
          break;
        }
      }
    }
  }
  return kKitOk;
}

}  // namespace qm
