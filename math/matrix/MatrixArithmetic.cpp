#include "math/matrix/MatrixArithmetic.h"

#include <cmath>
#include <utility>
#include <vector>

#include "math/matrix/GaussJordan.h"
#include "math/scalar/ComplexPower.h"
#include "math/matrix/ListArithmetic.h"

namespace qm {
namespace {

// Cofactor expansion keeps determinants of small integer matrices exact, but
// its cost grows with n factorial; above this size elimination takes over
// (a 20 x 20 data-editor matrix would otherwise never finish).
constexpr std::size_t kCofactorLimit = 8;

// Up to this exponent a power is the plain chain of products, left to right;
// beyond it, repeated squaring keeps the number of products logarithmic.
constexpr std::uint64_t kProductChainLimit = 16;

Complex Product(Complex a, const Complex& b) {
  a.MultiplyAssign(b);
  return a;
}

Complex TwoByTwo(const ComplexList& top, const ComplexList& bottom, std::size_t c0, std::size_t c1) {
  return Product(top[c0], bottom[c1]).Minus(Product(top[c1], bottom[c0]));
}

// The determinant of rows first.. restricted to the given columns, expanded
// along its first row.
Complex CofactorDeterminant(const ComplexMatrix& m, std::size_t first, const std::vector<std::size_t>& columns) {
  if (columns.size() == 2) return TwoByTwo(m[first], m[first + 1], columns[0], columns[1]);
  Complex sum;
  std::vector<std::size_t> minor(columns.size() - 1);
  for (std::size_t j = 0; j < columns.size(); ++j) {
    for (std::size_t k = 0, out = 0; k < columns.size(); ++k)
      if (k != j) minor[out++] = columns[k];
    const Complex term = Product(m[first][columns[j]], CofactorDeterminant(m, first + 1, minor));
    sum = (j % 2 == 0) ? sum.Plus(term) : sum.Minus(term);
  }
  return sum;
}

constexpr double kTwoTo53 = 9007199254740992.0;

bool IsSmallInteger(const Complex& z) {
  return z.im == 0.0 && std::fabs(z.re) < kTwoTo53 && z.re == std::trunc(z.re);
}

// Fraction-free (Bareiss) elimination of a matrix of integers: every
// intermediate entry is a minor of the matrix and every division is exact,
// so the determinant is exact (a singular matrix gives exactly 0). False when
// a product leaves the range where doubles hold every integer; the result
// would no longer be exact, and the caller eliminates with pivoting instead.
bool ExactIntegerDeterminant(std::vector<std::vector<double>> a, double& det) {
  const std::size_t n = a.size();
  double previous = 1.0;
  bool negate = false;
  for (std::size_t k = 0; k + 1 < n; ++k) {
    std::size_t p = k;
    while (p < n && a[p][k] == 0.0) ++p;
    if (p == n) {
      det = 0.0;
      return true;
    }
    if (p != k) {
      std::swap(a[p], a[k]);
      negate = !negate;
    }
    for (std::size_t i = k + 1; i < n; ++i) {
      for (std::size_t j = k + 1; j < n; ++j) {
        const double left = a[i][j] * a[k][k];
        const double right = a[i][k] * a[k][j];
        const double difference = left - right;
        if (!(std::fabs(left) < kTwoTo53 && std::fabs(right) < kTwoTo53 && std::fabs(difference) < kTwoTo53))
          return false;
        a[i][j] = difference / previous;
      }
    }
    previous = a[k][k];
  }
  det = negate ? -a[n - 1][n - 1] : a[n - 1][n - 1];
  return true;
}

// The larger magnitude of the two parts, the size used for scaling.
double PartMagnitude(const Complex& z) { return std::fmax(std::fabs(z.re), std::fabs(z.im)); }

// z times 2^-e, exactly.
Complex ScaledByPowerOfTwo(const Complex& z, int e) { return {std::ldexp(z.re, -e), std::ldexp(z.im, -e)}; }

// Elimination with the largest pivot of each column. Every row is first
// scaled by a power of two to entries of order 1 and the product of the
// pivots is kept as a mantissa and a binary exponent, so neither the
// elimination nor the product overflows or underflows on the way to a
// determinant that a double can hold.
Complex PivotedDeterminant(ComplexMatrix a) {
  const std::size_t n = a.size();
  long long exponent = 0;
  for (ComplexList& row : a) {
    double largest = 0.0;
    for (const Complex& z : row) largest = std::fmax(largest, PartMagnitude(z));
    if (largest == 0.0) return {};
    if (!std::isfinite(largest)) return {std::nan(""), std::nan("")};
    int e = 0;
    std::frexp(largest, &e);
    for (Complex& z : row) z = ScaledByPowerOfTwo(z, e);
    exponent += e;
  }
  Complex mantissa{1.0, 0.0};
  for (std::size_t k = 0; k < n; ++k) {
    double best = 0.0;
    const std::size_t p = LargestInColumn(a, k, k, best);
    if (best == 0.0) return {};
    if (p != k) {
      std::swap(a[p], a[k]);
      mantissa = mantissa.Negated();
    }
    mantissa.MultiplyAssign(a[k][k]);
    int e = 0;
    std::frexp(PartMagnitude(mantissa), &e);
    mantissa = ScaledByPowerOfTwo(mantissa, e);
    exponent += e;
    const Complex inverse = Reciprocal(a[k][k]);
    for (std::size_t i = k + 1; i < n; ++i) {
      if (a[i][k].IsZero()) continue;
      Complex factor = a[i][k];
      factor.MultiplyAssign(inverse);
      for (std::size_t j = k + 1; j < n; ++j) SubtractScaled(a[i][j], factor, a[k][j]);
    }
  }
  // ldexp saturates to infinity beyond the range, which the evaluator
  // reports as an overflow.
  const int e = static_cast<int>(exponent < -100000 ? -100000 : (exponent > 100000 ? 100000 : exponent));
  return ScaledByPowerOfTwo(mantissa, -e);
}

// The determinant of a matrix too large for cofactors: exact for integer
// matrices while their minors fit, by pivoted elimination otherwise.
Complex EliminationDeterminant(const ComplexMatrix& m) {
  bool integers = true;
  for (const ComplexList& row : m)
    for (const Complex& z : row) integers = integers && IsSmallInteger(z);
  if (integers) {
    std::vector<std::vector<double>> real(m.size());
    for (std::size_t i = 0; i < m.size(); ++i)
      for (const Complex& z : m[i]) real[i].push_back(z.re);
    double det = 0.0;
    if (ExactIntegerDeterminant(real, det)) return {det, 0.0};
  }
  return PivotedDeterminant(m);
}

}  // namespace

std::size_t MatrixColumnCount(const ComplexMatrix& m) { return m.empty() ? 0 : m[0].size(); }

bool MatrixIsSquare(const ComplexMatrix& m) { return MatrixColumnCount(m) == m.size(); }

bool MatrixIsRectangular(const ComplexMatrix& m) {
  for (const ComplexList& row : m)
    if (row.size() != m[0].size()) return false;
  return true;
}

bool MatrixSameShape(const ComplexMatrix& a, const ComplexMatrix& b) {
  return a.size() == b.size() && MatrixColumnCount(a) == MatrixColumnCount(b);
}

ComplexMatrix MatrixNegate(const ComplexMatrix& m) {
  ComplexMatrix out;
  out.reserve(m.size());
  for (const ComplexList& row : m) out.push_back(ListNegate(row));
  return out;
}

void MatrixApply(ComplexMatrix& m, ComplexUnaryRoutine f) {
  for (ComplexList& row : m) ListApply(row, f);
}

void MatrixScale(ComplexMatrix& m, const Complex& n) {
  for (ComplexList& row : m) ListMultiplyNumber(row, n);
}

void MatrixTimesPowerOfTen(ComplexMatrix& m, const Complex& n) {
  // 10^n once for the whole matrix, each row scaled in place.
  MatrixScale(m, RealToComplexPower(10.0, n));
}

void MatrixAdd(ComplexMatrix& a, const ComplexMatrix& b) {
  if (a.size() != b.size()) return;
  for (std::size_t i = 0; i < a.size(); ++i) ListAdd(a[i], b[i]);
}

void MatrixSubtract(ComplexMatrix& a, const ComplexMatrix& b) {
  if (a.size() != b.size()) return;
  for (std::size_t i = 0; i < a.size(); ++i) ListSubtract(a[i], b[i]);
}

void MatrixMultiply(ComplexMatrix& a, const ComplexMatrix& b) {
  const std::size_t inner = MatrixColumnCount(a);
  if (inner != b.size()) return;
  const std::size_t columns = MatrixColumnCount(b);
  ComplexMatrix c(a.size(), ComplexList(columns));
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < columns; ++j) {
      Complex sum;
      for (std::size_t t = 0; t < inner; ++t) sum = sum.Plus(Product(a[i][t], b[t][j]));
      c[i][j] = sum;
    }
  }
  a = std::move(c);
}

void MatrixPower(ComplexMatrix& a, std::uint64_t n) {
  if (n <= 1) return;
  if (n <= kProductChainLimit) {
    ComplexMatrix c = a;
    for (std::uint64_t k = 1; k < n; ++k) MatrixMultiply(c, a);
    a = std::move(c);
    return;
  }
  ComplexMatrix square = a;
  ComplexMatrix result;
  bool started = false;
  while (n != 0) {
    if (n & 1) {
      if (started) {
        MatrixMultiply(result, square);
      } else {
        result = square;
        started = true;
      }
    }
    n >>= 1;
    if (n != 0) MatrixMultiply(square, square);
  }
  a = std::move(result);
}

void MatrixTranspose(ComplexMatrix& m) {
  const std::size_t columns = MatrixColumnCount(m);
  ComplexMatrix t(columns, ComplexList(m.size()));
  for (std::size_t i = 0; i < m.size(); ++i)
    for (std::size_t j = 0; j < columns; ++j) t[j][i] = m[i][j];
  m = std::move(t);
}

Complex MatrixDeterminant(const ComplexMatrix& m) {
  if (!MatrixIsSquare(m)) return {};
  const std::size_t n = m.size();
  if (n == 0) return {};
  if (n == 1) return m[0][0];
  if (n > kCofactorLimit) return EliminationDeterminant(m);
  Complex det;
  if (n == 2) {
    det = TwoByTwo(m[0], m[1], 0, 1);
  } else {
    std::vector<std::size_t> columns(n);
    for (std::size_t j = 0; j < n; ++j) columns[j] = j;
    det = CofactorDeterminant(m, 0, columns);
  }
  // A product of entries can overflow on the way to a determinant that a
  // double holds; the scaled elimination then finds it.
  if (!det.IsFinite() && MatrixIsFinite(m)) return PivotedDeterminant(m);
  return det;
}

void MatrixReducedEchelon(ComplexMatrix& m) {
  if (MatrixIsRectangular(m)) GaussJordanReduce(m, MatrixColumnCount(m));
}

bool MatrixInverse(ComplexMatrix& m) {
  if (!MatrixIsSquare(m) || !MatrixIsRectangular(m)) return false;
  return GaussJordanInvert(m);
}

bool MatrixIsFinite(const ComplexMatrix& m) {
  for (const ComplexList& row : m)
    if (!ListIsFinite(row)) return false;
  return true;
}

ComplexMatrix IdentityMatrix(std::size_t n) {
  ComplexMatrix m(n, ComplexList(n));
  for (std::size_t i = 0; i < n; ++i) m[i][i] = {1.0, 0.0};
  return m;
}

bool MatrixAppendColumns(ComplexMatrix& a, const ComplexMatrix& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) a[i].insert(a[i].end(), b[i].begin(), b[i].end());
  return true;
}

void MatrixRemoveColumns(ComplexMatrix& m, std::size_t first, std::size_t last) {
  for (ComplexList& row : m) {
    const std::size_t end = last < row.size() ? last : row.size();
    if (first < end) row.erase(row.begin() + static_cast<std::ptrdiff_t>(first), row.begin() + static_cast<std::ptrdiff_t>(end));
  }
}

void MatrixAddScaledRow(ComplexMatrix& m, std::size_t d, std::size_t s, const Complex& factor) {
  // In place: the reductions call this for every row pair, and a scaled copy
  // of row s each time would only be thrown away.
  if (m[d].size() != m[s].size()) return;
  for (std::size_t k = 0; k < m[d].size(); ++k) m[d][k] = m[d][k].Plus(Product(m[s][k], factor));
}

}  // namespace qm
