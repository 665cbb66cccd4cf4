// Determinants and inverses against make_reference.py (mpmath and numpy),
// and the cases where choosing the first non-zero pivot went wrong.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ValueBuild.h"
#include "math/matrix/MatrixArithmetic.h"
#include "math/regressions/RealMatrix.h"

namespace qm {
namespace {

struct DeterminantReference {
  const char* name;
  int size;
  std::vector<double> entries;
  double determinant;
  double tolerance;  // relative; 0 means exactly
};

struct InverseReference {
  const char* name;
  int size;
  std::vector<double> entries;
  double condition;
  std::vector<double> inverse;
};

#include "MatrixReference.inc"

ComplexMatrix Build(int size, const std::vector<double>& entries) {
  ComplexMatrix m(static_cast<std::size_t>(size), ComplexList(static_cast<std::size_t>(size)));
  for (int i = 0; i < size; ++i)
    for (int j = 0; j < size; ++j) m[i][j] = {entries[static_cast<std::size_t>(i * size + j)], 0.0};
  return m;
}

TEST(MatrixReference, DeterminantsOfEverySize) {
  for (const DeterminantReference& c : kDeterminantReference) {
    SCOPED_TRACE(c.name);
    const Complex det = MatrixDeterminant(Build(c.size, c.entries));
    EXPECT_EQ(det.im, 0);
    if (c.tolerance == 0) {
      EXPECT_EQ(det.re, c.determinant);
    } else {
      EXPECT_NEAR(det.re, c.determinant, c.tolerance * std::fabs(c.determinant));
    }
  }
}

// Well- and ill-conditioned matrices of sizes 2 to 12: the inverse leaves a
// residual |A * inverse - I| below 1e-9 up to condition numbers of 1e6, and
// its entries are as close to the true ones as the condition number allows.
// The real inverse of the fits gives the same answers.
TEST(MatrixReference, InversesLeaveASmallResidual) {
  for (const InverseReference& c : kInverseReference) {
    SCOPED_TRACE(c.name);
    const ComplexMatrix a = Build(c.size, c.entries);
    ComplexMatrix inverse = a;
    ASSERT_TRUE(MatrixInverse(inverse));
    ComplexMatrix product = a;
    MatrixMultiply(product, inverse);
    double residual = 0, largest = 0, error = 0;
    for (int i = 0; i < c.size; ++i)
      for (int j = 0; j < c.size; ++j) {
        residual = std::max(residual, std::fabs(product[i][j].re - (i == j ? 1 : 0)));
        const double want = c.inverse[static_cast<std::size_t>(i * c.size + j)];
        largest = std::max(largest, std::fabs(want));
        error = std::max(error, std::fabs(inverse[i][j].re - want));
      }
    EXPECT_LT(residual, 1e-9);
    EXPECT_LT(error, 1e-15 * c.size * c.condition * largest);

    RealMatrix real;
    for (int i = 0; i < c.size; ++i)
      real.emplace_back(c.entries.begin() + i * c.size, c.entries.begin() + (i + 1) * c.size);
    ASSERT_TRUE(RealMatrixInvert(real));
    for (int i = 0; i < c.size; ++i)
      for (int j = 0; j < c.size; ++j) EXPECT_EQ(real[i][j], inverse[i][j].re) << i << "," << j;
  }
}

// {{1e-20,1,1},{1,1,2}} takes its first pivot from the second row; the rows
// of 0.1 .. 0.9 are dependent, and the rounding left in the last column
// counts as zero for the reduction and the inverse alike.
TEST(MatrixReference, PivotsByMagnitudeAndRoundingCountsAsZero) {
  ComplexMatrix m = test::RealMatrix({{1e-20, 1, 1}, {1, 1, 2}});
  MatrixReducedEchelon(m);
  EXPECT_EQ(m, test::RealMatrix({{1, 0, 1}, {0, 1, 1}}));

  const ComplexMatrix dependent = test::RealMatrix({{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}});
  m = dependent;
  MatrixReducedEchelon(m);
  const ComplexMatrix echelon = test::RealMatrix({{1, 0, -1}, {0, 1, 2}, {0, 0, 0}});
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(m[i][j].re, echelon[i][j].re, 1e-14) << i << "," << j;
  EXPECT_EQ(m[2], echelon[2]) << "the dependent row is exactly zero";
  m = dependent;
  EXPECT_FALSE(MatrixInverse(m));
  EXPECT_EQ(m, dependent);

  RealMatrix real{{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}};
  EXPECT_FALSE(RealMatrixInvert(real));
  EXPECT_EQ(real, (RealMatrix{{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}}));
}

}  // namespace
}  // namespace qm
