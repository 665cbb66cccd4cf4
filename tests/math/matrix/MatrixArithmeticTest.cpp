/*
 * Checks the complex matrix routines against results worked out by hand: determinants, reduced
 * echelon forms, inverses, products, powers, transposes, element-wise sums, scaling and column
 * edits. Most routines change their first argument in place. Each case therefore copies its input
 * before the call and compares the copy afterwards. Refused cases also check that the matrix comes
 * back unchanged. Inputs come from the RealMatrix helper, which gives every entry a zero imaginary
 * part. Inexact results go through ExpectMatrixNear, which uses an absolute tolerance of 1e-12.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "math/matrix/MatrixArithmetic.h"
#include "ValueBuild.h"

namespace qm {
namespace {

using test::RealMatrix;

// Row counts and row lengths are asserted before any element is read, so the inner loop never
// indexes past a shorter expected row. An ASSERT here returns only from this helper, so the
// calling loop goes on to its next case.
void ExpectMatrixNear(const ComplexMatrix& actual, const ComplexMatrix& expected, const char* what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    ASSERT_EQ(actual[i].size(), expected[i].size()) << what << " row " << i;
    for (std::size_t j = 0; j < actual[i].size(); ++j) {
      EXPECT_NEAR(actual[i][j].re, expected[i][j].re, 1e-12) << what << " [" << i << "][" << j << "]";
      EXPECT_NEAR(actual[i][j].im, expected[i][j].im, 1e-12) << what << " [" << i << "][" << j << "]";
    }
  }
}

// One row of the determinant table: a label for failure messages, the input and the exact expected
// value. Non-square and empty inputs are expected to give zero.
struct DeterminantCase {
  const char* what;
  ComplexMatrix m;
  Complex expected;
};

TEST(MatrixArithmetic, Determinants) {
  const DeterminantCase cases[] = {
      {"{{2}}", RealMatrix({{2}}), {2, 0}},
      {"{{1,2},{3,4}}", RealMatrix({{1, 2}, {3, 4}}), {-2, 0}},
      {"diagonal 2,3,4", RealMatrix({{2, 0, 0}, {0, 3, 0}, {0, 0, 4}}), {24, 0}},
      {"2 x 3 is not square", RealMatrix({{1, 2, 3}, {4, 5, 6}}), {0, 0}},
      {"no rows", ComplexMatrix{}, {0, 0}},
      {"singular 3 x 3 is exactly 0", RealMatrix({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}), {0, 0}},
      {"4 x 4 by cofactors", RealMatrix({{3, 2, 0, 1}, {4, 0, 1, 2}, {3, 0, 2, 1}, {9, 2, 3, 1}}), {24, 0}},
      {"complex 2 x 2", ComplexMatrix{{{0, 1}, {1, 0}}, {{2, 0}, {0, 1}}}, {-3, 0}},
  };
  // EXPECT_EQ demands an exact determinant. For example, {{1,2},{3,4}} gives 1*4 - 2*3 = -2, and
  // the complex case {{i,1},{2,i}} gives i*i - 1*2 = -1 - 2 = -3.
  for (const DeterminantCase& c : cases) EXPECT_EQ(MatrixDeterminant(c.m), c.expected) << c.what;
}

// The tridiagonal matrix with 2 on the diagonal and -1 beside it has the
// determinant n + 1 at every size; it crosses from cofactors to elimination.
TEST(MatrixArithmetic, DeterminantsStayExactAcrossTheSizeWhereEliminationTakesOver) {
  // The expected value runs from 4 at n = 3 to 15 at n = 14.
  for (std::size_t n = 3; n <= 14; ++n) {
    // Every entry starts at zero; only the diagonal and its two neighbours are set below.
    ComplexMatrix m(n, ComplexList(n));
    for (std::size_t i = 0; i < n; ++i) {
      m[i][i] = {2, 0};
      // Setting both off-diagonal entries at once keeps the matrix symmetric. The bound i + 1 < n
      // stops the last row from writing to a column n.
      if (i + 1 < n) m[i][i + 1] = m[i + 1][i] = {-1, 0};
    }
    EXPECT_EQ(MatrixDeterminant(m), (Complex{static_cast<double>(n + 1), 0})) << "n = " << n;
  }
  // A zero in the first pivot place swaps rows and flips the sign.
  ComplexMatrix swapped = IdentityMatrix(10);
  std::swap(swapped[0], swapped[1]);
  EXPECT_EQ(MatrixDeterminant(swapped), (Complex{-1, 0}));
}

// Cofactors multiply 1e200 by 1e200 on the way to determinants of 0 and
// 1e200; the scaled elimination takes over where a product overflows.
TEST(MatrixArithmetic, DeterminantsSurviveProductsBeyondTheDoubleRange) {
  // The result must be an exact 0, not a NaN from infinity minus infinity when 1e400 is subtracted
  // from 1e400.
  EXPECT_EQ(MatrixDeterminant(RealMatrix({{1e200, 1e200}, {1e200, 1e200}})), (Complex{0, 0}));
  // In exact arithmetic this is 1e-200 * (1e200 * 1e200 - 1 * 1), which is 1e200. The tolerance
  // 1e186 allows a relative error of 1e-14.
  const Complex three = MatrixDeterminant(RealMatrix({{1e-200, 0, 0}, {0, 1e200, 1}, {0, 1, 1e200}}));
  EXPECT_NEAR(three.re, 1e200, 1e186);
  // One that a double cannot hold still overflows.
  EXPECT_FALSE(MatrixDeterminant(RealMatrix({{1e200, 0}, {0, 1e200}})).IsFinite());
}

TEST(MatrixArithmetic, ReducedEchelonForms) {
  struct Case {
    const char* what;
    ComplexMatrix m;
    ComplexMatrix expected;
  };
  const Case cases[] = {
      {"{{1,2},{0,0}} stays", RealMatrix({{1, 2}, {0, 0}}), RealMatrix({{1, 2}, {0, 0}})},
      {"{{0,1},{1,0}}", RealMatrix({{0, 1}, {1, 0}}), RealMatrix({{1, 0}, {0, 1}})},
      {"{{2,4},{1,3}}", RealMatrix({{2, 4}, {1, 3}}), RealMatrix({{1, 0}, {0, 1}})},
      {"{{0,1},{i,0}}", ComplexMatrix{{{0, 0}, {1, 0}}, {{0, 1}, {0, 0}}}, RealMatrix({{1, 0}, {0, 1}})},
      {"a zero column is passed over", RealMatrix({{0, 2, 4}, {0, 1, 3}}), RealMatrix({{0, 1, 0}, {0, 0, 1}})},
      {"wide", RealMatrix({{1, 2, 3}, {4, 5, 6}}), RealMatrix({{1, 0, -1}, {0, 1, 2}})},
      {"no rows", ComplexMatrix{}, ComplexMatrix{}},
  };
  // MatrixReducedEchelon works in place, so each const table entry is reduced through a copy.
  for (const Case& c : cases) {
    ComplexMatrix m = c.m;
    MatrixReducedEchelon(m);
    ExpectMatrixNear(m, c.expected, c.what);
  }
}

TEST(MatrixArithmetic, Inverses) {
  // The pivot 3 of the first column leaves rounding in the last bits.
  ComplexMatrix a = RealMatrix({{1, 2}, {3, 4}});
  ASSERT_TRUE(MatrixInverse(a));
  // The determinant of {{1,2},{3,4}} is -2, so the inverse is -1/2 * {{4,-2},{-3,1}}, which gives
  // the expected {{-2,1},{1.5,-0.5}}.
  ExpectMatrixNear(a, RealMatrix({{-2, 1}, {1.5, -0.5}}), "2 x 2");

  ComplexMatrix b = RealMatrix({{1, 1, 0}, {1, 1, 1}, {0, 1, 0}});
  ASSERT_TRUE(MatrixInverse(b));
  ExpectMatrixNear(b, RealMatrix({{1, 0, -1}, {0, 0, 1}, {-1, 1, 0}}), "3 x 3");

  // The inverse of i times the identity is -i times the identity, since 1/i = -i.
  ComplexMatrix i2{{{0, 1}, {0, 0}}, {{0, 0}, {0, 1}}};
  ASSERT_TRUE(MatrixInverse(i2));
  ExpectMatrixNear(i2, ComplexMatrix{{{0, -1}, {0, 0}}, {{0, 0}, {0, -1}}}, "i times the identity");
}

TEST(MatrixArithmetic, InverseRefusesSingularAndNonSquareMatrices) {
  const ComplexMatrix cases[] = {
      RealMatrix({{1, 2}, {2, 4}}),
      RealMatrix({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}),
      RealMatrix({{0, 0}, {0, 0}}),
      RealMatrix({{1, 2, 3}}),
  };
  // Each refused matrix must compare equal to its input, so a failed inverse may not leave a
  // partly reduced matrix behind. The cases are rank 1, rank 2, all zero and a 1 x 3 row.
  for (const ComplexMatrix& c : cases) {
    ComplexMatrix m = c;
    EXPECT_FALSE(MatrixInverse(m));
    EXPECT_EQ(m, c) << "left unchanged";
  }
}

TEST(MatrixArithmetic, ProductsPowersAndTransposes) {
  ComplexMatrix p = RealMatrix({{1, 2}, {3, 4}});
  // Each row is summed by the column of ones: 1 + 2 = 3 and 3 + 4 = 7. The 2 x 1 result replaces
  // the 2 x 2 p.
  MatrixMultiply(p, RealMatrix({{1}, {1}}));
  EXPECT_EQ(p, RealMatrix({{3}, {7}}));

  ComplexMatrix mismatch = RealMatrix({{1, 2}});
  MatrixMultiply(mismatch, RealMatrix({{1, 2}}));
  EXPECT_EQ(mismatch, RealMatrix({{1, 2}})) << "columns differ from rows: unchanged";

  ComplexMatrix shear = RealMatrix({{1, 1}, {0, 1}});
  // The shear raised to the power n has n in its top-right corner, so the cube has 3 there.
  MatrixPower(shear, 3);
  EXPECT_EQ(shear, RealMatrix({{1, 3}, {0, 1}}));
  for (std::uint64_t n : {0u, 1u}) {
    ComplexMatrix same = RealMatrix({{1, 1}, {0, 1}});
    MatrixPower(same, n);
    EXPECT_EQ(same, RealMatrix({{1, 1}, {0, 1}})) << "n = " << n;
  }
  // Beyond the chain of products the power is formed by squaring; exact for
  // the shear at every exponent.
  for (std::uint64_t n : {17u, 100u, 1000003u}) {
    ComplexMatrix m = RealMatrix({{1, 1}, {0, 1}});
    MatrixPower(m, n);
    // The entries stay integers no larger than n, 1000003 at most. Every intermediate value is
    // therefore exact in a double, which lets EXPECT_EQ demand exactness.
    EXPECT_EQ(m, RealMatrix({{1, static_cast<double>(n)}, {0, 1}})) << "n = " << n;
  }

  ComplexMatrix row = RealMatrix({{1, 2, 3}});
  MatrixTranspose(row);
  EXPECT_EQ(row, RealMatrix({{1}, {2}, {3}}));
  // A second transpose gives back the 1 x 3 row, shape included.
  MatrixTranspose(row);
  EXPECT_EQ(row, RealMatrix({{1, 2, 3}}));
}

TEST(MatrixArithmetic, ElementWiseSumsNeedEqualRowCounts) {
  ComplexMatrix a = RealMatrix({{1, 2}, {3, 4}});
  MatrixAdd(a, RealMatrix({{1, 1}, {1, 1}}));
  EXPECT_EQ(a, RealMatrix({{2, 3}, {4, 5}}));
  MatrixSubtract(a, RealMatrix({{2, 3}, {4, 5}}));
  EXPECT_EQ(a, RealMatrix({{0, 0}, {0, 0}}));
  // A one-row addend against two rows is expected to change nothing.
  MatrixAdd(a, RealMatrix({{1, 1}}));
  EXPECT_EQ(a, RealMatrix({{0, 0}, {0, 0}}));
  // Both matrices have one row, but 2 columns against 3 are not the same shape.
  EXPECT_FALSE(MatrixSameShape(RealMatrix({{1, 2}}), RealMatrix({{1, 2, 3}})));
}

TEST(MatrixArithmetic, ScalingNegationAndFiniteness) {
  ComplexMatrix m = RealMatrix({{1, -2}});
  // Scaling by i takes x to x*i, so 1 becomes (0,1) and -2 becomes (0,-2).
  MatrixScale(m, {0, 1});
  EXPECT_EQ(m, (ComplexMatrix{{{0, 1}, {0, -2}}}));
  EXPECT_EQ(MatrixNegate(RealMatrix({{1, -2}})), RealMatrix({{-1, 2}}));
  // The power {2,0} multiplies each entry by 10^2 = 100.
  MatrixTimesPowerOfTen(m, {2, 0});
  EXPECT_EQ(m, (ComplexMatrix{{{0, 100}, {0, -200}}}));

  // An empty matrix counts as finite and square with zero columns. A matrix with one empty row is
  // not finite.
  EXPECT_TRUE(MatrixIsFinite({}));
  EXPECT_FALSE(MatrixIsFinite({ComplexList{}}));
  EXPECT_FALSE(MatrixIsFinite(RealMatrix({{1, INFINITY}})));
  EXPECT_TRUE(MatrixIsSquare({}));
  EXPECT_EQ(MatrixColumnCount({}), 0u);
}

TEST(MatrixArithmetic, ColumnsAppendedAndRemoved) {
  ComplexMatrix m = RealMatrix({{1}, {2}});
  // A one-row block does not match the two rows of m, so the call returns false and leaves m as it
  // was.
  EXPECT_FALSE(MatrixAppendColumns(m, RealMatrix({{5}})));
  EXPECT_EQ(m, RealMatrix({{1}, {2}}));
  ASSERT_TRUE(MatrixAppendColumns(m, IdentityMatrix(2)));
  EXPECT_EQ(m, RealMatrix({{1, 1, 0}, {2, 0, 1}}));
  // Dropping the leading column leaves the identity that was appended.
  MatrixRemoveColumns(m, 0, 1);
  EXPECT_EQ(m, RealMatrix({{1, 0}, {0, 1}}));
  // The result {{1,3},{0,1}} shows 3 times row 1 added to row 0: {1,0} + 3*{0,1}.
  MatrixAddScaledRow(m, 0, 1, {3, 0});
  EXPECT_EQ(m, RealMatrix({{1, 3}, {0, 1}}));
}

}  // namespace
}  // namespace qm
