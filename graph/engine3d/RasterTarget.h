#pragma once
// The pixel array of the open raster frame, shared by the span, line and
// point writers. Internal to the rasteriser.

#include <cstddef>
#include <cstdint>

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

}  // namespace qm::raster_detail
