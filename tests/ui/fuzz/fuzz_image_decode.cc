// Any bytes through the image decoders (PNG, BMP, JPEG by content).
#include <cstddef>
#include <cstdint>

#include "ui/graphics/ImageDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qm::DecodedImage image;
  if (qm::KitDecodeImage(data, size, image) == qm::kKitOk) {
    // A decoded image is exactly width x height pixels; touch them all.
    uint32_t sum = 0;
    for (uint16_t pixel : image.pixels) sum += pixel;
    if (image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) __builtin_trap();
    (void)sum;
  }
  return 0;
}
