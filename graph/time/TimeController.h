#pragma once
// The animation clock of the time variable T. The 3D view derives from it
// and advances it once per frame while plotted; the owner sets the range,
// the step and the loop flags from the Time tab.
//
// A frame's move is the shared stepping rule of both plot views, so the two
// animate a graph alike. Play does not rewind: after a bounded run without
// loop has stopped past the end, each Play moves T one more step and stops
// again. Rewind also turns the clock forwards, so a plot that starts after
// a back-and-forth run had turned does not run backwards from the start.

#include "graph/time/TimeStepping.h"

namespace qm {

class TimeController {
public:
  TimeController() = default;
  TimeController(const TimeController&) = default;
  TimeController& operator=(const TimeController&) = default;
  virtual ~TimeController();

  void Play();
  void Pause();
  bool IsPaused() const { return paused; }
  void Rewind();
  double GetT() const { return t; }
  // One frame: false, with nothing changed, while paused or after a run
  // without loop has passed its end.
  bool Advance();

  double start = 0.0;
  double end = 0.0;
  // Per frame, before the speed factor; may be negative.
  double step = 0.1;
  bool unbounded = true;
  bool repeat = true;
  int repeatMode = TimeStartToEnd;  // TimePlayMode
  double speed = 1.0;
  double t = 0.0;
  bool running = true;
  int direction = 1;  // 1 forwards, -1 backwards
  bool paused = false;
};

}  // namespace qm
