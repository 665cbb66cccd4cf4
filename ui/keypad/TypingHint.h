#pragma once
// The start both panels' tutorial hints share: the step text, and how far
// the focused box has come towards the expression.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

struct TypingHintStart {
  // The focused box is as long as the expression.
  bool typed = false;
  // Where the next character to type stands in the expression; empty when
  // there is no focused box, the expression is typed, or the box already
  // holds more (hardware keys still type during a tutorial).
  std::optional<size_t> next;
};

// Sets text to "Enter the expression [yellow]" + expression + "[/]." unless
// there is no focused box (text is then left as it was).
TypingHintStart BeginTypingHint(std::u16string& text, std::u16string_view expression);

}  // namespace qm
