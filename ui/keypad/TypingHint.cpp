/*
 * Builds a tutorial step's prompt and compares the focused box's length with the expression's
 * length: equal means typed, shorter gives the index of the next character, and longer or no box
 * gives nothing.
 */
#include "ui/keypad/TypingHint.h"

#include "ui/textbox/TextBox.h"

namespace qm {

TypingHintStart BeginTypingHint(std::u16string& text, std::u16string_view expression) {
  const TextBox* box = GetFocusedTextBox();
  if (box == nullptr) return {};
  text = u"Enter the expression [yellow]";
  text += expression;
  text += u"[/].";
  const size_t typed = box->GetText().size();
  if (typed == expression.size()) return TypingHintStart{true, std::nullopt};
  if (typed > expression.size()) return {};
  return TypingHintStart{false, typed};
}

}  // namespace qm
