/*
 * Builds the 256-slot stroke glyph table indexed by character code, each listed glyph's vertices
 * taken from its 5 × 5 digit grid and scaled by the grid unit. BuildStrokeGlyphs allocates the
 * table and stores the unit before defining any glyph, since every vertex is placed with it; codes
 * that are not listed keep an empty polyline.
 */
#include "graph/engine3d/StrokeFont.h"

#include <new>

namespace qm {

std::unique_ptr<Polyline3D[]> gStrokeGlyphs;
int32_t gStrokeUnit = 512;
int32_t gStrokePenOffset = 0;

namespace {

// Marks a glyph whose pen never lifts.
constexpr uint32_t kNoPenUp = 0xFFFFFFFFu;

// Each grid names its vertices by the digits 0, 1, 2 … in stroke order.
struct StrokeGlyphDefinition {
  char code;
  const char* rows[5];
  uint32_t count;
  bool closed;
  uint32_t closingIndex;
  uint32_t penUpAfter;  // the vertex after which the pen lifts
};

constexpr StrokeGlyphDefinition kStrokeGlyphs[] = {
    {'0', {" 0 1 ", "7   2", "     ", "6   3", " 5 4 "}, 8, true, 0, kNoPenUp},
    {'1', {"  0  ", "     ", "     ", "     ", "  1  "}, 2, false, 0, kNoPenUp},
    {'2', {"0  1 ", "    2", " 4 3 ", "5    ", " 6  7"}, 8, false, 0, kNoPenUp},
    {'3', {"0  1 ", "    2", "  3  ", "    4", "6  5 "}, 7, false, 0, kNoPenUp},
    {'4', {"  21 ", "     ", "3   4", "     ", "   0 "}, 5, false, 0, kNoPenUp},
    {'5', {"1   0", "     ", "2  3 ", "    4", "6  5 "}, 7, false, 0, kNoPenUp},
    {'6', {" 1 0 ", "2    ", " 8 7 ", "3   6", " 4 5 "}, 9, false, 0, kNoPenUp},
    {'7', {"0   1", "    2", "     ", "  3  ", "  4  "}, 5, false, 0, kNoPenUp},
    {'8', {" 1 2 ", "0   3", " 5 4 ", "6   9", " 7 8 "}, 10, true, 0, kNoPenUp},
    {'9', {" 3 4 ", "2   5", " 1  0", "    6", " 8 7 "}, 10, false, 0, kNoPenUp},
    {'.', {"     ", "     ", "     ", " 3 2 ", " 0 1 "}, 4, true, 0, kNoPenUp},
    {'X', {"0   2", "     ", "     ", "     ", "3   1"}, 4, false, 0, 1},
    {'Y', {"2   3", "     ", "  1  ", "     ", "  0  "}, 4, true, 1, 2},
    {'Z', {"0   1", "     ", "     ", "     ", "2   3"}, 4, false, 0, kNoPenUp},
    {'+', {"     ", " 0   ", "2 3  ", " 1   ", "     "}, 4, false, 0, 1},
    {'-', {"     ", "     ", "0 1  ", "     ", "     "}, 2, false, 0, kNoPenUp},
};

// Vertex k sits at the cell holding the digit k; the glyph ends early at the
// first digit its grid lacks.
void DefineStrokeGlyph(const StrokeGlyphDefinition& glyph) {
  // The code is read as unsigned char, so every char indexes one of the 256 slots.
  Polyline3D& line = gStrokeGlyphs[static_cast<unsigned char>(glyph.code)];
  line.Reserve(glyph.count);
  for (uint32_t k = 0; k < glyph.count; ++k) {
    const char digit = static_cast<char>('0' + k);
    bool found = false;
    for (int row = 0; row < 5 && !found; ++row) {
      for (int column = 0; column < 5 && !found; ++column) {
        if (glyph.rows[row][column] != digit) continue;
        // Column c and row r give (c·unit, −r·unit, 0); for '4' with a unit of 512, vertex 0 in
        // row 4, column 3 lands at (1536, −2048, 0).
        line.AddOwnedVertex(column * gStrokeUnit, -row * gStrokeUnit, 0);
        found = true;
      }
    }
    if (!found) break;
  }
  line.closed = glyph.closed ? 1 : 0;
  line.closingIndex = glyph.closingIndex;
  // For 'X' the pen lifts after vertex 1, so the strokes are 0→1 and then 2→3, two separate
  // diagonals.
  if (glyph.penUpAfter != kNoPenUp) line.PenUp(glyph.penUpAfter);
}

}  // namespace

void BuildStrokeGlyphs(int32_t unit) {
  // On a failed allocation the old table is already released and the pointer stays null, so every
  // text is blank and the unit keeps its old value.
  gStrokeGlyphs.reset(new (std::nothrow) Polyline3D[kStrokeGlyphCount]);
  if (!gStrokeGlyphs) return;
  gStrokeUnit = unit;
  for (const StrokeGlyphDefinition& glyph : kStrokeGlyphs) DefineStrokeGlyph(glyph);
}

void FreeStrokeGlyphs() { gStrokeGlyphs.reset(); }

}  // namespace qm
