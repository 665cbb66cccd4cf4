#pragma once
// Evaluates an expression to one complex number: the postfix tokens become
// compiled items, which run on a stack of complex values. No lists or
// matrices, and the imaginary unit only where it is allowed (cell texts);
// the list-and-matrix evaluator derives from this class and shares its
// items, dispatcher and angle conversions.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "math/values/Complex.h"
#include "math/EvalError.h"
#include "math/compiler/Token.h"

namespace qm {

struct EvalItem {
  ItemKind kind = ItemKindOperator;
  // Operator character, FunctionId, entry index in the variable table, or the
  // one character of a letter variable.
  std::int32_t code = 0;
  // Function argument count; element count of $; row count of %.
  std::int32_t count = 0;
  Complex value;  // number items
  // Number items whose text holds no number: running one fails with 4.
  bool unreadable = false;
  // Variables: the name, so that the entry can be found again when the table
  // changed between compile and run.
  std::u16string name;
};

class ScalarEvaluator {
 public:
  ScalarEvaluator() = default;
  virtual ~ScalarEvaluator() = default;
  ScalarEvaluator(const ScalarEvaluator&) = delete;
  ScalarEvaluator& operator=(const ScalarEvaluator&) = delete;

  // Compiles the text and then its tokens; false with the code in error.
  bool Parse(std::u16string_view text);
  virtual bool Compile(const TokenList& tokens);
  // Runs the items of the last successful Parse once.
  bool Run(Complex& out);
  // Applies one function to the value stack, taking its arguments from the
  // top. False when the function is not defined on numbers or finds too few
  // values; the stack is then unspecified.
  bool ApplyFunction(int id, int argCount);

  // The number result of the derived evaluator's run.
  Complex result;
  // The code of the last failure; meaningful only after a false result.
  EvalError error = EvalErrorInvalid;
  // Whether # pushes the imaginary unit; without it the unit fails with 4.
  bool imaginaryUnitAllowed = false;

 protected:
  bool Fail(EvalError code);
  // The entry of a variable item in gEvalVariables, checked against the name
  // and looked up again when the table changed; -1 with error set when there
  // is no table (4) or the name is gone (7).
  int ResolveVariable(const EvalItem& item);
  bool ParseFailed(EvalError code);

  std::vector<EvalItem> items;
  std::vector<Complex> values;
};

// One function of one argument on a number, with the angle conversions of
// the trigonometric functions by gEvalAngleMode: ids 0-32 and 63-66. False
// for other ids and for functions without a routine.
bool ApplyUnaryFunction(int id, Complex& z);

// The decimal number at the start of a number token's text (leading white
// space skipped); false (value 0) when the text begins with no digit, or
// with a decimal point followed by none.
bool ParseNumberText(std::u16string_view text, double& value);
// The value of a number token: pi and e for their glyphs, else its text's
// number; false when the text names none.
bool NumberTokenValue(const Token& token, double& value);

// Evaluates one data-editor cell's text, the imaginary unit allowed. error
// receives the code when the result is false.
bool EvaluateComplexText(std::u16string_view text, Complex& out, EvalError& error);

}  // namespace qm
