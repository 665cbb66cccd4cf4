/*
 * Checks the double-valued RealMatrix and RealVector helpers: inversion, row reduction, products,
 * transposes, column edits, sums and element-wise vector arithmetic. The in-place routines are
 * expected to skip mismatched shapes, and several cases check this by comparing with the untouched
 * input afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "math/regressions/RealMatrix.h"

namespace qm {
namespace {

TEST(RealMatrix, InvertSwapsRowsForAZeroPivot) {
  RealMatrix a{{0, 1}, {1, 0}};
  ASSERT_TRUE(RealMatrixInvert(a));
  // The permutation {{0,1},{1,0}} is its own inverse. The zero at [0][0] needs a row swap before
  // the first pivot.
  EXPECT_EQ(a, (RealMatrix{{0, 1}, {1, 0}}));
}

TEST(RealMatrix, InvertRefusesNonSquareAndLeavesItAlone) {
  RealMatrix a{{1, 2, 3}, {4, 5, 6}};
  EXPECT_FALSE(RealMatrixInvert(a));
  EXPECT_EQ(a, (RealMatrix{{1, 2, 3}, {4, 5, 6}}));
  // The matrix has two rows but lengths of 2 and 1, and it is still refused and left as it was.
  RealMatrix ragged{{1, 2}, {3}};
  EXPECT_FALSE(RealMatrixInvert(ragged));
  EXPECT_EQ(ragged, (RealMatrix{{1, 2}, {3}}));
}

TEST(RealMatrix, InvertTimesOriginalIsIdentity) {
  const RealMatrix a{{4, -2, 1}, {3, 6, -4}, {2, 1, 8}};
  RealMatrix inverse(a);
  ASSERT_TRUE(RealMatrixInvert(inverse));
  const RealMatrix product = RealMatrixProduct(a, inverse);
  for (std::size_t r = 0; r < 3; ++r)
    for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(product[r][c], r == c ? 1.0 : 0.0, 1e-15);
}

// Without a pivot in a column the reduction moves on to the next column with
// the same pivot row.
TEST(RealMatrix, RowReduceSkipsAColumnWithoutPivot) {
  RealMatrix a{{0, 2, 4}, {0, 1, 3}};
  RealMatrixRowReduce(a);
  EXPECT_EQ(a, (RealMatrix{{0, 1, 0}, {0, 0, 1}}));
  RealMatrix singular{{1, 2}, {2, 4}};
  RealMatrixRowReduce(singular);
  // Subtracting 2 times row 0 clears row 1 exactly, and column 1 then has no pivot left in row 1.
  EXPECT_EQ(singular, (RealMatrix{{1, 2}, {0, 0}}));
}

TEST(RealMatrix, ShapesOfProductTransposeAndAugment) {
  RealMatrix a{{1, 2, 3}, {4, 5, 6}};
  const RealMatrix b{{1}, {0}, {-1}};
  // The product with {1,0,-1} is 1 - 3 = -2 and 4 - 6 = -2.
  EXPECT_EQ(RealMatrixProduct(a, b), (RealMatrix{{-2}, {-2}}));
  RealMatrix unchanged(a);
  RealMatrixMultiplyInPlace(unchanged, a);  // 2x3 by 2x3: nothing
  EXPECT_EQ(unchanged, a);
  RealMatrix t(a);
  RealMatrixTranspose(t);
  EXPECT_EQ(t, (RealMatrix{{1, 4}, {2, 5}, {3, 6}}));
  EXPECT_FALSE(RealMatrixAugment(a, b));
  EXPECT_EQ(a.size(), 2u);
  EXPECT_TRUE(RealMatrixAugment(a, RealMatrixIdentity(2)));
  EXPECT_EQ(a, (RealMatrix{{1, 2, 3, 1, 0}, {4, 5, 6, 0, 1}}));
  // Columns 1, 2 and 3 of the five are removed, leaving the first and the last.
  RealMatrixEraseColumns(a, 1, 4);
  EXPECT_EQ(a, (RealMatrix{{1, 0}, {4, 1}}));
  EXPECT_EQ(RealMatrixColumnCount(RealMatrix{}), 0u);
  RealMatrix z;
  RealMatrixResize(z, 2, 3);
  EXPECT_EQ(z, (RealMatrix{{0, 0, 0}, {0, 0, 0}}));
  // Row 0 lengths match and give 0 + 1. Row 1 of the second matrix has only 2 entries, and the
  // expected result keeps z's zeros there.
  EXPECT_EQ(RealMatrixSum(z, RealMatrix{{1, 1, 1}, {2, 2}}), (RealMatrix{{1, 1, 1}, {0, 0, 0}}));
}

TEST(RealMatrix, VectorOperations) {
  RealVector v{1, 2, 3};
  RealVectorAddInPlace(v, {1, 1});  // lengths differ: unchanged
  EXPECT_EQ(v, (RealVector{1, 2, 3}));
  RealVectorMultiplyInPlace(v, {2, 3, 4});
  EXPECT_EQ(v, (RealVector{2, 6, 12}));
  // The scalar is divided by each entry: 12/2 = 6, 12/6 = 2 and 12/12 = 1.
  RealVectorDivideScalarByInPlace(v, 12);
  EXPECT_EQ(v, (RealVector{6, 2, 1}));
  EXPECT_EQ(RealVectorTotal(v), 9);
  EXPECT_EQ(RealVectorTotal({}), 0);
  // Two is raised to each entry: 2^0 = 1, 2^3 = 8 and 2^-1 = 0.5.
  EXPECT_EQ(RealVectorPowerOf(2, {0, 3, -1}), (RealVector{1, 8, 0.5}));
  EXPECT_EQ(RealVectorDifference({5, 5}, {1, 2}), (RealVector{4, 3}));
  EXPECT_EQ(RealVectorApply({4, 9}, [](double x) { return std::sqrt(x); }), (RealVector{2, 3}));
  // {1,-1} plus 1 is {2,0}, and negated it is {-2,-0}, which compares equal to {-2,0}.
  EXPECT_EQ(RealVectorNegated(RealVectorPlusScalar({1, -1}, 1)), (RealVector{-2, 0}));
}

}  // namespace
}  // namespace qm
