// Every special function against independently computed values (see
// make_reference.py beside this file for how and with what tolerances).

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "math/special/SpecialFunctions.h"

namespace qm {
namespace {

// Returned for an unknown routine name, so that case also fails the tolerance check after
// ADD_FAILURE.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One row of the included table: a routine name, up to three arguments with unused ones ignored,
// the reference value, and relative and absolute tolerances.
struct ReferenceCase {
  const char* name;
  double args[3];
  double expected;
  double rel;
  double abs;
};

#include "ReferenceTable.inc"

// Dispatches on the name string. The incomplete beta's fourth argument is derived as 1 − x from
// the third, so every row needs at most three arguments.
double Compute(const ReferenceCase& c) {
  const std::string name = c.name;
  const double* a = c.args;
  if (name == "LogGamma") return LogGamma(a[0]);
  if (name == "Gamma") return Gamma(a[0]);
  if (name == "ErrorFunction") return ErrorFunction(a[0]);
  if (name == "StandardNormalCdf") return StandardNormalCdf(a[0]);
  if (name == "InverseNormalCdf") return InverseNormalCdf(a[0]);
  if (name == "RegularizedLowerGamma") return RegularizedLowerGamma(a[0], a[1]);
  if (name == "UpperIncompleteGamma") return UpperIncompleteGamma(a[0], a[1]);
  if (name == "RegularizedIncompleteBeta") return RegularizedIncompleteBeta(a[0], a[1], a[2], 1 - a[2]);
  ADD_FAILURE() << "no routine named " << name;
  return kNaN;
}

TEST(SpecialFunctionReference, EveryCaseWithinItsTolerance) {
  for (const auto& c : kReferenceCases) {
    const double got = Compute(c);
    // The larger of the two bounds applies. For example, expected 2 with rel 1e-15 and a smaller
    // abs allows 2e-15, and near an expected value of 0 the absolute bound takes over.
    const double allowed = std::fmax(c.rel * std::fabs(c.expected), c.abs);
    EXPECT_LE(std::fabs(got - c.expected), allowed)
        << c.name << "(" << c.args[0] << ", " << c.args[1] << ", " << c.args[2] << ") = " << got
        << ", expected " << c.expected;
  }
}

}  // namespace
}  // namespace qm
