// Every distribution function against independently computed values, called
// the way the evaluators call them: by id, with the arguments last first. See
// make_reference.py beside this file for the values and their tolerances.

#include <gtest/gtest.h>

#include <cmath>

#include "math/distributions/Distributions.h"

namespace qm {
namespace {

struct DistributionCase {
  int id;
  const char* name;
  int count;
  double args[4];  // typed order
  double expected;
  double rel;
  double abs;
};

#include "ReferenceTable.inc"

TEST(DistributionReference, EveryCaseWithinItsTolerance) {
  for (const auto& c : kReferenceCases) {
    ASSERT_EQ(FunctionArity(c.id), c.count) << c.name;
    ASSERT_EQ(FunctionName(c.id), std::u16string_view(std::u16string(c.name, c.name + std::char_traits<char>::length(c.name))));
    DistributionArguments args;
    for (int i = 0; i < c.count; ++i) args.slot[i] = c.args[c.count - 1 - i];
    const double got = EvaluateDistribution(args, c.id);
    const double allowed = std::fmax(c.rel * std::fabs(c.expected), c.abs);
    EXPECT_LE(std::fabs(got - c.expected), allowed)
        << c.name << "(" << c.args[0] << ", " << c.args[1] << ", " << c.args[2] << ", " << c.args[3]
        << ") = " << got << ", expected " << c.expected;
  }
}

}  // namespace
}  // namespace qm
