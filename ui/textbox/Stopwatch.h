#pragma once
// A millisecond stopwatch on the system tick count (the virtual clock in
// headless runs), behind the caret blink. Elapsed times are unsigned
// differences, so the tick count's wrap-around does no harm.

#include <cstdint>

namespace qm {

class Stopwatch {
public:
  // Running from now.
  Stopwatch();

  void Restart();
  uint32_t GetElapsed() const;
  // Restarts and returns true when more than ms have elapsed.
  bool RestartIfElapsed(uint32_t ms);

private:
  uint32_t startTick_;
};

}  // namespace qm
