/*
 * Runs one vertex through scale, rotation about x then y then z, translation and perspective
 * projection, all on the camera copy of its model position. Both Transform variants start from
 * ResetCamera, so a disabled vertex skips every step and keeps its old screen position, depth key
 * and projected flag.
 */
#include "graph/engine3d/Vertex3D.h"

#include "graph/engine3d/TrigTables.h"
#include "ui/draw/Draw.h"
#include "ui/graphics/KitBlend.h"

namespace qm {

// The camera position and depth key are not copied.
void Vertex3D::Copy(const Vertex3D& v) {
  model = v.model;
  screenX = v.screenX;
  screenY = v.screenY;
  projected = v.projected;
  enabled = v.enabled;
  color = v.color;
}

bool Vertex3D::ResetCamera() {
  if (!enabled) return false;
  camera = model;
  return true;
}

void Vertex3D::Scale(const Int3& s) {
  for (int axis = 0; axis < 3; ++axis) {
    // An axis scaled by exactly one unit is left untouched.
    if (s[axis] != kFixedOne) camera[axis] = FixedMul(camera[axis], s[axis]);
  }
}

namespace {

// p·c + (−(q·s)) and q·c + p·s with the old p and q: one rotation in the
// plane of two axes. The sums wrap like the 32-bit coordinates they fill.
void RotatePlane(int32_t& p, int32_t& q, int32_t degrees) {
  // While the trig tables are not built both values are 0, and the rotated pair collapses to zero.
  const int32_t c = CosDeg(degrees);
  const int32_t s = SinDeg(degrees);
  const int32_t oldP = p;
  const int32_t oldQ = q;
  p = static_cast<int32_t>(static_cast<int64_t>(FixedMul(oldP, c)) + FixedMulNegated(oldQ, s));
  q = static_cast<int32_t>(static_cast<int64_t>(FixedMul(oldQ, c)) + FixedMul(oldP, s));
}

}  // namespace

void Vertex3D::Rotate(const Int3& degrees) {
  int32_t& x = camera[0];
  int32_t& y = camera[1];
  int32_t& z = camera[2];
  if (degrees[0] != 0) RotatePlane(y, z, degrees[0]);
  // About y the pair runs (z, x): x := x·c + z·s, z := z·c + (−(x·s)).
  if (degrees[1] != 0) RotatePlane(z, x, degrees[1]);
  if (degrees[2] != 0) RotatePlane(x, y, degrees[2]);
}

void Vertex3D::TranslateProject(const Int3& position) {
  for (int axis = 0; axis < 3; ++axis) {
    camera[axis] = static_cast<int32_t>(static_cast<int64_t>(camera[axis]) + position[axis]);
  }
  const int64_t z = camera[2];
  if (z >= -kFixedOne) {
    projected = false;
    return;
  }
  projected = true;
  // At z = −10240 (ten units away) d is 26214, so a camera x of 1024 lands (26214·1024) >> 20 = 25
  // pixels right of centre, the 25.6 of a 256-pixel focal length truncated.
  const int64_t d = (int64_t{1} << 28) / -z;
  depthKey = static_cast<uint32_t>(d);
  screenX = static_cast<int32_t>((GetTargetWidth() >> 1) + ((d * camera[0]) >> 20));
  // Screen y grows downwards, so camera y is subtracted.
  screenY = static_cast<int32_t>((GetTargetHeight() >> 1) - ((d * camera[1]) >> 20));
}

void Vertex3D::Transform(const Int3& position, const Int3& scale, const Int3& rotation) {
  if (!ResetCamera()) return;
  Scale(scale);
  Rotate(rotation);
  TranslateProject(position);
}

void Vertex3D::TransformUnscaled(const Int3& position, const Int3& rotation) {
  if (!ResetCamera()) return;
  Rotate(rotation);
  TranslateProject(position);
}

void Vertex3D::Plot() const { DrawPixel(screenX, screenY, ExpandPixel(color)); }

}  // namespace qm
