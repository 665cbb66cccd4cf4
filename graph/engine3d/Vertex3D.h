#pragma once
// One point of a mesh, curve or glyph, with the state of the transform and
// projection pipeline. The pipeline (Transform) works on the camera position
// only; the model position is what the owner set and is never changed by it.
//
// Camera space: the viewer at the origin looking down −z, x to the right and
// y up. Projection has a focal length of 256 pixels around the centre of the
// drawing layer's target; a vertex less than one unit in front of the viewer
// is not projected and keeps its previous screen position and depth key.

#include <cstdint>

#include "graph/engine3d/FixedMath.h"

namespace qm {

class Vertex3D {
public:
  void SetModel(int32_t x, int32_t y, int32_t z) { model = {x, y, z}; }
  // Model and screen position, projected and enabled flags, colour.
  void Copy(const Vertex3D& v);

  // When enabled: camera := model and true; otherwise false.
  bool ResetCamera();
  void Scale(const Int3& s);
  void Rotate(const Int3& degrees);
  void TranslateProject(const Int3& position);
  void Transform(const Int3& position, const Int3& scale, const Int3& rotation);
  void TransformUnscaled(const Int3& position, const Int3& rotation);

  static bool SamePosition(const Vertex3D& a, const Vertex3D& b) { return a.model == b.model; }
  bool IsProjected() const { return projected; }
  // One pixel in the vertex colour through the drawing layer.
  void Plot() const;

  Int3 model{0, 0, 0};
  Int3 camera{0, 0, 0};
  int32_t screenX = 0;
  int32_t screenY = 0;
  bool enabled = true;
  uint16_t color = 0xFFFF;  // RGB565
  uint32_t depthKey = 0;    // 2^28 / distance; larger is nearer
  bool projected = true;
};

}  // namespace qm
