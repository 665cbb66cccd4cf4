#pragma once
// The pixel array of the open raster frame, shared by the span, line and
// point writers. Internal to the rasteriser.

#include <cstddef>
#include <cstdint>

#include "graph/engine3d/FixedMath.h"

#include "graph/engine3d/Rasterizer.h"

namespace qm::raster_detail {

// Null outside a frame.
extern uint16_t* gCurrentPixels;

// The depth test at one element of the pixel and depth arrays.
inline void WriteIfNearer(size_t index, uint32_t key, uint16_t color) {
  if (key > gDepthBuffer[index]) {
    gDepthBuffer[index] = key;
    gCurrentPixels[index] = color;
  }
}

// DepthSpan's row [xLeft, xRight) at row y, its depth from the depth
// table's two chains; inline for the fills that call it for every row.
inline void FillDepthSpan(const ClipRect& clip, EdgeTable& depthTable, int32_t xLeft, int32_t y, int32_t rowStart,
                          int32_t xRight, uint16_t color) {
  if (xRight <= xLeft || xLeft >= clip.right) return;
  const int64_t leftDepth = depthTable.left[static_cast<size_t>(y)];
  const int64_t rightDepth = depthTable.right[static_cast<size_t>(y)];
  // Whole depth units per pixel, truncated toward zero.
  const int64_t width = int64_t{xRight} - xLeft;
  const int64_t step = width == 1 ? rightDepth - leftDepth : DivideTruncating(rightDepth - leftDepth, width);
  int64_t depth = leftDepth;
  int32_t x = xLeft;
  if (x < clip.left) {
    depth += (int64_t{clip.left} - x) * step;
    x = clip.left;
  }
  if (xRight < 0) return;
  const int32_t end = xRight < clip.right ? xRight : clip.right;
  depthTable.spanStep = step;
  uint32_t* const keys = gDepthBuffer.data() + rowStart;
  uint16_t* const pixels = gCurrentPixels + rowStart;
  for (; x < end; ++x) {
    const uint32_t key = static_cast<uint32_t>(depth);
    if (key > keys[x]) {
      keys[x] = key;
      pixels[x] = color;
    }
    depth += step;
  }
  depthTable.spanValue = depth;
}

}  // namespace qm::raster_detail
