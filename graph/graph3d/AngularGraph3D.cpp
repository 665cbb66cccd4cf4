/*
 * Fills the vertex grid of the spherical and cylindrical graphs: the radius expression is
 * evaluated once per row over every θ sample, and each (r, θ, second parameter) point becomes
 * graph x, y, z and is then mapped into model space.
 */
#include "graph/graph3d/AngularGraph3D.h"

#include <cmath>

#include "math/Glyphs.h"

namespace qm {

AngularGraph3D::AngularGraph3D(int32_t type, char16_t secondLetter) : secondLetter_(secondLetter) {
  type_ = type;
  theta_.min = 0.0;
  theta_.max = kTwoPi3D;
  second_.min = 0.0;
  second_.max = kPi3D;
}

SphericalGraph3D::SphericalGraph3D() : AngularGraph3D(GraphType3DSpherical, kGlyphPhi) {}

CylindricalGraph3D::CylindricalGraph3D() : AngularGraph3D(GraphType3DCylindrical, kGlyphPsi) {}

void AngularGraph3D::BuildVertices(const Mapping3D& mapping, const AxisWindows3D&, double t) {
  if (!valid_ || vertexCount_ == 0) return;
  const uint32_t columns = static_cast<uint32_t>(Columns());
  const uint32_t rows = static_cast<uint32_t>(Rows());
  // Dividing by the column count gives columns + 1 samples that include both ends: 20 columns over
  // 2π step by π/10, and column 20 is 2π.
  theta_.step = (theta_.max - theta_.min) / columns;
  second_.step = (second_.max - second_.min) / rows;

  double* thetas = SampleArray(0);
  double* radii = SampleArray(1);
  double* cosTheta = SampleArray(2);
  double* sinTheta = SampleArray(3);
  for (uint32_t c = 0; c <= columns; ++c) {
    thetas[c] = theta_.min + c * theta_.step;
    // Cosine and sine of θ are taken once per column and reused by every row.
    cosTheta[c] = std::cos(thetas[c]);
    sinTheta[c] = std::sin(thetas[c]);
  }
  const bool spherical = type_ == GraphType3DSpherical;
  BindLetters(kGlyphTheta, secondLetter_, 0.0, kTimeLetter3D, t);
  Vertex3D* v = vertices_.get();
  for (uint32_t r = 0; r <= rows; ++r) {
    if (BuildStopped()) return;
    const double s = second_.min + r * second_.step;
    // Slot 1 receives the second parameter before the row is evaluated.
    gGraphVariableValues[1] = s;
    expression_.EvaluateMany(thetas, radii, columns + 1);
    const double cosS = std::cos(s);
    const double sinS = std::sin(s);
    for (uint32_t c = 0; c <= columns; ++c, ++v) {
      const double radius = radii[c];
      Int3 model{};
      bool ok = false;
      if (spherical) {
        ok = ToModel(mapping, radius * cosTheta[c] * cosS, radius * cosTheta[c] * sinS, radius * sinTheta[c], model);
      } else {
        ok = ToModel(mapping, radius * cosTheta[c], radius * sinTheta[c], radius * s, model);
      }
      v->enabled = ok;
      // A refused point disables its vertex and leaves its previous model position in place.
      if (ok) v->model = model;
    }
  }
}

}  // namespace qm
