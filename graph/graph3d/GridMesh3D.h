#pragma once
// A mesh over a grid of C × R cells: vertex (row r, column c) is element
// r × (C + 1) + c, and each cell gives two triangles when filled or one face
// otherwise (a triangle where two corners coincide, as at the poles of a
// sphere, else a quad).
//
// Faces are not kept as Face3D objects: a cell stores its colour and which
// of its faces it draws, and the faces are derived from the cell's index and
// drawn through one scratch face. A 1000 × 1000 grid then costs its vertices
// and eight bytes a cell instead of two full faces a cell.
//
// Surfaces are seen from both sides: every face is drawn two-sided,
// whatever the draw mode, in its cell's colour.

#include <cstdint>
#include <memory>

#include "graph/graph3d/Mesh3D.h"

namespace qm {

// How a cell is cut into faces. The rules follow the order in which corners
// are compared (first match wins); the corner names are row then column.
enum GridCellShape : uint8_t {
  GridCellTwoTriangles = 0,  // filled: [P00, P01, P10], [P01, P11, P10]
  GridCellP00IsP01 = 1,      // [P01, P11, P10]
  GridCellP00IsP11 = 2,      // [P00, P01, P10]
  GridCellP00IsP10 = 3,      // [P00, P01, P11]
  GridCellP01IsP11 = 4,      // [P00, P01, P10]
  GridCellP01IsP10 = 5,      // [P00, P11, P10]
  GridCellP10IsP11 = 6,      // [P00, P01, P10]
  GridCellQuad = 7,          // [P10, P11, P01, P00]
};

struct GridCell {
  uint32_t color = 0;  // 0x00BBGGRR
  uint8_t shape = GridCellTwoTriangles;
};

// The last step CycleDrawMode took.
enum GridCycleStep : int32_t {
  GridCycleNone = 0,
  GridCycleFilledToLines = 1,
  GridCyclePointsToFilled = 2,
};

class GridMesh3D : public Mesh3D {
public:
  void Render() override;
  // Filled → lines (faces rebuilt), lines → points, points → filled (faces
  // rebuilt); the step is recorded.
  virtual void CycleDrawMode();
  // Back to the draw mode before the last recorded step; the record is then
  // cleared.
  virtual void UndoCycle();
  // Frees the old grid and allocates the new one: (C + 1)(R + 1) vertices
  // and room for 2CR faces. False, with the mesh left unsized (drawn as
  // nothing), for a count below 1 or when the memory cannot be had.
  virtual bool SetGridSize(int32_t columns, int32_t rows);

  // The faces for the draw mode and the cell colours for the fill style.
  void BuildFaces();

  int32_t Columns() const { return columns_; }
  int32_t Rows() const { return rows_; }
  int32_t LastCycleStep() const { return lastCycleStep_; }
  const GridCell* Cells() const { return cells_.get(); }
  // The vertex indices of face k in stored order and its colour; returns
  // the vertex count, 0 for a face beyond the face count.
  uint32_t FaceVertices(uint32_t face, uint32_t indices[4], uint32_t& color) const;

protected:
  // The vertex and cell arrays released, the mesh unsized.
  void FreeGrid();

private:
  void ColorCells();
  void DrawCell(uint32_t firstVertex, const GridCell& cell);

  std::unique_ptr<GridCell[]> cells_;
  Face3D scratch_;
  int32_t lastCycleStep_ = GridCycleNone;
  int32_t columns_ = 0;
  int32_t rows_ = 0;
};

}  // namespace qm
