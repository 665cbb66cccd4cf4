// The documented values of the distribution functions, the places where the
// calculator deliberately differs from its first formulas, and the shape
// properties (monotone cdfs, zero outside the support) those formulas broke.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "math/distributions/Distributions.h"
#include "math/special/SpecialFunctions.h"

namespace qm {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Distributions, NormalValues) {
  EXPECT_NEAR(NormalPdf(1, 0.5, 2), 0.1933340584014246, 3e-17);
  EXPECT_EQ(gDistMean, 0.5);
  EXPECT_EQ(gDistSigma, 2);
  EXPECT_NEAR(NormalCdf(-1, 1, 0.5, 2), 0.3720789733060555, 4e-16);
  EXPECT_FALSE(std::isfinite(NormalPdf(1, 1, 0)));
  EXPECT_FALSE(std::isfinite(NormalCdf(1, 1, 1, 0)));
}

TEST(Distributions, StudentTValues) {
  EXPECT_NEAR(StudentTPdf(1, 5), 0.21967979735098056, 3e-17);
  EXPECT_EQ(gDistDf, 5);
  EXPECT_NEAR(StudentTCumulative(1.5, 5), 0.9030481598787633, 2e-16);
  EXPECT_EQ(StudentTCumulative(0, 5), 0.5);
  EXPECT_EQ(StudentTCdf(0, 0, 5), 0);
  // The far tail comes out at its true value; the normal approximation gave
  // 0.902060579431212 here.
  EXPECT_NEAR(StudentTCdf(-1e99, 1.5, 5), 0.9030481598787633, 2e-16);
  EXPECT_EQ(StudentTCumulative(-1e300, 1), 0);
  EXPECT_EQ(StudentTCumulative(1e300, 1), 1);
  for (double v : {0.0, -1.0, -0.5, kNaN}) EXPECT_FALSE(std::isfinite(StudentTCumulative(1, v))) << v;
  EXPECT_FALSE(std::isfinite(StudentTPdf(1, -2)));
}

// The cdf rises with x everywhere, also across the series/tail boundary at
// |x| = 9 (the normal approximation dropped from 0.9648 to 0.9042 there).
TEST(Distributions, StudentTCdfIsMonotone) {
  for (double v : {0.3, 1.0, 2.0, 5.0, 50.0}) {
    double previous = 0;
    for (double x = -30; x <= 30; x += 0.125) {
      const double c = StudentTCumulative(x, v);
      ASSERT_GE(c, previous) << "v=" << v << " x=" << x;
      ASSERT_LE(c, 1.0);
      previous = c;
    }
  }
  EXPECT_NEAR(StudentTCumulative(9, 1), 0.5 + std::atan(9.0) / kPi, 1e-15);
  EXPECT_NEAR(StudentTCumulative(10, 1), 0.5 + std::atan(10.0) / kPi, 1e-15);
}

// A small tail comes out with its digits, not as the difference of two
// numbers near 1 (exact values to 12 digits, from 30-digit arithmetic).
TEST(Distributions, SmallTailsKeepTheirDigits) {
  const struct {
    const char* name;
    double value, exact;
  } cases[] = {
      {"normalcdf(-1e99,-8,0,1)", NormalCdf(-1e99, -8, 0, 1), 6.22096057427e-16},
      {"normalcdf(10,1e99,0,1)", NormalCdf(10, 1e99, 0, 1), 7.61985302416e-24},
      {"normalcdf(3,4,1,0.5)", NormalCdf(3, 4, 1, 0.5), 3.16702552455e-05},
      {"chiSquarecdf(60,1e99,4)", ChiSquareCdf(60, 1e99, 4), 2.90086312034e-12},
      {"chiSquarecdf(100,1e99,2)", ChiSquareCdf(100, 1e99, 2), 1.92874984796e-22},
      {"chiSquarecdf(0,0.0001,6)", ChiSquareCdf(0, 0.0001, 6), 2.0832552099e-14},
      {"studentTcdf(50,1e99,10)", StudentTCdf(50, 1e99, 10), 1.23715516465e-13},
      {"studentTcdf(-1e99,-50,10)", StudentTCdf(-1e99, -50, 10), 1.23715516465e-13},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.value, c.exact, 1e-10 * c.exact) << c.name;
}

TEST(Distributions, ChiSquareValues) {
  EXPECT_NEAR(ChiSquarePdf(1.5, 4), 0.17713745727788052, 3e-17);
  EXPECT_EQ(ChiSquarePdf(-1, 4), 0);
  EXPECT_NEAR(ChiSquareCdf(0, 3, 4), 0.44217459962892525, 1e-15);
  EXPECT_EQ(ChiSquareCdf(-1, 3, 4), ChiSquareCdf(0, 3, 4));
}

TEST(Distributions, FValues) {
  // Within two units of the last place: the gamma values come from fitted tables.
  EXPECT_NEAR(FPdf(1.5, 3, 5), 0.22244784932731126, 6e-17);
  EXPECT_EQ(gDistDf1, 3);
  EXPECT_EQ(gDistDf2, 5);
  EXPECT_EQ(FPdf(-1, 3, 5), 0);
  EXPECT_NEAR(FCdf(0, 2, 3, 5), 0.767376, 1e-6);
  EXPECT_EQ(FCdf(-0.5, 2, 3, 5), FCdf(0, 2, 3, 5));
  EXPECT_EQ(FCdf(0, 2, 2.9, 5), FCdf(0, 2, 2, 5));
  // With full-precision 1/pi and 2/pi the value is (2/pi) atan(sqrt 2);
  // truncated constants would give 0.6081734480003629.
  EXPECT_NEAR(FCdf(0, 2, 1, 1), 0.6081734479693927, 2e-16);
  // Degrees of freedom below 1 after truncation have no distribution.
  EXPECT_FALSE(std::isfinite(FCdf(0, 2, 0.5, 5)));
  EXPECT_FALSE(std::isfinite(FCdf(0, 2, 3, -1)));
}

TEST(Distributions, DiscreteValues) {
  EXPECT_NEAR(BinomialPdf(5, 0.3, 2), 0.3087, 1e-15);
  EXPECT_NEAR(BinomialCdf(5, 0.3, 2.9), 0.83692, 1e-15);
  EXPECT_EQ(BinomialCdf(5, 0.3, 2.9), BinomialPdf(5, 0.3, 0) + BinomialPdf(5, 0.3, 1) + BinomialPdf(5, 0.3, 2));
  EXPECT_NEAR(PoissonPdf(2.5, 3), 0.21376301724973645, 1e-16);
  EXPECT_EQ(PoissonCdf(2.5, -1), 0);
  EXPECT_NEAR(GeometricPdf(0.3, 3), 0.147, 1e-16);
  EXPECT_EQ(GeometricCdf(0.3, 0), 0);
  EXPECT_EQ(GeometricCdf(0.3, 2), GeometricPdf(0.3, 1) + GeometricPdf(0.3, 2));
}

// A whole number outside the support has probability 0 (the gamma form with
// the pole substitute gave 1.4059285842225234e-12 for binomialpdf(5, .3, 6)),
// and large n no longer overflows.
TEST(Distributions, DiscretePdfsOutsideTheSupportAndForLargeN) {
  EXPECT_EQ(BinomialPdf(5, 0.3, 6), 0);
  EXPECT_EQ(BinomialPdf(5, 0.3, -1), 0);
  EXPECT_EQ(PoissonPdf(2.5, -1), 0);
  EXPECT_EQ(GeometricPdf(0.3, 0), 0);
  EXPECT_EQ(GeometricPdf(0.3, -2), 0);
  EXPECT_NEAR(BinomialPdf(200, 0.5, 100), 0.056348479009256422, 1e-13);
  EXPECT_NEAR(PoissonPdf(1000, 1000), 0.012614611348721499, 1e-14);
  EXPECT_EQ(BinomialCdf(5, 0.3, 1e300), BinomialCdf(5, 0.3, 5));
  EXPECT_NEAR(BinomialCdf(5, 0.3, 5), 1, 1e-15);
}

TEST(Distributions, NaNBoundsStayNaN) {
  EXPECT_TRUE(std::isnan(BinomialCdf(5, 0.3, kNaN)));
  EXPECT_TRUE(std::isnan(PoissonCdf(2.5, kNaN)));
  EXPECT_TRUE(std::isnan(GeometricCdf(0.3, kNaN)));
  EXPECT_TRUE(std::isnan(GeometricCdf(kNaN, 4)));
  EXPECT_TRUE(std::isnan(FCdf(0, kNaN, 3, 5)));
  EXPECT_TRUE(std::isnan(StudentTCdf(kNaN, 1, 3)));
}

TEST(Distributions, DispatchReadsArgumentsLastFirst) {
  DistributionArguments args;
  args.slot[0] = 2;    // x, typed last
  args.slot[1] = 0.3;  // p
  args.slot[2] = 5;    // n, typed first
  EXPECT_EQ(EvaluateDistribution(args, FunctionBinomialPdf), BinomialPdf(5, 0.3, 2));
  args = {};
  args.slot[0] = 2;
  args.slot[1] = 0.5;
  args.slot[2] = -1;
  args.slot[3] = 1;  // would be read only by a four-argument function
  EXPECT_EQ(EvaluateDistribution(args, FunctionNormalPdf), NormalPdf(-1, 0.5, 2));
  EXPECT_EQ(EvaluateDistribution(args, FunctionNormalCdf), NormalCdf(1, -1, 0.5, 2));
  args.slot[0] = 0.25;
  EXPECT_EQ(EvaluateDistribution(args, FunctionInverseNormal), InverseNormalCdf(0.25));
  for (int id : {-1, 0, 46, 62, 66, 1000}) EXPECT_EQ(EvaluateDistribution(args, id), 0) << id;
}

}  // namespace
}  // namespace qm
