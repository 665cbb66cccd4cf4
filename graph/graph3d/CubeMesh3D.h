#pragma once
// The unit cube of the display options' preview: 8 vertices at ±0.5 units
// and 6 quads wound so that each face's normal points outwards.

#include "graph/graph3d/Mesh3D.h"

namespace qm {

class CubeMesh3D : public Mesh3D {
public:
  CubeMesh3D();
};

}  // namespace qm
