#pragma once
// A polygon of shared vertices: its normal, back-face test, flat shading and
// drawing through the rasteriser. A face never owns its vertices.
//
// Light comes from the viewer: intensity 6 (ambient) for a face seen edge-on,
// up to 31 for one turned towards the viewer, and the face colour is scaled
// by intensity / 32.

#include <cstdint>

#include "graph/engine3d/Transform3D.h"
#include "graph/engine3d/Vec3Fixed.h"
#include "graph/engine3d/VertexList.h"

namespace qm {

class Vertex3D;

// The most vertices a filled face may have.
constexpr uint32_t kMaxFaceVertices = 10;
constexpr int32_t kAmbientIntensity = 6;
constexpr int32_t kFullIntensity = 31;

class Face3D {
public:
  Face3D() : vertices_(kMaxFaceVertices) {}
  Face3D(const Face3D&) = default;
  Face3D& operator=(const Face3D&) = default;
  virtual ~Face3D() = default;

  // Appends one vertex pointer; refused once the list is full.
  virtual void AddVertex(Vertex3D* vertex);
  // An empty list with room for n (the old list is dropped).
  void Reserve(uint32_t n) { vertices_.Reset(n); }
  void Free() { vertices_.Reset(0); }
  Vertex3D* VertexAt(uint32_t i) const { return vertices_.At(i); }
  uint32_t VertexCount() const { return vertices_.Count(); }
  Vertex3D* const* Vertices() const { return vertices_.Data(); }

  // Every vertex enabled and projected (true without vertices).
  bool AllProjected() const;
  // normal := Normalize((first − last) × (second − first)), camera space.
  void ComputeNormal();
  // normal · (viewer − first vertex) ≥ 0.
  bool IsFrontFacing() const;
  // One-sided shading from the normal's z into intensity and shaded colour.
  void Shade();
  // Filled meshes: back faces are skipped.
  void DrawOneSided(bool lighting);
  // Line and point meshes and surfaces: both sides drawn, lit by |n.z|.
  void DrawTwoSided(bool lighting);

  Transform3D transform;    // only the visible flag and colour 1 matter here
  uint16_t shadedColor = 0; // RGB565, recomputed when drawn
  Vec3Fixed normal;         // recomputed when drawn
  int32_t intensity = 0;    // 0…31, recomputed when drawn

protected:
  VertexList vertices_;
};

// The RGB565 colour Face3D::DrawTwoSided fills a face of these n vertices
// (projected, n ≥ 1) in: color (0x00BBGGRR) reduced, and lit by the normal's
// z when lighting is on. For meshes that keep no Face3D per face.
uint16_t TwoSidedColor(Vertex3D* const* vertices, uint32_t n, uint32_t color, bool lighting);

}  // namespace qm
