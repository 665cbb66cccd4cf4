/*
 * Vector and matrix helpers over doubles for the statistics fits, where a matrix is a vector of
 * rows. Most copying operations copy their first operand and then call the matching in-place
 * operation, so each length rule is kept in one place: RealVectorSum of lengths 3 and 2 returns an
 * unchanged copy of v. Row reduction and inversion check the shape, then hand the matrix to
 * GaussJordanReduce or GaussJordanInvert.
 */
#include "math/regressions/RealMatrix.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "math/matrix/GaussJordan.h"

namespace qm {

void RealVectorFill(RealVector& v, double k) { std::fill(v.begin(), v.end(), k); }

RealVector RealVectorNegated(const RealVector& v) {
  RealVector r(v);
  for (double& e : r) e = -e;
  return r;
}

RealVector RealVectorScaled(const RealVector& v, double k) {
  RealVector r(v);
  RealVectorScaleInPlace(r, k);
  return r;
}

RealVector RealVectorPlusScalar(const RealVector& v, double k) {
  RealVector r(v);
  RealVectorAddScalarInPlace(r, k);
  return r;
}

RealVector RealVectorSum(const RealVector& v, const RealVector& w) {
  RealVector r(v);
  RealVectorAddInPlace(r, w);
  return r;
}

RealVector RealVectorDifference(const RealVector& v, const RealVector& w) {
  RealVector r(v);
  RealVectorSubtractInPlace(r, w);
  return r;
}

RealVector RealVectorPowerOf(double k, const RealVector& v) {
  RealVector r(v);
  for (double& e : r) e = std::pow(k, e);
  return r;
}

RealVector RealVectorApply(const RealVector& v, double (*f)(double)) {
  RealVector r(v);
  for (double& e : r) e = f(e);
  return r;
}

// An empty vector totals 0.
double RealVectorTotal(const RealVector& v) {
  double sum = 0.0;
  for (double e : v) sum += e;
  return sum;
}

void RealVectorAddInPlace(RealVector& v, const RealVector& w) {
  if (v.size() != w.size()) return;
  for (std::size_t i = 0; i < v.size(); ++i) v[i] += w[i];
}

void RealVectorSubtractInPlace(RealVector& v, const RealVector& w) {
  if (v.size() != w.size()) return;
  for (std::size_t i = 0; i < v.size(); ++i) v[i] -= w[i];
}

void RealVectorMultiplyInPlace(RealVector& v, const RealVector& w) {
  if (v.size() != w.size()) return;
  for (std::size_t i = 0; i < v.size(); ++i) v[i] *= w[i];
}

void RealVectorAddScalarInPlace(RealVector& v, double k) {
  for (double& e : v) e += k;
}

void RealVectorScaleInPlace(RealVector& v, double k) {
  for (double& e : v) e *= k;
}

// Under IEEE division an element of 0 becomes an infinity, or not-a-number when k is also 0.
void RealVectorDivideScalarByInPlace(RealVector& v, double k) {
  for (double& e : v) e = k / e;
}

void RealVectorAppend(RealVector& v, double k) { v.push_back(k); }

double& RealVectorElement(RealVector& v, std::size_t i) { return v[i]; }

RealVector RealVectorCopy(const RealVector& v) { return v; }

RealVector& RealMatrixRow(RealMatrix& a, std::size_t i) { return a[i]; }

// The new rows have no elements until columns are appended.
void RealMatrixAppendRows(RealMatrix& a, std::size_t n) { a.insert(a.end(), n, RealVector{}); }

void RealMatrixAppendZeroColumns(RealMatrix& a, std::size_t n) {
  for (RealVector& row : a) row.insert(row.end(), n, 0.0);
}

// Rows come before columns, so from an empty matrix RealMatrixResize(m, 2, 3) gives two empty rows
// and then three zeros in each row, a 2 x 3 matrix of zeros. Rows that were already there also
// grow by `columns` zeros.
void RealMatrixResize(RealMatrix& a, std::size_t rows, std::size_t columns) {
  RealMatrixAppendRows(a, rows);
  RealMatrixAppendZeroColumns(a, columns);
}

std::size_t RealMatrixColumnCount(const RealMatrix& a) { return a.empty() ? 0 : a.front().size(); }

RealMatrix RealMatrixIdentity(std::size_t n) {
  RealMatrix m;
  RealMatrixResize(m, n, n);
  for (std::size_t i = 0; i < n; ++i) m[i][i] = 1.0;
  return m;
}

bool RealMatrixAugment(RealMatrix& a, const RealMatrix& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) a[i].insert(a[i].end(), b[i].begin(), b[i].end());
  return true;
}

// last is clamped to each row's length: on a row of 4, first 2 and last 10 remove elements 2 and
// 3. A first at or past the row's end removes nothing.
void RealMatrixEraseColumns(RealMatrix& a, std::size_t first, std::size_t last) {
  for (RealVector& row : a) {
    const std::size_t end = std::min(last, row.size());
    if (first < end) row.erase(row.begin() + static_cast<std::ptrdiff_t>(first),
                               row.begin() + static_cast<std::ptrdiff_t>(end));
  }
}

void RealMatrixSwapRows(RealMatrix& a, std::size_t i, std::size_t j) {
  if (i < a.size() && j < a.size()) std::swap(a[i], a[j]);
}

// When source equals target, both references name one row; each element is read before it is
// written, so the row becomes (1 + k) times itself.
void RealMatrixAddRowMultiple(RealMatrix& a, double k, std::size_t source, std::size_t target) {
  if (source >= a.size() || target >= a.size()) return;
  const RealVector& from = a[source];
  RealVector& to = a[target];
  if (from.size() != to.size()) return;
  for (std::size_t c = 0; c < to.size(); ++c) to[c] += k * from[c];
}

void RealMatrixAddInPlace(RealMatrix& a, const RealMatrix& b) {
  if (a.size() != b.size()) return;
  for (std::size_t i = 0; i < a.size(); ++i) RealVectorAddInPlace(a[i], b[i]);
}

RealMatrix RealMatrixSum(const RealMatrix& a, const RealMatrix& b) {
  RealMatrix r(a);
  RealMatrixAddInPlace(r, b);
  return r;
}

RealMatrix RealMatrixProduct(const RealMatrix& a, const RealMatrix& b) {
  RealMatrix r(a);
  RealMatrixMultiplyInPlace(r, b);
  return r;
}

// The inner size is the length of a's row 0, and b must have that many rows: 2 x 3 times 3 x 1
// gives 2 x 1. Rows of a shorter than the inner size stay zero, and entries missing from short
// rows of b count as 0. The product is built apart and moved into a, because a is still read while
// product rows are written.
void RealMatrixMultiplyInPlace(RealMatrix& a, const RealMatrix& b) {
  const std::size_t inner = RealMatrixColumnCount(a);
  if (inner != b.size()) return;
  const std::size_t columns = RealMatrixColumnCount(b);
  RealMatrix product;
  RealMatrixResize(product, a.size(), columns);
  for (std::size_t r = 0; r < a.size(); ++r) {
    if (a[r].size() < inner) continue;
    for (std::size_t c = 0; c < columns; ++c) {
      double sum = 0.0;
      for (std::size_t k = 0; k < inner; ++k)
        if (c < b[k].size()) sum += a[r][k] * b[k][c];
      product[r][c] = sum;
    }
  }
  a = std::move(product);
}

// The column count comes from row 0. Longer rows lose their extra entries and shorter rows leave
// zeros in t. A matrix without rows stays without rows.
void RealMatrixTranspose(RealMatrix& a) {
  const std::size_t columns = RealMatrixColumnCount(a);
  RealMatrix t;
  RealMatrixResize(t, columns, a.size());
  for (std::size_t r = 0; r < a.size(); ++r)
    for (std::size_t c = 0; c < columns && c < a[r].size(); ++c) t[c][r] = a[r][c];
  a = std::move(t);
}

namespace {

// A matrix without rows counts as rectangular.
bool IsRectangular(const RealMatrix& a) {
  const std::size_t columns = RealMatrixColumnCount(a);
  return std::all_of(a.begin(), a.end(), [columns](const RealVector& row) { return row.size() == columns; });
}

}  // namespace

void RealMatrixRowReduce(RealMatrix& a) {
  if (IsRectangular(a)) GaussJordanReduce(a, RealMatrixColumnCount(a));
}

bool RealMatrixInvert(RealMatrix& a) {
  if (a.size() != RealMatrixColumnCount(a) || !IsRectangular(a)) return false;
  return GaussJordanInvert(a);
}

RealMatrix RealMatrixCopy(const RealMatrix& a) { return a; }

}  // namespace qm
