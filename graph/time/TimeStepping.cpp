#include "graph/time/TimeStepping.h"

#include <cmath>

namespace qm {

namespace {

// The run has passed the bound it moves towards.
bool PastBound(const TimeStepSettings& settings, double t, bool movingDown) {
  return movingDown ? t < settings.start : t > settings.end;
}

// T has come within one step of the bound it moves towards.
bool NearBound(const TimeStepSettings& settings, double t, bool movingDown) {
  const double margin = std::fabs(settings.step);
  return movingDown ? t < settings.start + margin : t > settings.end - margin;
}

}  // namespace

TimeStepState StepTime(const TimeStepSettings& settings, TimeStepState state) {
  const double velocity = settings.step * settings.speed * (state.direction == 1 ? 1.0 : -1.0);
  // A move past the largest number stops the clock at the last T it can
  // show, as a run without loop stops at its end, rather than letting every
  // graph of T vanish into infinity.
  if (!std::isfinite(state.t + velocity)) {
    state.running = false;
    return state;
  }
  state.t += velocity;
  if (settings.unbounded) return state;
  const bool movingDown = velocity < 0.0;
  if (!settings.loop) {
    if (PastBound(settings, state.t, movingDown)) state.running = false;
    return state;
  }
  if (settings.playMode == TimeBackAndForth) {
    if (NearBound(settings, state.t, movingDown)) state.direction = state.direction == 1 ? -1 : 1;
  } else if (PastBound(settings, state.t, movingDown)) {
    state.t = movingDown ? settings.end : settings.start;
  }
  return state;
}

}  // namespace qm
