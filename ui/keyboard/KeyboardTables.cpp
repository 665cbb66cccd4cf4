/*
 * Holds the plain and shifted character of every key as two 6 x 11 tables, and sorts key positions
 * into their special kinds. Table values 1 to 3 are resolved at lookup time: on the wide keyboard
 * each becomes a fixed code, and elsewhere a space. A position outside the tables gives 0.
 */
#include "ui/keyboard/KeyboardTables.h"

#include "ui/widget/InputState.h"

namespace qm {

namespace {

// Stand-ins for the three keys that depend on the keyboard's mode.
constexpr char16_t kWideImaginary = 1;  // [221] on the wide keyboard
constexpr char16_t kWideE = 2;          // [220]
constexpr char16_t kWideExponent = 3;   // [128]

using Row = char16_t[kKeyboardColumns + 1];

// Each row holds 11 keys plus the string terminator, hence kKeyboardColumns + 1; KeyboardChar
// never reads the terminator.
constexpr Row kPlain[kKeyboardRows] = {
    u"1234567890 ",
    u"qwertyuiop-",
    u"asdfghjkl;=",
    u"zxcvbnm,./{",
    {kWideImaginary, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 0},
    {kWideE, 232, 233, 234, u' ', u' ', u' ', 235, 236, 237, 238, 0},
};

constexpr Row kShifted[kKeyboardRows] = {
    u"!@#$%^&*() ",
    u"QWERTYUIOP_",
    u"ASDFGHJKL:+",
    u"ZXCVBNM<>?}",
    {kWideImaginary, 239, 240, 241, 242, 243, 244, 245, 246, 247, 248, 0},
    {kWideExponent, 249, 250, 251, u' ', u' ', u' ', 252, 253, 254, 255, 0},
};

// Example: off the wide keyboard, kWideE at (5, 0) becomes a space, the same as the other special
// keys' places.
char16_t Resolve(char16_t c) {
  if (c > kWideExponent) return c;
  if (!gLowResOnVga) return u' ';
  switch (c) {
    case kWideImaginary: return 221;
    case kWideE: return 220;
    default: return 128;
  }
}

bool Is(int32_t row, int32_t column, KeyboardKey key) { return row == key.row && column == key.column; }

}  // namespace

char16_t KeyboardChar(KeyboardTable table, int32_t row, int32_t column) {
  if (row < 0 || row >= kKeyboardRows || column < 0 || column >= kKeyboardColumns) return 0;
  const Row* rows = table == KeyboardTable::Plain ? kPlain : kShifted;
  return Resolve(rows[row][column]);
}

KeyboardKeyKind KeyboardKeyKindAt(int32_t row, int32_t column) {
  // Backspace and the space bar are checked first and apply on every keyboard. Caps and Shift
  // apply only off the wide keyboard; there, their places fall through to Character.
  if (Is(row, column, kBackspaceKey)) return KeyboardKeyKind::Backspace;
  if (row == kSpaceBarRow && column >= kSpaceBarFirstColumn && column <= kSpaceBarLastColumn)
    return KeyboardKeyKind::SpaceBar;
  if (!gLowResOnVga) {
    if (Is(row, column, kCapsKey)) return KeyboardKeyKind::Caps;
    if (Is(row, column, kShiftKey)) return KeyboardKeyKind::Shift;
  }
  return KeyboardKeyKind::Character;
}

}  // namespace qm
