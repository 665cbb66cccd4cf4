#include <algorithm>

#include "graph/engine3d/Face3D.h"
#include "graph/engine3d/FixedMath.h"
#include "graph/engine3d/RasterTarget.h"
#include "graph/engine3d/Rasterizer.h"
#include "graph/engine3d/Vertex3D.h"

namespace qm {

void DepthEdgeValues(const void* face, int i, int j, int64_t& valueI, int64_t& valueJ) {
  Vertex3D* const* vertices = static_cast<const Face3D*>(face)->Vertices();
  valueI = vertices[i]->depthKey;
  valueJ = vertices[j]->depthKey;
}

void DepthSpan(int32_t xLeft, int32_t y, int32_t rowStart, int32_t xRight, uint16_t color) {
  const ClipRect& clip = gPolygonFiller.clip;
  if (xRight <= xLeft || xLeft >= clip.right) return;
  const int64_t leftDepth = gDepthEdges.left[static_cast<size_t>(y)];
  const int64_t rightDepth = gDepthEdges.right[static_cast<size_t>(y)];
  // Whole depth units per pixel, truncated toward zero.
  const int64_t width = int64_t{xRight} - xLeft;
  const int64_t step = width == 1 ? rightDepth - leftDepth : DivideTruncating(rightDepth - leftDepth, width);
  int64_t depth = leftDepth;
  int32_t x = xLeft;
  if (x < clip.left) {
    depth += (int64_t{clip.left} - x) * step;
    x = clip.left;
  }
  if (xRight < 0) return;
  const int32_t end = std::min(xRight, clip.right);
  gDepthEdges.spanStep = step;
  for (; x < end; ++x) {
    raster_detail::WriteIfNearer(static_cast<size_t>(rowStart) + static_cast<size_t>(x),
                                 static_cast<uint32_t>(depth), color);
    depth += step;
  }
  gDepthEdges.spanValue = depth;
}

}  // namespace qm
