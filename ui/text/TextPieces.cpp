/*
 * Finds where a text piece ends by scanning forward for the first character that closes the piece.
 */
#include "ui/text/TextPieces.h"

namespace qm {

namespace {

constexpr bool EndsBefore(char16_t c) { return c == u' ' || c == u'\n' || c == u'[' || c == u'-'; }

constexpr bool EndsAfter(char16_t c) {
  return c == u']' || c == u'+' || c == u'*' || c == u'^' || c == u'(' || c == u')' || c == u',';
}

constexpr bool IsParenthesis(char16_t c) { return c == u'(' || c == u')'; }

}  // namespace

size_t FindPieceEnd(std::u16string_view text, size_t start, bool parenthesesAlone) {
  if (start >= text.size()) return start;
  if (parenthesesAlone && IsParenthesis(text[start])) return start + 1;
  // The scan starts one past start, so a piece's first character never ends it. For example, "a+b"
  // from 0 ends at 2 after "+", and " x" stays one piece.
  for (size_t i = start + 1; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (EndsBefore(c) || (parenthesesAlone && IsParenthesis(c))) return i;
    if (EndsAfter(c)) return i + 1;
  }
  return text.size();
}

}  // namespace qm
