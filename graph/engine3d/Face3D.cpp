#include "graph/engine3d/Face3D.h"

#include <cstdlib>

#include "graph/engine3d/FixedMath.h"
#include "graph/engine3d/Rasterizer.h"
#include "graph/engine3d/Vertex3D.h"
#include "ui/graphics/KitBlend.h"

namespace qm {

namespace {

Vec3Fixed CameraOf(const Vertex3D& v) {
  Vec3Fixed p;
  p.SetRaw(v.camera[0], v.camera[1], v.camera[2]);
  return p;
}

// 6 + (n·31744 >> 20), 31744 being 31·1024: the ambient light plus the
// light from the viewer in proportion to how squarely the face meets it.
int32_t LitIntensity(int64_t normalZ) {
  return static_cast<int32_t>(kAmbientIntensity + ((normalZ * 31744) >> 20));
}

// (first − last) × (second − first) in camera space, not yet normalised;
// scratch keeps second − first.
Vec3Fixed FaceCross(Vertex3D* const* vertices, uint32_t n, Vec3Fixed& scratch) {
  const Vec3Fixed first = CameraOf(*vertices[0]);
  const Vec3Fixed second = CameraOf(*vertices[n > 1 ? 1 : 0]);
  const Vec3Fixed last = CameraOf(*vertices[n - 1]);
  scratch.Difference(first, second);
  Vec3Fixed cross;
  cross.Difference(last, first);
  cross.Cross(scratch);
  return cross;
}

// Lit by |normal z| from either side.
int32_t TwoSidedIntensity(int32_t normalZ) {
  const int32_t intensity = LitIntensity(std::llabs(static_cast<int64_t>(normalZ)));
  return intensity > kFullIntensity || intensity < 0 ? kFullIntensity : intensity;
}

}  // namespace

uint16_t TwoSidedColor(Vertex3D* const* vertices, uint32_t n, uint32_t color, bool lighting) {
  const uint16_t reduced = ReduceColor(color);
  if (!lighting || n == 0) return reduced;
  Vec3Fixed scratch;
  const Vec3Fixed cross = FaceCross(vertices, n, scratch);
  // The normal's z alone, as Vec3Fixed::Normalize gives it: only z lights a
  // face seen from either side.
  const int64_t length = cross.Length();
  const int32_t z = length == 0 ? 0 : static_cast<int32_t>(DivideTruncating(static_cast<int64_t>(cross.z) << kFixedShift, length));
  return ScaleColor565(reduced, TwoSidedIntensity(z));
}

void Face3D::AddVertex(Vertex3D* vertex) { vertices_.Add(vertex); }

bool Face3D::AllProjected() const {
  for (uint32_t i = 0; i < VertexCount(); ++i) {
    const Vertex3D* v = Vertices()[i];
    if (!v->enabled || !v->projected) return false;
  }
  return true;
}

void Face3D::ComputeNormal() {
  const uint32_t n = VertexCount();
  if (n == 0) {
    normal = {};
    return;
  }
  normal = FaceCross(Vertices(), n, gScratchVector);
  normal.Normalize();
}

bool Face3D::IsFrontFacing() const {
  if (VertexCount() == 0) return true;
  const Vertex3D& first = *Vertices()[0];
  const int64_t toViewer = FixedMulWide(normal.x, -static_cast<int64_t>(first.camera[0])) +
                           FixedMulWide(normal.y, -static_cast<int64_t>(first.camera[1])) +
                           FixedMulWide(normal.z, -static_cast<int64_t>(first.camera[2]));
  return toViewer >= 0;
}

void Face3D::Shade() {
  intensity = kAmbientIntensity;
  // The product is formed from the low 22 bits of the normal's z, sign
  // extended (a normalised z never uses more).
  const int32_t d = static_cast<int32_t>(static_cast<uint32_t>(normal.z) << 10) >> 10;
  if (d > 0) {
    intensity = LitIntensity(d);
    if (intensity > kFullIntensity) intensity = kFullIntensity;
  }
  shadedColor = ScaleColor565(ReduceColor(transform.color1), intensity);
}

void Face3D::DrawOneSided(bool lighting) {
  if (VertexCount() == 0 || !transform.visible || !AllProjected()) return;
  ComputeNormal();
  if (!IsFrontFacing()) return;
  if (lighting) {
    Shade();
  } else {
    shadedColor = ReduceColor(transform.color1);
  }
  RasterizeFace(*this, shadedColor);
}

void Face3D::DrawTwoSided(bool lighting) {
  if (VertexCount() == 0 || !transform.visible || !AllProjected()) return;
  const uint16_t color = ReduceColor(transform.color1);
  if (lighting) {
    ComputeNormal();
    intensity = TwoSidedIntensity(normal.z);
    shadedColor = ScaleColor565(color, intensity);
  } else {
    shadedColor = color;
  }
  RasterizeFace(*this, shadedColor);
}

}  // namespace qm
