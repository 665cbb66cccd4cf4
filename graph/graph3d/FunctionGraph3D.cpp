#include "graph/graph3d/FunctionGraph3D.h"

namespace qm {

namespace {

// Heights above this are refused before they are mapped: 1E12 as the
// single-precision number it was once compared in.
constexpr double kHighestValue = 999999995904.0;

// −10 + i × (20 / count) units in single precision, indexed so that a fine
// grid does not drift; the same as the accumulated steps on a coarse one.
float BoxPosition(uint32_t i, float step) { return -10.0f + static_cast<float>(i) * step; }

}  // namespace

void FunctionGraph3D::BuildVertices(const Mapping3D& mapping, const AxisWindows3D& windows, double t) {
  if (!valid_ || vertexCount_ == 0) return;
  const uint32_t columns = static_cast<uint32_t>(Columns());
  const uint32_t rows = static_cast<uint32_t>(Rows());
  const AxisWindow3D& xw = windows[0];
  const AxisWindow3D& yw = windows[1];
  const double xStep = (xw.max - xw.min) / columns;
  const double yStep = (yw.max - yw.min) / rows;
  const float columnStep = 20.0f / static_cast<float>(columns);
  const float rowStep = 20.0f / static_cast<float>(rows);

  double* xs = SampleArray(0);
  double* heights = SampleArray(1);
  // The model x of each column, kept beside the samples.
  double* modelX = SampleArray(2);
  for (uint32_t c = 0; c <= columns; ++c) {
    xs[c] = xw.min + c * xStep;
    modelX[c] = static_cast<int32_t>(BoxPosition(c, columnStep) * 1024.0f);
  }
  BindLetters(u'x', u'y', 0.0, usesT_ ? kTimeLetter3D : u'\0', t);
  Vertex3D* v = vertices_.get();
  for (uint32_t r = 0; r <= rows; ++r) {
    if (BuildStopped()) return;
    gGraphVariableValues[1] = yw.min + r * yStep;
    expression_.EvaluateMany(xs, heights, columns + 1);
    const int32_t modelZ = static_cast<int32_t>(-BoxPosition(r, rowStep) * 1024.0f);
    for (uint32_t c = 0; c <= columns; ++c, ++v) {
      int32_t modelY = 0;
      // NaN (a failed sample) passes the first test and fails the mapping.
      v->enabled = !(heights[c] > kHighestValue) && ToModelY(mapping, heights[c], modelY);
      if (v->enabled) v->SetModel(static_cast<int32_t>(modelX[c]), modelY, modelZ);
    }
  }
}

}  // namespace qm
