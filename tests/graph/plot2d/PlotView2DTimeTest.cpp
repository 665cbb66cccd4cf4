// The plot area's clock around the time stepping rule: play, pause, reset,
// and a run without loop that ends.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "PlotView2DTestSupport.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/time/TimeStepping.h"

namespace qm {
namespace {

class PlotView2DClock : public ::testing::Test {
protected:
  PlotView2DClock() {
    view.SetSize(100, 100);
    test::StartBoundedRun(view, 0.0, 1.0, 0.5);
  }
  test::PlotViewTarget target{100, 100};
  PlotView2D view;
};

TEST_F(PlotView2DClock, PlayAdvancesEachFrameUntilARunWithoutLoopEnds) {
  view.Play();
  EXPECT_FALSE(view.IsPaused());
  std::vector<double> times;
  for (int i = 0; i < 5; ++i) {
    view.Draw();
    times.push_back(view.GetTime());
  }
  EXPECT_EQ(times, (std::vector<double>{0.5, 1.0, 1.5, 1.5, 1.5}));
  EXPECT_FALSE(view.IsAdvancing());
  view.Play();  // one more step, then it stops again
  view.Draw();
  view.Draw();
  EXPECT_EQ(view.GetTime(), 2.0);
  view.ResetTime();
  EXPECT_EQ(view.GetTime(), 0.0);
}

TEST_F(PlotView2DClock, PauseHoldsTheTimeAndLoopsRunBackAndForth) {
  view.loop = true;
  view.playMode = TimeBackAndForth;
  view.tStep = 0.25;
  view.Play();
  for (int i = 0; i < 4; ++i) view.Draw();
  EXPECT_EQ(view.GetTime(), 1.0);
  EXPECT_EQ(view.GetDirection(), -1);
  view.Pause();
  EXPECT_TRUE(view.IsPaused());
  EXPECT_TRUE(view.IsAdvancing());  // the graphs are computed once more
  view.Draw();
  EXPECT_FALSE(view.IsAdvancing());
  view.Draw();
  EXPECT_EQ(view.GetTime(), 1.0);
  view.Play();
  view.Draw();
  EXPECT_EQ(view.GetTime(), 0.75);
}

// The plot area shares the clock's rule and its rewind: a reset after a
// turn runs forwards, and a step below zero wraps at the start.
TEST_F(PlotView2DClock, ResetAfterATurnRunsForwardsAndANegativeStepWraps) {
  view.loop = true;
  view.playMode = TimeBackAndForth;
  view.tStep = 0.25;
  view.Play();
  for (int i = 0; i < 4; ++i) view.Draw();
  ASSERT_EQ(view.GetDirection(), -1);
  view.ResetTime();
  EXPECT_EQ(view.GetTime(), 0.0);
  EXPECT_EQ(view.GetDirection(), 1);
  view.playMode = TimeStartToEnd;
  view.tStep = -0.25;
  view.Draw();
  EXPECT_EQ(view.GetTime(), 1.0);
  view.Draw();
  EXPECT_EQ(view.GetTime(), 0.75);
}

}  // namespace
}  // namespace qm
