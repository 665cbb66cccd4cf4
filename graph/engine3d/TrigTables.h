#pragma once
// Sine and cosine of whole degrees, times 1024, for the 3D engine. Entry i
// is the double-precision sine (cosine) of i·0.017453292 computed in single
// precision, times 1024, truncated toward zero, so sin 90° is 1023 and
// cos 0° is 1024: the tables hold exactly those values, and every rotation
// and therefore every pixel of the 3D view depends on them.

#include <cstdint>
#include <memory>

namespace qm {

constexpr int kTrigTableSize = 361;

extern std::unique_ptr<int32_t[]> gSinTable;
extern std::unique_ptr<int32_t[]> gCosTable;

void BuildTrigTables();
void FreeTrigTables();

// The table entry for any whole-degree angle, INT_MIN included: a ≥ 0 reads
// entry a mod 360 (so 360 reads entry 0), a < 0 reads 360 − ((−a) mod 360)
// (so −360 reads entry 360). 0 while the tables are not built.
inline int TrigTableIndex(int32_t degrees) {
  // The remainder of a negative angle is negative (or 0), so 360 plus it is
  // 360 − ((−a) mod 360) without ever negating INT_MIN.
  const int32_t rest = degrees % 360;
  return degrees >= 0 ? rest : 360 + rest;
}

inline int32_t SinDeg(int32_t degrees) { return gSinTable ? gSinTable[TrigTableIndex(degrees)] : 0; }
inline int32_t CosDeg(int32_t degrees) { return gCosTable ? gCosTable[TrigTableIndex(degrees)] : 0; }

}  // namespace qm
