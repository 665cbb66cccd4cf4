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

}  // namespace qm
