/*
 * One process-wide millisecond clock, whose state is made on first use. It counts either real time
 * from that moment or virtual time that only SleepMilliseconds moves.
 */
#include "platform/Clock.h"

#include <chrono>
#include <thread>

#include "platform/Backend.h"

namespace qm::platform {

namespace {

struct ClockState {
  // Read once, when State first runs; UseVirtualClock can switch it later.
  bool virtualClock = HeadlessRequested();
  uint32_t virtualNow = 0;
  std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
};

ClockState& State() {
  static ClockState state;
  return state;
}

}  // namespace

uint32_t TickCount() {
  ClockState& state = State();
  if (state.virtualClock) return state.virtualNow;
  auto elapsed = std::chrono::steady_clock::now() - state.origin;
  // The cast wraps after 2^32 ms, about 49.7 days.
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void SleepMilliseconds(uint32_t ms) {
  ClockState& state = State();
  if (state.virtualClock) {
    // Unsigned, so it wraps the same way. A sleep of 0 leaves the virtual time unchanged.
    state.virtualNow += ms;
    return;
  }
  if (ms == 0)
    std::this_thread::yield();
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void UseVirtualClock(bool on) { State().virtualClock = on; }
bool IsVirtualClock() { return State().virtualClock; }

}  // namespace qm::platform
