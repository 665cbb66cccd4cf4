// The cell colours of a grid by fill style. The gradients work on the top
// five bits of each channel in 10-bit fixed point and stop one step short of
// the colour they run towards (a row count of steps over rows 0…R − 1).
#include <array>

#include "graph/engine3d/ColorStepper.h"
#include "graph/engine3d/FixedMath.h"
#include "graph/graph3d/GridMesh3D.h"
#include "ui/draw/DrawHelpers.h"
#include "ui/graphics/KitBlend.h"

namespace qm {

namespace {

// The lowest and highest shade a random cell takes, in 32ths of colour 1.
constexpr int32_t kDarkestShade = 10;
constexpr int32_t kBrightestShade = 31;

// One stepper a channel (red, green, blue).
using ChannelSteppers = std::array<ColorStepper, 3>;

int32_t TopFiveBits(uint32_t color, int channel) { return static_cast<int32_t>((color >> (8 * channel)) & 0xF8) << 10; }

ChannelSteppers StartChannels(uint32_t from, uint32_t to, int32_t count) {
  ChannelSteppers s;
  for (int k = 0; k < 3; ++k) {
    s[k].start = TopFiveBits(from, k);
    s[k].end = TopFiveBits(to, k);
    s[k].Start(count);
  }
  return s;
}

// From one edge's current values towards the other's.
ChannelSteppers StartBetween(const ChannelSteppers& from, const ChannelSteppers& to, int32_t count) {
  ChannelSteppers s;
  for (int k = 0; k < 3; ++k) {
    s[k].start = from[k].current;
    s[k].end = to[k].current;
    s[k].Start(count);
  }
  return s;
}

void StepAll(ChannelSteppers& s) {
  for (ColorStepper& c : s) c.Step();
}

uint32_t Pack(const ChannelSteppers& s) {
  uint32_t color = 0;
  for (int k = 0; k < 3; ++k) color |= (static_cast<uint32_t>(s[k].current >> 10) & 0xFF) << (8 * k);
  return color;
}

}  // namespace

void GridMesh3D::ColorCells() {
  const int32_t columns = Columns();
  const int32_t rows = Rows();
  GridCell* cell = cells_.get();
  switch (fillStyle) {
    case FillStyle3DNone:
      for (int64_t k = 0, n = int64_t{columns} * rows; k < n; ++k) cell[k].color = transform.color1;
      return;
    case FillStyle3DRandom: {
      const uint16_t base = ReduceColor(transform.color1);
      for (int64_t k = 0, n = int64_t{columns} * rows; k < n; ++k) {
        cell[k].color = ExpandPixel(ScaleColor565(base, RandomInRange(kDarkestShade, kBrightestShade)));
      }
      return;
    }
    case FillStyle3DNormalGradient: {
      ChannelSteppers row = StartChannels(transform.color1, transform.color2, rows);
      for (int32_t r = 0; r < rows; ++r, StepAll(row)) {
        const uint32_t color = Pack(row);
        for (int32_t c = 0; c < columns; ++c) (cell++)->color = color;
      }
      return;
    }
    case FillStyle3DDiagonalGradient:
    case FillStyle3DFourColorGradient: {
      if (fillStyle == FillStyle3DDiagonalGradient) {
        color3 = transform.color1;
        color4 = transform.color2;
      }
      ChannelSteppers left = StartChannels(transform.color1, color4, rows);
      ChannelSteppers right = StartChannels(transform.color2, color3, rows);
      for (int32_t r = 0; r < rows; ++r, StepAll(left), StepAll(right)) {
        // A grid of one column has no steps across: its cell takes the left
        // edge's colour.
        ChannelSteppers across = StartBetween(left, right, columns - 1);
        for (int32_t c = 0; c < columns; ++c, StepAll(across)) (cell++)->color = Pack(across);
      }
      return;
    }
    default:
      for (int64_t k = 0, n = int64_t{columns} * rows; k < n; ++k) cell[k].color = 0;
      return;
  }
}

}  // namespace qm
