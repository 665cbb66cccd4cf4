/*
 * Decodes JPEG data with libjpeg into RGB565. DecodeInto decodes into malloc'd buffers and turns
 * libjpeg errors into a longjmp back to its setjmp point, where the buffers are freed. DecodeJpeg
 * then copies the finished pixels into the vector and frees the buffer.
 */
#include "ui/graphics/JpegCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "ui/graphics/KitBlend.h"
#include "ui/graphics/KitImageLimits.h"

namespace qm {

namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

// Replaces libjpeg's default error exit, which would end the process. The cast holds because base
// is ErrorManager's first member.
[[noreturn]] void OnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings and trace messages are discarded.
void OnMessage(j_common_ptr, int) {}

// Kept free of C++ objects with destructors: libjpeg reports errors by
// jumping out of this function.
KitStatus DecodeInto(const uint8_t* data, size_t size, int32_t& width, int32_t& height,
                     uint16_t*& pixels) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.emit_message = OnMessage;
  // volatile: these change between setjmp and a possible longjmp.
  uint16_t* volatile result = nullptr;
  JSAMPLE* volatile row = nullptr;
  // A longjmp returns here a second time with a nonzero value. Freeing the buffers is fine when
  // they are still null.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    std::free(result);
    std::free(row);
    return kKitBadImage;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  // The header and its size are checked before anything is allocated.
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
      !ImageSizeAllowed(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return kKitBadImage;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const size_t w = info.output_width;
  const size_t h = info.output_height;
  // Only three-component output is accepted, and the output size is checked again after start.
  if (info.output_components != 3 || !ImageSizeAllowed(static_cast<int64_t>(w), static_cast<int64_t>(h))) {
    jpeg_destroy_decompress(&info);
    return kKitBadImage;
  }
  result = static_cast<uint16_t*>(std::malloc(w * h * sizeof(uint16_t)));
  row = static_cast<JSAMPLE*>(std::malloc(w * 3));
  if (result == nullptr || row == nullptr) {
    jpeg_destroy_decompress(&info);
    std::free(result);
    std::free(row);
    return kKitOutOfMemory;
  }
  while (info.output_scanline < h) {
    const size_t y = info.output_scanline;
    JSAMPROW rows[1] = {row};
    // A short read ends the loop, and the check below then treats the image as bad.
    if (jpeg_read_scanlines(&info, rows, 1) != 1) break;
    for (size_t x = 0; x < w; ++x) {
      result[y * w + x] = PackRgb8(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
    }
  }
  if (info.output_scanline < h) {
    jpeg_destroy_decompress(&info);
    std::free(result);
    std::free(row);
    return kKitBadImage;
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::free(row);
  width = static_cast<int32_t>(w);
  height = static_cast<int32_t>(h);
  // Ownership of the malloc'd buffer passes to the caller, which must free it.
  pixels = result;
  return kKitOk;
}

}  // namespace

KitStatus DecodeJpeg(const uint8_t* data, size_t size, DecodedImage& out) {
  if (data == nullptr || size == 0) return kKitBadImage;
  int32_t width = 0;
  int32_t height = 0;
  uint16_t* pixels = nullptr;
  const KitStatus status = DecodeInto(data, size, width, height, pixels);
  if (KitFailed(status)) return status;
  try {
    // The buffer is freed on both the success and the allocation-failure path.
    out.pixels.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height));
  } catch (const std::bad_alloc&) {
    std::free(pixels);
    return kKitOutOfMemory;
  }
  std::free(pixels);
  out.width = width;
  out.height = height;
  return kKitOk;
}

}  // namespace qm
