/*
 * Maps graph coordinates into 22.10 model coordinates: AxisMapping derives each axis's scale and
 * offset, and the ToModel functions apply them, swapping graph y and z and negating model z.
 */
#include "graph/graph3d/AxisMapping3D.h"

#include <cmath>

namespace qm {

namespace {

// Beyond this a double no longer converts to 64 bits safely; far beyond any
// coordinate the model limit lets through anyway.
constexpr double kWideLimit = 4.0e18;

bool ToWide(double value, int64_t& out) {
  if (!(std::fabs(value) < kWideLimit)) return false;  // NaN fails too
  out = static_cast<int64_t>(value);                   // truncates toward zero
  return true;
}

bool MapAxis(double scale, int64_t offset, double value, int64_t& model) {
  int64_t scaled = 0;
  if (!ToWide(scale * value * 1024.0, scaled)) return false;
  model = offset + scaled;
  return model >= -kModelLimit && model <= kModelLimit;
}

}  // namespace

bool AxisMapping(double min, double max, int32_t boxUnits, double& scale, int64_t& offset) {
  const double span = max - min;
  if (!std::isfinite(span) || span == 0.0) return false;
  // A window of 0…5 on 20 box units gives scale 4 and offset −10240, so graph 5 maps to 4·5·1024 −
  // 10240 = 10240, model +10.
  const double newScale = boxUnits / span;
  int64_t newOffset = 0;
  if (!std::isfinite(newScale) || !ToWide(-(min * newScale + 10.0) * 1024.0, newOffset)) return false;
  scale = newScale;
  offset = newOffset;
  return true;
}

bool ToModelX(const Mapping3D& mapping, double x, int32_t& out) {
  int64_t model = 0;
  if (!MapAxis(mapping.scale[0], mapping.offset[0], x, model)) return false;
  // The narrowing cannot wrap, since MapAxis accepts only values within ±kModelLimit.
  out = static_cast<int32_t>(model);
  return true;
}

bool ToModelY(const Mapping3D& mapping, double z, int32_t& out) {
  int64_t model = 0;
  if (!MapAxis(mapping.scale[2], mapping.offset[2], z, model)) return false;
  out = static_cast<int32_t>(model);
  return true;
}

bool ToModelZ(const Mapping3D& mapping, double y, int32_t& out) {
  int64_t model = 0;
  if (!MapAxis(mapping.scale[1], mapping.offset[1], y, model)) return false;
  out = static_cast<int32_t>(-model);
  return true;
}

bool ToModel(const Mapping3D& mapping, double x, double y, double z, Int3& out) {
  // Evaluation stops at the first refusal, leaving the later coordinates unwritten.
  return ToModelX(mapping, x, out[0]) && ToModelY(mapping, z, out[1]) && ToModelZ(mapping, y, out[2]);
}

}  // namespace qm
