/*
 * A polyline's vertices are either its own, held in a deque so their addresses survive growth, or
 * borrowed from an array; pen flags run alongside, one per vertex. Draw spreads the colour ramp
 * over the vertex count and opens a raster frame under the raster clip. It then plots each enabled
 * vertex, or draws a depth line for each pen-down pair plus the closing segment.
 */
#include "graph/engine3d/Polyline3D.h"

#include "graph/engine3d/ColorRamp.h"
#include "graph/engine3d/Rasterizer.h"
#include "ui/draw/Draw.h"
#include "ui/graphics/KitBlend.h"

namespace qm {

Polyline3D::Polyline3D(const Polyline3D& source) : Face3D() {
  Reserve(source.VertexCount());
  for (uint32_t i = 0; i < source.VertexCount(); ++i) {
    // Vertices are added through the list directly, as Reserve has already set a pen flag for
    // each; the source's flags replace them below.
    Vertex3D& copy = ownVertices_.emplace_back();
    copy.Copy(*source.VertexAt(i));
    vertices_.AddGrowing(&copy);
  }
  penFlags_ = source.penFlags_;
  // Pen flags missing from the source's list are set; extra ones are dropped.
  penFlags_.resize(VertexCount(), 1);
  closingIndex = source.closingIndex;
  closed = source.closed;
  transform.visible = source.transform.visible;
  colorMode = source.colorMode;
}

void Polyline3D::AddVertex(Vertex3D* vertex) {
  vertices_.AddGrowing(vertex);
  // Only new slots get a set flag; cleared flags stay cleared.
  if (penFlags_.size() < VertexCount()) penFlags_.resize(VertexCount(), 1);
}

Vertex3D* Polyline3D::AddOwnedVertex(int32_t x, int32_t y, int32_t z) {
  Vertex3D& v = ownVertices_.emplace_back();
  v.SetModel(x, y, z);
  AddVertex(&v);
  return &v;
}

void Polyline3D::Reserve(uint32_t n) {
  Face3D::Reserve(n);
  // The list is reset first, so no entry still points at a released vertex.
  ownVertices_.clear();
  penFlags_.assign(n, 1);
}

void Polyline3D::UseVertexArray(Vertex3D* vertices, uint32_t n) {
  Reserve(n);
  for (uint32_t i = 0; i < n; ++i) vertices_.AddGrowing(vertices + i);
}

void Polyline3D::PenUp(uint32_t i) {
  if (i < penFlags_.size()) penFlags_[i] = 0;
}

void Polyline3D::Translate(int32_t dx, int32_t dy, int32_t dz) {
  for (uint32_t i = 0; i < VertexCount(); ++i) {
    Int3& m = VertexAt(i)->model;
    // Each sum is taken in 64 bits, then narrowed back to 32.
    m = {static_cast<int32_t>(int64_t{m[0]} + dx), static_cast<int32_t>(int64_t{m[1]} + dy),
         static_cast<int32_t>(int64_t{m[2]} + dz)};
  }
}

void Polyline3D::CopyShape(const Polyline3D& other) {
  if (other.VertexCount() != VertexCount()) return;
  for (uint32_t i = 0; i < VertexCount(); ++i) VertexAt(i)->model = other.VertexAt(i)->model;
}

void Polyline3D::TransformAndDraw() {
  if (!transform.visible) return;
  for (uint32_t i = 0; i < VertexCount(); ++i) {
    VertexAt(i)->TransformUnscaled(transform.position, transform.rotation);
  }
  Draw();
}

void Polyline3D::SetRampStops(uint32_t n) const {
  gColorRamp.ClearStops();
  gColorRamp.AddStop(transform.color1, 0);
  if (colorMode == 2 || colorMode == 3) {
    gColorRamp.AddStop(transform.color2, n - 1);
  } else if (colorMode == 4) {
    // Four stops at thirds: n = 10 gives q = 3 and stops at 0, 3, 6 and 9.
    const uint32_t q = (n - 1) / 3;
    gColorRamp.AddStop(transform.color2, q);
    gColorRamp.AddStop(color3, 2 * q);
    gColorRamp.AddStop(color4, n - 1);
  }
  gColorRamp.Build(n);
}

void Polyline3D::DrawSegment(uint32_t from, uint32_t to, uint16_t color) {
  const Vertex3D& a = *VertexAt(from);
  const Vertex3D& b = *VertexAt(to);
  if (a.enabled && b.enabled) DrawDepthLine(a, b, color);
}

void Polyline3D::Draw() {
  const uint32_t n = VertexCount();
  if (n == 0) return;
  // A closed polyline whose closing index is out of range draws nothing.
  if (closed != 0 && closingIndex >= n) return;
  SetRampStops(n);
  SetDrawClip(GetRasterClip());
  BeginRaster();
  if (drawMode == kPolylinePoints) {
    for (uint32_t i = 0; i < n; ++i) {
      Vertex3D& v = *VertexAt(i);
      if (!v.enabled) continue;
      v.color = ReduceColor(gColorRamp.At(i));
      PlotDepthPoint(v);
    }
  } else {
    for (uint32_t i = 0; i + 1 < n; ++i) {
      if (PenDownAt(i)) DrawSegment(i, i + 1, ReduceColor(gColorRamp.At(i)));
    }
    // The closing segment ignores the pen flags and takes the last vertex's ramp colour.
    if (closed != 0) DrawSegment(n - 1, closingIndex, ReduceColor(gColorRamp.At(n - 1)));
  }
  EndRaster();
  ResetDrawClip();
}

}  // namespace qm
