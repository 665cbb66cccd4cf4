#pragma once
// Answers as the calculator shows them. These formatters read the display
// settings (gPrecision, gShowZeros, gNotation, gFractionAnswers,
// gComplexFormat) at every call, so a changed setting shows on the next text.
// Lists and matrices print the way they are typed: {1,2} and {{1,2},{3,4}}.

#include <string>

#include "math/values/Complex.h"
#include "math/values/Values.h"

namespace qm {

enum ComplexFormat : int {
  ComplexFormatPolar = 0,
  ComplexFormatRectangular = 1,  // and every other value
};

// A real answer: a fraction n/d when fraction answers are on and a small one
// fits, else the number in the user's notation, precision and zeros setting.
void AppendReal(std::u16string& text, double x);

void AppendComplex(std::u16string& text, const Complex& z);
void SetComplexText(std::u16string& text, const Complex& z);

void AppendList(std::u16string& text, const ComplexList& list);
void AppendMatrix(std::u16string& text, const ComplexMatrix& matrix);

}  // namespace qm
