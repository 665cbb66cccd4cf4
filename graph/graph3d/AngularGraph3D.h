#pragma once
// The two graph types of one radius expression over two parameters: θ
// (glyph 229) along the columns and a second parameter along the rows.
//   spherical   (second: φ, glyph 242, 0…π): x = r cos θ cos φ,
//               y = r cos θ sin φ, z = r sin θ (θ the elevation, φ the
//               azimuth);
//   cylindrical (second: glyph 245, 0…π): x = r cos θ, y = r sin θ,
//               z = r × s.
// Both windows start at 20 points, θ over 0…2π.

#include "graph/graph3d/Graph3D.h"

namespace qm {

class AngularGraph3D : public Graph3D {
public:
  void BuildVertices(const Mapping3D& mapping, const AxisWindows3D& windows, double t) override;

  ParameterWindow& Theta() { return theta_; }
  ParameterWindow& Second() { return second_; }
  const ParameterWindow& Theta() const { return theta_; }
  const ParameterWindow& Second() const { return second_; }
  char16_t SecondLetter() const { return secondLetter_; }

protected:
  AngularGraph3D(int32_t type, char16_t secondLetter);

private:
  ParameterWindow theta_;
  ParameterWindow second_;
  char16_t secondLetter_;
};

class SphericalGraph3D : public AngularGraph3D {
public:
  SphericalGraph3D();
};

class CylindricalGraph3D : public AngularGraph3D {
public:
  CylindricalGraph3D();
};

}  // namespace qm
