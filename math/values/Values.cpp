/*
 * Grows lists and matrices with zero entries, and finds the extremes of a real vector.
 */
#include "math/values/Values.h"

namespace qm {

void ListAppendZeros(ComplexList& list, std::size_t n) { list.insert(list.end(), n, Complex{}); }

void MatrixAppendRows(ComplexMatrix& matrix, std::size_t n) { matrix.insert(matrix.end(), n, ComplexList{}); }

void MatrixAppendZeroColumns(ComplexMatrix& matrix, std::size_t n) {
  // Widens only rows that already exist, so an empty matrix stays empty until rows are appended
  // first.
  for (ComplexList& row : matrix) ListAppendZeros(row, n);
}

double ListMax(const RealVector& values) {
  if (values.empty()) return 0.0;
  double best = values.front();
  // The strict comparison keeps the earlier of two equal values.
  for (double v : values)
    if (v > best) best = v;
  return best;
}

double ListMin(const RealVector& values) {
  if (values.empty()) return 0.0;
  double best = values.front();
  for (double v : values)
    if (v < best) best = v;
  return best;
}

}  // namespace qm
