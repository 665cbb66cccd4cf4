#pragma once
// The view's side of a 3D graph for the tests: the default windows and
// their mapping, the default camera, and one call that sizes, samples and
// builds a graph as the view does at plot start.

#include <cstdint>

#include "graph/graph3d/AxisMapping3D.h"
#include "graph/graph3d/FunctionGraph3D.h"
#include "graph/graph3d/Graph3D.h"
#include "graph/graph3d/ParametricGraph3D.h"

namespace qm::test {

constexpr Int3 kDefaultCamera{0, 0, -20 * 1024};
constexpr Int3 kDefaultRotation{40, -20, 0};

inline AxisWindows3D Windows(double xMin = -10, double xMax = 10, double yMin = -10, double yMax = 10,
                             double zMin = -10, double zMax = 10) {
  AxisWindows3D w;
  w[0].min = xMin, w[0].max = xMax, w[0].letter = u'x';
  w[1].min = yMin, w[1].max = yMax, w[1].letter = u'y';
  w[2].min = zMin, w[2].max = zMax, w[2].letter = u'z';
  return w;
}

// The mapping the view makes of the windows; the default one on a refusal.
inline Mapping3D MappingOf(const AxisWindows3D& w) {
  Mapping3D m;
  for (int k = 0; k < 3; ++k) AxisMapping(w[k].min, w[k].max, w[k].boxUnits, m.scale[k], m.offset[k]);
  return m;
}

// Sizes the graph's grid, samples at time t and builds its faces.
inline bool Plot(Graph3D& graph, int32_t columns, int32_t rows, const AxisWindows3D& w = Windows(), double t = 0.0) {
  if (!graph.SetGridSize(columns, rows)) return false;
  graph.BuildVertices(MappingOf(w), w, t);
  graph.BuildFaces();
  return true;
}

inline const Vertex3D& VertexAt(const Graph3D& graph, int32_t r, int32_t c) {
  return graph.Vertices()[static_cast<size_t>(r) * static_cast<size_t>(graph.Columns() + 1) + static_cast<size_t>(c)];
}

inline int32_t EnabledCount(const Mesh3D& mesh) {
  int32_t n = 0;
  for (uint32_t i = 0; i < mesh.VertexCount(); ++i) n += mesh.Vertices()[i].enabled ? 1 : 0;
  return n;
}

}  // namespace qm::test
