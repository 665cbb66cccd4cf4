#include "math/finance/TimeValueOfMoney.h"

#include <cmath>
#include <limits>

#include "math/NumberHelpers.h"
#include "math/special/SpecialFunctions.h"

namespace qm {

std::int32_t gTvmPaymentAtBegin = 0;

std::int32_t SetTvmPaymentAtBegin(std::int32_t value) {
  gTvmPaymentAtBegin = value;
  return value;
}

namespace {


double Checked(double x) { return std::isfinite(x) ? x : kNaN; }

bool PerYearValid(double py, double cy) { return py != 0.0 && cy != 0.0 && std::isfinite(py) && std::isfinite(cy); }

// The rate per payment period from the annual percentage.
double PeriodicRate(double rate, double py, double cy) {
  return Exp((cy / py) * std::log(1.0 + rate * 0.01 / cy)) - 1.0;
}

double TimingFactor(double i) { return gTvmPaymentAtBegin == 1 ? 1.0 + i : 1.0; }

// a(i) = (1 - (1+i)^-n) / i and its derivative. Both are differences of
// nearly equal numbers near i = 0, where a true rate of 0 lies, so small
// rates take the series a = sum_{k>=1} (-1)^(k+1) C(n+k-1, k) i^(k-1).
struct Annuity {
  double a = 0.0;
  double slope = 0.0;
  double discount = 0.0;  // (1+i)^-n
};

Annuity AnnuityAt(double n, double i) {
  Annuity r;
  const double logq = std::log1p(i);
  r.discount = std::exp(-n * logq);
  if (std::fabs(i) * (std::fabs(n) + 1.0) < 1e-3) {
    double c = 1.0;  // C(n+k-1, k), built up term by term
    double ip = 1.0;  // i^(k-1)
    double ipSlope = 1.0;  // i^(k-2)
    for (int k = 1; k <= 12; ++k) {
      c *= (n + k - 1) / k;
      const double sign = k % 2 == 1 ? 1.0 : -1.0;
      r.a += sign * c * ip;
      if (k >= 2) {
        r.slope += sign * c * (k - 1) * ipSlope;
        ipSlope *= i;
      }
      ip *= i;
    }
    return r;
  }
  r.a = -std::expm1(-n * logq) / i;
  r.slope = (n * r.discount / (1.0 + i) - r.a) / i;
  return r;
}

struct Balance {
  double f = 0.0;      // the balance of the cash flows at rate i
  double h = 0.0;      // (1+i)^2 times its derivative
  double scale = 0.0;  // the size of its terms, to judge how well it balances
};

Balance BalanceAt(bool begin, double n, double pv, double pmt, double fv, double i) {
  const Annuity an = AnnuityAt(n, i);
  const double q = 1.0 + i;
  const double payments = begin ? q * an.a : an.a;
  const double paymentsSlope = begin ? an.a + q * an.slope : an.slope;
  Balance b;
  b.f = pv + pmt * payments + fv * an.discount;
  b.h = q * q * (pmt * paymentsSlope - n * fv * an.discount / q);
  b.scale = std::fabs(pv) + std::fabs(pmt * payments) + std::fabs(fv * an.discount);
  return b;
}

// The balance and divisor as written in the finance formulas. They cancel
// badly near a rate of 0 (the divisor can vanish there), but elsewhere they
// are what the rates shown to users have always come from.
Balance PlainBalanceAt(bool begin, double n, double pv, double pmt, double fv, double i) {
  const double q = 1.0 + i;
  Balance b;
  if (begin) {
    b.f = pv + pmt * (q - std::pow(q, 1.0 - n)) / i + fv * std::pow(q, -n);
    b.h = ((1.0 + n * i - std::pow(q, n)) * q * pmt - i * i * n * fv) * std::pow(q, 1.0 - n) / (i * i);
  } else {
    b.f = pv + std::pow(q, -n) * (pmt * (std::pow(q, n) - 1.0) + i * fv) / i;
    b.h = ((1.0 + (n + 1.0) * i - std::pow(q, n + 1.0)) * pmt - i * i * n * fv) * std::pow(q, 1.0 - n) / (i * i);
  }
  return b;
}

// Newton's step with the divisor h from 1e-9 until the step is below 1e-11;
// NaN when a step is not a number or 500 steps do not settle.
template <typename BalanceFunction>
double Iterate(BalanceFunction balance) {
  double i = 1e-9;
  for (int steps = 0; steps < 500; ++steps) {
    const Balance b = balance(i);
    const double next = i - b.f / b.h;
    const double change = next - i;
    i = next;
    if (std::isnan(change)) return kNaN;
    if (std::fabs(change) < 1e-11) return std::isfinite(i) ? i : kNaN;
  }
  return kNaN;
}

// A step that has shrunk is not yet a balance: the iteration also comes to
// rest on the flat tail of cash flows that no rate balances.
bool Balances(bool begin, double n, double pv, double pmt, double fv, double i) {
  if (!std::isfinite(i)) return false;
  const Balance b = BalanceAt(begin, n, pv, pmt, fv, i);
  return std::fabs(b.f) <= 1e-6 * b.scale;
}

double SolveRate(bool begin, double n, double pv, double pmt, double fv) {
  const double plain = Iterate([&](double i) { return PlainBalanceAt(begin, n, pv, pmt, fv, i); });
  // The plain form loses about eps/(n*i) of f and eps/(n*i)^2 of h, so its
  // rate is taken only where n*i is well clear of 0. Elsewhere (a rate at or
  // near 0) the same iteration runs on the balance evaluated without
  // cancellation.
  if (std::fabs(n * plain) >= 1e-3 && Balances(begin, n, pv, pmt, fv, plain)) return plain;
  double i = Iterate([&](double r) { return BalanceAt(begin, n, pv, pmt, fv, r); });
  if (!std::isfinite(i)) return kNaN;
  // Within the iteration's resolution of 0, a rate of exactly 0 is taken when
  // it balances at least as well.
  if (std::fabs(i) < 1e-11 &&
      std::fabs(BalanceAt(begin, n, pv, pmt, fv, 0.0).f) <= std::fabs(BalanceAt(begin, n, pv, pmt, fv, i).f))
    i = 0.0;
  return Balances(begin, n, pv, pmt, fv, i) ? i : kNaN;
}

}  // namespace

double SolveTvmPeriods(double rate, double pv, double pmt, double fv, double py, double cy) {
  if (!PerYearValid(py, cy)) return kNaN;
  const double i = PeriodicRate(rate, py, cy);
  if (i == 0.0) return Checked(-(pv + fv) / pmt);
  const double g = TimingFactor(i);
  return Checked(std::log((g * pmt - i * fv) / (i * pv + g * pmt)) / std::log(1.0 + i));
}

double SolveTvmPayment(double n, double rate, double pv, double fv, double py, double cy) {
  if (!PerYearValid(py, cy)) return kNaN;
  const double i = PeriodicRate(rate, py, cy);
  if (i == 0.0) return Checked(-(pv + fv) / n);
  const double g = TimingFactor(i);
  return Checked(-(i / g) * (pv + (pv + fv) / (std::pow(1.0 + i, n) - 1.0)));
}

double SolveTvmPresentValue(double n, double rate, double pmt, double fv, double py, double cy) {
  if (!PerYearValid(py, cy)) return kNaN;
  const double i = PeriodicRate(rate, py, cy);
  if (i == 0.0) return Checked(-(pmt * n + fv));
  const double k = TimingFactor(i) * pmt / i;
  return Checked(std::pow(1.0 + i, -n) * (k - fv) - k);
}

double SolveTvmFutureValue(double n, double rate, double pv, double pmt, double py, double cy) {
  if (!PerYearValid(py, cy)) return kNaN;
  const double i = PeriodicRate(rate, py, cy);
  if (i == 0.0) return Checked(-(pv + pmt * n));
  const double k = TimingFactor(i) * pmt / i;
  return Checked(k - std::pow(1.0 + i, n) * (k + pv));
}

double SolveTvmRateBegin(double n, double pv, double pmt, double fv) { return SolveRate(true, n, pv, pmt, fv); }

double SolveTvmRateEnd(double n, double pv, double pmt, double fv) { return SolveRate(false, n, pv, pmt, fv); }

double SolveTvmInterestRate(double n, double pv, double pmt, double fv, double py, double cy) {
  if (!PerYearValid(py, cy)) return kNaN;
  const double i = gTvmPaymentAtBegin == 1 ? SolveTvmRateBegin(n, pv, pmt, fv) : SolveTvmRateEnd(n, pv, pmt, fv);
  if (std::isnan(i)) return kNaN;
  return Checked((Exp(std::log(1.0 + i) * py / cy) - 1.0) * cy * 100.0);
}

}  // namespace qm
