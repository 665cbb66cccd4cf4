#pragma once
// Order statistics of a data list. Each works on a sorted copy and leaves its
// argument alone.

#include "math/values/Values.h"

namespace qm {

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
