#include "math/compiler/ExpressionCompiler.h"

#include "math/compiler/FunctionTable.h"
#include "math/Glyphs.h"

namespace qm {
namespace {

constexpr std::int16_t kOpenBracket = u'(';
// Recorded as the operator pushed last when a bracket closes: a ^ after it
// then pops what binds tighter, as after any operand.
constexpr std::int16_t kClosedBracket = u')';

int Precedence(std::int16_t code) {
  if (code >= kFunctionCodeBase) return 5;
  switch (code) {
    case u'+':
    case u'-':
      return 1;
    case u'*':
    case u'/':
      return 2;
    case u'^':
    case u'!':
    case kGlyphExponentMark:
      return 3;
    case kOpNegate:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

bool ExpressionCompiler::Compile(TokenList& output, std::u16string_view text) {
  output.clear();
  output.reserve(text.size() * 2);
  output_ = &output;
  text_ = text;
  pos_ = 0;
  operators_.clear();
  operators_.reserve(text.size());
  brackets_.clear();
  error_ = EvalErrorSyntax;
  operandCount_ = 0;
  operatorCount_ = 1;
  plainListLength_ = 0;
  sawPlainList_ = false;
  lastPushed_ = 0;
  previous_ = TokenClass::None;
  previousIsConstantGlyph_ = false;

  if (text.empty()) return Fail(EvalErrorEmptyText);

  for (pos_ = 0; pos_ < text_.size(); ++pos_) {
    const char16_t c = text_[pos_];
    bool ok = true;
    switch (c) {
      case u'+':
      case u'*':
      case u'/':
      case kGlyphExponentMark:
        ++operatorCount_;
        PushCommon(static_cast<std::int16_t>(c));
        SetClass(TokenClass::Operator);
        break;
      case u'-':
        if (previous_ == TokenClass::None || previous_ == TokenClass::Operator) {
          PushNegate();
        } else {
          ++operatorCount_;
          PushCommon(u'-');
        }
        SetClass(TokenClass::Operator);
        break;
      case u'^':
        ++operatorCount_;
        PushPower(false);
        SetClass(TokenClass::Operator);
        break;
      case kGlyphSquared:
      case kGlyphReciprocal:
        ++operatorCount_;
        PushPower(true);
        OutputNumber(c == kGlyphSquared ? u"2" : u"-1");
        ++operandCount_;
        SetClass(TokenClass::Number);
        break;
      case u'!':
        PushCommon(u'!');
        SetClass(TokenClass::Closed);
        break;
      case u'(':
        PushOpenBracket(BracketKind::Paren, 0);
        SetClass(TokenClass::Operator);
        break;
      case u')':
        ok = CloseParenthesis();
        break;
      case u',':
        ok = Comma();
        break;
      case u'{':
        OpenBrace();
        break;
      case u'}':
        ok = CloseBrace();
        break;
      case kGlyphSquareRoot:
        ok = SquareRoot();
        break;
      case kGlyphImaginaryUnit:
        ImaginaryUnit();
        break;
      default:
        ok = IsNameStartChar(c) ? Name() : Number();
        break;
    }
    if (!ok) return false;
  }

  if (operatorCount_ != operandCount_) return Fail(EvalErrorSyntax);
  if (!brackets_.empty()) return Fail(EvalErrorBrackets);
  while (!operators_.empty()) PopToOutput();
  return true;
}

bool ExpressionCompiler::Fail(EvalError code) {
  error_ = code;
  output_->clear();
  operators_.clear();
  brackets_.clear();
  return false;
}

bool ExpressionCompiler::PreviousIsOperand() const {
  return previous_ == TokenClass::Number || previous_ == TokenClass::Variable ||
         previous_ == TokenClass::ImaginaryUnit;
}

void ExpressionCompiler::SetClass(TokenClass c, bool constantGlyph) {
  previous_ = c;
  previousIsConstantGlyph_ = constantGlyph;
}

// Pops every operator that binds at least as tightly, stopping at an open
// bracket, and for ^ also at a unary minus so that -2^2 is -(2^2).
void ExpressionCompiler::PushCommon(std::int16_t code) {
  const int precedence = Precedence(code);
  while (!operators_.empty()) {
    const std::int16_t top = operators_.back();
    if (top == kOpenBracket) break;
    if (code == u'^' && top == kOpNegate) break;
    if (Precedence(top) < precedence) break;
    PopToOutput();
  }
  operators_.push_back(code);
  lastPushed_ = code;
}

// Right-associative only directly after another ^ or a unary minus: 2^3^4 is
// 2^(3^4), but 2^(3)^4 is (2^3)^4 because the ( was pushed last. A closing
// bracket ends the grouping too: sin(-1)^2 squares the sine, not the -1,
// and e^(-1)^2 is (e^(-1))^2, because what the bracket held is one
// operand whose own ^ or minus has already gone out. The squared
// and reciprocal glyphs are postfix and apply left to right: a glyph right
// after another finds that one's ^ on top of the stack and sends it out
// first, so 2²⁻¹ is (2²)⁻¹, while 2^3² stays 2^(3²) and 2²^3 is 2^(2^3).
void ExpressionCompiler::PushPower(bool glyph) {
  const char16_t before = Previous();
  if (glyph && (before == kGlyphSquared || before == kGlyphReciprocal)) {
    PopToOutput();
    operators_.push_back(u'^');
    lastPushed_ = u'^';
  } else if (lastPushed_ == u'^' || lastPushed_ == kOpNegate) {
    operators_.push_back(u'^');
    lastPushed_ = u'^';
  } else {
    PushCommon(u'^');
  }
}

void ExpressionCompiler::PushNegate() {
  operators_.push_back(kOpNegate);
  lastPushed_ = kOpNegate;
}

void ExpressionCompiler::PushOpenBracket(BracketKind kind, std::uint32_t count) {
  operators_.push_back(kOpenBracket);
  brackets_.push_back({kind, count, 0});
  lastPushed_ = kOpenBracket;
}

void ExpressionCompiler::InsertImplicitMultiply() {
  ++operatorCount_;
  PushCommon(u'*');
}

void ExpressionCompiler::PopToOutput() {
  const std::int16_t code = operators_.back();
  operators_.pop_back();
  Token token;
  token.code = code;
  if (code >= kFunctionCodeBase) {
    token.kind = ItemKindFunction;
    token.count = static_cast<std::uint32_t>(FunctionArity(code - kFunctionCodeBase));
  } else {
    token.kind = ItemKindOperator;
  }
  output_->push_back(std::move(token));
}

// Callers have checked that a bracket is open, so a ( is on the stack.
void ExpressionCompiler::PopDownToOpenBracket() {
  while (operators_.back() != kOpenBracket) PopToOutput();
}

void ExpressionCompiler::OutputOperator(std::int16_t code, std::uint32_t count) {
  Token token;
  token.kind = ItemKindOperator;
  token.code = code;
  token.count = count;
  output_->push_back(std::move(token));
}

void ExpressionCompiler::OutputNumber(std::u16string_view text) {
  Token token;
  token.kind = ItemKindNumber;
  token.SetText(text);
  output_->push_back(std::move(token));
}

bool ExpressionCompiler::CloseParenthesis() {
  // A ) may only close a (, never a brace: reading a list's count for it would
  // take from a list that is not open.
  if (brackets_.empty() || brackets_.back().kind != BracketKind::Paren) return Fail(EvalErrorBrackets);
  PopDownToOpenBracket();
  operators_.pop_back();
  brackets_.pop_back();
  lastPushed_ = kClosedBracket;
  if (Next() == u'(') InsertImplicitMultiply();
  return true;
}

bool ExpressionCompiler::Comma() {
  ++operatorCount_;
  if (brackets_.empty()) return Fail(EvalErrorInvalid);
  PopDownToOpenBracket();
  if (brackets_.back().kind == BracketKind::List) ++brackets_.back().count;
  SetClass(TokenClass::Operator);
  return true;
}

void ExpressionCompiler::OpenBrace() {
  if (PreviousIsOperand()) InsertImplicitMultiply();
  if (Next() == u'{') {
    ++pos_;
    PushOpenBracket(BracketKind::Matrix, 0);
  }
  PushOpenBracket(BracketKind::List, 1);
  SetClass(TokenClass::Operator);
}

bool ExpressionCompiler::CloseBrace() {
  if (brackets_.empty() || brackets_.back().kind != BracketKind::List) return Fail(EvalErrorBrackets);
  PopDownToOpenBracket();
  operators_.pop_back();
  const std::uint32_t elements = brackets_.back().count;
  brackets_.pop_back();
  OutputOperator(kOpList, elements);

  Bracket* matrix = nullptr;
  for (auto it = brackets_.rbegin(); it != brackets_.rend(); ++it) {
    if (it->kind == BracketKind::Matrix) {
      matrix = &*it;
      break;
    }
  }
  if (matrix) {
    // The matrix operations rely on rows of one length; a literal with a
    // shorter or longer row is refused here, for every evaluator.
    if (++matrix->count == 1)
      matrix->rowLength = elements;
    else if (elements != matrix->rowLength)
      return Fail(EvalErrorListLengths);
  } else if (!sawPlainList_) {
    sawPlainList_ = true;
    plainListLength_ = elements;
  } else if (elements != plainListLength_) {
    return Fail(EvalErrorListLengths);
  }

  // }} closes the matrix only when the matrix is the innermost open bracket;
  // otherwise the second brace is read on its own next.
  if (Next() == u'}' && !brackets_.empty() && brackets_.back().kind == BracketKind::Matrix) {
    ++pos_;
    PopDownToOpenBracket();
    operators_.pop_back();
    OutputOperator(kOpMatrix, brackets_.back().count);
    brackets_.pop_back();
  }
  lastPushed_ = kClosedBracket;
  if (Next() == u'{') InsertImplicitMultiply();
  SetClass(TokenClass::Closed);
  return true;
}

bool ExpressionCompiler::SquareRoot() {
  if (Next() != u'(') return Fail(EvalErrorInvalid);
  if (PreviousIsOperand()) InsertImplicitMultiply();
  PushCommon(static_cast<std::int16_t>(kFunctionCodeBase + FunctionSqrt));
  SetClass(TokenClass::Operator);
  return true;
}

void ExpressionCompiler::ImaginaryUnit() {
  const char16_t before = Previous();
  if (PreviousIsOperand() || before == u')' || before == u'}') InsertImplicitMultiply();
  OutputOperator(kOpImaginaryUnit);
  ++operandCount_;
  SetClass(TokenClass::ImaginaryUnit);
}

bool ExpressionCompiler::Name() {
  if (PreviousIsOperand()) InsertImplicitMultiply();
  std::size_t end = pos_ + 1;
  while (end < text_.size() && IsNameChar(text_[end])) ++end;
  const std::u16string_view name = text_.substr(pos_, end - pos_);
  int arity = 0;
  const int id = LookupFunction(name, arity);
  pos_ = end - 1;
  if (id >= 0) {
    if (Next() != u'(') return Fail(EvalErrorFunctionAsVariable);
    PushCommon(static_cast<std::int16_t>(kFunctionCodeBase + id));
    SetClass(TokenClass::Operator);
    return true;
  }
  ++operandCount_;
  Token token;
  token.kind = ItemKindVariable;
  token.SetText(name);
  output_->push_back(std::move(token));
  SetClass(TokenClass::Variable);
  if (Next() == u'(') InsertImplicitMultiply();
  return true;
}

// Any character without a role of its own begins a number token, so a space
// followed by digits is a number too.
bool ExpressionCompiler::Number() {
  ++operandCount_;
  const char16_t c = text_[pos_];
  const bool constantGlyph = c == kGlyphPi || c == kGlyphE;
  const char16_t before = Previous();
  const bool afterClosing =
      before == u')' || before == u'}' || before == kGlyphSquared || before == kGlyphReciprocal;
  const bool previousNumber = previous_ == TokenClass::Number;
  if (afterClosing || (constantGlyph && previousNumber) ||
      (!constantGlyph && previousNumber && previousIsConstantGlyph_)) {
    InsertImplicitMultiply();
  }
  std::size_t end = pos_ + 1;
  if (!constantGlyph) {
    int points = c == u'.' ? 1 : 0;
    while (end < text_.size() && (IsDigitChar(text_[end]) || text_[end] == u'.')) {
      if (text_[end] == u'.' && ++points > 1) return Fail(EvalErrorInvalid);
      ++end;
    }
  }
  OutputNumber(text_.substr(pos_, end - pos_));
  pos_ = end - 1;
  SetClass(TokenClass::Number, constantGlyph);
  if (Next() == u'(') InsertImplicitMultiply();
  return true;
}

}  // namespace qm
