#pragma once
// The calculator's evaluator: runs a compiled expression over complex
// numbers, lists and matrices and leaves one result of one of those kinds.
// Numbers, lists and matrices live on three separate stacks; a kind stack,
// one byte per value in push order, says which stack holds each value, so the
// top of the expression is the top of the stack its top kind names.

#include <cstdint>
#include <vector>

#include "math/values/Complex.h"
#include "math/scalar/ScalarEvaluator.h"
#include "math/values/Values.h"

namespace qm {

enum ValueKind : std::uint8_t {
  ValueKindNumber = 2,
  ValueKindList = 6,
  ValueKindMatrix = 7,
};

class Evaluator : public ScalarEvaluator {
 public:
  Evaluator() = default;

  // Every name, one letter or more, is resolved here: no table fails with 4,
  // an unknown name with 7.
  bool Compile(const TokenList& tokens) override;
  // Runs the items of the last successful Parse once. On success resultKind
  // says which of result, resultList and resultMatrix holds the value; on
  // failure error holds the code and the results keep their old values.
  bool Run();

  std::int32_t resultKind = ValueKindNumber;
  ComplexList resultList;
  ComplexMatrix resultMatrix;

 protected:
  std::vector<std::uint8_t> kinds;
  std::vector<ComplexList> lists;
  std::vector<ComplexMatrix> matrices;

 private:
  bool FailRun(EvalError code);
  bool TopKindsAre(std::size_t n, std::uint8_t kind) const;
  void PushNumber(const Complex& z);
  Complex PopNumber();
  bool PushVariable(const EvalItem& item);
  bool RunFunction(const EvalItem& item);
  bool NumberFunction(int id, int argCount);
  bool ListFunction(int id);
  bool MatrixFunction(int id);
  bool RunOperator(const EvalItem& item);
  bool Negate();
  bool Factorial();
  bool BuildList(std::int32_t count);
  bool BuildMatrix(std::int32_t count);
  bool BinaryOperator(int op);
  bool MatrixNumberOperator(int op);
  bool MatrixMatrixOperator(int op);
  bool MatrixPowerNumber(ComplexMatrix& m, const Complex& n);
  bool Finish();
};

}  // namespace qm
