#pragma once
// The millisecond tick count and sleeping. One clock serves the whole
// program: the real one on a desktop, or a virtual one in headless runs that
// only moves when the program sleeps, so that every timed effect (caret
// blinking, pulsing, animation) repeats exactly from run to run.

#include <cstdint>

namespace qm::platform {

// Milliseconds; wraps around like the handheld's tick count.
uint32_t TickCount();
// On the virtual clock, advances the time at once instead of waiting.
void SleepMilliseconds(uint32_t ms);

// The virtual clock is chosen at start when QUENMORAL_HEADLESS=1 is set, and
// by the headless backend when it opens.
void UseVirtualClock(bool on);
bool IsVirtualClock();

}  // namespace qm::platform
