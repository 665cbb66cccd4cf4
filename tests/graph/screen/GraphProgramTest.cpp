// Program 2 through the program itself, headless and scripted: entered by a
// tap on its icon (the program starts in the calculator), its menu bar, the
// tabs with the pad and menu bar they keep, the tutorial menu, a leave and
// a return, and the grapher made at start for the welcome tour. The shots
// are compared with the same screen drawn in this process on the same skin.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GraphProgramFixture.h"

namespace qm::test {
namespace {

using namespace graphscreen;

TEST_P(GraphProgramTest, EnteringShowsTheGraphersMenuBarAndTheGraphsTab) {
  const AppRun run = Run("enter", EnterGrapher() + "shot enter.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  Screen().OnEnter();
  DrawHere(true, true);
  const DecodedImage shot = Shot(run, "enter.png");
  // "File", "Edit" and "Plot" on the menu bar, the tab bar at the work
  // area's top with "Graphs" selected, and the pad.
  EXPECT_TRUE(SameAsHere(shot, MenuBarRect()));
  EXPECT_TRUE(SameAsHere(shot, TabBarRect()));
  EXPECT_TRUE(ShowsPad(shot));
}

TEST_P(GraphProgramTest, TheTabsKeepThePadAndTheMenuBarTheyHave) {
  struct Case {
    int32_t tab;
    bool pad, menuBar;
  };
  const Case cases[] = {{kTabWindow, true, true},
                        {kTabTime, true, true},
                        {kTabTable, false, false},
                        {kTabDisplay, false, true},
                        {kTabGraphs, true, true}};
  std::string script = EnterGrapher();
  for (const Case& c : cases) script += TapTab(c.tab) + "shot tab" + std::to_string(c.tab) + ".png\n";
  const AppRun run = Run("tabs", script);
  ASSERT_EQ(run.exit, 0) << run.output;
  Screen().OnEnter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    const DecodedImage shot = Shot(run, ("tab" + std::to_string(c.tab) + ".png").c_str());
    Screen().tabs->SetSelected(c.tab);
    DrawHere(c.pad, c.menuBar);
    EXPECT_TRUE(SameAsHere(shot, TabBarRect()));
    EXPECT_EQ(ShowsPad(shot), c.pad);
    EXPECT_EQ(ShowsMenuBar(shot), c.menuBar);
  }
}

TEST_P(GraphProgramTest, TheQuestionMarkShowsTheLaunchersAndHidesThemAgain) {
  const AppRun run = Run("launchers", EnterGrapher() + TapHelp() + "shot menu.png\n" + TapHelp() + "shot back.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  Screen().OnEnter();
  Screen().ToggleTutorialMenu();
  DrawHere(false, true);
  const DecodedImage menu = Shot(run, "menu.png");
  const GoButtonRow& last = Screen().launchers.back();
  // Rows at y 23 + 25k (41 + 50k with the VGA skin), the pad put away.
  EXPECT_EQ(last.y, GetParam().width == 480 ? 41 + 50 * 6 : 23 + 25 * 6);
  EXPECT_TRUE(SameAsHere(menu, Rect{0, gSkinSpacing, GetParam().width, last.y + last.GetHeight() + 1}));
  EXPECT_FALSE(ShowsPad(menu));
  Screen().ToggleTutorialMenu();
  DrawHere(true, true);
  const DecodedImage back = Shot(run, "back.png");
  EXPECT_TRUE(SameAsHere(back, TabBarRect()));
  EXPECT_TRUE(ShowsPad(back));
}

TEST_P(GraphProgramTest, LeavingAndComingBackKeepsTheTabAndTheMode) {
  const Point threeD = Centre(ModeItem(kMode3D));
  const AppRun run = Run("return", EnterGrapher() + TapAt(threeD) + "frames 1\n" + TapTab(kTabTime) +
                                       TapProgram(kProgramCalculator) + TapProgram(kProgramGraphing) +
                                       "shot time.png\n" + TapTab(kTabGraphs) + "shot graphs.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  Screen().OnEnter();
  Screen().modeGroup.Select(kMode3D);
  Screen().tabs->SetSelected(kTabTime);
  DrawHere(true, true);
  EXPECT_TRUE(SameAsHere(Shot(run, "time.png"), TabBarRect()));
  Screen().tabs->SetSelected(kTabGraphs);
  DrawHere(true, true);
  const DecodedImage graphs = Shot(run, "graphs.png");
  const Rect mode = ModeItem(kMode3D);
  EXPECT_TRUE(SameAsHere(graphs, Rect{0, mode.top, GetParam().width, mode.bottom}));
}

TEST_P(GraphProgramTest, AFirstStartMakesTheGrapherBeforeTheFirstFrame) {
  // Without a settings file the welcome tour runs, and it needs every
  // screen it shows: the grapher is made with the start-up (its folder
  // appears), not at its first entry.
  const AppRun first = Run("first", "", ProgramStart::AsPrepared);
  ASSERT_EQ(first.exit, 0) << first.output;
  EXPECT_TRUE(std::filesystem::is_directory(first.dir / "root" / "Program Files" / "Quenmoral" / "Graphing"));
  const AppRun returning = Run("returning", "frames 1\n");
  ASSERT_EQ(returning.exit, 0) << returning.output;
  EXPECT_FALSE(std::filesystem::exists(returning.dir / "root" / "Program Files" / "Quenmoral" / "Graphing"));
}

INSTANTIATE_TEST_SUITE_P(Skins, GraphProgramTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
