/*
 * Measures elapsed milliseconds as the unsigned difference between the current tick count and the
 * tick saved at construction or restart.
 */
#include "ui/textbox/Stopwatch.h"

#include "platform/Clock.h"

namespace qm {

Stopwatch::Stopwatch() : startTick_(platform::TickCount()) {}

void Stopwatch::Restart() { startTick_ = platform::TickCount(); }

uint32_t Stopwatch::GetElapsed() const { return platform::TickCount() - startTick_; }

bool Stopwatch::RestartIfElapsed(uint32_t ms) {
  // Exactly ms elapsed does not restart; only strictly more does.
  if (GetElapsed() <= ms) return false;
  Restart();
  return true;
}

}  // namespace qm
