// Texts that once ran for minutes or hours: large data-editor matrices and
// huge or non-finite exponents. Each must come back at once with its result
// or error code; the test executable runs under a CTest time limit instead of
// timing anything itself.

#include <string>

#include "EvaluatorFixture.h"

namespace qm {
namespace {

using test::EvaluatorTest;
using test::TextCase;

constexpr std::size_t kSize = 20;

// 2 on the diagonal, -1 beside it: determinant n + 1, well conditioned.
ComplexMatrix Tridiagonal() {
  ComplexMatrix m(kSize, ComplexList(kSize));
  for (std::size_t i = 0; i < kSize; ++i) {
    m[i][i] = {2, 0};
    if (i + 1 < kSize) m[i][i + 1] = m[i + 1][i] = {-1, 0};
  }
  return m;
}

class BoundedRunTest : public EvaluatorTest {
 protected:
  void SetUp() override {
    EvaluatorTest::SetUp();
    table.SetMatrix(u"Big", Tridiagonal());
    ComplexMatrix singular = Tridiagonal();
    singular[12] = singular[5];
    table.SetMatrix(u"Flat", singular);
    ComplexMatrix cycle(kSize, ComplexList(kSize));
    for (std::size_t i = 0; i < kSize; ++i) cycle[i][(i + 1) % kSize] = {1, 0};
    table.SetMatrix(u"Cyc", cycle);
  }
};

const std::string kHugeNumber = "1" + std::string(400, '0');  // reads as infinity

const TextCase kCases[] = {
    {"det(Big)", -1, "21"},
    {"det(Flat)", -1, "0"},
    {"Flat^-1", 12, ""},
    {"M^(1ᴇ300)", 13, ""},
    {"M^(1ᴇ16)", 13, ""},
    // A real exponent that is not a number; then 1/0, whose parts are not
    // numbers at all, so it is not real.
    {"M^((-8)^(1/3))", 13, ""},
    {"M^(1/0)", 4, ""},
    {"M^(0/0)", 4, ""},
    {"Mᴇ(1/0)", 11, ""},
    {"Mᴇ400", 18, ""},
    {"Big^1000000", 18, ""},
    {"{{1,1},{0,1}}^(1ᴇ15)", -1, "{{1,1ᴇ15},{0,1}}"},
};

TEST_F(BoundedRunTest, ReturnsAtOnce) {
  for (const TextCase& c : kCases) test::ExpectOutcome(Evaluate(c.text), c);
  EXPECT_EQ(Evaluate("M^" + kHugeNumber).error, 13);
  EXPECT_EQ(Evaluate("M^-" + kHugeNumber).error, 13);
  EXPECT_EQ(Evaluate("Mᴇ" + kHugeNumber).error, 11);
}

TEST_F(BoundedRunTest, LargeInverseAndPowerAreTheRealThing) {
  ASSERT_EQ(Evaluate("Big*Big⁻¹").error, -1);
  const ComplexMatrix& product = evaluator.resultMatrix;
  ASSERT_EQ(product.size(), kSize);
  for (std::size_t i = 0; i < kSize; ++i)
    for (std::size_t j = 0; j < kSize; ++j) EXPECT_NEAR(product[i][j].re, i == j ? 1 : 0, 1e-9) << i << "," << j;

  // 2^53 - 2 is 10 modulo 20: the cycle moves every entry 10 places.
  ASSERT_EQ(Evaluate("Cyc^9007199254740990").error, -1);
  for (std::size_t i = 0; i < kSize; ++i)
    EXPECT_EQ(evaluator.resultMatrix[i][(i + 10) % kSize], (Complex{1, 0})) << "row " << i;
}

}  // namespace
}  // namespace qm
