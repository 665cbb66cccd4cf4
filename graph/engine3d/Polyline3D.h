#pragma once
// A line strip (or a set of points) through vertices, coloured along its
// length by a ramp. Its vertex list grows without the ten-vertex limit of
// filled faces: a sampled curve has as many vertices as samples. It may own
// its vertices (glyph copies) or point into a mesh's vertex array.

#include <cstdint>
#include <deque>
#include <vector>

#include "graph/engine3d/Face3D.h"
#include "graph/engine3d/Vertex3D.h"

namespace qm {

constexpr int32_t kPolylineLines = 1;
constexpr int32_t kPolylinePoints = 32;

class Polyline3D : public Face3D {
public:
  Polyline3D() { Reserve(0); }
  // New vertices copied from the source's, with its pen flags, closing
  // index, closed flag, visible flag and colour mode; white, drawn as lines.
  Polyline3D(const Polyline3D& source);
  Polyline3D& operator=(const Polyline3D&) = delete;

  // Appends, growing the list, with its pen flag set.
  void AddVertex(Vertex3D* vertex) override;
  // A vertex of the polyline's own at a model position, appended.
  Vertex3D* AddOwnedVertex(int32_t x, int32_t y, int32_t z);
  // An empty list with room for n and n pen flags, all set; vertices the
  // polyline owned are released.
  void Reserve(uint32_t n);
  // Reserve(n), then the n consecutive vertices of an array.
  void UseVertexArray(Vertex3D* vertices, uint32_t n);
  // No segment from vertex i to vertex i + 1.
  void PenUp(uint32_t i);
  bool PenDownAt(uint32_t i) const { return i < penFlags_.size() && penFlags_[i] != 0; }
  void SetDrawMode(int32_t mode) { drawMode = mode; }
  void Translate(int32_t dx, int32_t dy, int32_t dz);
  // Model positions vertex by vertex from a polyline with as many vertices.
  void CopyShape(const Polyline3D& other);

  // When visible: every vertex placed by the polyline's position and
  // rotation, then drawn.
  void TransformAndDraw();
  void Draw();

  int32_t closed = 0;
  int32_t colorMode = 0;
  uint32_t closingIndex = 0;
  uint32_t color3 = 0xFFFFFF;
  uint32_t color4 = 0xFFFFFF;
  int32_t drawMode = kPolylineLines;

private:
  void DrawSegment(uint32_t from, uint32_t to, uint16_t color);
  void SetRampStops(uint32_t n) const;

  std::vector<uint8_t> penFlags_;
  std::deque<Vertex3D> ownVertices_;  // stable addresses as it grows
};

}  // namespace qm
