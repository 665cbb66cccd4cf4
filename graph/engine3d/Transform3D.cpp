/*
 * Converts float positions in whole units to the 22.10 fixed-point position.
 */
#include "graph/engine3d/Transform3D.h"

namespace qm {

void Transform3D::SetPositionUnits(float x, float y, float z) {
  position = {UnitsToFixed(x), UnitsToFixed(y), UnitsToFixed(z)};
}

}  // namespace qm
