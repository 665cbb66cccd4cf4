#pragma once
// The eight formulas of the formulas screen as plain complex arithmetic, and
// the evaluation of one input text. Kept free of the screen so the numbers
// can be checked on their own.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "math/EvalError.h"
#include "math/values/Complex.h"

namespace qm {

enum FormulaIndex : int32_t {
  kFormulaQuadratic = 0,
  kFormulaCircle = 1,
  kFormulaTriangle = 2,
  kFormulaRectangle = 3,
  kFormulaSphere = 4,
  kFormulaCylinder = 5,
  kFormulaCone = 6,
  kFormulaSector = 7,
  kFormulaCount = 8,
};

struct FormulaDefinition {
  std::u16string item;
  std::vector<std::u16string> inputs;
  std::vector<std::u16string> outputs;
  std::u16string description;
  bool twoLineDescription = false;
};

// The chooser's items in order, with their rows and descriptions (glyph
// codes in place of the squared, pi and theta signs).
const std::array<FormulaDefinition, kFormulaCount>& FormulaDefinitions();

// A fresh evaluator parses and runs the text against gEvalVariables. Only a
// number counts: a list or a matrix result is refused as invalid, as is an
// empty text (the parser's own error).
bool EvaluateFormulaText(std::u16string_view text, Complex& out, EvalError& error);

// The outputs of one formula from its inputs, in row order; the input count
// must match the formula's.
std::vector<Complex> ComputeFormula(int32_t formula, const std::vector<Complex>& inputs);

}  // namespace qm
