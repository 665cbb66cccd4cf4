#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FinanceReference.h"
#include "math/format/FormatNumber.h"
#include "math/finance/TimeValueOfMoney.h"

namespace qm {
namespace {

class Tvm : public ::testing::Test {
 protected:
  void TearDown() override { SetTvmPaymentAtBegin(0); }
};

std::string Formatted(double x) {
  std::u16string text;
  AppendNumber(text, x, -1, false);
  return std::string(text.begin(), text.end());
}

TEST_F(Tvm, EverySolverGivesBackTheReferenceValue) {
  for (const TvmCase& c : kTvmReference) {
    SCOPED_TRACE("N " + std::to_string(c.n) + " I% " + std::to_string(c.rate) + " begin " + std::to_string(c.begin));
    SetTvmPaymentAtBegin(c.begin);
    EXPECT_NEAR(SolveTvmPayment(c.n, c.rate, c.pv, c.fv, c.py, c.cy), c.pmt, 1e-11 * std::fabs(c.pmt));
    EXPECT_NEAR(SolveTvmPeriods(c.rate, c.pv, c.pmt, c.fv, c.py, c.cy), c.n, 1e-9 * c.n);
    EXPECT_NEAR(SolveTvmPresentValue(c.n, c.rate, c.pmt, c.fv, c.py, c.cy), c.pv, 1e-9 * std::fabs(c.pv));
    EXPECT_NEAR(SolveTvmFutureValue(c.n, c.rate, c.pv, c.pmt, c.py, c.cy), c.fv, 1e-8 * std::fabs(c.pv));
    EXPECT_NEAR(SolveTvmInterestRate(c.n, c.pv, c.pmt, c.fv, c.py, c.cy), c.rate, 1e-9 * c.rate);
  }
}

TEST_F(Tvm, InterestRateMatchesTheReferenceRoots) {
  for (const TvmRateCase& c : kTvmRateReference) {
    SCOPED_TRACE("N " + std::to_string(c.n) + " PMT " + std::to_string(c.pmt) + " begin " + std::to_string(c.begin));
    SetTvmPaymentAtBegin(c.begin);
    EXPECT_NEAR(SolveTvmInterestRate(c.n, c.pv, c.pmt, c.fv, c.py, c.cy), c.rate, 1e-9 * std::max(1.0, c.rate));
  }
}

// The thirty-year loan and the tutorial's savings plan, to the digits the
// finance screen shows.
TEST_F(Tvm, WorkedValues) {
  const double pmt = SolveTvmPayment(360, 6, 100000, 0, 12, 12);
  EXPECT_NEAR(pmt, -599.5505251527442, 1e-12);
  EXPECT_EQ(Formatted(pmt), "-599.5505252");
  EXPECT_NEAR(SolveTvmPayment(360, 6, 100000, 0, 12, 4), -597.6390216719352, 1e-12);
  EXPECT_NEAR(SolveTvmPeriods(6, 100000, pmt, 0, 12, 12), 360, 1e-9);
  EXPECT_NEAR(SolveTvmPresentValue(360, 6, pmt, 0, 12, 12), 100000, 1e-8);
  EXPECT_NEAR(SolveTvmFutureValue(360, 6, 100000, pmt, 12, 12), 0, 1e-7);
  const double rate = SolveTvmInterestRate(360, 100000, pmt, 0, 12, 12);
  EXPECT_NEAR(rate, 6, 1e-10);
  EXPECT_EQ(Formatted(rate), "6");

  const double tutorial = SolveTvmInterestRate(240, 10, 5, -3000, 12, 5);
  EXPECT_NEAR(tutorial, 8.052471887340594, 1e-12);
  EXPECT_EQ(Formatted(tutorial), "8.0524718873");

  SetTvmPaymentAtBegin(1);
  EXPECT_NEAR(SolveTvmPayment(360, 6, 100000, 0, 12, 12), -596.5676867191486, 1e-12);
  EXPECT_NEAR(SolveTvmInterestRate(240, 10, 5, -3000, 12, 5), 8.000133477112259, 1e-11);
}

TEST_F(Tvm, ZeroRateUsesTheLinearForms) {
  EXPECT_EQ(SolveTvmPayment(10, 0, 1000, 0, 12, 12), -100);
  EXPECT_EQ(SolveTvmPeriods(0, 1000, -100, 0, 12, 12), 10);
  EXPECT_EQ(SolveTvmPresentValue(10, 0, -100, 0, 12, 12), 1000);
  EXPECT_EQ(SolveTvmFutureValue(10, 0, 1000, -100, 12, 12), 0);
}

// The balance is evaluated without cancellation near a rate of 0, so a true
// rate of 0 is found rather than a division by a vanished divisor.
TEST_F(Tvm, TrueZeroRateIsFound) {
  EXPECT_EQ(SolveTvmInterestRate(10, 1000, -100, 0, 1, 1), 0);
  EXPECT_EQ(SolveTvmRateEnd(10, 1000, -100, 0), 0);
  SetTvmPaymentAtBegin(1);
  EXPECT_EQ(SolveTvmInterestRate(12, -600, 40, 120, 12, 12), 0);
  // Small rates either side of 0 keep their sign, to the iteration's
  // resolution of 1e-11 per period.
  EXPECT_NEAR(SolveTvmInterestRate(12, -600, SolveTvmPayment(12, 1e-4, -600, 0, 12, 12), 0, 12, 12), 1e-4, 2e-8);
  SetTvmPaymentAtBegin(0);
  EXPECT_NEAR(SolveTvmInterestRate(12, -600, SolveTvmPayment(12, -1e-4, -600, 0, 12, 12), 0, 12, 12), -1e-4, 2e-8);
}

TEST_F(Tvm, FailuresAreNotANumber) {
  // Periods or compounding per year of 0.
  EXPECT_TRUE(std::isnan(SolveTvmPayment(360, 6, 100000, 0, 0, 12)));
  EXPECT_TRUE(std::isnan(SolveTvmPeriods(6, 100000, -600, 0, 12, 0)));
  EXPECT_TRUE(std::isnan(SolveTvmPresentValue(360, 6, -600, 0, 0, 0)));
  EXPECT_TRUE(std::isnan(SolveTvmFutureValue(360, 6, 100000, -600, 0, 12)));
  EXPECT_TRUE(std::isnan(SolveTvmInterestRate(360, 100000, -600, 0, 0, 12)));
  // No real N: the payment does not cover the interest.
  EXPECT_TRUE(std::isnan(SolveTvmPeriods(6, 100000, -400, 0, 12, 12)));
  // A zero payment at a zero rate.
  EXPECT_TRUE(std::isnan(SolveTvmPeriods(0, 1000, 0, 0, 12, 12)));
  // Payments only, nothing to balance them: the iteration comes to rest at a
  // large rate where the balance is still far from 0.
  EXPECT_TRUE(std::isnan(SolveTvmInterestRate(240, 0, -3000, 0, 1, 1)));
  // Nothing at all.
  EXPECT_TRUE(std::isnan(SolveTvmInterestRate(10, 0, 0, 0, 1, 1)));
  // Every flow the same sign.
  EXPECT_TRUE(std::isnan(SolveTvmInterestRate(24, 1000, 100, 500, 12, 12)));
}

TEST_F(Tvm, PaymentTimingIsStoredAndReturned) {
  EXPECT_EQ(SetTvmPaymentAtBegin(1), 1);
  EXPECT_EQ(gTvmPaymentAtBegin, 1);
  EXPECT_EQ(SetTvmPaymentAtBegin(0), 0);
  EXPECT_EQ(gTvmPaymentAtBegin, 0);
}

}  // namespace
}  // namespace qm
