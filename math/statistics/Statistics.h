#pragma once
// Order statistics of a data list, and the sort they share. The statistics
// work on a sorted copy and leave their argument alone. The sort puts
// not-a-number values last, so that the ordering stays strict and weak
// whatever the data.

#include <cmath>

#include "math/values/Values.h"

namespace qm {

// The ordering of the sorts: ascending, with not-a-number after every number.
inline bool SortsBefore(double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); }

// Sorts the values in place in that ordering.
void SortAscending(RealVector& values);

// Odd count: the middle value; even count: the mean of the two middle values.
// An empty list has no median: NaN.
double Median(const RealVector& values);
// The median of the lower half, the first floor(n/2) sorted values (for an odd
// count the middle value belongs to neither half). A single value is its own
// quartile; an empty list gives NaN.
double FirstQuartile(const RealVector& values);
// The median of the upper half, the last floor(n/2) sorted values.
double ThirdQuartile(const RealVector& values);

}  // namespace qm
