// "Creating List Sets" walked on the screen host: with the next arrow
// only, by doing what each step asks (the name typed on the keyboard, the
// cells through the key pad's hints), and back again step by step; and the
// user's list sets and "tables.dat" as they were once it is over.

#include "tests/tools/dataeditor/SampleDataFiles.h"
#include "tests/tools/TutorialHostSupport.h"

namespace qm::test {
namespace {

constexpr int kSteps = 13;
constexpr int kBandTop = 120;

bool Publishes(const HostState& state, const std::string& name) {
  return std::find(state.vars.begin(), state.vars.end(), "3 " + name) != state.vars.end();
}

// The text of the cell "column row " of the first set; "" when it has none.
std::string CellText(const HostState& state, const std::string& cell) {
  for (const std::string& line : state.cells)
    if (line.rfind(cell, 0) == 0) return line.substr(cell.size());
  return "";
}

// The set "My_List" with 9+3*2 and 35 in its first list, published as
// My_List and My_List2 (the dialog's two lists).
void ExpectFinished(const HostState& state, const std::string& how) {
  EXPECT_EQ(state.step, kSteps - 1) << how << "\n" << state.text;
  EXPECT_EQ(state.sets, (std::vector<std::string>{"My_List"})) << how;
  ASSERT_GE(state.cells.size(), 2u) << how;
  EXPECT_EQ(state.cells[0], "0 0 9+3*2") << how;
  EXPECT_EQ(state.cells[1], "0 1 35") << how;
  EXPECT_TRUE(Publishes(state, "My_List")) << how << "\n" << state.text;
  EXPECT_TRUE(Publishes(state, "My_List2")) << how << "\n" << state.text;
}

class ListSetTutorialHost : public TutorialHostTest {
protected:
  AppRun RunEditor(const std::string& name, const std::string& script, bool userSets = false) {
    return RunTutorialHost(name, script, [userSets](const std::filesystem::path& root) {
      if (userSets) WriteText(Velmorant(root) / "tables.dat", kSampleTables);
    });
  }
};

TEST_P(ListSetTutorialHost, NextAndDoingBothMakeAndPublishTheSet) {
  const AppRun byNext = RunEditor("lists-next", OpenDataEditorTutorial() + PressNext(kSteps - 1));
  ASSERT_EQ(byNext.exit, 0) << byNext.output;
  ExpectFinished(LastTutorialState(States(byNext)), "by next");

  const AppRun byDoing = RunEditor("lists-do", OpenDataEditorTutorial() + "tap-allowed 80\n");
  ASSERT_EQ(byDoing.exit, 0) << byDoing.output;
  const std::vector<HostState> states = States(byDoing);
  ExpectFinished(LastTutorialState(states), "by doing");
  // The close took the tutorial's set away again.
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.back().step, -1);
  EXPECT_TRUE(states.back().sets.empty()) << states.back().text;
  EXPECT_FALSE(Publishes(states.back(), "My_List"));
}

// Each previous press leaves the page, the dialog, the menus, the sets and
// the first cells as they were when the step it returns to was entered
// (step 5 goes back to the dialog with the name typed).
TEST_P(ListSetTutorialHost, PreviousArrowRestoresEachStepAsItWasEntered) {
  const int last = kSteps - 1;
  const AppRun run = RunEditor("lists-back", OpenDataEditorTutorial() + PressNext(last) + PressPrevious(last));
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<HostState> states = States(run);
  const std::vector<StepVisit> visits = ForwardAndBack(states, kSteps);
  for (int step = last - 1; step >= 0; --step) {
    const StepVisit& visit = visits[static_cast<size_t>(step)];
    ASSERT_NE(visit.entered, nullptr) << step;
    ASSERT_NE(visit.returned, nullptr) << step;
    const HostState& a = *visit.entered;
    const HostState& b = *visit.returned;
    EXPECT_EQ(b.page, a.page) << "step " << step << "\n" << b.text;
    EXPECT_EQ(b.dialog, a.dialog) << "step " << step;
    EXPECT_EQ(b.menus, a.menus) << "step " << step;
    EXPECT_EQ(b.sets, a.sets) << "step " << step;
    EXPECT_EQ(b.vars, a.vars) << "step " << step;
    EXPECT_EQ(b.cellFocus, a.cellFocus) << "step " << step;
    // A cell once filled leaves the entry cell it grew; the texts of the
    // two cells the steps fill must match.
    for (const char* cell : {"0 0 ", "0 1 "})
      EXPECT_EQ(CellText(b, cell), CellText(a, cell)) << "step " << step << " cell " << cell;
  }
}

// The user's set comes back, and "tables.dat" holds the same bytes, when
// the tutorial is closed halfway, finished, or cut off by the program's end.
TEST_P(ListSetTutorialHost, TheUsersSetsComeBackHoweverTheTutorialEnds) {
  // Into the data editor and out of its tutorial list again, no tutorial.
  const std::string open = OpenDataEditorTutorial();
  const std::string toggleList = "tap " + Point2(200 * Unit(), GetParam().height - 10 * Unit()) + "\n";
  const AppRun plain = RunEditor("lists-user", open.substr(0, open.find("frames 1\n") + 9) + toggleList +
                                                   toggleList + "frames 1\n",
                                 true);
  ASSERT_EQ(plain.exit, 0) << plain.output;
  const std::string userTables = ReadText(Velmorant(plain.dir / "root") / "tables.dat");
  ASSERT_NE(userTables.find("data"), std::string::npos);
  struct Ending {
    const char* how;
    std::string script;
    bool closed;
  } endings[] = {
      {"closed", open + PressNext(7) + TapCloseBox(kBandTop) + "frames 1\n", true},
      {"finished", open + "tap-allowed 80\nframes 1\n", true},
      {"cut off", open + PressNext(7), false},
  };
  for (const Ending& ending : endings) {
    const AppRun run = RunEditor(std::string("lists-") + ending.how, ending.script, true);
    ASSERT_EQ(run.exit, 0) << run.output;
    EXPECT_EQ(ReadText(Velmorant(run.dir / "root") / "tables.dat"), userTables) << ending.how;
    if (!ending.closed) continue;
    const std::vector<HostState> states = States(run);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back().step, -1) << ending.how;
    EXPECT_EQ(states.back().sets, (std::vector<std::string>{"data"})) << ending.how;
    EXPECT_TRUE(Publishes(states.back(), "data")) << ending.how;
    EXPECT_FALSE(Publishes(states.back(), "My_List")) << ending.how;
  }
}

// The end reads the sets back from "tables.dat", so a tutorial that cannot
// write it must not start: the user's set stays, and the editor says why.
TEST_P(ListSetTutorialHost, ATutorialThatCannotSaveTheListSetsDoesNotStart) {
  const auto blockTables = [](const std::filesystem::path& root) {
    std::filesystem::create_directories(Velmorant(root) / "tables.dat" / "kept");
  };
  // A set the user made in this run, from the calculator.
  // The editor opens on the page it was left on: the List page first.
  const std::string listPage = "tap " + Point2(5 + 8 * Unit(), 18 * Unit() + 5 + 6 * Unit()) + "\nframes 1\n";
  const std::string user = "type y={1,2}\n" + TapSolve() + "frames 1\n" + TapIcon(kProgramDataEditor) + listPage +
                           OpenTutorial(0);
  const AppRun refused = RunTutorialHost("lists-unsaved", user, blockTables);
  ASSERT_EQ(refused.exit, 0) << refused.output;
  const std::vector<HostState> states = States(refused);
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(LastTutorialState(states).step, -1) << "started";
  const HostState& shown = states.back();
  EXPECT_EQ(shown.message, "The list sets could not be saved, so the tutorial did not start.");
  EXPECT_EQ(shown.sets, std::vector<std::string>{"y"});
  EXPECT_TRUE(Publishes(shown, "y"));
  ASSERT_FALSE(shown.messageOk.empty());

  const AppRun answered =
      RunTutorialHost("lists-unsaved-answered", user + "tap " + shown.messageOk + "\nframes 1\n", blockTables);
  ASSERT_EQ(answered.exit, 0) << answered.output;
  const std::vector<HostState> after = States(answered);
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(LastTutorialState(after).step, -1);
  EXPECT_EQ(after.back().message, "");
  EXPECT_EQ(after.back().sets, std::vector<std::string>{"y"});
}

// The name is typed on the keyboard, whose key the red frame marks below
// the band at 120; the Save step's band stands lower, at 160, clear of the
// dialog's name box, with the red frame on the Save button.
TEST_P(ListSetTutorialHost, TheBandAndTheRedFrameFollowTheDialog) {
  const AppRun run =
      RunEditor("lists-shots", OpenDataEditorTutorial() + PressNext(3) + "shot name.png\npress right\nshot save.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  constexpr uint16_t kOrange565 = 0xFBE0, kRed565 = 0xF800;
  const auto redRows = [](const DecodedImage& shot, int32_t top, int32_t bottom) {
    int32_t red = 0;
    for (int32_t y = std::max(top, 0); y < bottom && y < shot.height; ++y)
      for (int32_t x = 0; x < shot.width; ++x) red += shot.pixels[static_cast<size_t>(y * shot.width + x)] == kRed565;
    return red;
  };
  const DecodedImage name = Shot(run, "name.png");
  const DecodedImage save = Shot(run, "save.png");
  const int32_t u = Unit(), keyboardTop = GetParam().height / 2;
  EXPECT_EQ(At(name, Width() / 2, kBandTop * u - 1), kOrange565);
  EXPECT_GT(redRows(name, keyboardTop, GetParam().height), 20);
  EXPECT_EQ(At(save, Width() / 2, 160 * u - 1), kOrange565);
  EXPECT_NE(At(save, Width() / 2, kBandTop * u - 1), kOrange565);
  EXPECT_GT(redRows(save, 0, 160 * u - 2), 20);
}

INSTANTIATE_TEST_SUITE_P(Skins, ListSetTutorialHost, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test
