// The clock of T: its sequences in each play mode (speed and negative steps
// included), the flags of play, pause and rewind, and a run without loop
// that stops and is played on.
#include <gtest/gtest.h>

#include <vector>

#include "graph/time/TimeController.h"

namespace qm {
namespace {

struct Sequence {
  const char* name;
  double start, end, step;
  bool unbounded, repeat;
  int repeatMode;
  double speed;
  std::vector<double> times;  // T after each frame, from T = start
  bool runningAtEnd;
};

// A stopped clock keeps its T, so a frame after the stop repeats it.
const Sequence kSequences[] = {
    {"BoundedWithoutLoopStopsAfterTheEnd", 0, 1, 0.5, false, false, TimeStartToEnd, 1, {0.5, 1.0, 1.5, 1.5}, false},
    {"StartToEndWrapsOnTheFrameAfterTheEnd", 0, 1, 0.5, false, true, TimeStartToEnd, 1, {0.5, 1.0, 0.0, 0.5}, true},
    // Turns at 1.0 (above 1 - 0.25) and at 0 (below 0 + 0.25), not at 0.75.
    {"BackAndForthTurnsStrictly", 0, 1, 0.25, false, true, TimeBackAndForth, 1,
     {0.25, 0.5, 0.75, 1.0, 0.75, 0.5, 0.25, 0.0, 0.25}, true},
    {"UnboundedIgnoresEndAndLoop", 0, 0.5, 0.25, true, false, TimeBackAndForth, 1,
     {0.25, 0.5, 0.75, 1.0, 1.25, 1.5}, true},
    // With the scaled step 1.5 would turn (above 1.9 - 0.5); with the step
    // itself only 2.0 does (above 1.9 - 0.25).
    {"SpeedTwoTurnsOnTheUnscaledStep", 0, 1.9, 0.25, false, true, TimeBackAndForth, 2,
     {0.5, 1.0, 1.5, 2.0, 1.5, 1.0, 0.5, 0.0, 0.5}, true},
    {"NegativeStepWithoutLoopStopsBelowTheStart", 0, 1, -0.25, false, false, TimeStartToEnd, 1, {-0.25, -0.25},
     false},
    {"NegativeStepStartToEndWrapsToTheEnd", 0, 1, -0.25, false, true, TimeStartToEnd, 1,
     {1.0, 0.75, 0.5, 0.25, 0.0, 1.0}, true},
    {"NegativeStepBackAndForthTurnsNearEachBound", 0, 1, -0.25, false, true, TimeBackAndForth, 1,
     {-0.25, 0.0, 0.25, 0.5, 0.75, 1.0, 0.75, 0.5, 0.25, 0.0, 0.25}, true},
    {"NegativeStepUnboundedFallsForEver", 0, 1, -0.25, true, true, TimeStartToEnd, 1, {-0.25, -0.5, -0.75, -1.0},
     true},
};

class TimeSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(TimeSequence, AdvancesFrameByFrame) {
  const Sequence& c = GetParam();
  TimeController clock;
  clock.start = c.start;
  clock.end = c.end;
  clock.step = c.step;
  clock.unbounded = c.unbounded;
  clock.repeat = c.repeat;
  clock.repeatMode = c.repeatMode;
  clock.speed = c.speed;
  clock.Rewind();
  std::vector<double> times;
  for (size_t i = 0; i < c.times.size(); ++i) {
    clock.Advance();
    times.push_back(clock.GetT());
  }
  EXPECT_EQ(times, c.times);
  EXPECT_EQ(clock.running, c.runningAtEnd);
}

INSTANTIATE_TEST_SUITE_P(TimeController, TimeSequence, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<Sequence>& info) { return info.param.name; });

TEST(TimeController, StartsAsTheTimeTabExpects) {
  const TimeController clock;
  EXPECT_EQ(clock.start, 0.0);
  EXPECT_EQ(clock.end, 0.0);
  EXPECT_EQ(clock.step, 0.1);
  EXPECT_TRUE(clock.unbounded);
  EXPECT_TRUE(clock.repeat);
  EXPECT_EQ(clock.repeatMode, TimeStartToEnd);
  EXPECT_EQ(clock.speed, 1.0);
  EXPECT_EQ(clock.GetT(), 0.0);
  EXPECT_TRUE(clock.running);
  EXPECT_EQ(clock.direction, 1);
  EXPECT_FALSE(clock.IsPaused());
}

TEST(TimeController, PlayPauseAndRewindSetTheirFlags) {
  TimeController clock;
  clock.start = 2.0;
  clock.running = false;
  clock.Pause();
  EXPECT_TRUE(clock.IsPaused());
  EXPECT_TRUE(clock.running);
  EXPECT_FALSE(clock.Advance());  // paused: nothing moves
  EXPECT_EQ(clock.GetT(), 0.0);
  clock.running = false;
  clock.Play();
  EXPECT_FALSE(clock.IsPaused());
  EXPECT_TRUE(clock.running);
  EXPECT_TRUE(clock.Advance());
  EXPECT_DOUBLE_EQ(clock.GetT(), 0.1);
  clock.direction = -1;
  clock.Pause();
  clock.Rewind();  // T and direction only
  EXPECT_EQ(clock.GetT(), 2.0);
  EXPECT_EQ(clock.direction, 1);
  EXPECT_TRUE(clock.IsPaused());
}

// After back and forth has turned, the next plot's rewind must run forwards
// again, or T would fall from the start in every mode.
TEST(TimeController, RewindAfterATurnRunsForwards) {
  TimeController clock;
  clock.end = 1.0;
  clock.step = 0.25;
  clock.unbounded = false;
  clock.repeatMode = TimeBackAndForth;
  for (int i = 0; i < 5; ++i) clock.Advance();
  ASSERT_EQ(clock.GetT(), 0.75);
  ASSERT_EQ(clock.direction, -1);
  clock.Rewind();
  clock.repeatMode = TimeStartToEnd;
  std::vector<double> times;
  for (int i = 0; i < 5; ++i) {
    clock.Advance();
    times.push_back(clock.GetT());
  }
  EXPECT_EQ(times, (std::vector<double>{0.25, 0.5, 0.75, 1.0, 0.0}));
}

TEST(TimeController, PlayAfterABoundedStopMovesOneStepAndStopsAgain) {
  TimeController clock;
  clock.end = 1.0;
  clock.step = 0.5;
  clock.unbounded = false;
  clock.repeat = false;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(clock.Advance());
  EXPECT_FALSE(clock.Advance());
  EXPECT_EQ(clock.GetT(), 1.5);
  clock.Play();
  EXPECT_TRUE(clock.Advance());
  EXPECT_FALSE(clock.Advance());
  EXPECT_EQ(clock.GetT(), 2.0);
}

}  // namespace
}  // namespace qm
