// The stack tutorials' own paths on the screen host: going back over a
// drop and forward again, RPN I's way back through the settings screen,
// and the Standard user's history and mode after a stack tutorial.

#include "tests/tools/HistoryFileTexts.h"
#include "tests/tools/TutorialHostSupport.h"

namespace qm::test {
namespace {

constexpr int kRpnBasics = 6, kRpnLists = 7, kRpnMatrices = 8;

class RpnTutorialHost : public TutorialHostTest {};

// A previous press on the step after a drop, then a next press on the
// Enter step it returns to: the stack must be as the walk forward left it
// (the dropped text was put back in the entry line, so Enter pushes it
// again instead of copying level 1).
TEST_P(RpnTutorialHost, BackOverADropAndForwardAgainKeepsTheStack) {
  struct Case {
    int number, step;
  } cases[] = {{kRpnLists, 4}, {kRpnLists, 6}, {kRpnLists, 8}, {kRpnMatrices, 4},
               {kRpnMatrices, 7}, {kRpnMatrices, 10}, {kRpnMatrices, 12}};
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.number) + "-" + std::to_string(c.step);
    const AppRun ahead = RunTutorialHost("rpn-ahead-" + name, OpenTutorial(c.number) + PressNext(c.step));
    const AppRun again =
        RunTutorialHost("rpn-again-" + name, OpenTutorial(c.number) + PressNext(c.step) + PressPrevious(1) + PressNext(1));
    ASSERT_EQ(ahead.exit, 0) << ahead.output;
    ASSERT_EQ(again.exit, 0) << again.output;
    const HostState expected = LastTutorialState(States(ahead));
    const HostState got = LastTutorialState(States(again));
    EXPECT_EQ(got.step, c.step) << name;
    EXPECT_EQ(got.rows, expected.rows) << name << "\n" << got.text;
  }
}

// RPN I goes back from its first stack step to the settings screen (which
// shows Standard again for the user to pick RPN) and from there to the
// calculator, which is entered and so follows the mode shown there.
TEST_P(RpnTutorialHost, BasicsGoesBackThroughTheSettingsScreen) {
  const AppRun run = RunTutorialHost("rpn-basics-back", OpenTutorial(kRpnBasics) + PressNext(5) + PressPrevious(5));
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<HostState> states = States(run);
  size_t i = 0;
  while (i < states.size() && states[i].step != 5) ++i;
  ASSERT_LT(i, states.size());
  const auto next = [&](int step) -> const HostState* {
    while (i < states.size() && states[i].step != step) ++i;
    return i < states.size() ? &states[i] : nullptr;
  };
  const HostState* typing = next(4);
  ASSERT_NE(typing, nullptr);
  EXPECT_EQ(typing->rows, (std::vector<std::string>{""}));
  EXPECT_EQ(typing->mode, "1");
  const HostState* settings = next(2);
  ASSERT_NE(settings, nullptr);
  // The last record on step 2 is the settings screen's own.
  while (i + 1 < states.size() && states[i + 1].step == 2) settings = &states[++i];
  EXPECT_EQ(settings->bandTop, 100) << settings->text;
  EXPECT_EQ(settings->mode, "0");
  const HostState& last = states.back();
  EXPECT_EQ(last.step, 0) << last.text;
  EXPECT_EQ(last.bandTop, 50);
  EXPECT_EQ(last.rows, (std::vector<std::string>{""}));
}

// A Standard user's history and mode come back after each stack tutorial,
// closed halfway (RPN I on the settings screen too), finished, or cut off
// by the program's end; a later visit to the settings screen keeps them.
TEST_P(RpnTutorialHost, TheStandardUsersHistoryAndModeComeBack) {
  const AppRun user = RunTutorialHost("rpn-user", "type 1+2\n" + TapSolve() + "frames 1\n");
  ASSERT_EQ(user.exit, 0) << user.output;
  const std::string history = ReadText(HistoryFile(user));
  ASSERT_EQ(HistoryTexts(history), (std::vector<std::string>{"1+2", "3", ""}));
  const auto runOver = [&](const std::string& name, const std::string& script) {
    return RunTutorialHost(name, script, [&](const std::filesystem::path& root) {
      WriteText(Velmorant(root) / "calculator.dat", history);
    });
  };
  struct Case {
    int number, bandTop;
  } cases[] = {{kRpnBasics, 50}, {kRpnLists, 90}, {kRpnMatrices, 90}};
  for (const Case& c : cases) {
    const std::string n = std::to_string(c.number);
    const std::string open = OpenTutorial(c.number);
    const AppRun closed = runOver("rpn-closed-" + n, open + PressNext(6) + TapCloseBox(c.bandTop) + "frames 1\n" +
                                                         TapIcon(kProgramGeneralSettings) + TapIcon(kProgramCalculator));
    const AppRun finished = runOver("rpn-finished-" + n, open + "tap-allowed 80\nframes 1\n");
    const AppRun cut = runOver("rpn-cut-" + n, open + PressNext(6));
    for (const AppRun* run : {&closed, &finished, &cut}) {
      ASSERT_EQ(run->exit, 0) << run->output;
      EXPECT_EQ(ReadText(HistoryFile(*run)), history) << n << " " << run->dir;
    }
    for (const AppRun* run : {&closed, &finished}) {
      const std::vector<HostState> states = States(*run);
      ASSERT_FALSE(states.empty());
      EXPECT_EQ(states.back().step, -1) << n;
      EXPECT_EQ(states.back().mode, "0") << n << " " << run->dir;
      EXPECT_EQ(states.back().rows, (std::vector<std::string>{"1+2", "3", ""})) << n << " " << run->dir;
    }
  }
  // RPN I closed while the settings screen shows it.
  const AppRun onSettings = runOver("rpn-closed-on-settings", OpenTutorial(kRpnBasics) + PressNext(2) +
                                                                  TapCloseBox(100) + "frames 1\n" +
                                                                  TapIcon(kProgramCalculator));
  ASSERT_EQ(onSettings.exit, 0) << onSettings.output;
  EXPECT_EQ(ReadText(HistoryFile(onSettings)), history);
  const std::vector<HostState> states = States(onSettings);
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.back().step, -1);
  EXPECT_EQ(states.back().mode, "0");
  EXPECT_EQ(states.back().rows, (std::vector<std::string>{"1+2", "3", ""}));
}

INSTANTIATE_TEST_SUITE_P(Skins, RpnTutorialHost, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test
