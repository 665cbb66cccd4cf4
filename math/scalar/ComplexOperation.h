#pragma once
// The binary operators on two complex numbers.

#include "math/values/Complex.h"

namespace qm {

// a := a op b for + - * / ^ and the exponent mark (a·10^b); any other
// operator leaves a unchanged. Division by zero is not tested.
void ComplexOperation(Complex& a, int op, const Complex& b);

// True for the operator codes that ComplexOperation combines.
bool IsBinaryOperator(int op);

}  // namespace qm
