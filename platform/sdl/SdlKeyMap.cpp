/*
 * Maps SDL scancodes to virtual-key codes, using range arithmetic for letters and digits and a
 * switch for the rest; any unlisted scancode gives 0.
 */
#include "platform/sdl/SdlKeyMap.h"

#include <SDL.h>

#include "platform/WindowMessages.h"

namespace qm::platform {

uint32_t VirtualKeyForScancode(int scancode) {
  // Letters give their uppercase ASCII code, e.g. SDL_SCANCODE_C gives 'A' + 2 = 'C'.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return static_cast<uint32_t>('A' + (scancode - SDL_SCANCODE_A));
  // SDL orders the digit row 1..9, 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return static_cast<uint32_t>('1' + (scancode - SDL_SCANCODE_1));
  // Keypad digits give the same codes as the main row, so the two cannot be told apart; keypad 0
  // sits after keypad 9 and so falls to the switch.
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
    return static_cast<uint32_t>('1' + (scancode - SDL_SCANCODE_KP_1));
  switch (scancode) {
    case SDL_SCANCODE_0:
    case SDL_SCANCODE_KP_0: return '0';
    case SDL_SCANCODE_BACKSPACE: return kVkBack;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return kVkReturn;
    case SDL_SCANCODE_SPACE: return kVkSpace;
    case SDL_SCANCODE_DELETE: return kVkDelete;
    case SDL_SCANCODE_SEMICOLON: return 186;
    case SDL_SCANCODE_EQUALS: return 187;
    case SDL_SCANCODE_COMMA: return 188;
    case SDL_SCANCODE_MINUS: return 189;
    case SDL_SCANCODE_PERIOD: return 190;
    case SDL_SCANCODE_SLASH: return 191;
    case SDL_SCANCODE_GRAVE: return 192;
    case SDL_SCANCODE_LEFTBRACKET: return 219;
    case SDL_SCANCODE_BACKSLASH: return 220;
    case SDL_SCANCODE_RIGHTBRACKET: return 221;
    case SDL_SCANCODE_APOSTROPHE: return 222;
    // Left and right Shift share one code, as do left and right Ctrl.
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return kVkShift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return kVkControl;
    case SDL_SCANCODE_CAPSLOCK: return kVkCapital;
    case SDL_SCANCODE_LEFT: return kVkLeft;
    case SDL_SCANCODE_UP: return kVkUp;
    case SDL_SCANCODE_RIGHT: return kVkRight;
    case SDL_SCANCODE_DOWN: return kVkDown;
    // F1 to F4 stand for the handheld's hardware buttons.
    case SDL_SCANCODE_F1: return kVkHardwareA;
    case SDL_SCANCODE_F2: return kVkHardwareB;
    case SDL_SCANCODE_F3: return kVkHardwareC;
    case SDL_SCANCODE_F4: return kVkHardwareStart;
    default: return 0;
  }
}

}  // namespace qm::platform
