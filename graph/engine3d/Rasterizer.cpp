/*
 * Holds the rasteriser's shared state: the depth buffer, an optional pixel array of its own, the
 * polygon filler and the depth edge table. InitRasterizer sizes them. A frame is drawn between
 * BeginRaster and EndRaster, either straight into the locked draw target when its rows are packed,
 * or into the own array, which ComposeRaster then copies over the target. RasterizeFace draws a
 * face as points, as outlines or as a depth-tested fill through FillFaceRows and the filler's
 * FillDepth.
 */
#include "graph/engine3d/Rasterizer.h"

#include <algorithm>
#include <new>

#include "graph/engine3d/Face3D.h"
#include "graph/engine3d/RasterTarget.h"
#include "graph/engine3d/Vertex3D.h"
#include "ui/draw/Draw.h"

namespace qm {

int32_t gRasterWidth = 0;
int32_t gRasterHeight = 0;
std::vector<uint32_t> gDepthBuffer;
std::vector<uint16_t> gRasterPixels;
PolygonFiller gPolygonFiller;
EdgeTable gDepthEdges;

namespace raster_detail {
uint16_t* gCurrentPixels = nullptr;
}  // namespace raster_detail

using raster_detail::gCurrentPixels;

namespace {

bool gTargetLocked = false;

// The screen of a handheld, with room to spare; anything larger is refused.
constexpr int32_t kMaxRasterSide = 16384;

}  // namespace

void FreeRasterizer() {
  EndRaster();
  std::vector<uint32_t>().swap(gDepthBuffer);
  std::vector<uint16_t>().swap(gRasterPixels);
  gPolygonFiller.xEdges.Release();
  gDepthEdges.Release();
  gRasterWidth = 0;
  gRasterHeight = 0;
  gPolygonFiller.clip = {};
  gPolygonFiller.rowWidth = 0;
}

void InitRasterizer(int32_t width, int32_t height, int32_t xPitch, int32_t yPitch) {
  FreeRasterizer();
  // Out-of-range sizes leave everything freed, so BeginRaster opens no frame.
  if (width <= 0 || height <= 0 || width > kMaxRasterSide || height > kMaxRasterSide) return;
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  try {
    gPolygonFiller.xEdges.Allocate(height + 1);
    gDepthEdges.Allocate(height + 1);
    gDepthBuffer.assign(pixels, 0);
    // A separate pixel array is made only when the target's pixels are not one apart with rows
    // exactly width apart; otherwise the target itself is written.
    if (xPitch != 1 || yPitch != width) gRasterPixels.assign(pixels, 0);
  } catch (const std::bad_alloc&) {
    // A failed allocation frees whatever was made, leaving the empty depth buffer that BeginRaster
    // refuses.
    FreeRasterizer();
    return;
  }
  gRasterWidth = width;
  gRasterHeight = height;
  gPolygonFiller.rowWidth = width;
  gPolygonFiller.clip = {0, 0, width, height};
  gPolygonFiller.span = DepthSpan;
  gDepthEdges.values = DepthEdgeValues;
}

void SetRasterClip(const Rect& rect) {
  // Clamped to the raster size so spans and table rows stay inside the buffers.
  gPolygonFiller.clip = {std::clamp(rect.left, 0, gRasterWidth), std::clamp(rect.top, 0, gRasterHeight),
                         std::clamp(rect.right, 0, gRasterWidth), std::clamp(rect.bottom, 0, gRasterHeight)};
}

void ResetRasterClip() { SetRasterClip(Rect{0, 0, GetTargetWidth(), GetTargetHeight()}); }

Rect GetRasterClip() { return gPolygonFiller.clip; }

void SetRasterMode(int32_t mode) { gPolygonFiller.rasterMode = mode; }

void BeginRaster() {
  // Closes any open frame first, releasing a lock it still holds.
  EndRaster();
  if (gDepthBuffer.empty()) return;
  // A target of another size would put the scene's rows in the wrong place.
  if (GetTargetWidth() != gRasterWidth || GetTargetHeight() != gRasterHeight) return;
  if (!gRasterPixels.empty()) {
    gCurrentPixels = gRasterPixels.data();
    return;
  }
  int32_t xPitch = 0;
  int32_t yPitch = 0;
  uint16_t* pixels = LockDrawTarget(xPitch, yPitch);
  if (pixels == nullptr) return;
  gTargetLocked = true;
  // Rows laid out otherwise can't be written in place: the lock is released and no frame opens.
  if (xPitch != 1 || yPitch != gRasterWidth) {
    EndRaster();
    return;
  }
  gCurrentPixels = pixels;
}

void EndRaster() {
  gCurrentPixels = nullptr;
  if (gTargetLocked) {
    gTargetLocked = false;
    UnlockDrawTarget();
  }
}

bool RasterFrameOpen() { return gCurrentPixels != nullptr; }

bool FillsAnyRow(Vertex3D* const* vertices, uint32_t n) {
  if (n == 0) return false;
  int32_t top = vertices[0]->screenY;
  int32_t bottom = top;
  for (uint32_t i = 1; i < n; ++i) {
    top = std::min(top, vertices[i]->screenY);
    bottom = std::max(bottom, vertices[i]->screenY);
  }
  uint32_t onTopRow = 0;
  for (uint32_t i = 0; i < n; ++i) onTopRow += vertices[i]->screenY == top ? 1 : 0;
  // Uses the filler's row rule, where a lone top vertex loses its row. With a single vertex at y 5
  // and the bottom at 6, firstRow is 6, which is not below 6, so the fill is skipped.
  const int64_t firstRow = std::max<int64_t>(int64_t{top} + (onTopRow == 1 ? 1 : 0), gPolygonFiller.clip.top);
  return top != bottom && firstRow < std::min(bottom, gPolygonFiller.clip.bottom);
}

void RasterizeFace(const Face3D& face, uint16_t color) {
  if (gCurrentPixels == nullptr) return;
  const uint32_t n = face.VertexCount();
  if (n == 0 || n > kMaxFaceVertices) return;
  Vertex3D* const* vertices = face.Vertices();
  switch (gPolygonFiller.rasterMode) {
    case kRasterPoints:
      for (uint32_t i = 0; i < n; ++i) {
        vertices[i]->color = color;
        PlotDepthPoint(*vertices[i]);
      }
      break;
    case kRasterOutlines:
      SetDrawClip(GetRasterClip());
      for (uint32_t i = 0; i + 1 < n; ++i) DrawDepthLine(*vertices[i], *vertices[i + 1], color);
      // The closing edge.
      DrawDepthLine(*vertices[n - 1], *vertices[0], color);
      ResetDrawClip();
      break;
    default: {
      if (!FillsAnyRow(vertices, n)) break;
      // The face that DepthEdgeValues reads through the table's callback.
      gDepthEdges.context = &face;
      FillFaceRows(vertices, n, color);
      break;
    }
  }
}

void FillFaceRows(Vertex3D* const* vertices, uint32_t n, uint16_t color) {
  if (gCurrentPixels == nullptr || n == 0 || n > kMaxFaceVertices) return;
  EdgeTable* attributes[] = {&gDepthEdges};
  gPolygonFiller.SetInterpolators(attributes, 1);
  gPolygonFiller.color = color;
  int64_t depthKeys[kMaxFaceVertices];
  for (uint32_t i = 0; i < n; ++i) {
    // Point i and depth key i come from the same vertex, as FillDepth pairs them.
    gPolygonFiller.points[i] = Point{vertices[i]->screenX, vertices[i]->screenY};
    depthKeys[i] = vertices[i]->depthKey;
  }
  gPolygonFiller.pointCount = static_cast<int>(n);
  gPolygonFiller.FillDepth(gDepthEdges, depthKeys);
}

void ComposeRaster() {
  // A pixel is written only for a key greater than the stored one, so a cleared buffer lets every
  // positive key draw in the next frame.
  std::fill(gDepthBuffer.begin(), gDepthBuffer.end(), 0u);
  if (gRasterPixels.empty()) return;
  int32_t xPitch = 0;
  int32_t yPitch = 0;
  uint16_t* back = LockDrawTarget(xPitch, yPitch);
  if (back != nullptr) {
    const ClipRect& c = gPolygonFiller.clip;
    // Copies only the clip rectangle, limited to both the raster's and the target's size.
    const int32_t right = std::min({c.right, gRasterWidth, GetTargetWidth()});
    const int32_t bottom = std::min({c.bottom, gRasterHeight, GetTargetHeight()});
    for (int32_t y = std::max(c.top, 0); y < bottom; ++y) {
      const uint16_t* row = gRasterPixels.data() + static_cast<size_t>(y) * static_cast<size_t>(gRasterWidth);
      for (int32_t x = std::max(c.left, 0); x < right; ++x) {
        // Black is "not written": the scene lies over what the back buffer holds.
        if (row[x] != 0) back[static_cast<ptrdiff_t>(x) * xPitch + static_cast<ptrdiff_t>(y) * yPitch] = row[x];
      }
    }
    UnlockDrawTarget();
  }
  // Back to black, which the copy treats as unwritten, for the next frame.
  std::fill(gRasterPixels.begin(), gRasterPixels.end(), uint16_t{0});
}

}  // namespace qm
