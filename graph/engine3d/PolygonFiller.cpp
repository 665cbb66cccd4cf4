/*
 * Scan-converts the polygon held in points into per-row tables, then into spans. FillWith finds
 * the top and bottom points and works out which way round the outline is the left chain. It then
 * walks both chains edge by edge, so every table gets each row's left and right value, and emits
 * one span per row. Fill walks the interpolators through their callbacks and hands spans to the
 * span callback. FillDepth walks the depth and x tables with the end values given directly and
 * writes the pixels itself.
 */
#include "graph/engine3d/PolygonFiller.h"

#include <algorithm>

#include "graph/engine3d/RasterTarget.h"

namespace qm {

namespace {

// The x table's values: screen x with 10 fraction bits.
void FillerXValues(const void* context, int i, int j, int64_t& valueI, int64_t& valueJ) {
  const auto* filler = static_cast<const PolygonFiller*>(context);
  // Times 1024 so the per-row x step keeps 10 fraction bits; the spans shift them back down.
  valueI = int64_t{filler->points[i].x} * 1024;
  valueJ = int64_t{filler->points[j].x} * 1024;
}

}  // namespace

PolygonFiller::PolygonFiller() {
  xEdges.values = FillerXValues;
  xEdges.context = this;
  interpolators[0] = &xEdges;
}

void PolygonFiller::SetInterpolators(EdgeTable* const* tables, int count) {
  // Clamped to 0…3 so the x table's slot, index attributeCount, stays inside the four-entry array
  // that Fill walks up to and including that index.
  attributeCount = std::clamp(count, 0, kMaxFillerAttributes);
  for (int k = 0; k < attributeCount; ++k) interpolators[k] = tables[k];
  interpolators[attributeCount] = &xEdges;
}

template <typename WalkEdge>
void PolygonFiller::WalkChain(int start, int direction, bool leftChain, WalkEdge walkEdge) {
  const int n = pointCount;
  int current = start;
  // A convex outline reaches the bottom within n steps; the bound only
  // matters for outlines that are not.
  for (int steps = 0; current != bottomIndex && steps < n; ++steps) {
    int next = current + direction;
    if (next == n) next = 0;
    if (next < 0) next = n - 1;
    // Rows are limited to the clip's, so the tables are written only at rows the spans can read.
    walkEdge(leftChain, current, next, clip.top, clip.bottom - 1);
    current = next;
  }
}

template <typename WalkEdge, typename Span>
void PolygonFiller::FillWith(WalkEdge walkEdge, Span span) {
  const int n = pointCount;
  if (n < 2 || n > kMaxFillerPoints) return;
  if (clip.left >= clip.right || clip.top >= clip.bottom) return;

  topIndex = 0;
  bottomIndex = 0;
  // Strict comparisons keep the lowest index among points tied for top or bottom.
  for (int i = 1; i < n; ++i) {
    if (points[i].y < points[topIndex].y) topIndex = i;
    if (points[i].y > points[bottomIndex].y) bottomIndex = i;
  }
  topY = points[topIndex].y;
  bottomY = points[bottomIndex].y;
  lastIndex = n - 1;
  if (topY == bottomY) return;
  if (bottomY <= clip.top || topY >= clip.bottom) return;

  auto forward = [n](int i) { return i + 1 == n ? 0 : i + 1; };
  auto backward = [n](int i) { return i == 0 ? n - 1 : i - 1; };
  // Extends across a flat top in both directions. For the square (0,0),(10,0),(10,10),(0,10): top
  // is 0, forwardEnd is 1 and backwardEnd is 0. Since backwardEnd's x of 0 is ≤ 10, the backward
  // chain from 0 down to 3 is the left one.
  int forwardEnd = topIndex;
  while (forward(forwardEnd) != topIndex && points[forward(forwardEnd)].y == topY) forwardEnd = forward(forwardEnd);
  int backwardEnd = topIndex;
  while (backward(backwardEnd) != topIndex && points[backward(backwardEnd)].y == topY) {
    backwardEnd = backward(backwardEnd);
  }

  int forwardStart = topIndex;
  int backwardStart = topIndex;
  bool pointedTop = false;
  if (forwardEnd != backwardEnd) {
    flatTopIndex = forwardEnd;
    if (points[backwardEnd].x <= points[forwardEnd].x) {
      forwardIsLeft = false;
      backwardStart = backwardEnd;
      forwardStart = forwardEnd;
    } else {
      // Each chain first crosses the flat top, which only rewrites its row.
      forwardIsLeft = true;
      backwardStart = forwardEnd;
      forwardStart = backwardEnd;
    }
  } else {
    pointedTop = true;
    flatTopIndex = topIndex;
    const Point& t = points[topIndex];
    const Point& f = points[forward(topIndex)];
    const Point& p = points[backward(topIndex)];
    // Cross product of the edges from the apex to its two neighbours. Apex (5,0), forward (0,10),
    // backward (10,10): −5·10 − 5·10 = −100 < 0, so the forward chain is the left.
    const int64_t turn = (int64_t{f.x} - t.x) * (int64_t{p.y} - t.y) - (int64_t{p.x} - t.x) * (int64_t{f.y} - t.y);
    forwardIsLeft = turn < 0;
  }

  WalkChain(forwardStart, +1, forwardIsLeft, walkEdge);
  WalkChain(backwardStart, -1, !forwardIsLeft, walkEdge);

  // With a pointed top, row topY holds only the apex; skipping it and stopping before bottomY
  // keeps faces that share an edge from painting its rows twice.
  const int32_t firstRow = std::max(pointedTop ? topY + 1 : topY, clip.top);
  const int32_t endRow = std::min(bottomY, clip.bottom);
  const int64_t* lefts = xEdges.left.data();
  const int64_t* rights = xEdges.right.data();
  for (int32_t row = firstRow; row < endRow; ++row) {
    // The arithmetic shift floors the 22.10 x; rowStart is the row's offset into the pixel and
    // depth arrays.
    span(static_cast<int32_t>(lefts[row] >> 10), row, row * rowWidth, static_cast<int32_t>(rights[row] >> 10));
  }
}

void PolygonFiller::Fill() {
  FillWith(
      [this](bool leftChain, int i, int j, int32_t firstRow, int32_t lastRow) {
        for (int k = 0; k <= attributeCount; ++k)
          interpolators[k]->WalkEdge(leftChain, i, j, points[i].y, points[j].y, firstRow, lastRow);
      },
      [this](int32_t xLeft, int32_t row, int32_t rowStart, int32_t xRight) {
        span(xLeft, row, rowStart, xRight, color);
      });
}

void PolygonFiller::FillDepth(EdgeTable& depth, const int64_t* depthKeys) {
  FillWith(
      [&](bool leftChain, int i, int j, int32_t firstRow, int32_t lastRow) {
        const int32_t y0 = points[i].y;
        const int32_t y1 = points[j].y;
        depth.WalkEdgeValues(leftChain, depthKeys[i], depthKeys[j], y0, y1, firstRow, lastRow);
        xEdges.WalkEdgeValues(leftChain, int64_t{points[i].x} * 1024, int64_t{points[j].x} * 1024, y0, y1, firstRow,
                              lastRow);
      },
      [&](int32_t xLeft, int32_t row, int32_t rowStart, int32_t xRight) {
        raster_detail::FillDepthSpan(clip, depth, xLeft, row, rowStart, xRight, color);
      });
}

}  // namespace qm
