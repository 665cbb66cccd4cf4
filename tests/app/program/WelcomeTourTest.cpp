// The welcome tour as a new user meets it: a first start runs it, the user
// walks it by doing what each step asks or by the band's arrows, taps
// beside the one place a step allows are refused, and closing it on its
// last step starts the calculator's first tutorial and records it as done.
// The observed program logs each frame's step, text and program.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/tools/calculator/CalculatorHostSupport.h"
#include "tests/tools/TutorialHostSupport.h"

namespace qm::test {
namespace {

constexpr int kTourSteps = 15;
constexpr char kContinue[] = "\\n\\n[green]Tap next or press right to continue.[/]";
constexpr char kNextIcon[] = "[/]\\n\\n[green]Tap the next icon.[/]";
// "Calculator I: Basics", which the tour's close starts.
constexpr char kBasicsFirstText[] = "This tutorial will teach you how to use the calculator.";
// The settings file's line for the pending tour, behind the default
// screenshot name's two lines.
constexpr int kTourPendingLine = 34;

std::string IconText(const std::string& title, const std::string& text) {
  return "     [yellow]" + title + "[/] \\n\\n" + text + kNextIcon;
}

struct TourStepCase {
  std::string text;
  // The program shown while the step is the user's, walking forwards.
  int program;
  // The tour icon's frame of the shared strip; -1 none.
  int icon;
};

// The steps' texts as the log writes them (line breaks as "\n").
const std::vector<TourStepCase>& TourSteps() {
  static const std::vector<TourStepCase> steps = {
      {std::string("Welcome to Quenmoral!\\n\\nThis and many other tutorials will teach you how to use Quenmoral.") +
           kContinue,
       0, -1},
      {std::string("The icons above allow you to access different programs in Quenmoral.") + kContinue, 0, -1},
      {IconText("Calculator", "This is the scientific and RPN calculator."), 0, 22},
      {IconText("General Settings", "Here you can edit the general settings of Quenmoral such as changing the angle "
                                    "mode to degrees, radians, or grads."),
       1, 28},
      {IconText("Graphing and Statistics", "Graph 2D and 3D equations and statistical graphs."), 2, 23},
      {IconText("Data Editor",
                "With this editor you can create lists and matrices that can be used in the calculator and grapher."),
       3, 32},
      {IconText("Formulas", "Solve common formulas such as the quadratic equation."), 4, 26},
      {IconText("Finance", "TVM Solver solves for time-value-of-money\\n(TVM) variables."), 5, 31},
      {IconText("Camera", "Take screenshots anywhere in Quenmoral."), 6, 29},
      {IconText("Button Config", "Configure your hardware buttons."), 7, 30},
      {"     [yellow]Information[/] \\n\\nQuenmoral version information.\\n\\n[green]Tap the calculator icon.[/]", 8,
       27},
      {std::string("The X button in the upper right corner closes Quenmoral.") + kContinue, 0, -1},
      {"The [yellow]question mark[/] below in the [yellow]Main Menu[/] will show the available tutorials for each "
       "program.\\n\\n[green]Tap the question mark.[/]",
       0, -1},
      {std::string("Click question mark again to return to the calculator.") + kContinue, 0, -1},
      {"You've finished this tutorial!\\n\\n[green]Tap the close button to exit.[/]", 0, -1},
  };
  return steps;
}

class WelcomeTour : public CalculatorHostTest {
protected:
  // A first start (no settings file) unless the user's files are given.
  AppRun RunTour(const std::string& name, const std::string& script, bool firstStart = true,
                 const std::function<void(const std::filesystem::path&)>& prepare = {}) {
    const std::filesystem::path dir = FreshDirectory(name + "-" + GetParam().screen);
    return RunProgramIn(dir, QM_OBSERVED_PROGRAM, script,
                        {{"QUENMORAL_SCREEN", std::string(GetParam().screen)},
                         {"QUENMORAL_STATE_LOG", (dir / "states.txt").string()}},
                        prepare, firstStart ? ProgramStart::AsPrepared : ProgramStart::Returning);
  }
  static std::vector<HostState> States(const AppRun& run) { return ReadHostStates(run.dir / "states.txt"); }
  static std::filesystem::path DataFolder(const AppRun& run) { return SettingsFolder(run.dir / "root"); }
  static std::string SettingsLine(const AppRun& run, int line) {
    std::istringstream in(ReadText(DataFolder(run) / "settings.dat"));
    std::string text;
    for (int i = 0; i < line && std::getline(in, text); ++i) {
    }
    return text;
  }
  // The tour's states, up to the first one after it ended.
  static std::vector<HostState> TourStates(const std::vector<HostState>& states) {
    std::vector<HostState> tour;
    for (const HostState& state : states) {
      tour.push_back(state);
      if (state.step < 0 || state.bandText.rfind(kBasicsFirstText, 0) == 0) break;
    }
    return tour;
  }
  // The first state of each step, walking forwards; null where never met.
  static std::vector<const HostState*> FirstOfEachStep(const std::vector<HostState>& states) {
    std::vector<const HostState*> first(kTourSteps, nullptr);
    for (const HostState& state : states)
      if (state.step >= 0 && state.step < kTourSteps && first[static_cast<size_t>(state.step)] == nullptr)
        first[static_cast<size_t>(state.step)] = &state;
    return first;
  }
  std::string TapIcon(int32_t program) {
    const Sprite& cell = Image(u"/SmallButton.bmp", u"/vga/SmallButton.png", 3);
    return "tap " + Point2(ProgramBar::ProgramCell(program) * cell.GetFrameWidth() + cell.GetFrameWidth() / 2,
                           9 * Unit()) +
           "\nframes 1\n";
  }
  // The band's close box, at its top right.
  std::string TapBandClose(int32_t bandTop) {
    const Sprite& box = Image(u"/CloseButton.bmp", u"/vga/CloseButton.png", 2);
    return "tap " + Point2(Width() - box.GetFrameWidth() / 2, bandTop * Unit() + box.GetHeight() / 2) +
           "\nframes 1\n";
  }
  // The menu bar's "?", then the tutorial list's row.
  std::string OpenTutorial(int number) const {
    const int32_t u = Unit();
    const int32_t rowY = 18 * u + 5 + number * 25 * u + 6 * u;
    return "tap " + Point2(200 * u, Height() - 10 * u) + "\ntap " + Point2(5 + 8 * u, rowY) + "\nframes 1\n";
  }
  static std::string Repeat(const std::string& line, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) script += line;
    return script;
  }
  Sprite& Icons() { return Image(u"/ImageList.bmp", u"/vga/ImageList.png", 39); }
};

TEST_P(WelcomeTour, AFirstStartWalksEveryStepByItsTapsAndTheCloseStartsCalculatorI) {
  // Fifteen taps: two next arrows, nine icons, one next arrow, the "?"
  // twice, and the close box.
  const AppRun run = RunTour("walk", "frames 1\ntap-allowed 15\nframes 2\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<HostState> states = States(run), tour = TourStates(states);
  const std::vector<const HostState*> first = FirstOfEachStep(tour);
  for (int step = 0; step < kTourSteps; ++step) {
    const HostState* state = first[static_cast<size_t>(step)];
    ASSERT_NE(state, nullptr) << "step " << step;
    const TourStepCase& want = TourSteps()[static_cast<size_t>(step)];
    EXPECT_EQ(state->bandText, want.text) << "step " << step;
    EXPECT_EQ(state->program, want.program) << "step " << step;
    EXPECT_EQ(state->bandTop, 100) << "step " << step;
  }
  EXPECT_TRUE(first[13]->tutorialList);
  EXPECT_FALSE(first[14]->tutorialList);
  // The close box ended the tour: Calculator I runs on the calculator.
  ASSERT_FALSE(tour.empty());
  EXPECT_EQ(tour.back().step, 0) << tour.back().text;
  EXPECT_EQ(tour.back().bandText.rfind(kBasicsFirstText, 0), 0u) << tour.back().text;
  EXPECT_EQ(tour.back().program, 0);
  // The run's end recorded the tour as done.
  EXPECT_EQ(SettingsLine(run, kTourPendingLine), "0");
}

TEST_P(WelcomeTour, ExitAfterTheTourRecordsItDone) {
  // The tour, then Calculator I closed on its band, then "Exit", which ends
  // the run before the script's last line.
  const AppRun run =
      RunTour("exit", "frames 1\ntap-allowed 15\nframes 2\n" + TapBandClose(100) + TapFileRow(4) + "frames 1\n");
  EXPECT_NE(run.output.find("the program ended before this line ran"), std::string::npos) << run.output;
  EXPECT_EQ(States(run).back().step, -1);
  EXPECT_EQ(SettingsLine(run, kTourPendingLine), "0");
}

TEST_P(WelcomeTour, TheArrowsWalkTheStepsAndSelectTheProgramsEachStepNames) {
  // Right to step 11, then left until the steps stop going back: step 2
  // ignores the left arrow, and the press it ignored moves nothing later.
  const AppRun run =
      RunTour("arrows", "frames 1\n" + Repeat("press right\n", 11) + Repeat("press left\n", 10) + "press right\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<HostState> states = States(run);
  const std::vector<StepVisit> visits = ForwardAndBack(states, 12);
  // The program each step shows when the walk back returns to it.
  const int back[12] = {-1, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0};
  for (int step = 0; step < 12; ++step) {
    const StepVisit& visit = visits[static_cast<size_t>(step)];
    ASSERT_NE(visit.entered, nullptr) << "step " << step;
    EXPECT_EQ(visit.entered->bandText, TourSteps()[static_cast<size_t>(step)].text) << "step " << step;
    EXPECT_EQ(visit.entered->program, TourSteps()[static_cast<size_t>(step)].program) << "step " << step;
    if (back[step] < 0) {
      EXPECT_EQ(visit.returned, nullptr) << "step " << step;
      continue;
    }
    ASSERT_NE(visit.returned, nullptr) << "step " << step;
    EXPECT_EQ(visit.returned->program, back[step]) << "step " << step;
  }
  // The right arrow on step 4 selected the data editor; the left arrow
  // there went back to step 3 and general settings.
  EXPECT_EQ(visits[5].entered->program, 3);
  EXPECT_EQ(visits[3].returned->program, 1);
  // The last press of all: one step on from step 2.
  EXPECT_EQ(states.back().step, 3);
  EXPECT_EQ(states.back().program, 1);
}

TEST_P(WelcomeTour, TheLastStepsShowAndHideTheTutorialListAndStep12DoesNotGoBack) {
  const AppRun run = RunTour("list", "frames 1\n" + Repeat("press right\n", 14) + Repeat("press left\n", 3));
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<HostState> states = States(run);
  const std::vector<StepVisit> visits = ForwardAndBack(states, kTourSteps);
  ASSERT_NE(visits[13].entered, nullptr);
  EXPECT_TRUE(visits[13].entered->tutorialList);
  EXPECT_FALSE(visits[14].entered->tutorialList);
  ASSERT_NE(visits[13].returned, nullptr);
  EXPECT_TRUE(visits[13].returned->tutorialList);
  ASSERT_NE(visits[12].returned, nullptr);
  EXPECT_FALSE(visits[12].returned->tutorialList);
  EXPECT_EQ(states.back().step, 12);
}

TEST_P(WelcomeTour, TapsBesideTheHighlightedIconAndTheCloseBoxBeforeTheLastStepAreRefused) {
  // On step 3 the settings are shown and the grapher's icon is the one
  // allowed: the data editor's icon and the band's close box do nothing.
  const AppRun run =
      RunTour("refused", "frames 1\ntap-allowed 3\nframes 1\n" + TapIcon(kProgramDataEditor) +
                             TapIcon(kProgramCalculator) + TapBandClose(100) + "frames 1\ntap-allowed\nframes 1\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<HostState> states = States(run);
  const auto refused = std::find_if(states.begin(), states.end(), [](const HostState& s) { return s.step == 3; });
  ASSERT_NE(refused, states.end());
  for (auto it = refused; it != states.end() && it->step == 3; ++it) EXPECT_EQ(it->program, 1) << it->text;
  EXPECT_EQ(states.back().step, 4);
  EXPECT_EQ(states.back().program, 2);
}

TEST_P(WelcomeTour, TheIntroductionRowRunsTheTourAgainAndAnEndDuringItKeepsTheUsersHistory) {
  const std::string userHistory = "0\n3\n3\n1+2\n65535\n1\n3\n63488\n0\n65535\n";
  const AppRun run = RunTour("introduction", OpenTutorial(0) +
                                                  "tap-allowed 4\nframes 1\n",
                             false, [&](const std::filesystem::path& root) {
                               std::filesystem::create_directories(SettingsFolder(root));
                               WriteText(SettingsFolder(root) / "calculator.dat", userHistory);
                             });
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<HostState> states = States(run);
  const std::vector<const HostState*> first = FirstOfEachStep(states);
  for (int step = 0; step <= 4; ++step) {
    ASSERT_NE(first[static_cast<size_t>(step)], nullptr) << "step " << step;
    EXPECT_EQ(first[static_cast<size_t>(step)]->bandText, TourSteps()[static_cast<size_t>(step)].text);
  }
  EXPECT_EQ(states.back().step, 4);
  EXPECT_EQ(states.back().program, 2);
  EXPECT_EQ(ReadText(DataFolder(run) / "calculator.dat"), userHistory);
}

TEST_P(WelcomeTour, TheTourIconStandsBesideTheBandOnTheStepsThatHaveOne) {
  // Shots of steps 0, 2, 8 and 14.
  const AppRun run = RunTour("icons", "frames 1\nshot step0.png\ntap-allowed 2\nframes 1\nshot step2.png\n"
                                      "tap-allowed 6\nframes 1\nshot step8.png\ntap-allowed 6\nframes 1\n"
                                      "shot step14.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const int32_t x = 5 * Unit(), y = 120 * Unit();
  const struct {
    const char* shot;
    int icon;
  } cases[] = {{"step0.png", -1}, {"step2.png", 22}, {"step8.png", 29}, {"step14.png", -1}};
  for (const auto& c : cases) {
    const DecodedImage shot = Shot(run, c.shot);
    if (c.icon >= 0) {
      EXPECT_GT(MatchFrame(shot, x, y, Icons(), c.icon).share, 0.9) << c.shot;
    } else {
      for (int frame : {22, 29}) EXPECT_LT(MatchFrame(shot, x, y, Icons(), frame).share, 0.6) << c.shot;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, WelcomeTour, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test
