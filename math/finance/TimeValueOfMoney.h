#pragma once
// Time-value-of-money: N payment periods, I% annual rate in percent, PV
// present value, PMT payment per period, FV future value, P/Y payments and
// C/Y compounding periods per year. Money received is positive, money paid
// out negative. Each solver takes four of the five and returns the fifth.
//
// A result that is not a number means there is no answer: periods or
// compounding per year of 0, no real N, a rate that no iteration balances.

#include <cstdint>

namespace qm {

// 1: payments at the beginning of each period, 0: at the end.
extern std::int32_t gTvmPaymentAtBegin;
std::int32_t SetTvmPaymentAtBegin(std::int32_t value);

double SolveTvmPeriods(double rate, double pv, double pmt, double fv, double py, double cy);
double SolveTvmPayment(double n, double rate, double pv, double fv, double py, double cy);
double SolveTvmPresentValue(double n, double rate, double pmt, double fv, double py, double cy);
double SolveTvmFutureValue(double n, double rate, double pv, double pmt, double py, double cy);
double SolveTvmInterestRate(double n, double pv, double pmt, double fv, double py, double cy);

// The periodic rate i that balances the cash flows, by Newton's iteration from
// 1e-9; NaN when it does not settle on a balance.
double SolveTvmRateBegin(double n, double pv, double pmt, double fv);
double SolveTvmRateEnd(double n, double pv, double pmt, double fv);

}  // namespace qm
