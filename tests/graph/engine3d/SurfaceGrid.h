#pragma once
// A sampled surface z = f(x, y) over [−10, 10]² as the grapher builds it:
// (columns + 1)(rows + 1) shared vertices, model x = x, y = z, z = −y, and
// two triangles a cell when filled (one quad a cell for lines and points),
// drawn two-sided and lit. Shared by the engine's tests and its benchmark.

#include <cstdint>
#include <vector>

#include "graph/engine3d/Face3D.h"
#include "graph/engine3d/FixedMath.h"
#include "graph/engine3d/Rasterizer.h"
#include "graph/engine3d/Vertex3D.h"

namespace qm::test {

// The 3D view's camera: 20 units back, turned 40° about x and −20° about y.
constexpr Int3 kViewCamera{0, 0, -20 * 1024};
constexpr Int3 kViewRotation{40, -20, 0};

class SurfaceGrid {
public:
  template <typename Function>
  SurfaceGrid(int32_t columns, int32_t rows, Function f, uint32_t color, int32_t rasterMode = kRasterFilled)
      : columns_(columns), rows_(rows), mode_(rasterMode) {
    vertices_.resize(static_cast<size_t>(columns + 1) * static_cast<size_t>(rows + 1));
    for (int32_t r = 0; r <= rows; ++r) {
      for (int32_t c = 0; c <= columns; ++c) {
        const double x = -10.0 + 20.0 * c / columns;
        const double y = -10.0 + 20.0 * r / rows;
        At(r, c).SetModel(UnitsToFixed(x), UnitsToFixed(f(x, y)), UnitsToFixed(-y));
      }
    }
    const bool filled = rasterMode == kRasterFilled;
    faces_.resize(static_cast<size_t>(columns) * static_cast<size_t>(rows) * (filled ? 2 : 1));
    size_t k = 0;
    for (int32_t r = 0; r < rows; ++r) {
      for (int32_t c = 0; c < columns; ++c) {
        Vertex3D* p00 = &At(r, c);
        Vertex3D* p01 = &At(r, c + 1);
        Vertex3D* p10 = &At(r + 1, c);
        Vertex3D* p11 = &At(r + 1, c + 1);
        if (filled) {
          SetFace(faces_[k++], {p00, p01, p10}, color);
          SetFace(faces_[k++], {p01, p11, p10}, color);
        } else {
          SetFace(faces_[k++], {p10, p11, p01, p00}, color);
        }
      }
    }
  }

  void Transform(const Int3& position = kViewCamera, const Int3& rotation = kViewRotation) {
    for (Vertex3D& v : vertices_) v.TransformUnscaled(position, rotation);
  }
  void DrawFaces() {
    for (Face3D& f : faces_) f.DrawTwoSided(true);
  }
  void Render(const Int3& position = kViewCamera, const Int3& rotation = kViewRotation) {
    SetRasterMode(mode_);
    BeginRaster();
    Transform(position, rotation);
    DrawFaces();
    EndRaster();
  }

  Vertex3D& At(int32_t r, int32_t c) {
    return vertices_[static_cast<size_t>(r) * static_cast<size_t>(columns_ + 1) + static_cast<size_t>(c)];
  }
  std::vector<Vertex3D>& Vertices() { return vertices_; }
  std::vector<Face3D>& Faces() { return faces_; }

private:
  static void SetFace(Face3D& face, std::initializer_list<Vertex3D*> corners, uint32_t color) {
    face.Reserve(static_cast<uint32_t>(corners.size()));
    for (Vertex3D* v : corners) face.AddVertex(v);
    face.transform.color1 = color;
  }

  int32_t columns_;
  int32_t rows_;
  int32_t mode_;
  std::vector<Vertex3D> vertices_;
  std::vector<Face3D> faces_;
};

}  // namespace qm::test
