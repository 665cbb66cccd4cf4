#pragma once
// The dialogs' positions are given for the small skin and doubled with the
// VGA skin.

#include <cstdint>

#include "ui/widget/InputState.h"

namespace qm {

inline int32_t DialogUnits(int32_t value) { return gVgaSkin ? value << 1 : value; }

}  // namespace qm
