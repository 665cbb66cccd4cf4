#include "graph/engine3d/TrigTables.h"

#include <cmath>

namespace qm {

std::unique_ptr<int32_t[]> gSinTable;
std::unique_ptr<int32_t[]> gCosTable;

void BuildTrigTables() {
  gSinTable = std::make_unique<int32_t[]>(kTrigTableSize);
  gCosTable = std::make_unique<int32_t[]>(kTrigTableSize);
  for (int i = 0; i < kTrigTableSize; ++i) {
    // The angle is formed in single precision on purpose: it decides which
    // entries truncate one below their ideal value.
    const float radians = static_cast<float>(i) * 0.017453292f;
    gSinTable[i] = static_cast<int32_t>(std::sin(static_cast<double>(radians)) * 1024.0);
    gCosTable[i] = static_cast<int32_t>(std::cos(static_cast<double>(radians)) * 1024.0);
  }
}

void FreeTrigTables() {
  gSinTable.reset();
  gCosTable.reset();
}

namespace {

int TableIndex(int32_t degrees) {
  // The remainder of a negative angle is negative (or 0), so 360 plus it is
  // 360 − ((−a) mod 360) without ever negating INT_MIN.
  const int32_t rest = degrees % 360;
  return degrees >= 0 ? rest : 360 + rest;
}

}  // namespace

int32_t SinDeg(int32_t degrees) { return gSinTable ? gSinTable[TableIndex(degrees)] : 0; }

int32_t CosDeg(int32_t degrees) { return gCosTable ? gCosTable[TableIndex(degrees)] : 0; }

}  // namespace qm
