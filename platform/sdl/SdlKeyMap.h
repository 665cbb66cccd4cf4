#pragma once
// Physical keys (SDL scancodes, US layout) to the handheld's virtual-key codes.

#include <cstdint>

namespace qm::platform {

// 0 for a key the system has no code for; such keys are not delivered.
uint32_t VirtualKeyForScancode(int scancode);

}  // namespace qm::platform
