// Sizes and exponents that once made the determinant, the inverse or the
// power run for minutes or hours. They must all come back at once; the test
// runs under a CTest time limit instead of timing anything itself.

#include <gtest/gtest.h>

#include <cmath>

#include "math/matrix/MatrixArithmetic.h"

namespace qm {
namespace {

constexpr std::size_t kSize = 20;

// Unit lower times upper triangular, entries in -1..1, with the upper
// diagonal 1, 2, 1, -1, 1, ...: an integer matrix with a known determinant.
ComplexMatrix KnownDeterminantMatrix(double& det) {
  ComplexMatrix lower = IdentityMatrix(kSize);
  ComplexMatrix upper = IdentityMatrix(kSize);
  det = 1;
  for (std::size_t i = 0; i < kSize; ++i) {
    const double d = i == 1 ? 2 : (i == 3 ? -1 : 1);
    upper[i][i] = {d, 0};
    det *= d;
    for (std::size_t j = 0; j < kSize; ++j) {
      const double v = static_cast<double>(static_cast<int>((i * 7 + j * 3) % 3) - 1);
      if (j < i) lower[i][j] = {v, 0};
      if (j > i) upper[i][j] = {v, 0};
    }
  }
  MatrixMultiply(lower, upper);
  return lower;
}

TEST(LargeMatrix, DeterminantOfTwentyByTwenty) {
  double expected = 0;
  const ComplexMatrix m = KnownDeterminantMatrix(expected);
  const Complex det = MatrixDeterminant(m);
  EXPECT_NEAR(det.re, expected, 1e-6);
  EXPECT_EQ(det.im, 0);

  // Two equal rows: elimination treats both alike, so the determinant is
  // exactly zero, as the evaluator's singularity test needs.
  ComplexMatrix singular = m;
  singular[17] = singular[3];
  EXPECT_EQ(MatrixDeterminant(singular), (Complex{0, 0}));
}

TEST(LargeMatrix, InverseOfTwentyByTwenty) {
  double det = 0;
  const ComplexMatrix m = KnownDeterminantMatrix(det);
  ComplexMatrix inverse = m;
  ASSERT_TRUE(MatrixInverse(inverse));
  ComplexMatrix product = m;
  MatrixMultiply(product, inverse);
  for (std::size_t i = 0; i < kSize; ++i)
    for (std::size_t j = 0; j < kSize; ++j) {
      EXPECT_NEAR(product[i][j].re, i == j ? 1 : 0, 1e-9) << i << "," << j;
      EXPECT_NEAR(product[i][j].im, 0, 1e-9) << i << "," << j;
    }
}

TEST(LargeMatrix, HugeIntegerPowerBySquaring) {
  // A permutation matrix: its powers stay permutations whatever the exponent.
  ComplexMatrix cycle(kSize, ComplexList(kSize));
  for (std::size_t i = 0; i < kSize; ++i) cycle[i][(i + 1) % kSize] = {1, 0};
  ComplexMatrix m = cycle;
  const std::uint64_t n = 9007199254740992ull;  // 2^53
  MatrixPower(m, n);
  const std::size_t shift = static_cast<std::size_t>(n % kSize);
  for (std::size_t i = 0; i < kSize; ++i)
    for (std::size_t j = 0; j < kSize; ++j)
      EXPECT_EQ(m[i][j].re, j == (i + shift) % kSize ? 1 : 0) << i << "," << j;
}

}  // namespace
}  // namespace qm
