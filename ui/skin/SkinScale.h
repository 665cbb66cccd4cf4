#pragma once
// Layouts are written for the small skin; the VGA skin doubles every
// coordinate (value << 1) unless a layout gives a second value.

#include <cstdint>

#include "ui/widget/InputState.h"

namespace qm {

inline int32_t SkinScaled(int32_t small) { return IsVgaSkin() ? small << 1 : small; }
inline int32_t SkinPick(int32_t small, int32_t vga) { return IsVgaSkin() ? vga : small; }

}  // namespace qm
