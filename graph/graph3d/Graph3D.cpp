/*
 * Carries the steps shared by the 3D graph types: compiling the expression text, sizing the grid
 * together with its sample buffers, binding the graph letters before sampling, and drawing at a
 * camera position. SetGridSize keeps grid and samples in step, because each failure releases the
 * other half. Compile clears valid_ first, so a failed compile leaves RenderAt drawing nothing.
 */
#include "graph/graph3d/Graph3D.h"

#include "graph/graph3d/MeshAllocation.h"

namespace qm {

Graph3D::Graph3D() {
  drawMode_ = DrawMode3DFilled;
  fillStyle = FillStyle3DNone;
}

bool Graph3D::SetGridSize(int32_t columns, int32_t rows) {
  if (!GridMesh3D::SetGridSize(columns, rows)) {
    ReserveSamples(0);
    return false;
  }
  // A row has columns + 1 vertices, so each sample array holds that many values.
  if (!ReserveSamples(static_cast<uint32_t>(columns) + 1)) {
    FreeGrid();
    return false;
  }
  return true;
}

void Graph3D::RenderAt(const Int3& position, const Int3& rotation) {
  if (!valid_) return;
  transform.CopyPosition(position);
  transform.SetRotation(rotation);
  Render();
}

void Graph3D::BuildVertices(const Mapping3D&, const AxisWindows3D&, double) {}

bool Graph3D::Compile(std::u16string_view text) {
  valid_ = false;
  if (text.empty()) return false;
  if (!expression_.Parse(text)) return false;
  usesT_ = expression_.UsesLetter(kTimeLetter3D);
  valid_ = true;
  return true;
}

void Graph3D::BindLetters(char16_t first, char16_t second, double secondValue, char16_t third, double thirdValue) {
  gGraphVariableNames[0] = first;
  gGraphVariableValues[0] = 0.0;
  gGraphVariableNames[1] = second;
  gGraphVariableValues[1] = second != 0 ? secondValue : 0.0;
  gGraphVariableNames[2] = third;
  gGraphVariableValues[2] = third != 0 ? thirdValue : 0.0;
}

bool Graph3D::ReserveSamples(uint32_t n) {
  samples_.reset();
  sampleCount_ = 0;
  if (n == 0) return true;
  // The product is taken in size_t so that four times a large n does not wrap in 32 bits.
  samples_ = AllocateMeshArray<double>(static_cast<size_t>(n) * 4);
  if (!samples_) return false;
  sampleCount_ = n;
  return true;
}

}  // namespace qm
