// TEMPORARY: see GraphLetterCheck.h.
#include "graph/plot2d/GraphLetterCheck.h"

namespace qm {

// Letters are recorded only after the base compile succeeds: each single-character variable
// token's character, in token order, with duplicates kept.
bool LetterCheckedExpression::Compile(const TokenList& tokens) {
  letters_.clear();
  if (!GraphExpression::Compile(tokens)) return false;
  for (const Token& token : tokens) {
    if (token.kind == ItemKindVariable && token.IsSingleChar()) letters_.push_back(token.text[0]);
  }
  return true;
}

// A linear search of the recorded letters.
bool LetterCheckedExpression::UsesLetter(char16_t letter) const {
  return letters_.find(letter) != std::u16string::npos;
}

}  // namespace qm
