#pragma once
// Frames compared with the frames a benchmark drew before a rework, as
// hashes of the back buffer: the kept hashes live beside the benchmark in
// bench/support/.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

namespace qm::bench {

inline uint64_t HashOfPixels(const uint16_t* pixels, size_t count) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (size_t i = 0; i < count; ++i) {
    h = (h ^ (pixels[i] & 0xFF)) * 1099511628211ull;
    h = (h ^ (pixels[i] >> 8)) * 1099511628211ull;
  }
  return h;
}

// How many frames differ from the kept ones (a frame missing on either side
// differs). When any does, the hashes drawn now are printed under the
// title, to be looked at and kept only by a change that means to alter the
// picture.
inline int CountDifferingFrames(std::span<const uint64_t> kept, const std::vector<uint64_t>& drawn,
                                const char* title) {
  int differing = std::abs(static_cast<int>(kept.size()) - static_cast<int>(drawn.size()));
  for (size_t k = 0; k < std::min(kept.size(), drawn.size()); ++k) differing += kept[k] != drawn[k] ? 1 : 0;
  if (differing != 0) {
    std::fprintf(stderr, "%s:\n", title);
    for (uint64_t h : drawn) std::fprintf(stderr, "    0x%016llxull,\n", static_cast<unsigned long long>(h));
  }
  return differing;
}

}  // namespace qm::bench
