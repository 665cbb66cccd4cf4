#pragma once
// The placement and appearance of one drawable object of the 3D engine.

#include <cstdint>

#include "graph/engine3d/FixedMath.h"

namespace qm {

struct Transform3D {
  Int3 position{0, 0, 0};                          // 22.10
  Int3 rotation{0, 0, 0};                          // whole degrees about x, y, z
  Int3 scale{kFixedOne, kFixedOne, kFixedOne};     // 22.10
  bool visible = true;
  uint32_t color1 = 0xFFFFFF;                      // 0x00BBGGRR
  uint32_t color2 = 0xFFFFFF;

  // Each × 1024, truncated.
  void SetPositionUnits(float x, float y, float z);
  void CopyPosition(const Int3& p) { position = p; }
  void SetRotation(const Int3& r) { rotation = r; }
};

}  // namespace qm
