#include "graph/engine3d/PolygonFiller.h"

#include <algorithm>

namespace qm {

namespace {

// The x table's values: screen x with 10 fraction bits.
void FillerXValues(const void* context, int i, int j, int64_t& valueI, int64_t& valueJ) {
  const auto* filler = static_cast<const PolygonFiller*>(context);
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
  attributeCount = std::clamp(count, 0, kMaxFillerAttributes);
  for (int k = 0; k < attributeCount; ++k) interpolators[k] = tables[k];
  interpolators[attributeCount] = &xEdges;
}

void PolygonFiller::WalkChain(int start, int direction, bool leftChain) {
  const int n = pointCount;
  const int32_t firstRow = clip.top;
  const int32_t lastRow = clip.bottom - 1;
  int current = start;
  // A convex outline reaches the bottom within n steps; the bound only
  // matters for outlines that are not.
  for (int steps = 0; current != bottomIndex && steps < n; ++steps) {
    int next = current + direction;
    if (next == n) next = 0;
    if (next < 0) next = n - 1;
    for (int k = 0; k <= attributeCount; ++k) {
      interpolators[k]->WalkEdge(leftChain, current, next, points[current].y, points[next].y, firstRow, lastRow);
    }
    current = next;
  }
}

void PolygonFiller::Fill() {
  const int n = pointCount;
  if (n < 2 || n > kMaxFillerPoints) return;
  if (clip.left >= clip.right || clip.top >= clip.bottom) return;

  topIndex = 0;
  bottomIndex = 0;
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
    const int64_t turn = (int64_t{f.x} - t.x) * (int64_t{p.y} - t.y) - (int64_t{p.x} - t.x) * (int64_t{f.y} - t.y);
    forwardIsLeft = turn < 0;
  }

  WalkChain(forwardStart, +1, forwardIsLeft);
  WalkChain(backwardStart, -1, !forwardIsLeft);

  const int32_t firstRow = std::max(pointedTop ? topY + 1 : topY, clip.top);
  const int32_t endRow = std::min(bottomY, clip.bottom);
  const int64_t* lefts = xEdges.left.data();
  const int64_t* rights = xEdges.right.data();
  for (int32_t row = firstRow; row < endRow; ++row) {
    span(static_cast<int32_t>(lefts[row] >> 10), row, row * rowWidth, static_cast<int32_t>(rights[row] >> 10),
         color);
  }
}

}  // namespace qm
