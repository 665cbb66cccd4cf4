/*
 * Builds in-memory BMP, PNG and JPEG files for the decoder tests. MakeBmp writes the BMP headers
 * and rows itself through the little-endian U16 and U32 helpers. The PNG builders use libpng,
 * either its simplified writer or the row-by-row writer with a callback that appends to a vector,
 * and MakeFlatJpeg uses libjpeg's memory destination. Every builder returns the finished file as a
 * byte vector.
 */
#include "ImageFixtures.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <png.h>

namespace qm::test {

namespace {

// Appends the low 16 bits of v, least significant byte first, as BMP fields are stored.
void U16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
// Appends all four bytes of v, little-endian.
void U32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> MakeBmp(int width, int height, int bits, const std::vector<Rgb>& pixels,
                             const std::vector<Rgb>& palette, const std::vector<uint8_t>& indices) {
  const int rows = height < 0 ? -height : height;
  // Rows are padded to a multiple of four bytes: width 2 at 24 bits is 48 bits, (48 + 31) / 32 * 4
  // = 8 bytes, six of data and two of padding.
  const uint32_t stride = (static_cast<uint32_t>(width) * bits + 31) / 32 * 4;
  const bool masks = bits == 16;
  // The 16-bit layout adds three 4-byte masks; each palette entry takes four bytes.
  const uint32_t tableSize = static_cast<uint32_t>(palette.size()) * 4 + (masks ? 12 : 0);
  // Pixel data starts after the 14-byte file header, the 40-byte info header and that table.
  const uint32_t offset = 14 + 40 + tableSize;
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  U32(out, offset + stride * rows);
  U32(out, 0);
  U32(out, offset);
  U32(out, 40);
  U32(out, static_cast<uint32_t>(width));
  // Stored as given, so a negative height keeps its two's-complement bits and marks top-down rows.
  U32(out, static_cast<uint32_t>(height));
  U16(out, 1);
  U16(out, static_cast<uint32_t>(bits));
  // Compression 3 (bit fields) at 16 bits so the masks below are read; 0 otherwise.
  U32(out, masks ? 3 : 0);
  U32(out, stride * rows);
  U32(out, 2835);
  U32(out, 2835);
  // Count of palette colours; 0 when there is none.
  U32(out, static_cast<uint32_t>(palette.size()));
  U32(out, 0);
  if (masks) {
    U32(out, 0xF800);
    U32(out, 0x07E0);
    U32(out, 0x001F);
  }
  // Palette entries are stored blue, green, red, then a zero byte.
  for (const Rgb& c : palette) {
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
  for (int fileRow = 0; fileRow < rows; ++fileRow) {
    // Bottom-up files store the last image row first; top-down files store rows in order.
    const int y = height < 0 ? fileRow : rows - 1 - fileRow;
    std::vector<uint8_t> row;
    for (int x = 0; x < width; ++x) {
      const size_t i = static_cast<size_t>(y) * width + x;
      if (bits == 8) {
        // At 8 bits only indices are read, so it must hold width * rows entries; other depths read
        // pixels the same way.
        row.push_back(indices[i]);
      } else if (bits == 16) {
        const Rgb& c = pixels[i];
        // RGB565 by dropping low bits: red 0xF8 gives 31 << 11 = 0xF800.
        U16(row, static_cast<uint32_t>((c.r >> 3) << 11 | (c.g >> 2) << 5 | (c.b >> 3)));
      } else {
        const Rgb& c = pixels[i];
        // Stored blue, green, red, with a zero fourth byte at 32 bits.
        row.push_back(c.b);
        row.push_back(c.g);
        row.push_back(c.r);
        if (bits == 32) row.push_back(0);
      }
    }
    // Zero-fills each row up to the stride.
    row.resize(stride, 0);
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

std::vector<uint8_t> MakePng(int width, int height, int channels, const std::vector<uint8_t>& samples) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  constexpr png_uint_32 kFormats[] = {PNG_FORMAT_GRAY, PNG_FORMAT_GA, PNG_FORMAT_RGB, PNG_FORMAT_RGBA};
  // channels must be 1 to 4 and picks the matching simplified format.
  image.format = kFormats[channels - 1];
  png_alloc_size_t size = 0;
  // This first call only measures the encoded size for tightly packed samples (row stride 0).
  png_image_write_get_memory_size(image, size, 0, samples.data(), 0, nullptr);
  std::vector<uint8_t> out(size);
  png_image_write_to_memory(&image, out.data(), &size, 0, samples.data(), 0, nullptr);
  // The write sets size to the bytes actually used, so the vector is trimmed to that.
  out.resize(size);
  return out;
}

namespace {

// Write callback: the io pointer is the output vector handed to png_set_write_fn.
void AppendWritten(png_structp png, png_bytep data, size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

}  // namespace

std::vector<uint8_t> MakePlainPng(int width, int height, int channels, const std::vector<uint8_t>& samples,
                                  bool interlaced) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng jumps back here on an error; the structures are freed and an empty vector returned.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, AppendWritten, nullptr);
  // Always 8-bit; any channel count other than 4 is written as RGB.
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_bytep> rows;
  // Rows point into samples, packed with no padding at width * channels bytes per row.
  for (int y = 0; y < height; ++y)
    rows.push_back(const_cast<png_bytep>(samples.data()) + static_cast<size_t>(y) * width * channels);
  // png_write_image writes every row and runs the Adam7 passes itself when interlaced.
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::vector<uint8_t> MakeRgbaPng(int width, int height, const std::vector<uint8_t>& rgba) {
  return MakePng(width, height, 4, rgba);
}

std::vector<uint8_t> MakeFlatJpeg(int width, int height, Rgb color) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the buffer and sets buffer and size as compression finishes; it is released
  // with std::free after the copy.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // jpeg_set_defaults reads in_color_space, so it must follow the colour-space setting.
  jpeg_set_defaults(&info);
  // Best quality, kept to baseline tables.
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<size_t>(width) * 3);
  for (int x = 0; x < width; ++x) {
    row[x * 3] = color.r;
    row[x * 3 + 1] = color.g;
    row[x * 3 + 2] = color.b;
  }
  // The same flat row is written for every scanline.
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<uint8_t> out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

}  // namespace qm::test
