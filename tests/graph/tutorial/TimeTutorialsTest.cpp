// "Graphing Time Equations I" and "II" walked in the program in both skins:
// the band's text and top at every step, the end each walk reaches (by the
// next arrow, by doing what each step asks, by a drag), each step as it was
// entered when the previous arrow returns to it, the user's files and
// settings after the tutorial, the Time tab the user's own tap leaves, and
// the band below "Zoom +".

#include <algorithm>
#include <string>
#include <vector>

#include "graph/controls/AnimationBar.h"
#include "graph/screen/WindowTab.h"
#include "graph/view3d/PlotView3D.h"
#include "tests/app/TutorialStepVisits.h"
#include "tests/graph/tutorial/GraphTutorialFixture.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

constexpr int kTimeI = 2;
constexpr int kTimeII = 3;
constexpr int kStepsI = 8;
constexpr int kStepsII = 13;
// Tutorial II's steps that the walks name.
constexpr int kZoomStep = 4;
constexpr int kTimeTabStep = 5;
constexpr int kTimeEditorStep = 6;
constexpr int kDragStepII = 11;

constexpr char kContinue[] = "\n\n[green]Tap next or press right to continue.[/]";
constexpr char kFinished[] = "You've finished this tutorial!\n\n[green]Tap the close button to exit.[/]";
// The band's top of the step that follows "Zoom +": worked out here from the
// layout, not written down.
constexpr int kBelowZoomIn = -1;

struct ShownStep {
  std::string text;
  int bandTop;
};

// The state log writes the band's line breaks as "\n".
std::string AsLogged(const std::string& text) {
  std::string logged;
  for (const char c : text) logged += c == '\n' ? std::string("\\n") : std::string(1, c);
  return logged;
}

const std::vector<ShownStep> kShownI = {
    {std::string("This tutorial will teach you how to graph time equations in [yellow]2D mode[/].") + kContinue, 50},
    {"Enter the expression [yellow]sin(x+T)*x[/].", 70},
    {std::string("The [yellow]capital T[/] is used to represent the time variable.") + kContinue, 70},
    {"Tap the [yellow]Graph Style Selector[/] to change the drawing mode of the graph.", 70},
    {"Tap [yellow]Origin Shading[/]. This will shade the graph towards the x-axis.", 70},
    {"Tap [yellow]Plot[/] to plot the graph.", 70},
    {std::string("This is a time equation. At each frame the T variable is incremented and the graph is replotted. "
                 "This creates an animated graph.") +
         kContinue,
     200},
    {kFinished, 200},
};

const std::vector<ShownStep> kShownII = {
    {std::string("This tutorial will teach you how to graph time equations in [yellow]3D Function[/] mode.") +
         kContinue,
     100},
    {"Enter the expression [yellow]T*x^2+T*y^2[/].", 100},
    {std::string("[yellow]Be careful![/]\n\nQuenmoral supports variable names of any length so T*x is NOT the same "
                 "as [yellow]Tx[/].  [yellow]Tx[/] will be intepreted as a variable.\n\nYou can take the "
                 "[yellow]Creating Number Variables[/] to learn how to use variables in Quenmoral.") +
         kContinue,
     100},
    {"Tap the [yellow]Window Tab[/] to edit the graphing window.", 100},
    {"Tap the [yellow]Zoom +[/] button 3 times.", kBelowZoomIn},
    {"Tap the [yellow]Time Tab[/].", 100},
    {std::string("This is the [yellow]Time Editor[/] and it allows you to edit the properties of the time variable "
                 "[yellow]T[/].\n\n[yellow]Tmin[/]\nThis is the starting value of [yellow]T[/].\n\n[yellow]Tstep[/]\n"
                 "At each frame [yellow]T[/] is incremented by this value.") +
         kContinue,
     100},
    {"Tap the [yellow]Unbounded[/] check box.", 170},
    {std::string("More time options are displayed once the unbounded checkbox is unchecked.\n\n[yellow]Tmax[/]\nThis "
                 "is the value when [yellow]T[/] will stop being incremented by Tstep.") +
         kContinue,
     170},
    {"Tap the [yellow]Back and Forth[/] radio button.", 170},
    {"Tap [yellow]Plot[/].", 170},
    {"This is the [yellow]3D Grapher[/] and will graph 3D equations in function, parametric, spherical, or "
     "cylindrical modes.\n\n[green]Drag the stylus inside the red square to rotate the graph.[/]",
     200},
    {kFinished, 200},
};

// The end of each walk, as the state log writes it: the graph line (type,
// colour(s), style, rows) and the settings the tutorial leaves.
struct EndState {
  const char* name;
  int tutorial;
  int steps;
  std::vector<std::pair<std::string, std::string>> lines;
  // The graphs of the tutorial's side.
  std::string graphKey;
  std::string graph;
};

const EndState kEnds[] = {
    {"time-i", kTimeI, kStepsI,
     // Mode 2D, the plot shown; "Origin Shade" is style 4.
     {{"gmode", "0"}, {"plotted", "1"}, {"window2d", "-10|10|-10|10"}},
     "g2",
     "0 007FFF 4 sin(x+T)*x"},
    {"time-ii", kTimeII, kStepsII,
     // "Unbounded" off, "Loop" on, play mode 1 ("Back And Forth").
     {{"gmode", "1"},
      {"plotted", "1"},
      {"window3d", "-1.25|1.25|-1.25|1.25|-1.25|1.25"},
      {"time", "-0.5|0.5|0.05|0.05"},
      {"timeflags", "01 1"}},
     "g3",
     "0 0 FFFFFF FFFFFF T*x^2+T*y^2|20|20"},
};

using StepVisit = StepVisitOf<GraphState>;

class TimeTutorialsTest : public GraphTutorialTest {
protected:
  // The band's top 24 below "Zoom +", in small-skin units, where the Window
  // tab places its buttons over the key pad.
  int BelowZoomInTop() {
    const Rect work{0, gSkinSpacing, GetParam().width, gKeyPad->y};
    const int32_t top = Screen().GetWindowTab().PlaceButtons(work);
    return (IsVgaSkin() ? top >> 1 : top) + 24;
  }
  // A sideways drag inside tutorial II's fixed rectangle (5, 30) to
  // (width - 10, 180), as cut to the 3D view: it turns the graph about y
  // only, which must lead on as well.
  std::string DragInsideRotateArea() {
    const Rect view = Screen().view3D->GetRect();
    const Rect area{5, std::max<int32_t>(30, view.top), GetParam().width - 10, std::min<int32_t>(180, view.bottom)};
    return DragThrough(area, 40, 0);
  }
  // Tutorial I's drag: straight down inside the 2D view (the band stands
  // at 200), a move in y only, which must lead on as well.
  std::string DragInsidePlot2D() {
    const int32_t u = IsVgaSkin() ? 2 : 1;
    return DragThrough(Rect{10, 40 * u, GetParam().width - 10, 150 * u}, 0, 20 * u);
  }
  static void ExpectEnd(const GraphState& state, const EndState& end, const std::string& walk) {
    EXPECT_EQ(state.step, end.steps - 1) << end.name << " " << walk << "\n" << state.record;
    for (const auto& [key, value] : end.lines) EXPECT_EQ(state.Get(key), value) << end.name << " " << walk << " " << key;
    const std::vector<std::string>& graphs = end.graphKey == "g2" ? state.graphs2D : state.graphs3D;
    ASSERT_EQ(graphs.size(), 1u) << end.name << " " << walk << "\n" << state.record;
    EXPECT_EQ(graphs[0], end.graph) << end.name << " " << walk;
  }
  // The animation bar's four cells, drawn here in their running look, are
  // what the run shows at the bottom of the screen.
  ::testing::AssertionResult ShowsAnimationBar(const DecodedImage& shot) {
    AnimationBar& bar = Screen().animationBar;
    bar.active = true;
    bar.ShowPauseGlyph();
    skin.back.FillArea(nullptr, 0x000000);
    bar.Draw();
    Rect cells = bar.GetCellRect(AnimationPlayPause);
    cells.right = bar.GetCellRect(AnimationStepUp).right;
    if (cells.bottom <= cells.top) return ::testing::AssertionFailure() << "no bar here";
    if (shot.width != skin.back.GetWidth()) return ::testing::AssertionFailure() << "the shot's width";
    for (int32_t y = cells.top; y < cells.bottom; ++y)
      for (int32_t x = cells.left; x < cells.right; ++x) {
        const size_t at = static_cast<size_t>(y * shot.width + x);
        if (shot.pixels[at] != skin.back.PixelData()[at])
          return ::testing::AssertionFailure() << "first difference at " << x << ", " << y;
      }
    return ::testing::AssertionSuccess();
  }
};

// Every step's text and band top, read while the next arrow walks each
// tutorial, on the frame each step first shows.
TEST_P(TimeTutorialsTest, EachStepShowsItsTextAndBandTop) {
  const struct {
    int tutorial;
    const std::vector<ShownStep>* shown;
  } kTutorials[] = {{kTimeI, &kShownI}, {kTimeII, &kShownII}};
  for (const auto& tutorial : kTutorials) {
    const int steps = static_cast<int>(tutorial.shown->size());
    const AppRun run = RunTutorial("texts-" + std::to_string(tutorial.tutorial),
                                   StartTutorial(tutorial.tutorial) + PressNext(steps - 1));
    ASSERT_EQ(run.exit, 0) << run.output;
    const std::vector<GraphState> states = States(run);
    const std::vector<const GraphState*> first = FirstOfEachStep(states, steps);
    for (int step = 0; step < steps; ++step) {
      const ShownStep& want = (*tutorial.shown)[static_cast<size_t>(step)];
      const GraphState* state = first[static_cast<size_t>(step)];
      ASSERT_NE(state, nullptr) << "tutorial " << tutorial.tutorial << " never showed step " << step;
      EXPECT_EQ(state->bandText, AsLogged(want.text)) << "tutorial " << tutorial.tutorial << " step " << step;
      const int top = want.bandTop == kBelowZoomIn ? BelowZoomInTop() : want.bandTop;
      EXPECT_EQ(state->bandTop, top) << "tutorial " << tutorial.tutorial << " step " << step;
    }
  }
}

TEST_P(TimeTutorialsTest, TheNextArrowReachesEachEnd) {
  for (const EndState& end : kEnds) {
    const AppRun run = RunTutorial(std::string(end.name) + "-next",
                                   StartTutorial(end.tutorial) + PressNext(end.steps - 1) + Shoot("end.png"));
    ASSERT_EQ(run.exit, 0) << run.output;
    ExpectEnd(LastTutorialState(States(run)), end, "next");
    EXPECT_TRUE(ShowsAnimationBar(Shot(run, "end.png"))) << end.name;
  }
}

// Tapping what each step allows, typing through the hints key by key and,
// on tutorial II's drag step, taps that do nothing before the drag that
// rotates; the last tap closes the band.
TEST_P(TimeTutorialsTest, DoingWhatEachStepAsksReachesTheSameEnd) {
  for (const EndState& end : kEnds) {
    std::string script = StartTutorial(end.tutorial);
    if (end.tutorial == kTimeII) {
      script += TapAllowed(60) + DragInsideRotateArea() + TapAllowed(1);
    } else {
      // More taps than the walk takes: the one after the last step's closes
      // the band, and those after it find nothing to tap.
      script += TapAllowed(40);
    }
    const AppRun run = RunTutorial(std::string(end.name) + "-do", script);
    ASSERT_EQ(run.exit, 0) << run.output;
    const std::vector<GraphState> states = States(run);
    ExpectEnd(LastTutorialState(states), end, "do");
    if (end.tutorial == kTimeII) {
      // The sideways drag turned the graph about y alone.
      const std::string rotation = LastTutorialState(states).Get("rotation");
      EXPECT_EQ(rotation.substr(0, 3), "20 ") << rotation;
      EXPECT_NE(rotation, "20 20 0");
    }
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back().step, -1) << end.name << ": the last tap closes the band";
  }
}

// Taps on the drag step, at the middle of its red square, neither rotate the
// graph nor lead on.
TEST_P(TimeTutorialsTest, TapsOnTheDragStepDoNothing) {
  const AppRun run = RunTutorial("time-ii-taps", StartTutorial(kTimeII) + PressNext(kDragStepII) + TapAllowed(5));
  ASSERT_EQ(run.exit, 0) << run.output;
  const GraphState last = LastTutorialState(States(run));
  EXPECT_EQ(last.step, kDragStepII) << last.record;
  EXPECT_EQ(last.Get("rotation"), "20 20 0");
  EXPECT_EQ(last.Get("plotted"), "1");
}

// Tutorial I's reading step after the plot also leads on when the user
// drags the plot, here in y alone.
TEST_P(TimeTutorialsTest, DraggingThePlotLeadsTutorialIOn) {
  const AppRun run = RunTutorial("time-i-drag", StartTutorial(kTimeI) + PressNext(6) + DragInsidePlot2D());
  ASSERT_EQ(run.exit, 0) << run.output;
  const GraphState last = LastTutorialState(States(run));
  EXPECT_EQ(last.step, kStepsI - 1) << last.record;
  const std::string view = last.Get("view2d");
  EXPECT_EQ(view.substr(0, view.find(' ', view.find(' ') + 1)), "-10 10") << view;
  EXPECT_NE(view, "-10 10 -10 10");
}

// Each previous press leaves the screen as it was when the step it returns
// to was entered.
TEST_P(TimeTutorialsTest, ThePreviousArrowRestoresEachStepAsItWasEntered) {
  for (const EndState& end : kEnds) {
    const int last = end.steps - 1;
    const AppRun run = RunTutorial(std::string(end.name) + "-back",
                                   StartTutorial(end.tutorial) + PressNext(last) + PressPrevious(last));
    ASSERT_EQ(run.exit, 0) << run.output;
    const std::vector<GraphState> states = States(run);
    const std::vector<StepVisit> visits = ForwardAndBack(states, end.steps);
    ASSERT_NE(visits[static_cast<size_t>(last)].entered, nullptr) << end.name << " never reached its last step";
    for (int step = last - 1; step >= 0; --step) {
      const StepVisit& visit = visits[static_cast<size_t>(step)];
      ASSERT_NE(visit.entered, nullptr) << end.name << " step " << step;
      ASSERT_NE(visit.returned, nullptr) << end.name << " never went back to step " << step;
      EXPECT_EQ(visit.returned->record, visit.entered->record) << end.name << " step " << step;
    }
  }
}

// The user's own tap on the Time tab leaves the tutorial's texts, as Next
// does, so the surface stays in the box while T runs.
TEST_P(TimeTutorialsTest, TheTimeTabKeepsTheTutorialsTextsWhenTheUserTapsIt) {
  const std::string toTimeTab = StartTutorial(kTimeII) + PressNext(kTimeTabStep);
  for (const std::string& how : {std::string("tap"), std::string("next")}) {
    const AppRun run = RunTutorial("fault-time-" + how, toTimeTab + (how == "tap" ? TapAllowed(1) : PressNext(1)));
    ASSERT_EQ(run.exit, 0) << run.output;
    const std::vector<GraphState> states = States(run);
    const GraphState* editor = FirstOfEachStep(states, kStepsII)[kTimeEditorStep];
    ASSERT_NE(editor, nullptr) << how;
    EXPECT_EQ(editor->Get("gtab"), "2") << how;
    EXPECT_EQ(editor->Get("time"), "-0.5|0.5|0.05|0.05") << how;
    EXPECT_EQ(LastTutorialState(states).Get("time"), "-0.5|0.5|0.05|0.05") << how;
  }
}

// The user's graphs, settings and tab survive the tutorial in the four
// files and on the screen: finished and closed, closed midway, or cut off
// by the program's end.
TEST_P(TimeTutorialsTest, TheUsersFilesAndSettingsSurviveEachEnding) {
  const std::filesystem::path user = MakeUserRoot();
  const struct {
    int tutorial;
    int steps;
    int midway;
    int midwayTop;
  } kTutorials[] = {{kTimeI, kStepsI, 3, 70}, {kTimeII, kStepsII, 7, 170}};
  for (const auto& t : kTutorials) {
    const std::string start = EnterGrapher() + StartTutorialHere(t.tutorial);
    const std::string name = std::to_string(t.tutorial);
    const struct {
      const char* how;
      std::string script;
    } kEndings[] = {
        {"finished", start + PressNext(t.steps - 1) + TapCloseBox(200) + "frames 2\n"},
        {"midway", start + PressNext(t.midway) + TapCloseBox(t.midwayTop) + "frames 2\n"},
        {"cut-off", start + PressNext(t.midway)},
    };
    for (const auto& ending : kEndings) {
      const AppRun run = RunOverUserRoot("files-" + name + "-" + ending.how, user, ending.script);
      ASSERT_EQ(run.exit, 0) << run.output;
      SCOPED_TRACE(std::string("tutorial ") + name + " " + ending.how);
      ExpectUserFilesKept(user, run);
      if (std::string(ending.how) != "cut-off") ExpectUserSettingsKept(States(run));
    }
  }
}

// Step 4 of tutorial II: the red frame on "Zoom +" and the band right below
// the Window tab's buttons.
TEST_P(TimeTutorialsTest, TheZoomStepsBandStandsBelowZoomIn) {
  const AppRun run =
      RunTutorial("zoom-shot", StartTutorial(kTimeII) + PressNext(kZoomStep) + Shoot("time-ii-step4.png"));
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage shot = Shot(run, "time-ii-step4.png");
  const Rect work{0, gSkinSpacing, GetParam().width, gKeyPad->y};
  Screen().GetWindowTab().PlaceButtons(work);
  const Rect zoom = Screen().GetWindowTab().Controls().buttons[graphscreen::kButtonZoomIn].GetRect();
  const auto redIn = [&](const Rect& r) {
    int32_t red = 0;
    for (int32_t y = std::max(0, r.top); y < r.bottom && y < shot.height; ++y)
      for (int32_t x = std::max(0, r.left); x < r.right && x < shot.width; ++x)
        red += shot.pixels[static_cast<size_t>(y * shot.width + x)] == 0xF800;
    return red;
  };
  // The frame hugs the button; nothing red stands over the rows above it.
  const int32_t u = IsVgaSkin() ? 2 : 1;
  EXPECT_GT(redIn(Rect{zoom.left - 2 * u, zoom.top - 2 * u, zoom.right + 2 * u, zoom.bottom + 2 * u}),
            zoom.right - zoom.left);
  EXPECT_EQ(redIn(Rect{0, gSkinSpacing, GetParam().width, zoom.top - 3 * u}), 0);
  const GraphState last = LastTutorialState(States(run));
  EXPECT_EQ(last.step, kZoomStep);
  EXPECT_EQ(last.bandTop * u, zoom.top + 24 * u);
}

INSTANTIATE_TEST_SUITE_P(Skins, TimeTutorialsTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
