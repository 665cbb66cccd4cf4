#pragma once
// Small vector and matrix arithmetic over doubles for the statistics fits.
// Copy operations return a new value and leave their operands alone; the
// "InPlace" operations change their first operand.

#include <cstddef>
#include <vector>

#include "math/values/Values.h"

namespace qm {

// Rows of unequal length are not prevented; each operation says what it needs.
using RealMatrix = std::vector<RealVector>;

void RealVectorFill(RealVector& v, double k);
RealVector RealVectorNegated(const RealVector& v);
RealVector RealVectorScaled(const RealVector& v, double k);
RealVector RealVectorPlusScalar(const RealVector& v, double k);
RealVector RealVectorSum(const RealVector& v, const RealVector& w);
RealVector RealVectorDifference(const RealVector& v, const RealVector& w);
RealVector RealVectorPowerOf(double k, const RealVector& v);
RealVector RealVectorApply(const RealVector& v, double (*f)(double));
double RealVectorTotal(const RealVector& v);
// Element by element; when the lengths differ v stays unchanged.
void RealVectorAddInPlace(RealVector& v, const RealVector& w);
void RealVectorSubtractInPlace(RealVector& v, const RealVector& w);
void RealVectorMultiplyInPlace(RealVector& v, const RealVector& w);
void RealVectorAddScalarInPlace(RealVector& v, double k);
void RealVectorScaleInPlace(RealVector& v, double k);
// v[i] := k / v[i]
void RealVectorDivideScalarByInPlace(RealVector& v, double k);
void RealVectorAppend(RealVector& v, double k);
// i < v.size()
double& RealVectorElement(RealVector& v, std::size_t i);
RealVector RealVectorCopy(const RealVector& v);

// i < a.size()
RealVector& RealMatrixRow(RealMatrix& a, std::size_t i);
void RealMatrixAppendRows(RealMatrix& a, std::size_t n);
void RealMatrixAppendZeroColumns(RealMatrix& a, std::size_t n);
// Appends `rows` empty rows, then `columns` zeros to every row.
void RealMatrixResize(RealMatrix& a, std::size_t rows, std::size_t columns);
std::size_t RealMatrixColumnCount(const RealMatrix& a);
RealMatrix RealMatrixIdentity(std::size_t n);
// Appends row i of b to row i of a; false and a unchanged when the row counts differ.
bool RealMatrixAugment(RealMatrix& a, const RealMatrix& b);
// Removes the elements first ... last-1 from every row.
void RealMatrixEraseColumns(RealMatrix& a, std::size_t first, std::size_t last);
void RealMatrixSwapRows(RealMatrix& a, std::size_t i, std::size_t j);
// Row target += k * row source, only when the two rows have equal length.
void RealMatrixAddRowMultiple(RealMatrix& a, double k, std::size_t source, std::size_t target);
// Row by row; rows of unequal length are skipped; nothing when the row counts differ.
void RealMatrixAddInPlace(RealMatrix& a, const RealMatrix& b);
RealMatrix RealMatrixSum(const RealMatrix& a, const RealMatrix& b);
// a := a * b; nothing when a's column count differs from b's row count.
void RealMatrixMultiplyInPlace(RealMatrix& a, const RealMatrix& b);
RealMatrix RealMatrixProduct(const RealMatrix& a, const RealMatrix& b);
void RealMatrixTranspose(RealMatrix& a);
// Gauss-Jordan to reduced row-echelon form with the largest pivot of each
// column, the reduction of the calculator's matrices (math/matrix/GaussJordan.h);
// a matrix with rows of unequal length is left alone.
void RealMatrixRowReduce(RealMatrix& a);
// False and a unchanged when a is not square or is singular (a column without
// a pivot, to the rounding of its columns).
bool RealMatrixInvert(RealMatrix& a);
RealMatrix RealMatrixCopy(const RealMatrix& a);

}  // namespace qm
