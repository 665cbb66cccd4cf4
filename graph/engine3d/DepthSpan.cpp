/*
 * Connects the depth table and span writer to the shared filler: the edge callback reads two
 * vertices' depth keys from the Face3D given as context, and spans go to FillDepthSpan.
 */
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
  raster_detail::FillDepthSpan(gPolygonFiller.clip, gDepthEdges, xLeft, y, rowStart, xRight, color);
}

}  // namespace qm
