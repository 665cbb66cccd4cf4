#pragma once
// The value sequences of the math engine. A matrix is row-major; every row has
// the length of the first row (the column count), which the matrix operations
// rely on.

#include <cstddef>
#include <vector>

#include "math/values/Complex.h"

namespace qm {

using ComplexList = std::vector<Complex>;
using ComplexMatrix = std::vector<ComplexList>;
using RealVector = std::vector<double>;

void ListAppendZeros(ComplexList& list, std::size_t n);
void MatrixAppendRows(ComplexMatrix& matrix, std::size_t n);
void MatrixAppendZeroColumns(ComplexMatrix& matrix, std::size_t n);

// Of equal extremes the first wins; an empty vector gives 0.
double ListMax(const RealVector& values);
double ListMin(const RealVector& values);

}  // namespace qm
