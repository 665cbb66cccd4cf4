/*
 * Checks basic value helpers: list extremes, including the 0 returned for an empty list, in-place
 * complex multiply and divide, non-finite results of division by zero, and matrix shaping by
 * appending rows and then zero columns.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "math/values/Values.h"

namespace qm {
namespace {

TEST(Values, ListExtremesTakeTheFirstAndEmptyGivesZero) {
  EXPECT_EQ(ListMax({3, 7, 7, 1}), 7);
  EXPECT_EQ(ListMin({3, 7, 7, 1}), 1);
  EXPECT_EQ(ListMin({}), 0);
  EXPECT_EQ(ListMax({}), 0);
  EXPECT_EQ(ListMax({-5, -2}), -2);
}

TEST(Values, ComplexMultiplyAndDivideUseBothOldParts) {
  Complex z{1, 2};
  // (1+2i)(3+4i) = −5+10i. Dividing by 3+4i must use both old parts of z before either is
  // overwritten to return exactly 1+2i.
  z.MultiplyAssign({3, 4});
  EXPECT_EQ(z, (Complex{-5, 10}));
  z.DivideAssign({3, 4});
  EXPECT_DOUBLE_EQ(z.re, 1);
  EXPECT_DOUBLE_EQ(z.im, 2);
}

TEST(Values, DivisionByZeroGivesNonFiniteWithoutError) {
  Complex q = Complex{1, 1}.Divide({0, 0});
  EXPECT_FALSE(std::isfinite(q.re));
  EXPECT_FALSE(std::isfinite(q.im));
}

TEST(Values, MatrixZeroColumnsOnFreshRows) {
  ComplexMatrix m;
  MatrixAppendRows(m, 3);
  // Every one of the three rows already present gets two zero columns.
  MatrixAppendZeroColumns(m, 2);
  ASSERT_EQ(m.size(), 3u);
  for (const ComplexList& row : m) EXPECT_EQ(row.size(), 2u);
}

}  // namespace
}  // namespace qm
