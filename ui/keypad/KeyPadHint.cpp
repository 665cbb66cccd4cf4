// Which key a tutorial's typing step asks for next.
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/keypad/TypingHint.h"
#include "ui/textbox/TextBox.h"

namespace qm {

bool CalculatorKeyPad::HintNextKey(std::u16string& text, Rect& rect, std::u16string_view expression) {
  const TypingHintStart start = BeginTypingHint(text, expression);
  if (!start.next) return start.typed;
  const size_t typed = *start.next;

  // Longer texts win: "egvl" is one key, not "egv" and then "l".
  int32_t match = -1;
  std::u16string probe;
  for (size_t i = typed; i < expression.size(); ++i) {
    probe += expression[i];
    const int32_t key = FindKeyInserting(probe);
    if (key < 0) continue;
    const bool second = match >= 0;
    match = key;
    if (second) break;
  }
  if (match < 0) return false;
  const int32_t tap = KeyLeadingTo(match);
  if (tap >= 0) rect = keys[static_cast<size_t>(tap)].rect;
  return false;
}

int32_t CalculatorKeyPad::FindKeyInserting(std::u16string_view probe) {
  for (int32_t l = 0; l < layout->layerCount; ++l) {
    for (int32_t i = 0; i < keyCount; ++i) {
      KeyRecord& key = keys[static_cast<size_t>(i)];
      if (IsActionKey(i, l) || key.texts[static_cast<size_t>(l)] != probe) continue;
      key.hintLayer = l;
      return i;
    }
  }
  return -1;
}

int32_t CalculatorKeyPad::KeyLeadingTo(int32_t keyIndex) const {
  const int32_t target = keys[static_cast<size_t>(keyIndex)].hintLayer;
  if (target == layer) return keyIndex;
  // "2nd" toggles layer 1 and leads from layer 1 back to 0; "3rd" toggles
  // layer 2 and leads from layer 2 back to 0.
  const int32_t shift = target == 1 || (target == 0 && layer == 1) ? layout->secondKey : layout->thirdKey;
  return HasKey(shift) ? shift : -1;
}

}  // namespace qm
