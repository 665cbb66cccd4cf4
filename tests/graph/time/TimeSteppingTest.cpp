// The time stepping rule in each mode.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "graph/time/TimeStepping.h"

namespace qm {
namespace {

struct Frame {
  double t;
  int direction;
  bool running;
};

std::vector<Frame> RunFrames(const TimeStepSettings& settings, double t0, int frames) {
  std::vector<Frame> out;
  TimeStepState state{t0, 1, true};
  for (int i = 0; i < frames; ++i) {
    state = StepTime(settings, state);
    out.push_back(Frame{state.t, state.direction, state.running});
  }
  return out;
}

std::vector<double> Times(const std::vector<Frame>& frames) {
  std::vector<double> out;
  for (const Frame& f : frames) out.push_back(f.t);
  return out;
}

TEST(TimeStepping, BoundedWithoutLoopStopsAfterPassingTheEnd) {
  const auto frames = RunFrames({0.0, 1.0, 0.5, false, false, TimeStartToEnd, 1.0}, 0.0, 3);
  EXPECT_EQ(Times(frames), (std::vector<double>{0.5, 1.0, 1.5}));
  EXPECT_TRUE(frames[1].running);  // 1.0 is not past the end
  EXPECT_FALSE(frames[2].running);
}

TEST(TimeStepping, StartToEndWrapsOnTheFrameAfterTheEnd) {
  const auto frames = RunFrames({0.0, 1.0, 0.5, false, true, TimeStartToEnd, 1.0}, 0.0, 5);
  EXPECT_EQ(Times(frames), (std::vector<double>{0.5, 1.0, 0.0, 0.5, 1.0}));
  for (const Frame& f : frames) EXPECT_TRUE(f.running);
}

TEST(TimeStepping, BackAndForthTurnsStrictlyInsideTheEnds) {
  const auto frames = RunFrames({0.0, 1.0, 0.25, false, true, TimeBackAndForth, 1.0}, 0.0, 10);
  EXPECT_EQ(Times(frames), (std::vector<double>{0.25, 0.5, 0.75, 1.0, 0.75, 0.5, 0.25, 0.0, 0.25, 0.5}));
  EXPECT_EQ(frames[2].direction, 1);  // 0.75 is not above 1 - 0.25
  EXPECT_EQ(frames[3].direction, -1);
  EXPECT_EQ(frames[6].direction, -1);  // 0.25 is not below 0 + 0.25
  EXPECT_EQ(frames[7].direction, 1);
}

TEST(TimeStepping, UnboundedIgnoresEndAndLoop) {
  const auto frames = RunFrames({0.0, 0.5, 0.25, true, false, TimeBackAndForth, 1.0}, 0.0, 6);
  EXPECT_EQ(Times(frames), (std::vector<double>{0.25, 0.5, 0.75, 1.0, 1.25, 1.5}));
  for (const Frame& f : frames) EXPECT_TRUE(f.running);
}

TEST(TimeStepping, SpeedScalesTheMoveButNotTheTurningTest) {
  const auto frames = RunFrames({0.0, 2.0, 0.25, false, true, TimeBackAndForth, 2.0}, 0.0, 5);
  // 1.5 is not above 2 - 0.25; 2.0 is, and turns.
  EXPECT_EQ(Times(frames), (std::vector<double>{0.5, 1.0, 1.5, 2.0, 1.5}));
  EXPECT_EQ(frames[3].direction, -1);
}

// A move that would leave the doubles stops the run where it is, in every
// mode: the frame before shows the last finite T, and every later frame
// keeps it.
TEST(TimeStepping, AMoveBeyondTheLargestNumberStopsTheRunAtTheLastFiniteT) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    TimeStepSettings settings;
    std::vector<double> times;
  } cases[] = {
      {"unbounded up", {0.0, 0.0, 1e308, true, true, TimeStartToEnd, 1.0}, {1e308, 1e308, 1e308}},
      {"unbounded down", {0.0, 0.0, -1e308, true, true, TimeStartToEnd, 1.0}, {-1e308, -1e308, -1e308}},
      // Twice the step overflows on the first frame.
      {"speed doubled", {0.0, 0.0, 1e308, true, false, TimeStartToEnd, 2.0}, {0.0, 0.0, 0.0}},
      {"bounded without loop", {0.0, 1.7e308, 1e308, false, false, TimeStartToEnd, 1.0}, {1e308, 1e308, 1e308}},
      {"no number", {0.0, 0.0, nan, true, true, TimeStartToEnd, 1.0}, {0.0, 0.0, 0.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto frames = RunFrames(c.settings, 0.0, 3);
    EXPECT_EQ(Times(frames), c.times);
    for (const Frame& f : frames) EXPECT_TRUE(std::isfinite(f.t));
    EXPECT_FALSE(frames.back().running);
  }
}

}  // namespace
}  // namespace qm
