/*
 * Owns the vertex and face arrays of a general mesh and draws it. Allocation goes through
 * AllocateVertices, which frees both arrays first, so a refusal leaves every count at 0.
 * SetTriangle and SetQuad link faces to vertices by pointer into vertices_. Render transforms
 * every vertex, shifts the projected ones by the screen offset and draws each face in the draw
 * mode's raster mode.
 */
#include "graph/graph3d/Mesh3D.h"

#include "graph/engine3d/Rasterizer.h"
#include "graph/graph3d/MeshAllocation.h"

namespace qm {

bool Mesh3D::AllocateVertices(uint32_t vertices) {
  Free();
  vertices_ = AllocateMeshArray<Vertex3D>(vertices);
  if (!vertices_) return false;
  // Count and capacity start equal; a grid later fills every vertex it sized.
  vertexCount_ = vertices;
  vertexCapacity_ = vertices;
  return true;
}

bool Mesh3D::Allocate(uint32_t faces, uint32_t vertices) {
  if (!AllocateVertices(vertices)) return false;
  faces_ = AllocateMeshArray<Face3D>(faces);
  if (!faces_) {
    // Free drops the vertices allocated just above, so a half-built mesh is never kept.
    Free();
    return false;
  }
  faceCount_ = faces;
  faceCapacity_ = faces;
  return true;
}

void Mesh3D::Free() {
  vertices_.reset();
  faces_.reset();
  vertexCount_ = 0;
  faceCount_ = 0;
  faceCapacity_ = 0;
  vertexCapacity_ = 0;
}

void Mesh3D::SetTriangle(uint32_t face, uint32_t a, uint32_t b, uint32_t c) {
  // A grid mesh has no faces_, so this call does nothing for it.
  if (!faces_ || face >= faceCapacity_ || a >= vertexCount_ || b >= vertexCount_ || c >= vertexCount_) return;
  Face3D& f = faces_[face];
  f.Reserve(3);
  for (uint32_t v : {a, b, c}) f.AddVertex(&vertices_[v]);
}

void Mesh3D::SetQuad(uint32_t face, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  if (!faces_ || face >= faceCapacity_ || a >= vertexCount_ || b >= vertexCount_ || c >= vertexCount_ ||
      d >= vertexCount_) {
    return;
  }
  Face3D& f = faces_[face];
  f.Reserve(4);
  // SetQuad(f, 0, 3, 2, 1) stores the vertices 1, 2, 3, 0.
  for (uint32_t v : {d, c, b, a}) f.AddVertex(&vertices_[v]);
}

void Mesh3D::SetDrawMode(int32_t mode) {
  // A value outside the three modes is ignored, keeping the raster mode defined.
  if (IsDrawMode3D(mode)) drawMode_ = mode;
}

uint32_t Mesh3D::GetColor(int k) const {
  switch (k) {
    case 1: return transform.color1;
    case 2: return transform.color2;
    case 3: return color3;
    case 4: return color4;
    default: return 0;
  }
}

void Mesh3D::SetColor(int k, uint32_t color) {
  switch (k) {
    case 1: transform.color1 = color; break;
    case 2: transform.color2 = color; break;
    case 3: color3 = color; break;
    case 4: color4 = color; break;
    default: break;
  }
}

void Mesh3D::SetRasterModeForDrawMode() const {
  switch (drawMode_) {
    case DrawMode3DLines: SetRasterMode(kRasterOutlines); break;
    case DrawMode3DPoints: SetRasterMode(kRasterPoints); break;
    // Filled, and any mode value not caught above, rasterises filled.
    default: SetRasterMode(kRasterFilled); break;
  }
}

void Mesh3D::TransformVertices() {
  for (uint32_t i = 0; i < vertexCount_; ++i) {
    // Disabled vertices are transformed too; only Render's offset step and the faces look at
    // enabled.
    vertices_[i].Transform(transform.position, transform.scale, transform.rotation);
  }
}

void Mesh3D::Render() {
  if (!transform.visible) return;
  SetRasterModeForDrawMode();
  BeginRaster();
  TransformVertices();
  // Only what this transform projected: the others keep their old screen
  // positions, which must not drift by an offset a frame.
  for (uint32_t i = 0; i < vertexCount_; ++i) {
    Vertex3D& v = vertices_[i];
    if (!v.enabled || !v.projected) continue;
    v.screenX += screenOffsetX;
    v.screenY += screenOffsetY;
  }
  const bool filled = drawMode_ == DrawMode3DFilled;
  for (uint32_t i = 0; i < faceCount_; ++i) {
    Face3D& face = faces_[i];
    // When set, the mesh colours overwrite each face's own on every render.
    if (faceColorsFromMesh) {
      face.transform.color1 = transform.color1;
      face.transform.color2 = transform.color2;
    }
    if (filled) {
      // In filled mode back faces are culled; outlines and points show both sides.
      face.DrawOneSided(lighting);
    } else {
      face.DrawTwoSided(lighting);
    }
  }
  EndRaster();
}

}  // namespace qm
