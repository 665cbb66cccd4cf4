#include "ui/graphics/PngCodec.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "ui/graphics/KitBlend.h"
#include "ui/graphics/KitImageLimits.h"

namespace qm {

namespace {

typedef uint32_t FourWords __attribute__((vector_size(16)));

// Sixteen RGB pixels (48 bytes) at a time: as little-endian words, four
// pixels are three words a = r0 g0 b0 r1, b = g1 b1 r2 g2, c = b2 r3 g3 b3,
// and each pixel's 5-6-5 bits are shifted out of them in place, for four
// such groups at once. Every skin image passes through here at start, and
// the plain loop cost three times as much.
void ReduceRgbRow(const uint8_t* samples, size_t count, uint16_t* out) {
  static_assert(std::endian::native == std::endian::little, "the words are read little-endian");
  for (; count >= 16; count -= 16, samples += 48, out += 16) {
    FourWords v0, v1, v2;
    std::memcpy(&v0, samples, sizeof v0);
    std::memcpy(&v1, samples + 16, sizeof v1);
    std::memcpy(&v2, samples + 32, sizeof v2);
    // Words 0, 3, 6, 9; 1, 4, 7, 10; 2, 5, 8, 11 (indices past 3 pick from
    // the second vector).
    const FourWords a = __builtin_shufflevector(__builtin_shufflevector(v0, v1, 0, 3, 6, -1), v2, 0, 1, 2, 5);
    const FourWords b = __builtin_shufflevector(__builtin_shufflevector(v0, v1, 1, 4, 7, -1), v2, 0, 1, 2, 6);
    const FourWords c = __builtin_shufflevector(__builtin_shufflevector(v0, v1, 2, 5, -1, -1), v2, 0, 1, 4, 7);
    const FourWords p0 = ((a << 8) & 0xF800) | ((a >> 5) & 0x07E0) | ((a >> 19) & 0x1F);
    const FourWords p1 = ((a >> 16) & 0xF800) | ((b << 3) & 0x07E0) | ((b >> 11) & 0x1F);
    const FourWords p2 = ((b >> 8) & 0xF800) | ((b >> 21) & 0x07E0) | ((c >> 3) & 0x1F);
    const FourWords p3 = (c & 0xF800) | ((c >> 13) & 0x07E0) | (c >> 27);
    const FourWords first = p0 | (p1 << 16);
    const FourWords second = p2 | (p3 << 16);
    const FourWords low = __builtin_shufflevector(first, second, 0, 4, 1, 5);
    const FourWords high = __builtin_shufflevector(first, second, 2, 6, 3, 7);
    std::memcpy(out, &low, sizeof low);
    std::memcpy(out + 8, &high, sizeof high);
  }
  for (size_t i = 0; i < count; ++i, samples += 3) out[i] = PackRgb8(samples[0], samples[1], samples[2]);
}

// One row of 8-bit RGB or RGBA samples reduced to RGB565; alpha is
// premultiplied, so that a transparent pixel is black, the colour key.
void ReduceRow(const uint8_t* samples, size_t count, bool withAlpha, uint16_t* out) {
  if (!withAlpha) {
    ReduceRgbRow(samples, count, out);
    return;
  }
  for (size_t i = 0; i < count; ++i, samples += 4) {
    const uint32_t a = samples[3];
    out[i] = PackRgb8(samples[0] * a / 255, samples[1] * a / 255, samples[2] * a / 255);
  }
}

// The reduced pixels are appended to out a block at a time from a small
// buffer, never resized into place: that would clear the whole image first
// only to overwrite it.
constexpr size_t kReducedBlock = 1024;

void AppendReduced(const uint8_t* samples, size_t count, bool withAlpha, std::vector<uint16_t>& out) {
  uint16_t block[kReducedBlock];
  const size_t sampleBytes = withAlpha ? 4 : 3;
  for (size_t done = 0; done < count;) {
    const size_t n = std::min(kReducedBlock, count - done);
    ReduceRow(samples + done * sampleBytes, n, withAlpha, block);
    out.insert(out.end(), block, block + n);
    done += n;
  }
}

struct MemoryReader {
  const uint8_t* data;
  size_t size;
  size_t offset;
};

void ReadFromMemory(png_structp png, png_bytep out, size_t length) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (length > reader->size - reader->offset) png_error(png, "truncated");
  std::memcpy(out, reader->data + reader->offset, length);
  reader->offset += length;
}

// A broken image is reported by the status alone, as the simplified reader
// does, not on stderr.
[[noreturn]] void FailQuietly(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

enum class PlainRead { kDone, kBroken, kOutOfMemory, kNotPlain };

// The skin's own images are plain: 8-bit RGB or RGBA, not interlaced, with
// no transparency or colour-space chunk. Those are read row by row by
// libpng's own reader, which is told to skip the zlib stream's Adler-32
// (every chunk's CRC still guards the data; the checksum was 40% of
// decoding the skin at start), each row reduced as it comes. Any other
// image is left to the simplified reader and its colour handling.
// No object with a destructor lives in this frame: libpng leaves it by
// longjmp on any failure.
PlainRead ReadPlainPng(png_structp png, png_infop info, MemoryReader& reader, DecodedImage& out,
                       std::vector<uint8_t>& row) {
  if (setjmp(png_jmpbuf(png))) return PlainRead::kBroken;
  png_set_read_fn(png, &reader, ReadFromMemory);
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const int colorType = png_get_color_type(png, info);
  constexpr png_uint_32 kColourChunks = PNG_INFO_tRNS | PNG_INFO_gAMA | PNG_INFO_cHRM | PNG_INFO_iCCP | PNG_INFO_sRGB;
  if (png_get_bit_depth(png, info) != 8 || (colorType != PNG_COLOR_TYPE_RGB && colorType != PNG_COLOR_TYPE_RGBA) ||
      png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || png_get_valid(png, info, kColourChunks) != 0) {
    return PlainRead::kNotPlain;
  }
  if (!ImageSizeAllowed(width, height)) return PlainRead::kBroken;
  const bool withAlpha = colorType == PNG_COLOR_TYPE_RGBA;
  try {
    row.resize(static_cast<size_t>(width) * (withAlpha ? 4 : 3));
    out.pixels.clear();
    out.pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  } catch (const std::bad_alloc&) {
    return PlainRead::kOutOfMemory;
  }
  // The reserve holds every row: appending allocates nothing and cannot
  // throw across libpng's frames.
  for (png_uint_32 y = 0; y < height; ++y) {
    png_read_row(png, row.data(), nullptr);
    AppendReduced(row.data(), width, withAlpha, out.pixels);
  }
  png_read_end(png, nullptr);
  out.width = static_cast<int32_t>(width);
  out.height = static_cast<int32_t>(height);
  return PlainRead::kDone;
}

// Any PNG through the simplified reader: opaque images read as RGB, images
// with alpha as RGBA. The scratch buffer is written whole by libpng, so it
// is not cleared first.
KitStatus ReadAnyPng(const uint8_t* data, size_t size, DecodedImage& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return kKitBadImage;
  if (!ImageSizeAllowed(image.width, image.height)) {
    png_image_free(&image);
    return kKitBadImage;
  }
  const bool withAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  const size_t count = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
  std::unique_ptr<uint8_t[]> scratch(new (std::nothrow) uint8_t[count * (withAlpha ? 4 : 3)]);
  if (!scratch) {
    png_image_free(&image);
    return kKitOutOfMemory;
  }
  try {
    out.pixels.clear();
    out.pixels.reserve(count);
  } catch (const std::bad_alloc&) {
    png_image_free(&image);
    return kKitOutOfMemory;
  }
  if (!png_image_finish_read(&image, nullptr, scratch.get(), 0, nullptr)) {
    png_image_free(&image);
    return kKitBadImage;
  }
  AppendReduced(scratch.get(), count, withAlpha, out.pixels);
  out.width = static_cast<int32_t>(image.width);
  out.height = static_cast<int32_t>(image.height);
  return kKitOk;
}

}  // namespace

KitStatus DecodePng(const uint8_t* data, size_t size, DecodedImage& out) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, FailQuietly, IgnoreWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return kKitOutOfMemory;
  }
  MemoryReader reader{data, size, 0};
  std::vector<uint8_t> row;
  const PlainRead read = ReadPlainPng(png, info, reader, out, row);
  png_destroy_read_struct(&png, &info, nullptr);
  switch (read) {
    case PlainRead::kDone: return kKitOk;
    case PlainRead::kBroken: return kKitBadImage;
    case PlainRead::kOutOfMemory: return kKitOutOfMemory;
    case PlainRead::kNotPlain: break;
  }
  out = {};
  return ReadAnyPng(data, size, out);
}

KitStatus EncodePng(int32_t width, int32_t height, const uint16_t* pixels, std::vector<uint8_t>& out) {
  out.clear();
  if (pixels == nullptr || width <= 0 || height <= 0) return kKitInvalidArg;
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  std::vector<uint8_t> rgb;
  try {
    rgb.resize(count * 3);
  } catch (const std::bad_alloc&) {
    return kKitOutOfMemory;
  }
  for (size_t i = 0; i < count; ++i) {
    const uint32_t color = ExpandPixel(pixels[i]);
    rgb[i * 3] = static_cast<uint8_t>(color);
    rgb[i * 3 + 1] = static_cast<uint8_t>(color >> 8);
    rgb[i * 3 + 2] = static_cast<uint8_t>(color >> 16);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(image, size, 0, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return kKitWriteFailed;
  }
  try {
    out.resize(size);
  } catch (const std::bad_alloc&) {
    png_image_free(&image);
    return kKitOutOfMemory;
  }
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    out.clear();
    return kKitWriteFailed;
  }
  out.resize(size);
  return kKitOk;
}

}  // namespace qm
