/*
 * Plots depth-tested points and lines into the raster buffers through WriteIfNearer. Lines are
 * clipped to the meeting of the drawing layer's clip and the raster clip. They are then walked
 * Bresenham-style along their major axis, with depth interpolated from the unclipped end points.
 */
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "graph/engine3d/FixedMath.h"
#include "graph/engine3d/RasterTarget.h"
#include "graph/engine3d/Rasterizer.h"
#include "graph/engine3d/Vertex3D.h"
#include "ui/draw/Draw.h"

namespace qm {

using raster_detail::gCurrentPixels;
using raster_detail::WriteIfNearer;

namespace {

// Half-open: the right column and the bottom row lie outside.
bool InsideClip(int32_t x, int32_t y) {
  const ClipRect& c = gPolygonFiller.clip;
  return x >= c.left && x < c.right && y >= c.top && y < c.bottom;
}

// The drawing layer's clip, narrowed to the raster clip so that no line can
// leave the buffers whatever the layer's clip was left at.
int ClipToBoth(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) {
  // The layer's clip is narrowed only for ClipLine and restored before returning. An empty meeting
  // gives 0 without calling it, which the caller takes as nothing to draw.
  const Rect layerClip = gDrawClip;
  const ClipRect& r = gPolygonFiller.clip;
  gDrawClip = Rect{std::max(layerClip.left, r.left), std::max(layerClip.top, r.top),
                   std::min(layerClip.right, r.right), std::min(layerClip.bottom, r.bottom)};
  const bool empty = gDrawClip.left >= gDrawClip.right || gDrawClip.top >= gDrawClip.bottom;
  const int result = empty ? 0 : ClipLine(x1, y1, x2, y2);
  gDrawClip = layerClip;
  return result;
}

}  // namespace

void PlotDepthPoint(const Vertex3D& v) {
  // Needs a buffer to draw into and a projected vertex inside the raster clip.
  if (gCurrentPixels == nullptr || !v.projected || !InsideClip(v.screenX, v.screenY)) return;
  const size_t index = static_cast<size_t>(v.screenY) * static_cast<size_t>(gRasterWidth) +
                       static_cast<size_t>(v.screenX);
  WriteIfNearer(index, v.depthKey, v.color);
}

void DrawDepthLine(const Vertex3D& a, const Vertex3D& b, uint16_t color) {
  if (gCurrentPixels == nullptr || !a.projected || !b.projected) return;
  int32_t x1 = a.screenX, y1 = a.screenY, x2 = b.screenX, y2 = b.screenY;
  if (ClipToBoth(x1, y1, x2, y2) == 0) return;

  // The unclipped start point and deltas fix the depth along the line, so
  // that clipping never changes the depth of a visible pixel.
  int64_t startX = a.screenX, startY = a.screenY;
  int64_t fullDx = int64_t{b.screenX} - a.screenX;
  int64_t fullDy = int64_t{b.screenY} - a.screenY;
  int64_t keyA = a.depthKey, keyB = b.depthKey;
  int64_t dx = int64_t{x2} - x1;
  int64_t dy = int64_t{y2} - y1;
  const bool xMajor = std::llabs(dx) > std::llabs(dy);
  // Endpoints are ordered so the major delta is positive. The keys, full deltas and start point
  // swap with them, so depth still follows the original vertices.
  if (xMajor ? dx < 0 : dy < 0) {
    std::swap(x1, x2);
    std::swap(y1, y2);
    std::swap(keyA, keyB);
    fullDx = -fullDx;
    fullDy = -fullDy;
    startX = b.screenX;
    startY = b.screenY;
    dx = -dx;
    dy = -dy;
  }
  const int64_t fullMajor = xMajor ? fullDx : fullDy;
  // Depth change per major-axis pixel over the unclipped length, truncated; a zero-length major
  // axis gives 0. Keys 1000 and 2000 over a full dx of 10 give 100.
  const int64_t step = fullMajor == 0 ? 0 : DivideTruncating(keyB - keyA, fullMajor);
  // With that step, a line clipped 3 pixels in from its unclipped start begins at depth 1300.
  int64_t depth = keyA + ((xMajor ? x1 - startX : y1 - startY) * step);

  const int64_t major = xMajor ? dx : dy;  // ≥ 0 after the ordering
  const int64_t minor = std::llabs(xMajor ? dy : dx);
  const ptrdiff_t width = gRasterWidth;
  const ptrdiff_t majorStep = xMajor ? 1 : width;
  // Rows are width apart in the buffer, so a move in y steps the index by ±width.
  const ptrdiff_t minorStep = xMajor ? (dy < 0 ? -width : width) : (dx < 0 ? -1 : 1);
  ptrdiff_t index = static_cast<ptrdiff_t>(y1) * width + x1;
  // Standard error term: for dx 4 and dy 2 it starts at 0, so the minor axis steps on the first
  // pixel and then on every second one. The loop writes major + 1 pixels, both ends included.
  int64_t error = 2 * minor - major;
  for (int64_t i = 0; i <= major; ++i) {
    WriteIfNearer(static_cast<size_t>(index), static_cast<uint32_t>(depth), color);
    if (error >= 0) {
      index += minorStep;
      error -= 2 * major;
    }
    depth += step;
    error += 2 * minor;
    index += majorStep;
  }
}

}  // namespace qm
