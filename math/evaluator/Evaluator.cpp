/*
 * Runs a compiled expression as a stack machine over complex numbers, lists and matrices. Compile
 * resolves every variable name and reserves the stacks. Run then clears them and walks the items
 * in order: it pushes numbers and variables itself and hands functions and operators to routines
 * chosen by the kinds on top of the kind stack. Each routine takes its operands from the stack its
 * kind names and either writes the result in place or pushes it, keeping one kind byte per live
 * value. Any failure goes through FailRun, and Finish takes the single value left as the result.
 */
#include "math/evaluator/Evaluator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "math/scalar/ComplexOperation.h"
#include "math/compiler/FunctionTable.h"
#include "math/Glyphs.h"
#include "math/matrix/ListArithmetic.h"
#include "math/matrix/MatrixArithmetic.h"
#include "math/scalar/ScalarDispatch.h"
#include "math/variables/VariableTable.h"

namespace qm {
namespace {

// Above 2^53 a double no longer tells neighbouring integers apart; such an
// exponent is refused rather than truncated into an integer type.
constexpr double kLargestMatrixExponent = 9007199254740992.0;


// NaN and infinities fail the finite test first, so only finite integral values such as 3.0 or
// -2.0 pass; 2.5 does not.
bool IsWholeNumber(double x) { return IsFiniteDouble(x) && std::trunc(x) == x; }

// Any id from FunctionSin to FunctionSqrt inclusive counts as a per-element function on lists, so
// the test depends on the order of the function ids.
bool IsElementFunction(int id) { return id >= FunctionSin && id <= FunctionSqrt; }

// The matrix counterpart: only ids from FunctionCeiling to FunctionAbs inclusive are applied
// element by element to a matrix.
bool IsMatrixElementFunction(int id) { return id >= FunctionCeiling && id <= FunctionAbs; }

// The same per-element routine as the number dispatcher, angle conversions
// included. False when the function has no routine.
bool ApplyToElements(ComplexList& list, int id) {
  // Stops at the first element whose routine fails; the elements before it are already changed,
  // and every caller then fails the whole run.
  for (Complex& e : list)
    if (!ApplyUnaryFunction(id, e)) return false;
  return true;
}

}  // namespace

// Lets the base compiler build the items first, then turns each one-letter variable into a table
// entry and sizes the stacks, so Run need not grow them for the counted sources.
bool Evaluator::Compile(const TokenList& tokens) {
  if (!ScalarEvaluator::Compile(tokens)) return false;
  std::size_t numberCount = 0;
  std::size_t listCount = 0;
  std::size_t matrixCount = 0;
  for (EvalItem& item : items) {
    if (item.kind == ItemKindLetterVariable) {
      // Here one-letter names are ordinary variables and may hold lists and
      // matrices too.
      if (!gEvalVariables) return ParseFailed(EvalErrorInvalid);
      // The letter's character code becomes its one-character name, and code is then reused to
      // hold the table index.
      item.name.assign(1, static_cast<char16_t>(item.code));
      int kind = -1;
      item.code = gEvalVariables->Find(item.name, kind);
      // A negative index from Find means no variable has that name.
      if (item.code < 0) return ParseFailed(EvalErrorUnknownVariable);
      item.kind = ItemKindVariable;
    }
    if (item.kind == ItemKindNumber) {
      ++numberCount;
    } else if (item.kind == ItemKindVariable) {
      // The stored kind decides which stack the variable lands on at run time, so lists and
      // matrices are counted apart from numbers.
      switch (gEvalVariables->Entry(item.code).kind) {
        case VariableKindList:
        case VariableKindEditorList: ++listCount; break;
        case VariableKindMatrix:
        case VariableKindEditorMatrix: ++matrixCount; break;
        default: ++numberCount; break;
      }
    } else if (item.kind == ItemKindOperator) {
      // An imaginary unit pushes one number, and each list or matrix operator builds one value on
      // its own stack.
      if (item.code == kOpImaginaryUnit) ++numberCount;
      if (item.code == kOpList) ++listCount;
      if (item.code == kOpMatrix) ++matrixCount;
    }
  }
  // Every value alive at once came from one of the counted sources, and a
  // list or matrix can turn into at most one number (sum, det).
  const std::size_t all = numberCount + listCount + matrixCount;
  values.clear();
  values.reserve(all);
  kinds.clear();
  kinds.reserve(all);
  lists.clear();
  lists.reserve(listCount);
  matrices.clear();
  matrices.reserve(matrixCount);
  return true;
}

// Empties the kind, list and matrix stacks, then records the code through Fail and returns what
// Fail returns.
bool Evaluator::FailRun(EvalError code) {
  kinds.clear();
  lists.clear();
  matrices.clear();
  return Fail(code);
}

// True when the top n kinds all equal kind; n of 0 is true for any stack, and n larger than the
// stack is false. Example: with kinds {2,6,2} and kind 2, n 1 gives true and n 2 gives false.
bool Evaluator::TopKindsAre(std::size_t n, std::uint8_t kind) const {
  if (n > kinds.size()) return false;
  return std::all_of(kinds.end() - static_cast<std::ptrdiff_t>(n), kinds.end(),
                     [kind](std::uint8_t k) { return k == kind; });
}

void Evaluator::PushNumber(const Complex& z) {
  values.push_back(z);
  kinds.push_back(ValueKindNumber);
}

// Pops only the number stack; every caller adjusts kinds itself, because some reuse the kind slot
// for the result.
Complex Evaluator::PopNumber() {
  const Complex z = values.back();
  values.pop_back();
  return z;
}

// All four stacks are cleared, so nothing from an earlier run can remain below this run's values.
bool Evaluator::Run() {
  values.clear();
  kinds.clear();
  lists.clear();
  matrices.clear();
  for (const EvalItem& item : items) {
    bool ok = true;
    switch (item.kind) {
      case ItemKindNumber:
        // A number item flagged unreadable is reported only when the run reaches it.
        if (item.unreadable) return FailRun(EvalErrorInvalid);
        PushNumber(item.value);
        break;
      case ItemKindVariable:
        ok = PushVariable(item);
        break;
      case ItemKindFunction:
        ok = RunFunction(item);
        break;
      default:
        ok = RunOperator(item);
        break;
    }
    // Every handler has already called FailRun before returning false, so the run stops without
    // touching the results.
    if (!ok) return false;
  }
  return Finish();
}

bool Evaluator::PushVariable(const EvalItem& item) {
  // On a failed lookup, the code already held in error is passed on unchanged.
  const int entry = ResolveVariable(item);
  if (entry < 0) return FailRun(error);
  switch (gEvalVariables->Entry(entry).kind) {
    case VariableKindNumber: {
      Complex z;
      if (!gEvalVariables->GetNumber(entry, z)) return FailRun(EvalErrorInvalid);
      PushNumber(z);
      return true;
    }
    case VariableKindList:
    case VariableKindEditorList: {
      ComplexList list;
      if (!gEvalVariables->GetList(entry, list)) return FailRun(EvalErrorInvalid);
      lists.push_back(std::move(list));
      kinds.push_back(ValueKindList);
      return true;
    }
    case VariableKindMatrix:
    case VariableKindEditorMatrix: {
      ComplexMatrix matrix;
      if (!gEvalVariables->GetMatrix(entry, matrix)) return FailRun(EvalErrorInvalid);
      // The matrix operations read every row as long as row 0.
      if (!MatrixIsRectangular(matrix)) return FailRun(EvalErrorListLengths);
      matrices.push_back(std::move(matrix));
      kinds.push_back(ValueKindMatrix);
      return true;
    }
    default:
      return FailRun(EvalErrorInvalid);
  }
}

// Only the top value's kind picks the form, so a function of several arguments goes to
// NumberFunction when its last argument is a number, and it fails there if any other argument is
// not.
bool Evaluator::RunFunction(const EvalItem& item) {
  if (kinds.empty()) return FailRun(EvalErrorInvalid);
  switch (kinds.back()) {
    case ValueKindMatrix: return MatrixFunction(item.code);
    case ValueKindList: return ListFunction(item.code);
    default: return NumberFunction(item.code, item.count);
  }
}

bool Evaluator::NumberFunction(int id, int argCount) {
  // Every argument must be a number on top of the expression, so the value
  // stack's top values are exactly the arguments.
  const int need = std::max({1, argCount, FunctionArity(id)});
  // need is the largest of one, the typed argument count and the table arity; for example, two
  // typed arguments to a one-argument function check the top two kinds.
  if (!TopKindsAre(static_cast<std::size_t>(need), ValueKindNumber)) return FailRun(EvalErrorInvalid);
  const std::size_t before = values.size();
  if (!ApplyFunction(id, argCount)) return FailRun(EvalErrorInvalid);
  // ApplyFunction pops k arguments and pushes one result, so before + 1 - after equals k: with two
  // arguments, 10 values become 9 and taken is 2.
  const std::size_t taken = before + 1 - values.size();
  kinds.resize(kinds.size() - taken);
  kinds.push_back(ValueKindNumber);
  return true;
}

bool Evaluator::ListFunction(int id) {
  // The top kind is a list, so lists.back() is the argument; the element functions and the
  // cumulative sum change it in place and keep its kind slot.
  ComplexList& list = lists.back();
  if (IsElementFunction(id)) {
    if (!ApplyToElements(list, id)) return FailRun(EvalErrorInvalid);
    return true;
  }
  if (id == FunctionCumSum) {
    ListCumulativeSum(list);
    return true;
  }
  // Sum and product reduce the list to one number: its list and kind entries go, and a number with
  // its own kind takes their place.
  if (id == FunctionSum || id == FunctionProduct) {
    const Complex z = id == FunctionSum ? ListSum(list) : ListProduct(list);
    lists.pop_back();
    kinds.pop_back();
    PushNumber(z);
    return true;
  }
  // A function without a list form must not hand its argument back as if it
  // had computed something.
  return FailRun(EvalErrorInvalid);
}

bool Evaluator::MatrixFunction(int id) {
  // Element functions map every entry row by row, and the matrix keeps its kind slot.
  ComplexMatrix& matrix = matrices.back();
  if (IsMatrixElementFunction(id)) {
    for (ComplexList& row : matrix)
      if (!ApplyToElements(row, id)) return FailRun(EvalErrorInvalid);
    return true;
  }
  switch (id) {
    case FunctionDet: {
      // A 2x3 matrix fails here with its own code before any determinant is computed.
      if (!MatrixIsSquare(matrix)) return FailRun(EvalErrorDeterminantNotSquare);
      const Complex det = MatrixDeterminant(matrix);
      matrices.pop_back();
      kinds.pop_back();
      PushNumber(det);
      return true;
    }
    case FunctionTranspose:
      MatrixTranspose(matrix);
      return true;
    case FunctionReducedEchelon:
      MatrixReducedEchelon(matrix);
      return true;
    default:
      // No matrix form (sin of a matrix...): an error, not the argument.
      return FailRun(EvalErrorInvalid);
  }
}

// Any code other than negate, factorial, the imaginary unit and the list and matrix builders must
// be a binary operator, or the run fails.
bool Evaluator::RunOperator(const EvalItem& item) {
  switch (item.code) {
    case kOpNegate: return Negate();
    case u'!': return Factorial();
    case kOpImaginaryUnit:
      PushNumber({0.0, 1.0});
      return true;
    case kOpList: return BuildList(item.count);
    case kOpMatrix: return BuildMatrix(item.count);
    default:
      if (IsBinaryOperator(item.code)) return BinaryOperator(item.code);
      return FailRun(EvalErrorInvalid);
  }
}

// Negation works in place on whatever value is on top, so no kind changes.
bool Evaluator::Negate() {
  if (kinds.empty()) return FailRun(EvalErrorInvalid);
  switch (kinds.back()) {
    case ValueKindMatrix: matrices.back() = MatrixNegate(matrices.back()); break;
    case ValueKindList: lists.back() = ListNegate(lists.back()); break;
    default: values.back() = values.back().Negated(); break;
  }
  return true;
}

bool Evaluator::Factorial() {
  if (kinds.empty()) return FailRun(EvalErrorInvalid);
  if (kinds.back() == ValueKindMatrix) return FailRun(EvalErrorMatrixFactorial);
  const ComplexUnaryRoutine factorial = ComplexFactorialRoutine();
  // The scalar layer may supply no factorial routine; the run then fails rather than leaving the
  // value as it was.
  if (!factorial) return FailRun(EvalErrorInvalid);
  if (kinds.back() == ValueKindList)
    ListApply(lists.back(), factorial);
  else
    values.back() = factorial(values.back());
  return true;
}

bool Evaluator::BuildList(std::int32_t count) {
  // Every element must be a number: anything else fails here, before the
  // stacks can drift apart.
  if (count < 0 || !TopKindsAre(static_cast<std::size_t>(count), ValueKindNumber))
    return FailRun(EvalErrorInvalid);
  const std::size_t n = static_cast<std::size_t>(count);
  // Elements keep stack order: for {1,2,3} the values end in 1, 2, 3 and the list reads 1, 2, 3. A
  // count of 0 passes the kind test and gives an empty list.
  ComplexList list(values.end() - static_cast<std::ptrdiff_t>(n), values.end());
  values.resize(values.size() - n);
  kinds.resize(kinds.size() - n);
  lists.push_back(std::move(list));
  kinds.push_back(ValueKindList);
  return true;
}

bool Evaluator::BuildMatrix(std::int32_t count) {
  if (count < 0 || !TopKindsAre(static_cast<std::size_t>(count), ValueKindList))
    return FailRun(EvalErrorInvalid);
  const std::size_t n = static_cast<std::size_t>(count);
  // first is the deepest of the count rows and becomes row 0; with count 0 it equals end and an
  // empty matrix results.
  const auto first = lists.end() - static_cast<std::ptrdiff_t>(n);
  // The compiler compares literal rows; this also covers rows that are not
  // literals.
  for (auto row = first; row != lists.end(); ++row)
    if (row->size() != first->size()) return FailRun(EvalErrorListLengths);
  // The rows are moved out, then the moved-from tail is cut, so lists and kinds shrink by the same
  // count.
  ComplexMatrix matrix(std::make_move_iterator(first), std::make_move_iterator(lists.end()));
  lists.resize(lists.size() - n);
  kinds.resize(kinds.size() - n);
  matrices.push_back(std::move(matrix));
  kinds.push_back(ValueKindMatrix);
  return true;
}

bool Evaluator::BinaryOperator(int op) {
  if (kinds.size() < 2) return FailRun(EvalErrorInvalid);
  const std::uint8_t right = kinds.back();
  const std::uint8_t left = kinds[kinds.size() - 2];
  // A list never meets a matrix; two matrices and a matrix with a number each go to their own
  // routine.
  if (left == ValueKindMatrix || right == ValueKindMatrix) {
    if (left == ValueKindList || right == ValueKindList) return FailRun(EvalErrorInvalid);
    if (left == ValueKindMatrix && right == ValueKindMatrix) return MatrixMatrixOperator(op);
    return MatrixNumberOperator(op);
  }
  // Dropping the right operand's kind leaves the left operand's slot, which describes the result
  // in every branch below.
  kinds.pop_back();
  if (left == ValueKindNumber && right == ValueKindNumber) {
    const Complex b = PopNumber();
    ComplexOperation(values.back(), op, b);
  } else if (left == ValueKindList && right == ValueKindList) {
    const ComplexList b = std::move(lists.back());
    lists.pop_back();
    // Lists must have equal length: {1,2}+{3} fails rather than combining part of them.
    if (b.size() != lists.back().size()) return FailRun(EvalErrorListLengths);
    ListListOperation(lists.back(), op, b);
  } else if (left == ValueKindList) {
    ListNumberOperation(lists.back(), op, PopNumber());
  } else {
    // The number is the left operand; the result takes its slot as a list.
    NumberListOperation(PopNumber(), op, lists.back());
    // The right list's kind was popped, so the left number's slot now names the list that holds
    // the result.
    kinds.back() = ValueKindList;
  }
  return true;
}

bool Evaluator::MatrixNumberOperator(int op) {
  // When the number is the right operand, the top kind is number, so the matrix is on the left.
  const bool matrixLeft = kinds.back() == ValueKindNumber;
  kinds.pop_back();
  const Complex n = PopNumber();
  ComplexMatrix& m = matrices.back();
  // A number on the left only scales: 2*M works, while 2^M or 2-M fails.
  if (!matrixLeft) {
    if (op != u'*') return FailRun(EvalErrorInvalid);
    MatrixScale(m, n);
    // Popping removed the matrix's kind and left the number's slot on top, which now names the
    // matrix holding the result.
    kinds.back() = ValueKindMatrix;
    return true;
  }
  switch (op) {
    case u'*':
      MatrixScale(m, n);
      return true;
    case u'^':
      return MatrixPowerNumber(m, n);
    // The exponent mark needs a real, whole exponent such as 3, which gives M times 10^3; 2.5 or a
    // complex value fails.
    case kGlyphExponentMark:
      if (n.im != 0.0 || !IsWholeNumber(n.re)) return FailRun(EvalErrorMatrixExponentMark);
      MatrixTimesPowerOfTen(m, n);
      return true;
    default:
      return FailRun(EvalErrorInvalid);
  }
}

bool Evaluator::MatrixPowerNumber(ComplexMatrix& m, const Complex& n) {
  // An exponent of exactly -1 inverts the matrix in place; any other exponent must be a real,
  // positive whole number.
  if (n.re == -1.0 && n.im == 0.0) {
    // A matrix that is not square has determinant 0 here. The reduction can
    // still meet a column without a pivot when rounding kept the determinant
    // off zero: that matrix is singular as well.
    if (MatrixDeterminant(m).IsZero() || !MatrixInverse(m)) return FailRun(EvalErrorSingularMatrix);
    return true;
  }
  if (n.im != 0.0) return FailRun(EvalErrorInvalid);
  if (!MatrixIsSquare(m)) return FailRun(EvalErrorMatrixPowerNotSquare);
  // 0, negatives, fractions and anything above 2^53 fail: 3 raises M to the third power, while 0.5
  // and -2 are refused.
  if (!IsWholeNumber(n.re) || n.re <= 0.0 || n.re > kLargestMatrixExponent)
    return FailRun(EvalErrorMatrixPowerExponent);
  MatrixPower(m, static_cast<std::uint64_t>(n.re));
  return true;
}

bool Evaluator::MatrixMatrixOperator(int op) {
  // The right matrix leaves its stack, and a, the left one, takes the result in place under the
  // kind slot that remains.
  kinds.pop_back();
  const ComplexMatrix b = std::move(matrices.back());
  matrices.pop_back();
  ComplexMatrix& a = matrices.back();
  switch (op) {
    case u'*':
      // The columns of a must match the rows of b: a 2x3 times a 3x4 passes, while a 2x3 times a
      // 2x3 fails.
      if (MatrixColumnCount(a) != b.size()) return FailRun(EvalErrorMatrixProductShape);
      MatrixMultiply(a, b);
      return true;
    case u'+':
    case u'-':
      // Shapes that differ would leave rows silently unchanged.
      if (!MatrixSameShape(a, b)) return FailRun(EvalErrorMatrixProductShape);
      if (op == u'+')
        MatrixAdd(a, b);
      else
        MatrixSubtract(a, b);
      return true;
    case u'/':
      return FailRun(EvalErrorMatrixDivide);
    default:
      // ^, and the exponent mark, which would otherwise drop the right
      // matrix as if it had been applied: a matrix exponent has no meaning.
      return FailRun(EvalErrorMatrixPowerMatrix);
  }
}

bool Evaluator::Finish() {
  // An expression that left no value fails as invalid.
  if (kinds.empty()) return FailRun(EvalErrorInvalid);
  const std::uint8_t kind = kinds.back();
  kinds.pop_back();
  Complex number;
  ComplexList list;
  ComplexMatrix matrix;
  bool finite = false;
  switch (kind) {
    case ValueKindList:
      list = std::move(lists.back());
      lists.pop_back();
      finite = ListIsFinite(list);
      break;
    case ValueKindMatrix:
      matrix = std::move(matrices.back());
      matrices.pop_back();
      finite = MatrixIsFinite(matrix);
      break;
    default:
      number = PopNumber();
      finite = number.IsFinite();
      break;
  }
  // Infinity or NaN anywhere in the result is reported as overflow, before the check for
  // leftovers.
  if (!finite) return FailRun(EvalErrorOverflow);
  // A value still on any stack means the items did not reduce to a single value.
  if (!values.empty() || !lists.empty() || !matrices.empty()) return FailRun(EvalErrorInvalid);
  // The fields are written only here, after both checks, which is what keeps a failed run from
  // touching them.
  resultKind = kind;
  switch (kind) {
    case ValueKindList: resultList = std::move(list); break;
    case ValueKindMatrix: resultMatrix = std::move(matrix); break;
    default: result = number; break;
  }
  return true;
}

}  // namespace qm
