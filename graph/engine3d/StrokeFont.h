#pragma once
// The stroke font of the 3D axis labels: glyphs as polylines on a 5 × 5
// grid, the vertex in column c (left to right) and row r (top to bottom) at
// model (c·unit, −r·unit, 0). Only the digits, ".", "X", "Y", "Z", "+" and
// "-" have strokes; every other code has an empty glyph that still advances.

#include <cstdint>
#include <memory>

#include "graph/engine3d/Polyline3D.h"

namespace qm {

constexpr int kStrokeGlyphCount = 256;
// Characters advance by six grid units.
constexpr int32_t kStrokeAdvanceUnits = 6;

// Null until built (and when its allocation failed: every text is blank).
extern std::unique_ptr<Polyline3D[]> gStrokeGlyphs;
extern int32_t gStrokeUnit;       // the grid unit in 22.10
extern int32_t gStrokePenOffset;  // the running x offset while laying out text

void BuildStrokeGlyphs(int32_t unit);
void FreeStrokeGlyphs();

}  // namespace qm
