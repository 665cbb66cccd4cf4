#pragma once
// How the 3D view puts graph space into the box of ±10 units: each axis
// window [min, max] is scaled onto box units (20) and shifted so that min
// lands on −10. Graph space has z up; model space has y up and z towards the
// viewer, so the graph's y becomes minus model z and the graph's z model y.
//
// Offsets and coordinates are taken in double and 64 bits and tested before
// they are narrowed to the engine's 32 bits: a narrow window far from 0 has
// an offset far beyond 32 bits that the samples inside it cancel again.
// A model coordinate beyond ±1000 units (inclusive bound) is refused.

#include <array>
#include <cstdint>

#include "graph/engine3d/FixedMath.h"

namespace qm {

// Units of the box a window is mapped onto, and where the box starts.
constexpr int32_t kBoxUnits = 20;
// The farthest a model coordinate may lie from the origin: 1000 units.
constexpr int64_t kModelLimit = 1000 * 1024;

struct AxisWindow3D {
  double min = -10.0;
  double max = 10.0;
  double step = 1.0;
  int32_t boxUnits = kBoxUnits;
  char16_t letter = 0;
};

using AxisWindows3D = std::array<AxisWindow3D, 3>;

// Units per graph unit and the 22.10 model position of the graph origin, per
// axis in x, y, z order (graph space).
struct Mapping3D {
  std::array<double, 3> scale{1.0, 1.0, 1.0};
  std::array<int64_t, 3> offset{0, 0, 0};
};

// scale := box units / (max − min), offset := trunc(−(min × scale + 10) × 1024).
// False, with scale and offset untouched, for a span that is zero or not
// finite, or a scale or offset that is not a finite, representable number.
bool AxisMapping(double min, double max, int32_t boxUnits, double& scale, int64_t& offset);

// offset + trunc(scale × value × 1024), false when not finite or beyond the
// model limit. Model x from graph x, model y from graph z, and model z is
// minus the mapped graph y.
bool ToModelX(const Mapping3D& mapping, double x, int32_t& out);
bool ToModelY(const Mapping3D& mapping, double z, int32_t& out);
bool ToModelZ(const Mapping3D& mapping, double y, int32_t& out);

// All three rules for one graph point; false when any coordinate is refused
// (out is then partly written).
bool ToModel(const Mapping3D& mapping, double x, double y, double z, Int3& out);

}  // namespace qm
