#pragma once
// The colours of the fill-style sample: a small ramp that shows, in a
// graph's colours, how a 3D fill style paints its faces. Every channel is
// taken with its top five bits only, as the faces are.
//
// The gradients step in 22.10 fixed point with one colour stepper per
// channel: a step is (difference in 22.10) / W, truncated, so a 16-pixel
// ramp from white to black runs 248, 232, ... down to 15 and stops one step
// short of the far colour. The diagonal and four-colour ramps step their
// left and right edges the same way from row to row, and each row from its
// left-edge colour towards its right-edge colour, so their top row is the
// normal gradient's row.
//
// "Random" is a 3 x 3 checker cut at a third and two thirds of the box
// (truncated): colour 1 in the centre square, half of it per channel in the
// four edge squares and a quarter in the corners.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qm {

// Colours 1 to 4 (0x00BBGGRR).
using FillColors = std::array<uint32_t, 4>;

struct FillSampleImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;  // row by row, 0x00BBGGRR

  uint32_t At(int32_t column, int32_t row) const {
    return pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)];
  }
};

// The sample of a FillStyle3D for a box of w x h pixels: w x h for the
// patterns, and for "None" a solid (w + 1) x (h + 1), which covers the bare
// drop-down box's inside. A style outside the five gives no pixels.
FillSampleImage ComputeFillSample(int32_t style, int32_t w, int32_t h, const FillColors& colors);

}  // namespace qm
