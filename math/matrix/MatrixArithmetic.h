#pragma once
// Matrix operations on row-major complex matrices whose rows all have the
// column count of row 0. Operations work in place unless they return a copy
// or a value. None reports an error: a shape that does not fit leaves the
// matrix unchanged, and the evaluator checks shapes before it calls them.

#include <cstddef>
#include <cstdint>

#include "math/values/Complex.h"
#include "math/scalar/ScalarDispatch.h"
#include "math/values/Values.h"

namespace qm {

// Length of row 0; 0 without rows.
std::size_t MatrixColumnCount(const ComplexMatrix& m);
// A matrix without rows counts as square.
bool MatrixIsSquare(const ComplexMatrix& m);
// Every row has the length of row 0.
bool MatrixIsRectangular(const ComplexMatrix& m);
bool MatrixSameShape(const ComplexMatrix& a, const ComplexMatrix& b);

ComplexMatrix MatrixNegate(const ComplexMatrix& m);
void MatrixApply(ComplexMatrix& m, ComplexUnaryRoutine f);
void MatrixScale(ComplexMatrix& m, const Complex& n);
void MatrixTimesPowerOfTen(ComplexMatrix& m, const Complex& n);

// Only for equal row counts; each row by ListAdd / ListSubtract.
void MatrixAdd(ComplexMatrix& a, const ComplexMatrix& b);
void MatrixSubtract(ComplexMatrix& a, const ComplexMatrix& b);
// a := a·b; unchanged when a's column count differs from b's row count.
void MatrixMultiply(ComplexMatrix& a, const ComplexMatrix& b);
// a := a^n for a square a; n <= 1 leaves a as it is.
void MatrixPower(ComplexMatrix& a, std::uint64_t n);
void MatrixTranspose(ComplexMatrix& m);
// 0 for a matrix that is not square (and for one without rows). Cofactors up
// to 8 x 8; above, exact elimination for integer matrices whose minors fit a
// double, otherwise elimination with the largest pivot of each column.
Complex MatrixDeterminant(const ComplexMatrix& m);
// Gauss-Jordan with the largest pivot of each column (math/matrix/GaussJordan.h).
void MatrixReducedEchelon(ComplexMatrix& m);
// False, and m unchanged, when m is not square or the reduction finds a
// column without a pivot (m is singular, to the rounding of its columns).
bool MatrixInverse(ComplexMatrix& m);
// Every row passes ListIsFinite; a matrix without rows passes.
bool MatrixIsFinite(const ComplexMatrix& m);

ComplexMatrix IdentityMatrix(std::size_t n);
// Row i of b is appended to row i of a; false and nothing changed when the
// row counts differ.
bool MatrixAppendColumns(ComplexMatrix& a, const ComplexMatrix& b);
// Removes the columns first..last-1 from every row.
void MatrixRemoveColumns(ComplexMatrix& m, std::size_t first, std::size_t last);
// Row d := row d + factor × row s.
void MatrixAddScaledRow(ComplexMatrix& m, std::size_t d, std::size_t s, const Complex& factor);

}  // namespace qm
