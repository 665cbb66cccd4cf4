#pragma once
// The keyboard state that key handlers read while they handle a key, in the
// form the handheld's GetKeyState gives it: 0xFF80 while the key is held
// (the high bit of the 16-bit state, so a test of bit 15 or a sign test both
// work), bit 0 while a toggle key (Caps Lock) is on.
//
// The state follows the messages as they are taken from the queue, not as the
// backends make them: a backend may collect "Shift down, A down, Shift up" in
// one poll, and the handler of "A down" must still see Shift held.

#include <cstdint>

#include "platform/WindowMessages.h"

namespace qm::platform {

constexpr uint16_t kKeyStateHeld = 0xFF80;
constexpr uint16_t kKeyStateToggled = 0x0001;

uint16_t GetKeyState(uint32_t virtualKey);

// Held and toggled flags of a key message taken from the queue; Caps Lock
// changes its toggle on each press that is not a repeat.
void ApplyKeyMessage(uint32_t message, MessageParam wParam, MessageData lParam);

// Set directly by a backend that knows the real keyboard (keys held or Caps
// Lock turned while the window had no focus), or by a script.
void SetKeyHeld(uint32_t virtualKey, bool held);
void SetKeyToggled(uint32_t virtualKey, bool on);

// A new window starts with no key held and every toggle off.
void ResetKeyState();

}  // namespace qm::platform
