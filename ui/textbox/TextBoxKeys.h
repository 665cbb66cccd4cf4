#pragma once
// What a hardware key does to the focused text box, as data: the caret keys
// of the KeyList, the editing keys, the Shift+Ctrl glyph chords, the letters
// with Shift, Caps Lock and forced lower case, the shifted digits and the
// sign keys. Keys arrive as virtual-key codes; the modifiers are read from
// the platform's key state by the caller, so the table itself is pure.

#include <cstdint>
#include <string_view>

#include "ui/graphics/KitInput.h"

namespace qm {

enum class TextBoxKeyKind { Nothing, CaretLeft, CaretRight, Backspace, Delete, Insert };

struct TextBoxKeyAction {
  TextBoxKeyKind kind = TextBoxKeyKind::Nothing;
  // The characters to insert, for Insert.
  std::u16string_view text;
};

struct TextBoxModifiers {
  bool shift = false;
  bool ctrl = false;
  bool capsLock = false;
  bool forceLowerCase = false;
};

TextBoxKeyAction ResolveTextBoxKey(uint32_t virtualKey, const KeyList& keys, const TextBoxModifiers& modifiers);

// Shift and Ctrl count as held when their key state has the high bit set;
// Caps Lock counts as on when its key state is not 0.
TextBoxModifiers ReadTextBoxModifiers(bool forceLowerCase);

}  // namespace qm
