// "Graphing Scatter Plots" through the program: every step's text and band,
// walks by the next arrow, by doing each step and back by the previous
// arrow, the scatter plot it leaves, the user's lists and files after it,
// and a tutorial that cannot save the user's lists first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphTutorialFixture.h"
#include "tests/app/TutorialStepVisits.h"
#include "graph/screen/GraphScreen.h"
#include "tests/graph/screen/GraphProgramFixture.h"
#include "ui/controls/ColorSelector.h"

namespace qm::test {
namespace {

constexpr int32_t kScatter = 6;
constexpr int kSteps = 17;
constexpr uint32_t kGreen = 0x00FF00, kYellow = 0x00FFFF;

// What the walks compare: the graphs, the open menus, palettes and lists,
// the list selectors, the colours, "Connect", the regression and the view.
const std::vector<std::string> kWalkKeys = {"g2",        "g2sel",      "addmenus", "palettes", "listpickers",
                                            "selectors", "statcolors", "connect",  "regression", "statview"};

std::string Escaped(std::u16string_view text) {
  std::string out;
  for (const char16_t c : text) out += c == u'\n' ? std::string("\\n") : std::string(1, static_cast<char>(c));
  return out;
}

// The editor's controls, which describe nothing while no plot is there.
const std::vector<std::string> kEditorKeys = {"selectors", "statcolors", "connect", "regression", "statview"};

class ScatterTutorialTest : public GraphTutorialTest {
protected:
  int32_t Small(int32_t pixels) const { return GetParam().width == 480 ? pixels >> 1 : pixels; }
  int32_t PadTop() const { return Small(gKeyPad->y); }
  // "palette cell top + 24": every palette stands where the skin puts it.
  int32_t BelowCell(uint32_t color) const {
    ColorSelector probe;
    return Small(probe.GetCellRect(color).top) + 24;
  }
  // "y={1,2}" solved in the calculator, which stores the list in the data
  // editor.
  std::string MakeListInCalculator() {
    return "frames 1\ntype y={1,2}\nframes 1\n" + TapAt(Centre(gMenuBar->GetTitleRect(MenuBar::kHitAction))) +
           "frames 1\n";
  }
  // A user who made the list "y" in the calculator before the grapher.
  std::filesystem::path MakeUserWithList() {
    const AppRun run = RunTutorial("user-list", MakeListInCalculator() + EnterGrapher());
    EXPECT_EQ(run.exit, 0) << run.output;
    EXPECT_NE(ReadText(SettingsFolder(Root(run)) / "tables.dat").find("\ny\n"), std::string::npos);
    return Root(run);
  }
  // The last grapher frame that logged the message box's text.
  static GraphState StateAfterLaunch(const std::vector<GraphState>& states) {
    GraphState last;
    for (const GraphState& state : states)
      if (!state.Get("message").empty()) last = state;
    return last;
  }
  // The data editor's list sets, shown by its program icon.
  static std::vector<std::string> ListSetsShown(const std::vector<GraphState>& states) {
    std::vector<std::string> sets;
    if (states.empty()) return sets;
    std::istringstream in(states.back().record);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("set ", 0) == 0) sets.push_back(line.substr(4));
    return sets;
  }
};

// The text and band of every step as the next arrow reaches it.
TEST_P(ScatterTutorialTest, EachStepShowsItsTextAndBand) {
  const std::string next = "\\n\\n[green]Tap next or press right to continue.[/]";
  const struct {
    std::string text;
    int32_t top;
  } steps[kSteps] = {
      {"This tutorial will teach you how to create scatter plots and use regressions." + next, PadTop()},
      {"Tap the [yellow]+[/] button to add a scatter plot.", PadTop()},
      {"Tap [yellow]Scatter[/] to add a scatter plot.", PadTop()},
      {"This is a [yellow]List Selector[/] and allows you to select a list for the x values for the points in the "
       "scatter plot.\\n\\n[green]Tap the list selector[/]",
       150},
      {"Tap [yellow]My_List[/].", 150},
      {"Tap the next [yellow]List Selector[/] to select a list for the y values for the points.", 150},
      {"Tap [yellow]My_List2[/].", 150},
      {"When the x-list and y-list have been selected, the scatter plot will be graphed below.  Normally you would "
       "create these lists\\nin the [yellow]Data Editor[/], but these lists have been created for this tutorial." +
           next,
       60},
      {"Tap the point [yellow]Color Selector[/] to change the color of the points.", 150},
      {"Tap the green square to change the color.[/]", BelowCell(kGreen)},
      {"Tap [yellow]Connect[/] to connect the points with lines.", 115},
      {"Tap the line [yellow]Color Selector[/] to change the color of the connected line.", 115},
      {"Tap the yellow square to change the color.[/]", BelowCell(kYellow)},
      {"Tap the [yellow]Mode Selector[/] to create a regression graph.", 120},
      {"Tap [yellow]Linear Regression[/].", 125},
      {"The regression graph has been plotted.\\n\\nTap [yellow]Values[/] to view the values of the regression "
       "graph.",
       10},
      {"You've finished this tutorial!\\n\\n[green]Tap the close button to exit.[/]", 50},
  };
  const AppRun run = RunTutorial("texts", StartTutorial(kScatter) + PressNext(kSteps - 1));
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<GraphState> states = States(run);
  const std::vector<const GraphState*> first = FirstOfEachStep(states, kSteps);
  for (int step = 0; step < kSteps; ++step) {
    ASSERT_NE(first[static_cast<size_t>(step)], nullptr) << "step " << step;
    EXPECT_EQ(first[static_cast<size_t>(step)]->bandText, steps[step].text) << "step " << step;
    EXPECT_EQ(first[static_cast<size_t>(step)]->bandTop, steps[step].top) << "step " << step;
  }
}

// Walked by the next arrow and by doing what each step asks, every step is
// entered in the same state, each as the table says, and both end on the
// plot the tutorial builds.
TEST_P(ScatterTutorialTest, TheNextAndTheDoWalksEnterEveryStepAlike) {
  const AppRun next = RunTutorial("next", StartTutorial(kScatter) + PressNext(kSteps - 1));
  const AppRun done = RunTutorial("do", StartTutorial(kScatter) + TapAllowed(kSteps - 1));
  ASSERT_EQ(next.exit, 0) << next.output;
  ASSERT_EQ(done.exit, 0) << done.output;
  const std::vector<GraphState> nextStates = States(next), doneStates = States(done);
  const std::vector<const GraphState*> byNext = FirstOfEachStep(nextStates, kSteps);
  const std::vector<const GraphState*> byDoing = FirstOfEachStep(doneStates, kSteps);
  // Entered in: the open add menus, palettes and list pickers, the
  // selectors and the view (g2 count first).
  const struct {
    size_t graphs;
    const char *addMenus, *palettes, *pickers, *selectors, *statView;
  } entered[kSteps] = {
      {0, "000", "0000", "000", "|", "0"},
      {0, "000", "0000", "000", "|", "0"},
      {0, "110", "0000", "000", "|", "0"},
      {1, "000", "0000", "000", "|", "0"},
      {1, "000", "0000", "100", "|", "0"},
      {1, "000", "0000", "000", "My_List|", "0"},
      {1, "000", "0000", "010", "My_List|", "0"},
      {1, "000", "0000", "000", "My_List|My_List2", "0"},
      {1, "000", "0000", "000", "My_List|My_List2", "0"},
      {1, "000", "0100", "000", "My_List|My_List2", "0"},
      {1, "000", "0000", "000", "My_List|My_List2", "0"},
      {1, "000", "0000", "000", "My_List|My_List2", "0"},
      {1, "000", "0010", "000", "My_List|My_List2", "0"},
      {1, "000", "0000", "000", "My_List|My_List2", "0"},
      {1, "000", "0000", "001", "My_List|My_List2", "0"},
      {1, "000", "0000", "000", "My_List|My_List2", "0"},
      {1, "000", "0000", "000", "My_List|My_List2", "1"},
  };
  for (int step = 0; step < kSteps; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const GraphState* n = byNext[static_cast<size_t>(step)];
    const GraphState* d = byDoing[static_cast<size_t>(step)];
    ASSERT_NE(n, nullptr);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Lines(kWalkKeys), n->Lines(kWalkKeys));
    EXPECT_EQ(n->graphs2D.size(), entered[step].graphs);
    EXPECT_EQ(n->Get("addmenus"), entered[step].addMenus);
    EXPECT_EQ(n->Get("palettes"), entered[step].palettes);
    EXPECT_EQ(n->Get("listpickers"), entered[step].pickers);
    EXPECT_EQ(n->Get("selectors"), entered[step].selectors);
    EXPECT_EQ(n->Get("statview"), entered[step].statView);
  }
  for (const std::vector<GraphState>* states : {&nextStates, &doneStates}) {
    const GraphState last = LastTutorialState(*states);
    EXPECT_EQ(last.step, kSteps - 1);
    ASSERT_EQ(last.graphs2D.size(), 1u);
    // A scatter plot in green with the linear fit's report in its row.
    EXPECT_EQ(last.graphs2D[0].rfind(std::to_string(GraphScatter) + " 00FF00 ", 0), 0u) << last.graphs2D[0];
    EXPECT_NE(last.graphs2D[0].find("y = Ax+B\\ny = "), std::string::npos) << last.graphs2D[0];
    for (const char* line : {"\\nA = ", "\\nB = ", "\\nr^2 = ", "\\nr = "})
      EXPECT_NE(last.graphs2D[0].find(line), std::string::npos) << line;
    EXPECT_EQ(last.Get("statcolors"), "00FF00 00FFFF");
    EXPECT_EQ(last.Get("selectors"), "My_List|My_List2");
    EXPECT_EQ(last.Get("connect"), "1");
    EXPECT_EQ(last.Get("regression"), "3");
    EXPECT_EQ(last.Get("statview"), "1");
    EXPECT_EQ(last.Get("plotted"), "0");
  }
}

// Back from each step brings back the state the step before was entered
// in. A reopened palette or regression list still shows the pick made in
// it (the previous arrow reopens the choice, it does not undo it).
TEST_P(ScatterTutorialTest, ThePreviousWalkReturnsToEachStepAsItWasEntered) {
  const AppRun run =
      RunTutorial("previous", StartTutorial(kScatter) + PressNext(kSteps - 1) + PressPrevious(kSteps - 1));
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<GraphState> states = States(run);
  const auto visits = ForwardAndBack(states, kSteps);
  const struct {
    int step;
    std::vector<std::string> keptPick;
  } reopened[] = {{9, {"statcolors", "g2"}}, {12, {"statcolors"}}, {14, {"regression", "g2"}}};
  for (int step = kSteps - 2; step >= 0; --step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const GraphState* in = visits[static_cast<size_t>(step)].entered;
    const GraphState* back = visits[static_cast<size_t>(step)].returned;
    ASSERT_NE(in, nullptr);
    ASSERT_NE(back, nullptr);
    std::vector<std::string> keys = kWalkKeys;
    for (const auto& r : reopened)
      if (r.step == step)
        for (const std::string& kept : r.keptPick) std::erase(keys, kept);
    if (in->graphs2D.empty())
      for (const std::string& key : kEditorKeys) std::erase(keys, key);
    EXPECT_EQ(back->Lines(keys), in->Lines(keys));
  }
}

// Back from "Tap the next List Selector" empties the X selector as well as
// opening its picker again, as step "Tap My_List" was entered.
TEST_P(ScatterTutorialTest, BackFromTheYSelectorStepEmptiesTheXSelector) {
  const AppRun run = RunTutorial("back-x", StartTutorial(kScatter) + PressNext(5) + PressPrevious(1));
  ASSERT_EQ(run.exit, 0) << run.output;
  const GraphState last = LastTutorialState(States(run));
  EXPECT_EQ(last.step, 4);
  EXPECT_EQ(last.Get("selectors"), "|");
  EXPECT_EQ(last.Get("listpickers"), "100");
}

// The user's graphs, settings, lists and four files are as before the
// tutorial however it ends; "My_List" and "My_List2" are gone.
TEST_P(ScatterTutorialTest, TheUsersListsAndFilesComeBackHoweverTheTutorialEnds) {
  const std::filesystem::path user = MakeUserWithList();
  const struct {
    const char* how;
    std::string steps;
    bool closed;
  } cases[] = {
      {"finished", TapAllowed(kSteps), true},
      {"midway", PressNext(8) + TapCloseBox(150), true},
      {"cut-off", PressNext(8), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    const std::string after = c.closed ? "frames 1\n" + TapProgram(kProgramDataEditor) : "";
    const AppRun run = RunOverUserRoot(std::string("files-") + c.how, user, StartTutorial(kScatter) + c.steps + after);
    ASSERT_EQ(run.exit, 0) << run.output;
    ExpectUserFilesKept(user, run);
    const std::vector<GraphState> states = States(run);
    EXPECT_GE(LastTutorialState(states).step, 8);
    if (!c.closed) continue;
    ExpectUserSettingsKept(states);
    EXPECT_EQ(states.back().Get("program"), std::to_string(kProgramDataEditor));
    EXPECT_EQ(ListSetsShown(states), std::vector<std::string>{"y"});
  }
}

// When the data editor's files cannot be written the tutorial does not
// start: the user's graph stays, the grapher says why, and the list the
// user made in this run is still in the data editor.
TEST_P(ScatterTutorialTest, ATutorialThatCannotSaveTheListsDoesNotStart) {
  std::string script = MakeListInCalculator() + EnterGrapher();
  TapMirrored(script, Centre(Screen().strip2D.GetCellRect(graphscreen::kCellAdd)));
  TapMirrored(script, Centre(Screen().equationMenu.GetItemRect(0)));
  script += "type sin(x)\nframes 1\n";
  Screen().ShowMessage(graphscreen::kTutorialSaveFailed);
  DrawHere(false, true);
  const Point ok = Centre(Screen().messageBox.firstButton);
  Screen().messageBox.Hide();
  script += StartTutorialHere(kScatter) + TapAt(ok) + "frames 1\n" + TapProgram(kProgramDataEditor);
  const AppRun run = RunTutorial("unsaved", script, [](const std::filesystem::path& root) {
    // The matrix file cannot be replaced: a folder stands in its place.
    std::filesystem::create_directories(SettingsFolder(root) / "matrix.dat" / "kept");
  });
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<GraphState> states = States(run);
  EXPECT_EQ(LastTutorialState(states).step, -1);
  const GraphState after = StateAfterLaunch(states);
  EXPECT_EQ(after.Get("message"), Escaped(graphscreen::kTutorialSaveFailed));
  ASSERT_EQ(after.graphs2D.size(), 1u);
  EXPECT_NE(after.graphs2D[0].find("sin(x)"), std::string::npos);
  EXPECT_EQ(ListSetsShown(states), std::vector<std::string>{"y"});
  EXPECT_NE(ReadText(SettingsFolder(Root(run)) / "tables.dat").find("\ny\n"), std::string::npos);
}

// Step 15 with its fitted line, and the report "Values" shows, in both
// skins.
TEST_P(ScatterTutorialTest, StepFifteenAndTheReportShot) {
  const AppRun run = RunTutorial("shots", StartTutorial(kScatter) + PressNext(15) + Shoot("step15.png") +
                                              TapAllowed(1) + Shoot("report.png"));
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage step15 = Shot(run, "step15.png"), report = Shot(run, "report.png");
  ASSERT_EQ(step15.width, GetParam().width);
  ASSERT_EQ(report.width, GetParam().width);
  EXPECT_NE(step15.pixels, report.pixels);
}

INSTANTIATE_TEST_SUITE_P(Skins, ScatterTutorialTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
