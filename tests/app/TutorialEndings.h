#pragma once
// The ways a tutorial ends that the files checks walk: finished and closed,
// closed midway, or cut off by the end of the run; and one case of a table
// of them.

#include <cstdint>

namespace qm::test {

enum class Ending { kFinished, kClosedMidway, kCutOff };

struct EndingCase {
  const char* name;
  // Which tutorial: its index among its screen's, or the program whose one
  // tutorial it is.
  int32_t tutorial;
  Ending ending;
  // Next presses before the band is closed (or the run ends), and the
  // band's top on that step (small-skin units).
  int presses;
  int32_t bandTop;
};

}  // namespace qm::test
