#pragma once
// The rule that moves the time variable T one frame on. The 2D plot area and
// the 3D view's clock share it, so both animate a graph the same way.
//
// The turning tests of "back and forth" use the step without the speed
// factor, and they are strict: a T that lands exactly on end - step does not
// turn yet.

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
  bool running = true;  // cleared when a run without loop passes the end
};

// One frame: T moves by step x speed in the state's direction, then the
// bounds act. Only the running flag, the direction and T change.
TimeStepState StepTime(const TimeStepSettings& settings, TimeStepState state);

}  // namespace qm
