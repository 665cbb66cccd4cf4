/*
 * Pairs each value with its whole copy count, then sorts the pairs so equal values form runs.
 */
#include "graph/plot2d/ValueCopies.h"

#include <algorithm>
#include <cmath>

#include "math/statistics/Statistics.h"

namespace qm {

double WholeCopies(double frequency) { return frequency > 0.0 ? std::floor(frequency) : 0.0; }

std::vector<ValueCopies> SortedValueCopies(const RealVector& values, const RealVector* frequencies) {
  std::vector<ValueCopies> out;
  out.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Without frequencies each value counts once; with them, the list must hold an entry for every
    // index i.
    out.push_back({values[i], frequencies != nullptr ? WholeCopies((*frequencies)[i]) : 1.0});
  }
  // SortsBefore sets the order, which puts NaN values at the end.
  std::sort(out.begin(), out.end(),
            [](const ValueCopies& a, const ValueCopies& b) { return SortsBefore(a.value, b.value); });
  return out;
}

}  // namespace qm
