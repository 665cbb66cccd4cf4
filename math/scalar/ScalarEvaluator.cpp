/*
 * Turns expression text into a flat list of EvalItems and runs it as a postfix program over a
 * stack of complex values. Parse has ExpressionCompiler produce the tokens; Compile then reads
 * numbers, rebases function codes and resolves variable names ahead of time, and counts pushes to
 * size the stack. Run walks the items, pushing values and letting functions and operators replace
 * their operands with results. Variables come from gEvalVariables and angles follow
 * gEvalAngleMode, both read when the items run. Every failure empties the stack and records an
 * EvalError.
 */
#include "math/scalar/ScalarEvaluator.h"

#include <charconv>
#include <limits>

#include "math/scalar/AngleConversion.h"
#include "math/scalar/ComplexOperation.h"
#include "math/compiler/ExpressionCompiler.h"
#include "math/compiler/FunctionTable.h"
#include "math/Glyphs.h"
#include "math/scalar/ScalarDispatch.h"
#include "math/Settings.h"
#include "math/special/SpecialFunctions.h"
#include "math/variables/VariableTable.h"

namespace qm {
namespace {

// Accepts a space and the control characters tab through carriage return.
bool IsSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

}  // namespace

bool ParseNumberText(std::u16string_view text, double& value) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  // The accepted characters are narrowed into a char string because std::from_chars reads only
  // char; a leading '+' is dropped since from_chars does not accept it.
  std::string ascii;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
    if (text[i] == u'-') ascii += '-';
    ++i;
  }
  bool nonZeroWhole = false;
  bool point = false;
  bool digit = false;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    // Only the first point is taken; a second one ends the number, so "1.2.3" reads as 1.2.
    if (c == u'.' && !point) {
      point = true;
    } else if (IsDigitChar(c)) {
      digit = true;
      // Records whether a nonzero digit comes before the point, which decides below whether an
      // out-of-range result becomes infinity or 0.
      if (!point && c != u'0') nonZeroWhole = true;
    } else {
      break;
    }
    ascii += static_cast<char>(c);
  }
  value = 0.0;
  // A character the language gives no role to begins a number token too
  // (the infinity glyph, a stray symbol): without a digit it names no
  // number, and reading it as 0 would hand back a wrong value.
  if (!digit) return false;
  const char* first = ascii.data();
  const char* last = first + ascii.size();
  const auto [ptr, ec] = std::from_chars(first, last, value);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) {
    // Too many digits for a double: a whole part overflows, a fraction
    // underflows, as a C library conversion would give.
    value = nonZeroWhole ? std::numeric_limits<double>::infinity() : 0.0;
    // The infinity was set without a sign, so a leading '-' is applied again here.
    if (!ascii.empty() && ascii[0] == '-') value = -value;
  } else if (ec != std::errc{}) {
    value = 0.0;
  }
  return true;
}

bool NumberTokenValue(const Token& token, double& value) {
  // The pi and e glyphs are checked first because their text holds no digit, and ParseNumberText
  // would refuse it.
  if (token.IsGlyph(kGlyphPi)) {
    value = kPi;
    return true;
  }
  if (token.IsGlyph(kGlyphE)) {
    value = kE;
    return true;
  }
  return ParseNumberText(token.text, value);
}

bool ApplyUnaryFunction(int id, Complex& z) {
  // Re and Im have no routine in the dispatch table, so they are handled here; each result is
  // real.
  if (id == FunctionRe) {
    z = {z.re, 0.0};
    return true;
  }
  if (id == FunctionIm) {
    z = {z.im, 0.0};
    return true;
  }
  const bool unary = (id >= FunctionSin && id <= FunctionSqrt) || id == FunctionWavelet || id == FunctionUnitStep;
  if (!unary) return false;
  const ComplexUnaryRoutine routine = ComplexRoutineFor(id);
  if (!routine) return false;
  // Depends on the id order: ids up to FunctionCot take an angle, ids up to FunctionAcot give one,
  // and the rest use no conversion. For example, in degree mode sin 30 becomes sin(pi/6) = 0.5.
  if (id <= FunctionCot) {
    z = routine(AngleToRadians(z, gEvalAngleMode));
  } else if (id <= FunctionAcot) {
    z = RadiansToAngle(routine(z), gEvalAngleMode);
  } else {
    z = routine(z);
  }
  return true;
}

bool ScalarEvaluator::Fail(EvalError code) {
  // Emptying the stack means a failed run leaves no partial values behind for the next run.
  values.clear();
  error = code;
  return false;
}

bool ScalarEvaluator::ParseFailed(EvalError code) {
  // Clearing the items means a later Run finds nothing to do and fails as invalid.
  items.clear();
  return Fail(code);
}

bool ScalarEvaluator::Parse(std::u16string_view text) {
  TokenList tokens;
  ExpressionCompiler compiler;
  if (!compiler.Compile(tokens, text)) return ParseFailed(compiler.GetError());
  return Compile(tokens);
}

bool ScalarEvaluator::Compile(const TokenList& tokens) {
  items.clear();
  items.reserve(tokens.size());
  // Counts the items that push a value, so that values is reserved once; operators and functions
  // never leave the stack deeper than this count.
  std::size_t pushes = 0;
  for (const Token& token : tokens) {
    EvalItem item;
    item.kind = token.kind;
    item.count = static_cast<std::int32_t>(token.count);
    switch (token.kind) {
      case ItemKindNumber: {
        double value = 0.0;
        // A token that names no number fails when the run reaches it, so
        // that an unknown name in the same text still reports itself (and
        // goes to the computer-algebra program, infinity and all).
        item.unreadable = !NumberTokenValue(token, value);
        item.value = {value, 0.0};
        ++pushes;
        break;
      }
      case ItemKindVariable:
        // A one-character name is looked up by its character each time the items run, so it needs
        // no table at compile time.
        if (token.IsSingleChar()) {
          item.kind = ItemKindLetterVariable;
          item.code = token.text[0];
          ++pushes;
          break;
        }
        if (!gEvalVariables) return ParseFailed(EvalErrorInvalid);
        {
          int kind = -1;
          item.code = gEvalVariables->Find(token.text, kind);
          if (item.code < 0) return ParseFailed(EvalErrorUnknownVariable);
          // Only number variables count toward the pushes; other kinds fail at run time when
          // GetNumber gives no number.
          if (kind == VariableKindNumber) ++pushes;
          item.name = token.text;
        }
        break;
      case ItemKindFunction:
        // Rebases the token code, so that item.code is the FunctionId used by ApplyFunction.
        item.code = token.code - kFunctionCodeBase;
        break;
      default:
        item.code = token.code;
        if (item.code == kOpImaginaryUnit) ++pushes;
        break;
    }
    items.push_back(std::move(item));
  }
  values.clear();
  values.reserve(pushes);
  return true;
}

int ScalarEvaluator::ResolveVariable(const EvalItem& item) {
  if (!gEvalVariables) {
    Fail(EvalErrorInvalid);
    return -1;
  }
  // The stored index is reused only while it still names the same variable; after the table
  // changes, the name is looked up again.
  if (item.code >= 0 && item.code < gEvalVariables->Count() && gEvalVariables->Name(item.code) == item.name)
    return item.code;
  int kind = -1;
  const int entry = gEvalVariables->Find(item.name, kind);
  if (entry < 0) Fail(EvalErrorUnknownVariable);
  return entry;
}

bool ScalarEvaluator::Run(Complex& out) {
  // Starting from an empty stack lets the same compiled items run again.
  values.clear();
  for (const EvalItem& item : items) {
    switch (item.kind) {
      case ItemKindNumber:
        if (item.unreadable) return Fail(EvalErrorInvalid);
        values.push_back(item.value);
        break;
      case ItemKindFunction:
        if (!ApplyFunction(item.code, item.count)) return Fail(EvalErrorInvalid);
        break;
      case ItemKindLetterVariable:
      case ItemKindVariable: {
        int entry = -1;
        if (item.kind == ItemKindVariable) {
          entry = ResolveVariable(item);
          // ResolveVariable has already recorded the error through Fail.
          if (entry < 0) return false;
        } else {
          if (!gEvalVariables) return Fail(EvalErrorInvalid);
          int kind = -1;
          entry = gEvalVariables->Find(std::u16string(1, static_cast<char16_t>(item.code)), kind);
          if (entry < 0) return Fail(EvalErrorUnknownVariable);
        }
        Complex number;
        if (!gEvalVariables->GetNumber(entry, number)) return Fail(EvalErrorInvalid);
        values.push_back(number);
        break;
      }
      default:
        if (item.code == kOpNegate) {
          if (values.empty()) return Fail(EvalErrorInvalid);
          values.back() = values.back().Negated();
        } else if (item.code == u'!') {
          const ComplexUnaryRoutine factorial = ComplexFactorialRoutine();
          if (values.empty() || !factorial) return Fail(EvalErrorInvalid);
          values.back() = factorial(values.back());
        } else if (item.code == kOpImaginaryUnit && imaginaryUnitAllowed) {
          values.push_back({0.0, 1.0});
        } else if (IsBinaryOperator(item.code)) {
          // Too few operands reach here when a call had too few arguments.
          if (values.size() < 2) return Fail(EvalErrorInvalid);
          // The right operand is popped, and the left one stays on top to be overwritten with the
          // result. For example, [5, 2] with '-' leaves [3].
          const Complex right = values.back();
          values.pop_back();
          ComplexOperation(values.back(), item.code, right);
        } else {
          // The imaginary unit and list or matrix literals have no value here.
          return Fail(EvalErrorInvalid);
        }
        break;
    }
  }
  if (values.empty()) return Fail(EvalErrorInvalid);
  // The top of the stack is the result.
  out = values.back();
  values.pop_back();
  // A NaN or an infinity from any routine, such as a factorial far past 170, is reported as an
  // overflow rather than returned.
  if (!out.IsFinite()) return Fail(EvalErrorOverflow);
  return true;
}

bool ScalarEvaluator::ApplyFunction(int id, int argCount) {
  if (id == FunctionNPr || id == FunctionNCr || id == FunctionAtan2) {
    const ComplexBinaryRoutine routine = ComplexBinaryRoutineFor(id);
    if (!routine || values.size() < 2) return false;
    // The top is the last argument typed; the first stays on the stack and its slot receives the
    // result.
    Complex second = values.back();
    values.pop_back();
    Complex first = values.back();
    if (id == FunctionAtan2) {
      // The same factor for both, so the angle does not change; the result
      // stays in radians.
      first = AngleToRadians(first, gEvalAngleMode);
      second = AngleToRadians(second, gEvalAngleMode);
    }
    values.back() = routine(first, second);
    return true;
  }
  if (id == FunctionWave) {
    const ComplexTernaryRoutine routine = ComplexTernaryRoutineFor(id);
    if (!routine || values.size() < 3) return false;
    // The arguments are popped in reverse, third then second, and the first is replaced in place,
    // so the routine still sees them in typed order.
    const Complex third = values.back();
    values.pop_back();
    const Complex second = values.back();
    values.pop_back();
    values.back() = routine(values.back(), second, third);
    return true;
  }
  if (id >= kFirstDistributionId && id <= kLastDistributionId) {
    if (argCount < 1 || argCount > 4 || values.size() < static_cast<std::size_t>(argCount)) return false;
    double lastFirst[4] = {};
    // Only real parts are passed. For example, a stack [..., a, b, c] gives lastFirst {c, b, a};
    // the arguments are removed only after the routine succeeds.
    for (int k = 0; k < argCount; ++k) lastFirst[k] = values[values.size() - 1 - k].re;
    double d = 0.0;
    if (!EvaluateDistributionFor(id, lastFirst, argCount, d)) return false;
    values.resize(values.size() - argCount);
    values.push_back({d, 0.0});
    return true;
  }
  if (values.empty()) return false;
  // Every other function takes the top value and replaces it with its result.
  return ApplyUnaryFunction(id, values.back());
}

bool EvaluateComplexText(std::u16string_view text, Complex& out, EvalError& error) {
  ScalarEvaluator evaluator;
  // The calculator writes complex values into the cells of the lists and
  // matrices it stores; they must read back as the values they show.
  evaluator.imaginaryUnitAllowed = true;
  // Run happens only when Parse succeeded; error is copied either way.
  const bool ok = evaluator.Parse(text) && evaluator.Run(out);
  error = evaluator.error;
  return ok;
}

}  // namespace qm
