#pragma once
// Keys of a desktop keyboard as scripts name them, and the key strokes that
// type a character on a US layout.

#include <cstdint>
#include <optional>
#include <string_view>

namespace qm::platform {

// A virtual-key code from a name ("up", "enter", "f1", "digit8"), case
// insensitive, from the one character a key types unshifted ("a", ";"; "A"
// too), or from a number (decimal or 0x hex, 1 to 255). A number is always a
// code: "8" is Backspace, "digit8" the digit key.
std::optional<uint32_t> KeyFromName(std::string_view name);

struct KeyStroke {
  uint32_t key = 0;
  bool shift = false;
};

// How a character is typed; nothing for characters a US keyboard lacks.
std::optional<KeyStroke> StrokeForCharacter(char c);

}  // namespace qm::platform
