#pragma once
// The scan converter of convex polygons. Its fill convention is what lets
// the faces of a mesh tile the screen with no gaps and no pixel painted
// twice: a row belongs to a polygon from its top row (skipped when the top
// is a single point) down to, but not including, its bottom row, and a span
// from its left x up to, but not including, its right x.

#include <cstdint>

#include "graph/engine3d/EdgeTable.h"
#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

constexpr int kMaxFillerPoints = 10;
// The interpolators a caller may add besides the filler's own x table.
constexpr int kMaxFillerAttributes = 3;

enum RasterMode : int32_t { kRasterFilled = 0, kRasterOutlines = 1, kRasterPoints = 2 };

class PolygonFiller {
public:
  using SpanCallback = void (*)(int32_t xLeft, int32_t y, int32_t rowStart, int32_t xRight, uint16_t color);

  PolygonFiller();

  // The caller's attribute tables; the x table is appended as the last entry.
  void SetInterpolators(EdgeTable* const* tables, int count);
  void Fill();
  // The same fill with one attribute, the depth keys given per point, into
  // depth's tables, and the spans written in place as DepthSpan writes
  // them: the faces of a mesh, with no callback per edge or span.
  void FillDepth(EdgeTable& depth, const int64_t* depthKeys);

  SpanCallback span = nullptr;
  uint16_t color = 0;
  Point points[kMaxFillerPoints] = {};
  int pointCount = 0;
  EdgeTable* interpolators[kMaxFillerAttributes + 1] = {};
  int attributeCount = 0;  // k: the caller's tables before the x table
  ClipRect clip;
  int32_t rasterMode = kRasterFilled;
  int32_t rowWidth = 0;  // pixels from one row to the next

  // Walk state of the last fill.
  int topIndex = 0;
  int flatTopIndex = 0;
  int bottomIndex = 0;
  int lastIndex = 0;
  int32_t topY = 0;
  int32_t bottomY = 0;
  bool forwardIsLeft = false;

  EdgeTable xEdges;

private:
  // The walk and the spans of both fills: walkEdge(leftChain, i, j,
  // firstRow, lastRow) fills one edge's rows in every table, span(xLeft,
  // row, rowStart, xRight) fills one row.
  template <typename WalkEdge, typename Span>
  void FillWith(WalkEdge walkEdge, Span span);
  // Follows consecutive points from start to the bottom point.
  template <typename WalkEdge>
  void WalkChain(int start, int direction, bool leftChain, WalkEdge walkEdge);
};

}  // namespace qm
