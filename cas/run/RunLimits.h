#pragma once
// How long and how large one request may run. The soft limit interrupts giac
// at its next check; the hard limit kills the evaluating child for a
// computation that never checks. Both can be shortened for tests through
// QUENMORAL_CAS_SOFT_LIMIT_MS and QUENMORAL_CAS_HARD_LIMIT_MS.

#include <chrono>
#include <cstddef>

namespace qm::cas {

struct RunLimits {
  std::chrono::milliseconds soft{10000};
  std::chrono::milliseconds hard{12000};
  std::size_t addressSpaceBytes = std::size_t{4} << 30;
};

// The defaults, with what the environment sets; the hard limit is the soft
// one plus two seconds' grace unless it is set itself. Values that are not
// whole positive numbers of milliseconds are ignored.
RunLimits RunLimitsFromEnvironment();

}  // namespace qm::cas
