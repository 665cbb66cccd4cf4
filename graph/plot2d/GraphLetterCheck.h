#pragma once
// TEMPORARY stand-in, to be removed once GraphExpression answers
// UsesLetter from its own compiled instructions. Those instructions are
// private, so this expression records, at each successful compile, the
// one-letter names among the compiled items (the very items that become
// graph-variable instructions). The graphs hold their expressions through
// Graph2DExpression; switching to the real member means making that alias
// GraphExpression and deleting this file and its .cpp.

#include <string>

#include "math/compiler/Token.h"
#include "math/graph/GraphExpression.h"

namespace qm {

class LetterCheckedExpression : public GraphExpression {
 public:
  bool Compile(const TokenList& tokens) override;
  // Whether the last successful compile held a graph-variable item for the
  // letter (a text that fails in the compiler leaves the answer as it was;
  // the graphs ask only after a successful Parse).
  bool UsesLetter(char16_t letter) const;

 private:
  std::u16string letters_;
};

using Graph2DExpression = LetterCheckedExpression;

}  // namespace qm
