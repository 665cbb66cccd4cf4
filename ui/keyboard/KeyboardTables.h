#pragma once
// The keyboard's two key tables and its special keys, as data.
//
// Three keys carry a glyph only on the wide small-skin keyboard (a 480 x 640
// screen with the small images) and a space elsewhere: there, the Caps and
// Shift places are character keys, since the plain and the shifted half
// show side by side and no key needs to switch between them.

#include <cstdint>

namespace qm {

constexpr int32_t kKeyboardRows = 6;
constexpr int32_t kKeyboardColumns = 11;

enum class KeyboardTable { Plain, Shifted };

// What a key does beyond typing its character.
enum class KeyboardKeyKind { Character, Backspace, Caps, Shift, SpaceBar };

struct KeyboardKey {
  int32_t row = 0;
  int32_t column = 0;
};

constexpr KeyboardKey kBackspaceKey{0, 10};
constexpr KeyboardKey kCapsKey{4, 0};
constexpr KeyboardKey kShiftKey{5, 0};
constexpr int32_t kSpaceBarRow = 5;
constexpr int32_t kSpaceBarFirstColumn = 4;
constexpr int32_t kSpaceBarLastColumn = 6;

// The character on a key of one table, in the mode the skin flags give.
char16_t KeyboardChar(KeyboardTable table, int32_t row, int32_t column);
KeyboardKeyKind KeyboardKeyKindAt(int32_t row, int32_t column);

}  // namespace qm
