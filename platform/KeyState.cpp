/*
 * Keeps one held flag and one toggled flag for each of 256 virtual keys in a lazily built static
 * table. ApplyKeyMessage updates it as messages are taken from the queue, the setters override it,
 * and GetKeyState packs it into the handheld's 16-bit form.
 */
#include "platform/KeyState.h"

#include <array>

namespace qm::platform {

namespace {

struct KeyFlags {
  bool held = false;
  bool toggled = false;
};

// Virtual-key codes are bytes; anything larger has no state.
std::array<KeyFlags, 256>& Keys() {
  static std::array<KeyFlags, 256> keys;
  return keys;
}

}  // namespace

uint16_t GetKeyState(uint32_t virtualKey) {
  if (virtualKey >= Keys().size()) return 0;
  const KeyFlags& key = Keys()[virtualKey];
  return static_cast<uint16_t>((key.held ? kKeyStateHeld : 0) | (key.toggled ? kKeyStateToggled : 0));
}

void ApplyKeyMessage(uint32_t message, MessageParam wParam, MessageData lParam) {
  // Other messages and codes of 256 or more change nothing.
  if ((message != kWmKeyDown && message != kWmKeyUp) || wParam >= Keys().size()) return;
  KeyFlags& key = Keys()[wParam];
  if (message == kWmKeyUp) {
    // A release clears only the held flag; the Caps Lock toggle outlives it.
    key.held = false;
    return;
  }
  const bool repeat = (lParam & kKeyPreviousDown) != 0;
  // An auto-repeat must not flip Caps Lock again while the key stays down.
  if (wParam == kVkCapital && !repeat) key.toggled = !key.toggled;
  key.held = true;
}

void SetKeyHeld(uint32_t virtualKey, bool held) {
  if (virtualKey < Keys().size()) Keys()[virtualKey].held = held;
}

void SetKeyToggled(uint32_t virtualKey, bool on) {
  if (virtualKey < Keys().size()) Keys()[virtualKey].toggled = on;
}

void ResetKeyState() { Keys().fill({}); }

}  // namespace qm::platform
