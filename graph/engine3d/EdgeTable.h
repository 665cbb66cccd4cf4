#pragma once
// One attribute of a polygon (screen x, depth key) interpolated down its
// edges: for every scan line the value on the left chain and on the right
// chain. Values and steps are 64-bit so that an edge spanning thousands of
// pixels (a vertex just in front of the camera) steps exactly; within the
// 32-bit range the results are those of the 32-bit forms.

#include <cstdint>
#include <vector>

#include "graph/engine3d/FixedMath.h"
#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

// The rectangle [left, right) × [top, bottom) the rasteriser may write in.
using ClipRect = Rect;

struct EdgeTable {
  // The attribute at the polygon's points i and j.
  using ValueCallback = void (*)(const void* context, int i, int j, int64_t& valueI, int64_t& valueJ);

  ValueCallback values = nullptr;
  const void* context = nullptr;
  int64_t spanStep = 0;
  int64_t spanValue = 0;
  std::vector<int64_t> left;
  std::vector<int64_t> right;
  int64_t edgeValue = 0;
  int64_t edgeStep = 0;

  void Allocate(int32_t rows);
  void Release();
  // Rows y0…y1 of one chain, limited to firstRow…lastRow; each row gets the
  // current value before it steps.
  // Inline: the filler calls it for every edge of every face.
  void WalkEdge(bool leftChain, int i, int j, int32_t y0, int32_t y1, int32_t firstRow, int32_t lastRow) {
    if (y1 < y0) return;  // only a concave outline climbs; it has no rows to fill here
    int64_t valueI = 0;
    int64_t valueJ = 0;
    values(context, i, j, valueI, valueJ);
    WalkEdgeValues(leftChain, valueI, valueJ, y0, y1, firstRow, lastRow);
  }
  // The same walk with the values at the edge's ends given.
  void WalkEdgeValues(bool leftChain, int64_t valueI, int64_t valueJ, int32_t y0, int32_t y1, int32_t firstRow,
                      int32_t lastRow) {
    if (y1 < y0) return;
    if (y1 != y0) {
      // The magnitude is divided and the sign put back: truncation toward
      // zero. An edge of one row (most of a fine mesh) needs no division.
      const int64_t difference = valueJ - valueI;
      const int64_t rows = int64_t{y1} - y0;
      const int64_t magnitude =
          rows == 1 ? (difference < 0 ? -difference : difference)
                    : DivideTruncating(difference < 0 ? -difference : difference, rows);
      edgeStep = difference < 0 ? -magnitude : magnitude;
    }
    const int32_t first = y0 > firstRow ? y0 : firstRow;
    const int32_t last = y1 < lastRow ? y1 : lastRow;
    int64_t value = valueI + (int64_t{first} - y0) * edgeStep;
    int64_t* table = (leftChain ? left : right).data();
    for (int32_t row = first; row <= last; ++row) {
      table[row] = value;
      value += edgeStep;
    }
    edgeValue = value;
  }
};

}  // namespace qm
