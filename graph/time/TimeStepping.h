#pragma once
// The rule that moves the time variable T one frame on. The 2D plot area and
// the 3D view's clock share it, so both animate a graph the same way.
//
// The bounds follow the direction in which T actually moves (the step times
// the speed times the direction), so a step that the user has taken below
// zero wraps, turns and stops at the start as a positive one does at the
// end, instead of letting T fall for ever. Moving up: a run without loop
// stops once T > end, "start to end" wraps to the start once T > end, and
// "back and forth" turns once T > end - |step|. Moving down, mirrored: it
// stops once T < start, wraps to the end once T < start, and turns once
// T < start + |step|.
//
// The turning tests use the step without the speed factor, and they are
// strict: a T that lands exactly on end - step does not turn yet.
//
// A move that would take T beyond the largest finite number (a huge step,
// or a long unbounded run) is not made: the run stops there, with T at its
// last finite value, whatever the mode.

namespace qm {

enum TimePlayMode : int { TimeStartToEnd = 0, TimeBackAndForth = 1 };

struct TimeStepSettings {
  double start = 0.0;
  double end = 0.0;
  double step = 0.1;
  bool unbounded = true;
  bool loop = true;
  int playMode = TimeStartToEnd;
  double speed = 1.0;
};

struct TimeStepState {
  double t = 0.0;
  int direction = 1;  // 1 forwards, -1 backwards
  bool running = true;  // cleared when a run without loop passes its bound
};

// One frame: T moves by step x speed in the state's direction, then the
// bounds act. Only the running flag, the direction and T change.
TimeStepState StepTime(const TimeStepSettings& settings, TimeStepState state);

}  // namespace qm
