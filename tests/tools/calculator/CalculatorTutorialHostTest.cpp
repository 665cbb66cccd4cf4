// The calculator's tutorials walked on the screen host: with the next arrow
// only, by doing what each step asks (tapping its area, typing through the
// hints), and back again step by step.

#include "tests/tools/TutorialHostSupport.h"

namespace qm::test {
namespace {

struct RowText {
  size_t row;
  std::string text;
};

struct TutorialWalk {
  const char* name;
  int number;
  int steps;
  std::vector<RowText> rows;  // the history on the finished step
  size_t rowCount;
  // The previous walk is compared from this step on: RPN I's earlier steps
  // send the user to the settings screen and back, so their first records
  // show a screen switch under way.
  int comparedFrom = 0;
};

const TutorialWalk kWalks[] = {
    {"basics", 1, 9, {{0, "3+6*2-4"}, {1, "11"}, {2, Utf8(u"\u0087(9)")}, {3, "3"}, {4, ""}}, 5},
    {"intermediate", 2, 12, {{0, ""}}, 1},
    {"variables", 3, 15, {{4, "velocity=distance/time"}, {5, "velocity=8"}}, 7},
    {"lists", 4, 14, {{2, "x={16,9,4}"}, {6, "sum(x)"}, {7, "29"}}, 9},
    {"matrices", 5, 11, {{2, "x={{12.1,22},{1.2,45}}"}, {4, "det(x)"}, {5, "518.1"}}, 7},
    {"rpn-basics", 6, 9, {{0, "231.5"}, {1, ""}}, 2, 5},
    {"rpn-lists", 7, 11, {{0, "{3,4,5}"}, {1, ""}}, 2},
    {"rpn-matrices", 8, 16, {{0, "248.8"}, {1, ""}}, 2},
};

class CalculatorTutorialHost : public TutorialHostTest {
protected:
  static void ExpectFinished(const HostState& state, const TutorialWalk& walk) {
    EXPECT_EQ(state.step, walk.steps - 1) << walk.name << "\n" << state.text;
    ASSERT_EQ(state.rows.size(), walk.rowCount) << walk.name << "\n" << state.text;
    for (const RowText& row : walk.rows) EXPECT_EQ(state.rows[row.row], row.text) << walk.name << " row " << row.row;
  }
};

TEST_P(CalculatorTutorialHost, NextArrowWalksEachTutorialToItsEnd) {
  for (const TutorialWalk& walk : kWalks) {
    const AppRun run =
        RunTutorialHost(std::string(walk.name) + "-next", OpenTutorial(walk.number) + PressNext(walk.steps - 1));
    ASSERT_EQ(run.exit, 0) << run.output;
    const std::vector<HostState> states = States(run);
    ExpectFinished(LastTutorialState(states), walk);
  }
}

TEST_P(CalculatorTutorialHost, DoingWhatEachStepAsksReachesTheSameEnd) {
  for (const TutorialWalk& walk : kWalks) {
    const AppRun run = RunTutorialHost(std::string(walk.name) + "-do", OpenTutorial(walk.number) + "tap-allowed 120\n");
    ASSERT_EQ(run.exit, 0) << run.output;
    const std::vector<HostState> states = States(run);
    ExpectFinished(LastTutorialState(states), walk);
    // The last tap closed the frame.
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back().step, -1) << walk.name;
  }
}

// The record without the history's place and scroll, which follow the
// band and the rows' measured lines a frame after they change.
std::string WithoutHistoryView(const std::string& text) {
  const size_t at = text.find("historyview ");
  return at == std::string::npos ? text : text.substr(0, at) + text.substr(text.find('\n', at) + 1);
}

// Each previous press leaves the history, focus, menus, pop-up and input
// panel as they were when the step it returns to was entered.
TEST_P(CalculatorTutorialHost, PreviousArrowRestoresEachStepAsItWasEntered) {
  for (const TutorialWalk& walk : kWalks) {
    const int last = walk.steps - 1;
    const AppRun run = RunTutorialHost(std::string(walk.name) + "-back",
                                       OpenTutorial(walk.number) + PressNext(last) + PressPrevious(last));
    ASSERT_EQ(run.exit, 0) << run.output;
    const std::vector<HostState> states = States(run);
    const std::vector<StepVisit> visits = ForwardAndBack(states, walk.steps);
    ASSERT_NE(visits[static_cast<size_t>(last)].entered, nullptr) << walk.name << " never reached its last step";
    for (int step = last - 1; step >= walk.comparedFrom; --step) {
      const StepVisit& visit = visits[static_cast<size_t>(step)];
      ASSERT_NE(visit.returned, nullptr) << walk.name << " never went back to step " << step;
      ASSERT_NE(visit.entered, nullptr) << walk.name << " step " << step;
      EXPECT_EQ(WithoutHistoryView(visit.returned->text), WithoutHistoryView(visit.entered->text))
          << walk.name << " step " << step;
    }
  }
}

// The red frame goes round what the step allows: the next arrow on the
// band while a step explains, then the pad key the hint wants.
TEST_P(CalculatorTutorialHost, TheRedFrameMarksTheAllowedArea) {
  const AppRun run = RunTutorialHost("red-frame", OpenTutorial(1) + "shot explain.png\npress right\nshot type.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const auto redRows = [&](const char* file, int32_t top, int32_t bottom) {
    const DecodedImage shot = Shot(run, file);
    int32_t red = 0;
    for (int32_t y = top; y < bottom && y < shot.height; ++y)
      for (int32_t x = 0; x < shot.width; ++x) red += At(shot, x, y) == 0xF800;
    return red;
  };
  const int32_t band = 100 * Unit(), padTop = GetParam().height * 3 / 5;
  EXPECT_GT(redRows("explain.png", band, band + 20 * Unit()), 20);
  EXPECT_EQ(redRows("explain.png", padTop, GetParam().height), 0);
  EXPECT_GT(redRows("type.png", padTop, GetParam().height), 20);
}

// While a tutorial runs, the history ends above the band and follows its
// last rows, so that the answer a step has just solved shows ("29" of
// sum(x) at the end of "Calculator IV" among them).
TEST_P(CalculatorTutorialHost, TheHistorysLastRowsStayAboveTheBand) {
  for (const TutorialWalk& walk : kWalks) {
    SCOPED_TRACE(walk.name);
    const AppRun run = RunTutorialHost(std::string(walk.name) + "-above",
                                       OpenTutorial(walk.number) + PressNext(walk.steps - 1) + "shot end.png\n");
    ASSERT_EQ(run.exit, 0) << run.output;
    const HostState last = LastTutorialState(States(run));
    ExpectFinished(last, walk);
    ASSERT_EQ(last.historyView.size(), 5u) << last.text;
    const int bottom = last.historyView[1], scroll = last.historyView[2], shown = last.historyView[3],
              total = last.historyView[4];
    EXPECT_LE(bottom, last.bandTop * Unit());
    EXPECT_GT(shown, 0);
    EXPECT_GE(scroll + shown, total);
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, CalculatorTutorialHost, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test
