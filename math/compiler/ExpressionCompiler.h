#pragma once
// Turns the text of an expression into postfix tokens (a shunting-yard pass).
// One object serves one compile at a time; every compile starts afresh.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "math/EvalError.h"
#include "math/compiler/Token.h"

namespace qm {

class ExpressionCompiler {
 public:
  // True with the postfix tokens in output; false with the error code set and
  // the output emptied. The first failure ends the compile.
  bool Compile(TokenList& output, std::u16string_view text);
  EvalError GetError() const { return error_; }

 private:
  enum class TokenClass { None, Operator, Number, Variable, ImaginaryUnit, Closed };
  enum class BracketKind { Paren, List, Matrix };
  struct Bracket {
    BracketKind kind;
    std::uint32_t count;      // list: elements so far; matrix: rows so far
    std::uint32_t rowLength;  // matrix: the first row's element count
  };

  bool Fail(EvalError code);
  char16_t CharAt(std::size_t i) const { return i < text_.size() ? text_[i] : u'\0'; }
  char16_t Next() const { return CharAt(pos_ + 1); }
  char16_t Previous() const { return pos_ > 0 ? text_[pos_ - 1] : u'\0'; }
  bool PreviousIsOperand() const;

  void PushCommon(std::int16_t code);
  // glyph: the power of the squared or reciprocal glyph, not a typed ^.
  void PushPower(bool glyph);
  void PushNegate();
  void PushOpenBracket(BracketKind kind, std::uint32_t count);
  void InsertImplicitMultiply();
  void PopToOutput();
  void PopDownToOpenBracket();
  void OutputOperator(std::int16_t code, std::uint32_t count = 0);
  void OutputNumber(std::u16string_view text);
  void SetClass(TokenClass c, bool constantGlyph = false);

  bool CloseParenthesis();
  bool Comma();
  void OpenBrace();
  bool CloseBrace();
  bool SquareRoot();
  void ImaginaryUnit();
  bool Name();
  bool Number();

  std::u16string_view text_;
  std::size_t pos_ = 0;
  TokenList* output_ = nullptr;
  std::vector<std::int16_t> operators_;
  std::vector<Bracket> brackets_;  // one per ( on the operator stack
  EvalError error_ = EvalErrorSyntax;
  int operandCount_ = 0;
  int operatorCount_ = 1;
  std::uint32_t plainListLength_ = 0;
  bool sawPlainList_ = false;
  std::int16_t lastPushed_ = 0;
  TokenClass previous_ = TokenClass::None;
  bool previousIsConstantGlyph_ = false;
};

}  // namespace qm
