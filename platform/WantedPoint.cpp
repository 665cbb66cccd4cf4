/*
 * Holds one process-wide callback; GetWantedPoint answers false while none is set.
 */
#include "platform/WantedPoint.h"

namespace qm::platform {

namespace {

WantedPointSource gSource = nullptr;

}  // namespace

void SetWantedPointSource(WantedPointSource source) { gSource = source; }

bool GetWantedPoint(int& x, int& y) { return gSource != nullptr && gSource(x, y); }

}  // namespace qm::platform
