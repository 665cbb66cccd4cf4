/*
 * Converts finished Canvas art into 8-bit RGB pixel buffers and writes those buffers as PNG, BMP
 * or JPEG files. KeyedOnBlack and Opaque each build an RgbImage, top row first at three bytes a
 * pixel, and any of the three writers can take it. Each writer opens its file through
 * OpenForWriting, which reports a failed open on stderr. The File handle closes the stream on
 * every return path.
 */
#include "skin/tools/ImageFiles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <memory>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <png.h>

namespace qm::skin {

namespace {

// Clamps to [0, 1] and scales to 0..255, rounding to the nearest level: 0.5 gives 127.5, which
// std::lround rounds away from zero to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

struct FileCloser {
  void operator()(FILE* f) const {
    if (f) std::fclose(f);
  }
};
using File = std::unique_ptr<FILE, FileCloser>;

File OpenForWriting(const std::string& path) {
  File f(std::fopen(path.c_str(), "wb"));
  if (!f) std::fprintf(stderr, "qm_skin_art: cannot write %s\n", path.c_str());
  return f;
}

// Appends the low `bytes` bytes of v, least significant first, the order BMP headers use: v =
// 0x1234 with bytes = 2 gives 0x34, 0x12.
void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

RgbImage KeyedOnBlack(const Canvas& art, Color backdrop) {
  RgbImage img{art.Width(), art.Height(), {}};
  img.rgb.reserve(static_cast<size_t>(img.width) * img.height * 3);
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      const Color c = art.At(x, y);
      // Any pixel under half alpha becomes the key, whatever its colour, so soft edges end up
      // either fully shown or fully gone.
      if (c.a < 0.5f) {
        img.rgb.insert(img.rgb.end(), {0, 0, 0});
        continue;
      }
      uint8_t r = ToByte(c.r * c.a + backdrop.r * (1 - c.a));
      uint8_t g = ToByte(c.g * c.a + backdrop.g * (1 - c.a));
      uint8_t b = ToByte(c.b * c.a + backdrop.b * (1 - c.a));
      // All three channels are below their limits here, so the lift always gives exactly (8, 4,
      // 8), the darkest colour whose RGB565 value is not zero; a composite of (3, 1, 6) becomes
      // (8, 4, 8).
      if (IsBlackKey(r, g, b)) {
        r = std::max<uint8_t>(r, 8);
        g = std::max<uint8_t>(g, 4);
        b = std::max<uint8_t>(b, 8);
      }
      img.rgb.insert(img.rgb.end(), {r, g, b});
    }
  }
  return img;
}

RgbImage Opaque(const Canvas& art) {
  RgbImage img{art.Width(), art.Height(), {}};
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const Color c = art.At(x, y);
      // Scaling by alpha composites the art over black.
      img.rgb.insert(img.rgb.end(), {ToByte(c.r * c.a), ToByte(c.g * c.a), ToByte(c.b * c.a)});
    }
  return img;
}

bool WritePng(const std::string& path, const RgbImage& image) {
  File f = OpenForWriting(path);
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng longjmps back to this setjmp on any later encoding error and lands in this branch; the
  // File handle still closes the stream.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fprintf(stderr, "qm_skin_art: PNG encoding failed for %s\n", path.c_str());
    return false;
  }
  png_init_io(png, f.get());
  // Stored, not compressed: the program decodes every skin image at start,
  // and inflating them was most of that work; unfiltered rows then need no
  // undoing either. The pack grows by about 2 MB.
  png_set_compression_level(png, 0);
  png_set_filter(png, 0, PNG_FILTER_NONE);
  // Eight bits per channel and three channels match the RgbImage layout, so each row is width * 3
  // bytes taken straight from the buffer.
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y)
    png_write_row(png, image.rgb.data() + static_cast<size_t>(y) * image.width * 3);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool WriteBmp(const std::string& path, const RgbImage& image) {
  // BMP rows are padded to a multiple of four bytes: width 5 needs 15 bytes, and (15 + 3) & ~3
  // gives 16.
  const uint32_t rowBytes = (static_cast<uint32_t>(image.width) * 3 + 3) & ~3u;
  const uint32_t dataSize = rowBytes * image.height;
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  // File size, a reserved zero, then the pixel data offset: the 14-byte file header plus the
  // 40-byte info header.
  PutLe(out, 14 + 40 + dataSize, 4);
  PutLe(out, 0, 4);
  PutLe(out, 14 + 40, 4);
  PutLe(out, 40, 4);  // BITMAPINFOHEADER
  PutLe(out, image.width, 4);
  PutLe(out, image.height, 4);  // positive: bottom row first
  // One plane, 24 bits a pixel.
  PutLe(out, 1, 2);
  PutLe(out, 24, 2);
  PutLe(out, 0, 4);  // no compression
  PutLe(out, dataSize, 4);
  PutLe(out, 2835, 4);  // 72 dpi
  PutLe(out, 2835, 4);
  // No palette entries used or marked important.
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  // Rows go out bottom first to match the positive height, and each pixel is reversed into the
  // blue, green, red order that BMP stores.
  for (int y = image.height - 1; y >= 0; --y) {
    const uint8_t* row = image.rgb.data() + static_cast<size_t>(y) * image.width * 3;
    for (int x = 0; x < image.width; ++x) {
      out.push_back(row[x * 3 + 2]);
      out.push_back(row[x * 3 + 1]);
      out.push_back(row[x * 3]);
    }
    for (uint32_t pad = image.width * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  // The whole file is built in memory first; the result is true only when every byte reaches the
  // stream.
  File f = OpenForWriting(path);
  return f && std::fwrite(out.data(), 1, out.size(), f.get()) == out.size();
}

bool WriteJpeg(const std::string& path, const RgbImage& image, int quality) {
  File f = OpenForWriting(path);
  if (!f) return false;
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  // libjpeg's standard error manager; its default handler ends the program on a fatal error
  // instead of returning here.
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f.get());
  cinfo.image_width = static_cast<JDIMENSION>(image.width);
  cinfo.image_height = static_cast<JDIMENSION>(image.height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // jpeg_set_defaults reads in_color_space, so the colour space has to be set before this call.
  jpeg_set_defaults(&cinfo);
  // TRUE forces baseline quantisation values, limited to the 8-bit range.
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  // jpeg_write_scanlines advances next_scanline, so each pass hands over the next row of the
  // top-first buffer.
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(image.rgb.data() + static_cast<size_t>(cinfo.next_scanline) * image.width * 3);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

}  // namespace qm::skin
