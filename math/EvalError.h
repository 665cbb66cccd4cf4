#pragma once
// The math error codes. The evaluators and the compiler report one of these;
// the screens turn it into a message text. The numbers are shown to nobody but
// are stable: stored files and every screen rely on them.

#include <cstdint>

namespace qm {

enum EvalError : std::uint8_t {
  EvalErrorListLengths = 0,             // two lists of different lengths
  EvalErrorSyntax = 1,                  // operands and operators do not balance
  EvalErrorTooManyOpen = 2,             // not produced by the compiler
  EvalErrorTooManyClosing = 3,          // not produced by the compiler
  EvalErrorInvalid = 4,                 // malformed number, bad operand, missing arguments
  EvalErrorBrackets = 5,                // unmatched or mismatched bracket
  EvalErrorFunctionAsVariable = 6,      // a function name without its (
  EvalErrorUnknownVariable = 7,         // a name that is neither a variable nor a function
  EvalErrorMatrixPowerMatrix = 8,
  EvalErrorMatrixProductShape = 9,
  EvalErrorMatrixDivide = 10,
  EvalErrorMatrixExponentMark = 11,
  EvalErrorSingularMatrix = 12,
  EvalErrorMatrixPowerExponent = 13,
  EvalErrorMatrixPowerNotSquare = 14,
  EvalErrorDeterminantNotSquare = 15,
  EvalErrorEmptyText = 16,
  EvalErrorMatrixFactorial = 17,
  EvalErrorOverflow = 18,
};

}  // namespace qm
