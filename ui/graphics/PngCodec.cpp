#include "ui/graphics/PngCodec.h"

#include <png.h>

#include <new>

#include "ui/graphics/KitBlend.h"
#include "ui/graphics/KitImageLimits.h"

namespace qm {

KitStatus DecodePng(const uint8_t* data, size_t size, DecodedImage& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return kKitBadImage;
  if (!ImageSizeAllowed(image.width, image.height)) {
    png_image_free(&image);
    return kKitBadImage;
  }
  image.format = PNG_FORMAT_RGBA;
  const size_t width = image.width;
  const size_t height = image.height;
  std::vector<uint8_t> rgba;
  try {
    rgba.resize(width * height * 4);
    out.pixels.resize(width * height);
  } catch (const std::bad_alloc&) {
    png_image_free(&image);
    return kKitOutOfMemory;
  }
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return kKitBadImage;
  }
  for (size_t i = 0; i < width * height; ++i) {
    const uint8_t* p = &rgba[i * 4];
    const uint32_t a = p[3];
    out.pixels[i] = PackRgb8(p[0] * a / 255, p[1] * a / 255, p[2] * a / 255);
  }
  out.width = static_cast<int32_t>(width);
  out.height = static_cast<int32_t>(height);
  return kKitOk;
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
