/*
 * Play and Pause only set the paused and running flags, and Rewind resets T and the direction.
 * Advance copies the fields into StepTime's settings and state, then takes back T, the direction
 * and the running flag.
 */
#include "graph/time/TimeController.h"

namespace qm {

TimeController::~TimeController() = default;

void TimeController::Play() {
  paused = false;
  running = true;
}

void TimeController::Pause() {
  paused = true;
  running = true;
}

void TimeController::Rewind() {
  t = start;
  direction = 1;
}

bool TimeController::Advance() {
  if (paused || !running) return false;
  const TimeStepSettings settings{start, end, step, unbounded, repeat, repeatMode, speed};
  const TimeStepState next = StepTime(settings, TimeStepState{t, direction, running});
  t = next.t;
  direction = next.direction;
  running = next.running;
  return true;
}

}  // namespace qm
