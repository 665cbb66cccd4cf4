#include <gtest/gtest.h>

#include <cmath>

#include "StatisticsReference.h"
#include "math/statistics/Statistics.h"

namespace qm {
namespace {

// Quartiles are the medians of the halves without the middle value, which no
// numpy percentile method gives; the table computes them by that rule.
TEST(Statistics, MatchesTheReferenceTable) {
  for (const StatisticsCase& c : kStatisticsReference) {
    SCOPED_TRACE(c.name);
    const RealVector before = c.values;
    EXPECT_DOUBLE_EQ(Median(c.values), c.median);
    EXPECT_DOUBLE_EQ(FirstQuartile(c.values), c.firstQuartile);
    EXPECT_DOUBLE_EQ(ThirdQuartile(c.values), c.thirdQuartile);
    EXPECT_EQ(c.values, before);
  }
}

TEST(Statistics, FewValues) {
  EXPECT_EQ(Median({4, 1, 3, 2}), 2.5);
  EXPECT_EQ(Median({7}), 7);
  EXPECT_EQ(FirstQuartile({7}), 7);
  EXPECT_EQ(ThirdQuartile({7}), 7);
  EXPECT_TRUE(std::isnan(Median({})));
  EXPECT_TRUE(std::isnan(FirstQuartile({})));
  EXPECT_TRUE(std::isnan(ThirdQuartile({})));
}

}  // namespace
}  // namespace qm
