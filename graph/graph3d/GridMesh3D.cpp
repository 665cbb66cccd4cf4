/*
 * Sizes, cuts, colours and draws a grid mesh without keeping Face3D objects. SetGridSize allocates
 * the vertices and cells. BuildFaces then colours the cells, gives each a shape for the draw mode
 * and sets faceCount_. Render and FaceVertices rebuild each face from its cell index through
 * kCellFaces. A faceCount_ equal to faceCapacity_ marks two faces a cell; any other nonzero count
 * means one. CycleDrawMode rebuilds only when entering or leaving filled, since lines and points
 * share one layout.
 */
#include "graph/graph3d/GridMesh3D.h"

#include <limits>

#include "graph/engine3d/Rasterizer.h"
#include "graph/graph3d/MeshAllocation.h"

namespace qm {

namespace {

// A cell's corners: P00, P01 (next column), P10 (next row), P11.
enum Corner : uint8_t { P00 = 0, P01 = 1, P10 = 2, P11 = 3 };

// faces is 1 or 2, counts[f] is the corner count of face f (3 or 4), and corners[f] lists Corner
// values in drawing order.
struct CellFaces {
  uint8_t faces;
  uint8_t counts[2];
  uint8_t corners[2][4];
};

// One row per GridCellShape.
constexpr CellFaces kCellFaces[] = {
    {2, {3, 3}, {{P00, P01, P10, 0}, {P01, P11, P10, 0}}},
    {1, {3, 0}, {{P01, P11, P10, 0}, {}}},
    {1, {3, 0}, {{P00, P01, P10, 0}, {}}},
    {1, {3, 0}, {{P00, P01, P11, 0}, {}}},
    {1, {3, 0}, {{P00, P01, P10, 0}, {}}},
    {1, {3, 0}, {{P00, P11, P10, 0}, {}}},
    {1, {3, 0}, {{P00, P01, P10, 0}, {}}},
    {1, {4, 0}, {{P10, P11, P01, P00}, {}}},
};

// The pairs of corners compared for the line and point faces, in rule order.
constexpr Corner kCollapseTests[][2] = {{P00, P01}, {P00, P11}, {P00, P10}, {P01, P11}, {P01, P10}, {P10, P11}};

// The first coinciding pair picks the shape, GridCellP00IsP01 + rule: P00 equal to P11 alone is
// rule 1, shape 2. With no match the cell is a quad.
uint8_t CollapsedShape(const Vertex3D* corner[4]) {
  for (uint8_t rule = 0; rule < 6; ++rule) {
    if (Vertex3D::SamePosition(*corner[kCollapseTests[rule][0]], *corner[kCollapseTests[rule][1]])) {
      return static_cast<uint8_t>(GridCellP00IsP01 + rule);
    }
  }
  return GridCellQuad;
}

}  // namespace

void GridMesh3D::FreeGrid() {
  Free();
  cells_.reset();
  columns_ = 0;
  rows_ = 0;
}

// Freeing first means every refusal below leaves the mesh unsized.
bool GridMesh3D::SetGridSize(int32_t columns, int32_t rows) {
  FreeGrid();
  if (columns <= 0 || rows <= 0) return false;
  const uint64_t cells = static_cast<uint64_t>(columns) * static_cast<uint64_t>(rows);
  // The +1 is done in 64 bits so that a count of INT32_MAX cannot overflow before the check.
  const uint64_t vertices = static_cast<uint64_t>(columns + int64_t{1}) * static_cast<uint64_t>(rows + int64_t{1});
  // Face and vertex counts are 32-bit, as are the indices derived from them.
  if (2 * cells > std::numeric_limits<uint32_t>::max() || vertices > std::numeric_limits<uint32_t>::max()) {
    return false;
  }
  if (!AllocateVertices(static_cast<uint32_t>(vertices))) return false;
  cells_ = AllocateMeshArray<GridCell>(cells);
  if (!cells_) {
    FreeGrid();
    return false;
  }
  columns_ = columns;
  rows_ = rows;
  // faceCount_ stays 0 here (Free cleared it), so Render draws no cells until BuildFaces runs.
  faceCapacity_ = static_cast<uint32_t>(2 * cells);
  return true;
}

void GridMesh3D::BuildFaces() {
  if (columns_ == 0 || rows_ == 0 || faceCapacity_ <= 1) return;
  // A rebuild from outside clears any recorded cycle step; CycleDrawMode sets its own record after
  // calling this.
  lastCycleStep_ = GridCycleNone;
  faceCount_ = 0;
  ColorCells();
  const bool filled = drawMode_ == DrawMode3DFilled;
  const uint32_t stride = static_cast<uint32_t>(columns_) + 1;
  GridCell* cell = cells_.get();
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c, ++cell) {
      if (filled) {
        // Filled cells keep both triangles: a degenerate one draws nothing.
        cell->shape = GridCellTwoTriangles;
        continue;
      }
      const Vertex3D* p00 = &vertices_[static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(c)];
      // P01 is the next column (+1) and P10 the next row (+stride).
      const Vertex3D* corner[4] = {p00, p00 + 1, p00 + stride, p00 + stride + 1};
      cell->shape = CollapsedShape(corner);
    }
  }
  const uint32_t cells = static_cast<uint32_t>(columns_) * static_cast<uint32_t>(rows_);
  // A 3 × 2 grid gives 12 faces when filled and 6 otherwise.
  faceCount_ = filled ? 2 * cells : cells;
}

uint32_t GridMesh3D::FaceVertices(uint32_t face, uint32_t indices[4], uint32_t& color) const {
  if (face >= faceCount_ || columns_ == 0) return 0;
  // With at least one cell, 2 × cells never equals cells, so the layout is always told apart.
  const bool twoPerCell = faceCount_ == faceCapacity_;
  const uint32_t cellIndex = twoPerCell ? face / 2 : face;
  const GridCell& cell = cells_[cellIndex];
  const CellFaces& faces = kCellFaces[cell.shape];
  const uint32_t which = twoPerCell ? face % 2 : 0;
  // Guards against a second face being asked of a cell shape that has only one.
  if (which >= faces.faces) return 0;
  const uint32_t columns = static_cast<uint32_t>(columns_);
  // With 3 columns, cell 4 is row 1, column 1, so P00 is 1 × 4 + 1 = 5.
  const uint32_t p00 = (cellIndex / columns) * (columns + 1) + cellIndex % columns;
  const uint32_t cornerIndex[4] = {p00, p00 + 1, p00 + columns + 1, p00 + columns + 2};
  for (uint32_t k = 0; k < faces.counts[which]; ++k) indices[k] = cornerIndex[faces.corners[which][k]];
  color = cell.color;
  return faces.counts[which];
}

void GridMesh3D::CycleDrawMode() {
  switch (drawMode_) {
    case DrawMode3DFilled:
      drawMode_ = DrawMode3DLines;
      BuildFaces();
      lastCycleStep_ = GridCycleFilledToLines;
      break;
    case DrawMode3DLines:
      // The faces of lines serve points.
      drawMode_ = DrawMode3DPoints;
      lastCycleStep_ = GridCycleNone;
      break;
    case DrawMode3DPoints:
      drawMode_ = DrawMode3DFilled;
      BuildFaces();
      lastCycleStep_ = GridCyclePointsToFilled;
      break;
    default:
      break;
  }
}

void GridMesh3D::UndoCycle() {
  // The cycle has three steps, so two more steps are one step back.
  if (lastCycleStep_ != GridCycleNone) {
    CycleDrawMode();
    CycleDrawMode();
  }
  lastCycleStep_ = GridCycleNone;
}

// firstVertex is the index of the cell's P00 vertex.
void GridMesh3D::DrawCell(uint32_t firstVertex, const GridCell& cell) {
  const uint32_t stride = static_cast<uint32_t>(columns_) + 1;
  Vertex3D* corner[4] = {&vertices_[firstVertex], &vertices_[firstVertex + 1], &vertices_[firstVertex + stride],
                         &vertices_[firstVertex + stride + 1]};
  const CellFaces& faces = kCellFaces[cell.shape];
  const bool filled = drawMode_ == DrawMode3DFilled;
  for (uint32_t f = 0; f < faces.faces; ++f) {
    Vertex3D* face[4];
    bool drawable = true;
    for (uint32_t k = 0; k < faces.counts[f]; ++k) {
      face[k] = corner[faces.corners[f][k]];
      // A face is skipped whole if any corner failed to sample or was not projected.
      drawable = drawable && face[k]->enabled && face[k]->projected;
    }
    if (!drawable) continue;
    if (filled) {
      // Lighting a face costs a square root; most faces of a fine filled
      // mesh fill no row, which the rasteriser would find only after it.
      if (!FillsAnyRow(face, faces.counts[f])) continue;
      // Filled faces go straight to the row filler with a colour lit from either side; the other
      // modes draw through scratch_.
      FillFaceRows(face, faces.counts[f], TwoSidedColor(face, faces.counts[f], cell.color, lighting));
      continue;
    }
    scratch_.Reserve(faces.counts[f]);
    for (uint32_t k = 0; k < faces.counts[f]; ++k) scratch_.AddVertex(face[k]);
    scratch_.transform.color1 = cell.color;
    scratch_.DrawTwoSided(lighting);
  }
}

// Unlike Mesh3D::Render, no screen offset is added to the vertices here.
void GridMesh3D::Render() {
  if (!transform.visible) return;
  SetRasterModeForDrawMode();
  BeginRaster();
  TransformVertices();
  // Vertices are transformed even when there are no faces yet.
  if (faceCount_ != 0) {
    const uint32_t stride = static_cast<uint32_t>(columns_) + 1;
    const GridCell* cell = cells_.get();
    for (uint32_t r = 0; r < static_cast<uint32_t>(rows_); ++r) {
      // cells_ is row-major like the loop. The vertex index uses the stride, so the extra vertex
      // that ends each row is skipped as P00.
      for (uint32_t c = 0; c < static_cast<uint32_t>(columns_); ++c) DrawCell(r * stride + c, *cell++);
    }
  }
  EndRaster();
}

}  // namespace qm
