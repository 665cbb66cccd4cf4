#pragma once
// One element of a compiled (postfix) expression, and the item kinds that the
// compiled items of the evaluators share.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

enum ItemKind : std::uint8_t {
  ItemKindOperator = 1,        // operator or marker, by its code
  ItemKindNumber = 2,          // number literal, or the pi or e glyph
  ItemKindVariable = 3,        // variable by name
  ItemKindLetterVariable = 4,  // one-letter variable; compiled items only
  ItemKindFunction = 5,        // built-in function, code 256 + FunctionId
};

// Operator codes in the output beyond the operator characters themselves.
inline constexpr std::int16_t kOpNegate = 64;          // unary minus
inline constexpr std::int16_t kOpImaginaryUnit = u'#';  // push i; counts as an operand
inline constexpr std::int16_t kOpList = u'$';           // list of the last count values
inline constexpr std::int16_t kOpMatrix = u'%';         // matrix of the last count lists
inline constexpr std::int16_t kFunctionCodeBase = 256;

struct Token {
  ItemKind kind = ItemKindOperator;
  // Functions: argument count; list marker: element count; matrix marker: row
  // count.
  std::uint32_t count = 0;
  // Operators: the operator character; functions: 256 + FunctionId.
  std::int16_t code = 0;
  // Numbers and variables only.
  std::u16string text;

  void SetText(std::u16string_view whole) { text.assign(whole); }
  void SetText(std::u16string_view input, std::size_t start, std::size_t length) {
    text.assign(input.substr(start, length));
  }
  void SetText(char16_t c) { text.assign(1, c); }
  void FreeText() {
    text.clear();
    text.shrink_to_fit();
  }
  bool IsSingleChar() const { return text.size() == 1; }
  bool IsGlyph(char16_t c) const { return text.size() == 1 && text[0] == c; }
};

using TokenList = std::vector<Token>;

}  // namespace qm
