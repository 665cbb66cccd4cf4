#pragma once
// A drawable set of shared vertices and the polygon faces over them, placed
// by one transform. The mesh owns both arrays; faces point into the vertex
// array and never own vertices.
//
// The draw mode is always one of lines, filled and points: any other value
// offered (a damaged graph file) leaves the mode as it was, so that the
// raster mode of a render is always defined.

#include <cstdint>
#include <memory>

#include "graph/engine3d/Face3D.h"
#include "graph/engine3d/Transform3D.h"
#include "graph/engine3d/Vertex3D.h"
#include "graph/graph3d/GraphTypes3D.h"

namespace qm {

class Mesh3D {
public:
  Mesh3D() = default;
  Mesh3D(const Mesh3D&) = delete;
  Mesh3D& operator=(const Mesh3D&) = delete;
  virtual ~Mesh3D() = default;

  // Every vertex placed by the transform and moved by the screen offset,
  // then the faces: one-sided when filled (back faces skipped), two-sided
  // in the other modes.
  virtual void Render();

  // Frees the old arrays and allocates both; false (and both freed, every
  // count 0) when the memory cannot be had.
  bool Allocate(uint32_t faces, uint32_t vertices);
  void Free();
  // Faces are indices into the vertex array; out-of-range faces or vertices
  // are ignored, and so is a mesh that keeps its faces another way (a grid).
  void SetTriangle(uint32_t face, uint32_t a, uint32_t b, uint32_t c);
  // Stored as d, c, b, a.
  void SetQuad(uint32_t face, uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  void SetDrawMode(int32_t mode);
  int32_t GetDrawMode() const { return drawMode_; }

  uint32_t VertexCount() const { return vertexCount_; }
  uint32_t FaceCount() const { return faceCount_; }
  uint32_t FaceCapacity() const { return faceCapacity_; }
  uint32_t VertexCapacity() const { return vertexCapacity_; }
  Vertex3D* Vertices() { return vertices_.get(); }
  const Vertex3D* Vertices() const { return vertices_.get(); }
  Face3D* Faces() { return faces_.get(); }
  const Face3D* Faces() const { return faces_.get(); }

  // The appearance the Graphs tab, the options pop-up and the graph files
  // edit. Colours are 0x00BBGGRR; colours 1 and 2 live in the transform.
  bool IsEnabled() const { return transform.visible; }
  void SetEnabled(bool enabled) { transform.visible = enabled; }
  // Colour k of 1…4; 0 for any other k.
  uint32_t GetColor(int k) const;
  void SetColor(int k, uint32_t color);
  int32_t GetFillStyle() const { return fillStyle; }
  void SetFillStyle(int32_t style) { fillStyle = style; }
  bool GetLighting() const { return lighting; }
  void SetLighting(bool on) { lighting = on; }

  Transform3D transform;
  int32_t fillStyle = FillStyle3DNone;
  uint32_t color3 = 0xFFFFFF;
  uint32_t color4 = 0xFFFFFF;
  bool lighting = true;
  bool faceColorsFromMesh = true;
  int32_t screenOffsetX = 0;
  int32_t screenOffsetY = 0;

protected:
  // Frees both arrays and allocates the vertices alone (meshes whose faces
  // are kept another way); false, everything freed, when refused.
  bool AllocateVertices(uint32_t vertices);
  // The raster mode of the draw mode.
  void SetRasterModeForDrawMode() const;
  // Every vertex through the transform (position, scale, rotation).
  void TransformVertices();

  std::unique_ptr<Vertex3D[]> vertices_;
  std::unique_ptr<Face3D[]> faces_;
  int32_t drawMode_ = DrawMode3DFilled;
  uint32_t vertexCount_ = 0;
  uint32_t faceCount_ = 0;
  uint32_t faceCapacity_ = 0;
  uint32_t vertexCapacity_ = 0;
};

// Whether a value is one of the three draw modes.
constexpr bool IsDrawMode3D(int32_t mode) {
  return mode == DrawMode3DLines || mode == DrawMode3DFilled || mode == DrawMode3DPoints;
}

}  // namespace qm
