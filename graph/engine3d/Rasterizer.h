#pragma once
// The software rasteriser: projected faces, lines and points into RGB565
// pixels with a per-pixel depth buffer (larger keys are nearer; a pixel is
// written only when its key is greater, compared unsigned, so of two equal
// keys the first drawn stays).
//
// It writes pixels itself: into the locked back buffer when that is a plain
// row-major array, otherwise into a buffer of its own that ComposeRaster
// copies onto the back buffer (black there means "not written"). Nothing is
// ever written outside the clip rectangle, and the clip never reaches beyond
// the buffers. Every drawing call needs an open frame (BeginRaster …
// EndRaster); without one, or when the frame could not lock a target of the
// rasteriser's size, it draws nothing.

#include <cstdint>
#include <vector>

#include "graph/engine3d/EdgeTable.h"
#include "graph/engine3d/PolygonFiller.h"
#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

class Face3D;
class Vertex3D;

extern int32_t gRasterWidth;
extern int32_t gRasterHeight;
extern std::vector<uint32_t> gDepthBuffer;
// Present only when the back buffer is not row-contiguous.
extern std::vector<uint16_t> gRasterPixels;
extern PolygonFiller gPolygonFiller;
extern EdgeTable gDepthEdges;

// The pitches are the back buffer's, in pixels, as LockDrawTarget gives them.
void InitRasterizer(int32_t width, int32_t height, int32_t xPitch, int32_t yPitch);
void FreeRasterizer();

// Clamped to the buffers; an inverted rectangle draws nothing.
void SetRasterClip(const Rect& rect);
void ResetRasterClip();
Rect GetRasterClip();
void SetRasterMode(int32_t mode);

void BeginRaster();
void EndRaster();
bool RasterFrameOpen();

void RasterizeFace(const Face3D& face, uint16_t color);
// Whether the filler would fill any scan line of the polygon inside the
// clip (the top row is skipped when it is a single point, the bottom row is
// never filled). Most faces of a fine mesh fill none; testing this first
// saves their set-up. The vertices must be projected.
bool FillsAnyRow(Vertex3D* const* vertices, uint32_t n);
// The filled face of these n projected vertices, as RasterizeFace fills a
// face in the filled mode, for a caller that has asked FillsAnyRow already
// and keeps no Face3D (a grid mesh's cells).
void FillFaceRows(Vertex3D* const* vertices, uint32_t n, uint16_t color);
void DrawDepthLine(const Vertex3D& a, const Vertex3D& b, uint16_t color);
void PlotDepthPoint(const Vertex3D& v);
void ComposeRaster();

// The filler's span callback: one depth-tested row [xLeft, xRight).
void DepthSpan(int32_t xLeft, int32_t y, int32_t rowStart, int32_t xRight, uint16_t color);
// The depth table's callback: the depth keys of the face's vertices i and j.
void DepthEdgeValues(const void* face, int i, int j, int64_t& valueI, int64_t& valueJ);

}  // namespace qm
