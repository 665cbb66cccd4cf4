#pragma once
// Every heap allocation of a benchmark program, counted through a replaced
// operator new, so that a benchmark can report what one frame allocates.
// Only the programs that report it link the replacement (bench/CMakeLists.txt);
// the others keep the library's allocator untouched.

#include <cstdint>

namespace qm::bench {

// The allocations the program has made so far.
int64_t AllocationCount();

}  // namespace qm::bench
