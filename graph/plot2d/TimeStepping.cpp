/*
 * Advances the animated time T by one frame and applies stop, wrap or turn at the bounds.
 */
#include "graph/plot2d/TimeStepping.h"

namespace qm {

TimeStepState StepTime(const TimeStepSettings& settings, TimeStepState state) {
  double delta = settings.step * settings.speed;
  if (state.direction != 1) delta = -delta;
  state.t += delta;
  if (settings.unbounded) return state;
  if (!settings.loop) {
    if (state.t > settings.end) state.running = false;
    return state;
  }
  if (settings.playMode == TimeBackAndForth) {
    if (state.direction == 1) {
      // With end 10 and step 0.1, T turns only once it passes 9.9.
      if (state.t > settings.end - settings.step) state.direction = -1;
    } else if (state.t < settings.start + settings.step) {
      state.direction = 1;
    }
  } else if (state.t > settings.end) {
    // The wrap lands exactly on the start, so any overshoot past the end is dropped.
    state.t = settings.start;
  }
  return state;
}

}  // namespace qm
