#pragma once
// Element-wise arithmetic on lists. Operations work in place on their first
// operand unless they say they return a copy or a new list. None reports an
// error: two lists of different lengths leave the left one unchanged (the
// evaluator refuses them before), and division by zero leaves non-finite
// elements that the evaluator reports.

#include <cstddef>

#include "math/values/Complex.h"
#include "math/scalar/ScalarDispatch.h"
#include "math/values/Values.h"

namespace qm {

ComplexList ListNegate(const ComplexList& list);
void ListApply(ComplexList& list, ComplexUnaryRoutine f);

void ListAddNumber(ComplexList& list, const Complex& n);
void ListSubtractNumber(ComplexList& list, const Complex& n);
void ListMultiplyNumber(ComplexList& list, const Complex& n);
void ListDivideNumber(ComplexList& list, const Complex& n);
ComplexList ListPowerNumber(const ComplexList& list, const Complex& n);
// 10^n is formed once for the whole list.
ComplexList ListTimesPowerOfTen(const ComplexList& list, const Complex& n);
void NumberDivideByList(const Complex& n, ComplexList& list);
ComplexList NumberPowerList(const Complex& n, const ComplexList& list);
ComplexList NumberTimesPowerOfTenList(const Complex& n, const ComplexList& list);
ComplexList ListCopyTimesNumber(const ComplexList& list, const Complex& n);

// Element by element, left := left op right, only for lists of one length.
void ListAdd(ComplexList& left, const ComplexList& right);
void ListSubtract(ComplexList& left, const ComplexList& right);
void ListMultiply(ComplexList& left, const ComplexList& right);
void ListDivide(ComplexList& left, const ComplexList& right);
void ListListPower(ComplexList& left, const ComplexList& right);
void ListListTimesPowerOfTen(ComplexList& left, const ComplexList& right);

// + - * / ^ and the exponent mark; other operators change nothing.
void ListListOperation(ComplexList& left, int op, const ComplexList& right);
// The list on the left, the number on the right.
void ListNumberOperation(ComplexList& list, int op, const Complex& n);
// The number on the left: every element e becomes n op e.
void NumberListOperation(const Complex& n, int op, ComplexList& list);

// From 0+0i (an empty list gives 0) and from 1+0i (an empty list gives 1).
Complex ListSum(const ComplexList& list);
Complex ListProduct(const ComplexList& list);
// Element k becomes the sum of the elements 0..k as they were before.
void ListCumulativeSum(ComplexList& list);
// At least one element, and every element finite.
bool ListIsFinite(const ComplexList& list);

}  // namespace qm
