// The 2D and 3D Equations tutorials over a user's own files and settings:
// however the tutorial ends (finished and closed, closed midway, cut off by
// the end of the run), "graphing.da2", "graph.ini", "tables.dat" and
// "matrix.dat" stay as the user left them byte for byte, and the screen's
// tab, mode, settings and graphs come back as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphTutorialFixture.h"
#include "tests/app/TutorialEndings.h"

namespace qm::test {
namespace {

const EndingCase kCases[] = {
    {"2d-finished", 0, Ending::kFinished, 8, 200},   {"2d-midway", 0, Ending::kClosedMidway, 5, 220},
    {"2d-cut-off", 0, Ending::kCutOff, 7, 200},      {"3d-finished", 1, Ending::kFinished, 13, 220},
    {"3d-midway", 1, Ending::kClosedMidway, 10, 220}, {"3d-cut-off", 1, Ending::kCutOff, 12, 220},
};

using EquationTutorialFilesTest = GraphTutorialTest;

TEST_P(EquationTutorialFilesTest, EveryEndingLeavesTheUsersFilesAndSettingsAsTheyWere) {
  const std::filesystem::path user = MakeUserRoot();
  ASSERT_TRUE(std::filesystem::exists(SettingsFolder(user) / "graph.ini"));
  ASSERT_TRUE(std::filesystem::exists(SettingsFolder(user) / "graphing.da2"));
  // The user's own tab shown when the tutorial starts.
  const std::string toTutorial = EnterGrapher() + TapTab(graphscreen::kTabTime);
  for (const EndingCase& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string script = toTutorial + StartTutorialHere(c.tutorial) + PressNext(c.presses);
    if (c.ending != Ending::kCutOff) script += TapCloseBox(c.bandTop) + "frames 2\n";
    const AppRun run = RunOverUserRoot(c.name, user, script);
    ASSERT_EQ(run.exit, 0) << run.output;
    const std::vector<GraphState> states = States(run);
    EXPECT_EQ(LastTutorialState(states).step, c.presses);
    ExpectUserFilesKept(user, run);
    if (c.ending == Ending::kCutOff) continue;
    const GraphState before = StateBeforeTutorial(states);
    EXPECT_EQ(before.Get("gtab"), "2");
    EXPECT_EQ(before.Get("timeflags").substr(0, 1), "0");
    ExpectUserSettingsKept(states);
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, EquationTutorialFilesTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
