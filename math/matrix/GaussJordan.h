#pragma once
// Gauss-Jordan reduction shared by the calculator's complex matrices and the
// real matrices of the fits, so that both pivot and detect singularity alike.
//
// The pivot of a column is its remaining entry of largest magnitude (the
// first such entry breaks ties). An entry no larger than rows x machine
// epsilon x the largest magnitude in the column, as the column stands when
// the reduction reaches it, is rounding left over from the rows above: it
// counts as zero, and the column's remaining entries are set to exactly 0.
// A pivot row ends with exactly 1 in its pivot column and every other row
// with exactly 0 there.

#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "math/values/Complex.h"

namespace qm {

inline double PivotMagnitude(double v) { return std::fabs(v); }
inline double PivotMagnitude(const Complex& z) { return std::hypot(z.re, z.im); }

inline bool IsExactZero(double v) { return v == 0.0; }
inline bool IsExactZero(const Complex& z) { return z.IsZero(); }

inline double Reciprocal(double v) { return 1.0 / v; }
// A real pivot keeps the plain quotient; a complex one is scaled first
// (Smith's method), so that a small pivot does not overflow its squared
// modulus.
inline Complex Reciprocal(const Complex& z) {
  if (z.im == 0.0) return {1.0 / z.re, 0.0};
  if (std::fabs(z.re) >= std::fabs(z.im)) {
    const double r = z.im / z.re;
    const double d = z.re + z.im * r;
    return {1.0 / d, -r / d};
  }
  const double r = z.re / z.im;
  const double d = z.re * r + z.im;
  return {r / d, -1.0 / d};
}

inline void ScaleElement(double& e, double k) { e *= k; }
inline void ScaleElement(Complex& e, const Complex& k) { e.MultiplyAssign(k); }

// e := e - f * s
inline void SubtractScaled(double& e, double f, double s) { e -= f * s; }
inline void SubtractScaled(Complex& e, const Complex& f, const Complex& s) {
  Complex product = s;
  product.MultiplyAssign(f);
  e = e.Minus(product);
}

// The row from `first` down whose entry in the column has the largest
// magnitude (the first such row breaks ties), and that magnitude.
template <class T>
std::size_t LargestInColumn(const std::vector<std::vector<T>>& m, std::size_t column, std::size_t first,
                            double& size) {
  std::size_t best = first;
  size = PivotMagnitude(m[first][column]);
  for (std::size_t r = first + 1; r < m.size(); ++r) {
    const double candidate = PivotMagnitude(m[r][column]);
    if (candidate > size) {
      best = r;
      size = candidate;
    }
  }
  return best;
}

// Reduces the rectangular matrix m in place, working on its columns
// 0 .. columnLimit - 1 (the later ones are carried along); returns the pivot
// columns in increasing order. With fewer pivots than rows among the first n
// columns of an n x 2n [A | I], A is singular.
template <class T>
std::vector<std::size_t> GaussJordanReduce(std::vector<std::vector<T>>& m, std::size_t columnLimit) {
  std::vector<std::size_t> pivots;
  const std::size_t rows = m.size();
  const std::size_t columns = rows == 0 ? 0 : m[0].size();
  if (columnLimit > columns) columnLimit = columns;
  const double noise = static_cast<double>(rows) * std::numeric_limits<double>::epsilon();
  std::size_t i = 0;
  for (std::size_t j = 0; j < columnLimit && i < rows; ++j) {
    double largest = 0.0;
    for (std::size_t r = 0; r < rows; ++r) {
      const double size = PivotMagnitude(m[r][j]);
      if (size > largest || std::isnan(size)) largest = size;
    }
    double bestSize = 0.0;
    const std::size_t best = LargestInColumn(m, j, i, bestSize);
    if (std::isfinite(largest)) {
      if (!(bestSize > noise * largest)) {
        for (std::size_t r = i; r < rows; ++r) m[r][j] = T{};
        continue;
      }
    } else if (!(bestSize > 0.0)) {
      // Not-a-number left where a pivot should be: passed over untouched, so
      // that the caller still sees the values that are not finite.
      continue;
    }
    std::swap(m[i], m[best]);
    const T scale = Reciprocal(m[i][j]);
    for (std::size_t c = 0; c < columns; ++c)
      if (c != j) ScaleElement(m[i][c], scale);
    m[i][j] = T{1.0};
    for (std::size_t r = 0; r < rows; ++r) {
      if (r == i || IsExactZero(m[r][j])) continue;
      const T factor = m[r][j];
      for (std::size_t c = 0; c < columns; ++c)
        if (c != j) SubtractScaled(m[r][c], factor, m[i][c]);
      m[r][j] = T{};
    }
    pivots.push_back(j);
    ++i;
  }
  return pivots;
}

// Replaces the square matrix m by its inverse; false, and m unchanged, when
// the reduction finds a column of A without a pivot.
template <class T>
bool GaussJordanInvert(std::vector<std::vector<T>>& m) {
  const std::size_t n = m.size();
  std::vector<std::vector<T>> work = m;
  for (std::size_t r = 0; r < n; ++r) {
    if (work[r].size() != n) return false;
    work[r].resize(2 * n, T{});
    work[r][n + r] = T{1.0};
  }
  if (GaussJordanReduce(work, n).size() != n) return false;
  for (std::size_t r = 0; r < n; ++r) work[r].erase(work[r].begin(), work[r].begin() + static_cast<std::ptrdiff_t>(n));
  m = std::move(work);
  return true;
}

}  // namespace qm
