/*
 * Order statistics taken from a sorted copy of the data. Median uses the middle of the whole copy.
 * Each quartile uses the middle of the lower or upper half, and both go through the shared
 * MedianOfRange.
 */
#include "math/statistics/Statistics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "math/NumberHelpers.h"

namespace qm {
namespace {

RealVector SortedCopy(const RealVector& values) {
  RealVector sorted(values);
  SortAscending(sorted);
  return sorted;
}

// Median of sorted[first .. first+count-1]; count > 0.
double MedianOfRange(const RealVector& sorted, std::size_t first, std::size_t count) {
  // For count 4 from 0, middle is 2, so the result is the mean of sorted[1] and sorted[2]. For
  // count 5 it is sorted[2].
  const std::size_t middle = first + count / 2;
  if (count % 2 == 1) return sorted[middle];
  return (sorted[middle - 1] + sorted[middle]) * 0.5;
}

double Quartile(const RealVector& values, bool upper) {
  const RealVector sorted = SortedCopy(values);
  const std::size_t n = sorted.size();
  if (n == 0) return kNaN;
  // With one value h is 0, and MedianOfRange would then read before the range.
  if (n == 1) return sorted[0];
  const std::size_t h = n / 2;
  // For n = 5, h = 2: the lower half is sorted[0..1], and the upper half starts at 5 - 2 = 3,
  // giving sorted[3..4].
  return MedianOfRange(sorted, upper ? n - h : 0, h);
}

}  // namespace

void SortAscending(RealVector& values) { std::sort(values.begin(), values.end(), SortsBefore); }

double Median(const RealVector& values) {
  if (values.empty()) return kNaN;
  return MedianOfRange(SortedCopy(values), 0, values.size());
}

double FirstQuartile(const RealVector& values) { return Quartile(values, false); }

double ThirdQuartile(const RealVector& values) { return Quartile(values, true); }

}  // namespace qm
