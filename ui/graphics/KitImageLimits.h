#pragma once
// The largest image the kit accepts. Image headers come from files, so their
// sizes are checked before anything is allocated.

#include <cstdint>

namespace qm {

constexpr int32_t kMaxImageSide = 16384;
constexpr int64_t kMaxImagePixels = int64_t{1} << 25;  // 32 Mi pixels, 64 MiB

constexpr bool ImageSizeAllowed(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels;
}

}  // namespace qm
