#pragma once
// The colour picker's palette: 15 ramps of 11 shades, ramp r in row r and
// shade i in column i (cell n = 11 r + i); on a landscape screen, too low
// for 15 rows, ramp r in column r and shade i in row i. Colours are
// 0x00BBGGRR.

#include <cstdint>

#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

constexpr int32_t kPaletteShades = 11;
constexpr int32_t kPaletteRamps = 15;
constexpr int32_t kPaletteCells = kPaletteShades * kPaletteRamps;

// (int)(i * 0.1 * 255) in double precision: 0, 25, 51, 76, ... 229, 255.
int32_t PaletteShade(int32_t i);
// The colour of cell n (0 <= n < kPaletteCells).
uint32_t PaletteCellColor(int32_t n);

// Where the palette lies for the skin in use.
struct PaletteLayout {
  Point origin;
  int32_t pitchX = 0;
  int32_t pitchY = 0;
  int32_t cellSize = 0;
  // Ramps across, shades down.
  bool rampsInColumns = false;
};
PaletteLayout CurrentPaletteLayout();
Rect PaletteCellRect(const PaletteLayout& layout, int32_t n);

}  // namespace qm
