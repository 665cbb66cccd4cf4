// "The Graph 2D Toolbar" and "The Graph 3D Toolbar" through the program:
// every step's text and band top as the next arrow walks them, the tool's
// icon on the step's first line, clear of its text, the walks by the arrows and by the allowed
// taps, the way back, the 2D view that takes no stylus meanwhile, and the
// user's files and settings as they were once the tutorial is over.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/TutorialStepVisits.h"
#include "tests/graph/tutorial/GraphTutorialFixture.h"
#include "ui/controls/IconButton.h"
#include "ui/text/TextRenderer.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

constexpr int32_t kBandTop = 50;
constexpr int32_t kNoIcon = -1;

// The band's texts as the log writes them, line breaks as "\n".
const std::string kContinue = "\\n\\n[green]Tap next or press right to continue.[/]";
const std::string kFinished = "You've finished this tutorial!\\n\\n[green]Tap the close button to exit.[/]";

struct ToolStep {
  std::string text;
  int32_t icon;
  // A tool's step: its number and name, the first line "k)    name".
  std::string number, name;
};

ToolStep Reading(const std::string& text) { return {text + kContinue, kNoIcon, "", ""}; }
ToolStep Tool(int k, const std::string& name, const std::string& description, int32_t icon) {
  return {std::to_string(k) + ")    [yellow]" + name + "[/]\\n\\n" + description, icon, std::to_string(k), name};
}
ToolStep Finished() { return {kFinished, kNoIcon, "", ""}; }

std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

struct ToolbarTutorial {
  int32_t index;
  const char* name;
  // The plot mode's side (the Graphs tab's mode item).
  const char* mode;
  std::vector<ToolStep> steps;
};

const std::vector<ToolbarTutorial>& ToolbarTutorials() {
  static const std::vector<ToolbarTutorial> tutorials = {
      {4, "2D", "0", {
          Reading("This tutorial will explain the function of each of the buttons in the [yellow]Graph 2D "
                  "Toolbar[/]."),
          Tool(1, "Center View", "Centers the view on the origin.", 0),
          Tool(2, "Tracing", "Traces the graph using the stylus.\\nPress right and left on the navigation pad to "
                             "switch graphs.", 1),
          Tool(3, "Zooming", "Zooms in and out of the graph using the stylus.", 2),
          Tool(4, "Moving", "Moves the graph using the stylus.", 3),
          Tool(5, "Intersections", "Circles all graph intersections.\\nThe color of the circles can be changed in "
                                   "the Display Tab in Graphing.", 6),
          // Zeros lie on the x-axis (the y-axis in the text as first written).
          Tool(6, "Zeros", "Circles all zeros intersections.\\nZeros are where the graph intersects the x-axis.", 7),
          Tool(7, "Minima", "Circles each minimum in the graphs.", 8),
          Tool(8, "Maxima", "Circles each maximum in the graphs.", 9),
          Finished()}},
      {5, "3D", "1", {
          Reading("This tutorial will explain the function of each of the buttons in the [yellow]Graph 3D "
                  "Toolbar[/]."),
          Tool(1, "Center View", "Centers the view on the origin.", 0),
          Tool(2, "Window Zoom", "This zooms in and out of the window.  Drag the stylus [yellow]up[/] to zoom in on "
                                 "the graph and down to zoom out.", 2),
          Tool(3, "Move", "Moves the graph.  Drag the stylus [yellow]side-to-side[/] to move around the "
                          "[green]x-axis[/] and [yellow]up-and-down[/] to move around the [green]z-axis[/].", 3),
          Tool(4, "Depth Move", "Moves the graph.  Drag the stylus [yellow]side-to-side[/] to move around the "
                                "[green]x-axis[/] and [yellow]up-and-down[/] to move around the [green]y-axis[/].", 4),
          Tool(5, "Rotate", "Rotates the graph using the stylus.", 5),
          Tool(6, "Render Mode", "Changes all the graphs to the next rendering mode.", 13),
          Tool(7, "Graph Axis", "Shows or hides the graph axis.", 14),
          Finished()}},
  };
  return tutorials;
}

// What a step holds besides its band: the plot of its side, shown with no
// graphs, and (2D) a view that takes no stylus.
const std::vector<std::string> kStepKeys = {"gtab",     "gmode", "plotted", "g2",     "g3",     "view2d",
                                            "drag2d",   "rotation", "camera", "drag3d", "window2d", "window3d"};

class ToolbarTutorialsTest : public GraphTutorialTest {
protected:
  static int32_t Steps(const ToolbarTutorial& t) { return static_cast<int32_t>(t.steps.size()); }
  static std::string ShotName(const ToolbarTutorial& t, const std::string& walk, int32_t step) {
    return "tool" + std::string(t.name) + "-" + walk + "-" + std::to_string(step) + ".png";
  }
  // One shot of every step, each step left by advance (the finished step
  // too when closeAtEnd).
  std::string WalkWithShots(const ToolbarTutorial& t, const std::string& walk, const std::string& advance,
                            bool closeAtEnd) {
    std::string script = StartTutorial(t.index);
    for (int32_t step = 0; step < Steps(t); ++step) {
      script += Shoot(ShotName(t, walk, step));
      if (step + 1 < Steps(t) || closeAtEnd) script += advance;
    }
    return script;
  }
  // The tool's icon stands on the step's first line, at band top + 20
  // (small-skin units), right of the tool's name and clear of it: the name
  // starts where the band lays out its first letter, and no yellow of it
  // lies under or right of the icon. No tool's icon stands anywhere on
  // that line on the other steps.
  static int32_t FindIcon(const DecodedImage& shot, int32_t y, int32_t icon) {
    for (int32_t x = 0; x < shot.width; ++x)
      if (ImageShare(shot, IconButton::GetIconSkin(), x, y, icon) > 0.9) return x;
    return -1;
  }
  static int32_t NameLeft(const ToolStep& step) {
    const std::u16string text = Wide(step.text);
    int32_t index = static_cast<int32_t>(text.find(u"[yellow]") + 8);
    Rect first{};
    gTextRenderer->Layout(text, TutorialFrame::TextLeft(), 0, false, &first, &index, nullptr, false, 0, false);
    return first.left;
  }
  void ExpectIcon(const AppRun& run, const std::string& shotName, const ToolStep& shown) {
    const DecodedImage shot = Shot(run, shotName.c_str());
    const int32_t unit = IsVgaSkin() ? 2 : 1;
    const int32_t y = (kBandTop + 20) * unit;
    if (shown.icon == kNoIcon) {
      for (const ToolbarTutorial& t : ToolbarTutorials())
        for (const ToolStep& step : t.steps)
          if (step.icon != kNoIcon) {
            EXPECT_EQ(FindIcon(shot, y, step.icon), -1) << shotName << " " << step.icon;
          }
      return;
    }
    const int32_t iconX = FindIcon(shot, y, shown.icon);
    ASSERT_GE(iconX, 0) << shotName;
    constexpr uint16_t kYellow565 = 0xFFE0;
    const int32_t lineTop = (kBandTop + 23) * unit;
    int32_t firstYellow = shot.width, lastYellow = -1;
    for (int32_t py = lineTop; py < lineTop + gTextRenderer->GetLineHeight(); ++py)
      for (int32_t px = 0; px < shot.width; ++px)
        if (shot.pixels[static_cast<size_t>(py * shot.width + px)] == kYellow565) {
          firstYellow = std::min(firstYellow, px);
          lastYellow = std::max(lastYellow, px);
        }
    EXPECT_EQ(firstYellow, NameLeft(shown)) << shotName;
    EXPECT_LT(lastYellow, iconX) << shotName;
  }
};

TEST_P(ToolbarTutorialsTest, TheNextArrowShowsEveryStepsTextAtBandTop50WithTheToolsIconBesideItsName) {
  for (const ToolbarTutorial& t : ToolbarTutorials()) {
    SCOPED_TRACE(t.name);
    const AppRun run = RunTutorial(std::string("texts") + t.name, WalkWithShots(t, "next", PressNext(), false));
    ASSERT_EQ(run.exit, 0) << run.output;
    const std::vector<GraphState> states = States(run);
    const std::vector<const GraphState*> first = FirstOfEachStep(states, Steps(t));
    for (int32_t step = 0; step < Steps(t); ++step) {
      SCOPED_TRACE(step);
      ASSERT_NE(first[static_cast<size_t>(step)], nullptr);
      EXPECT_EQ(first[static_cast<size_t>(step)]->bandText, t.steps[static_cast<size_t>(step)].text);
      EXPECT_EQ(first[static_cast<size_t>(step)]->bandTop, kBandTop);
      const int32_t icon = t.steps[static_cast<size_t>(step)].icon;
      // The screen's request: running, the tutorial, the icon.
      if (icon != kNoIcon) {
        EXPECT_EQ(first[static_cast<size_t>(step)]->Get("gtutorial"),
                  "1 " + std::to_string(t.index) + " " + std::to_string(icon));
      }
      ExpectIcon(run, ShotName(t, "next", step), t.steps[static_cast<size_t>(step)]);
    }
    EXPECT_EQ(LastTutorialState(states).step, Steps(t) - 1);
  }
}

TEST_P(ToolbarTutorialsTest, TheAllowedTapsWalkThePlotWithoutGraphsToTheFinishedStepAndTheCloseBoxEndsIt) {
  for (const ToolbarTutorial& t : ToolbarTutorials()) {
    SCOPED_TRACE(t.name);
    const AppRun run = RunTutorial(std::string("taps") + t.name, WalkWithShots(t, "taps", TapAllowed(), true));
    ASSERT_EQ(run.exit, 0) << run.output;
    const std::vector<GraphState> states = States(run);
    const std::vector<const GraphState*> first = FirstOfEachStep(states, Steps(t));
    for (int32_t step = 0; step < Steps(t); ++step) {
      SCOPED_TRACE(step);
      const GraphState* state = first[static_cast<size_t>(step)];
      ASSERT_NE(state, nullptr);
      // Each step over the plot of its side, opened without graphs.
      EXPECT_EQ(state->Get("gmode"), t.mode);
      EXPECT_EQ(state->Get("plotted"), "1");
      EXPECT_TRUE(state->graphs2D.empty());
      EXPECT_TRUE(state->graphs3D.empty());
      // The 2D view takes no stylus while its bar is explained.
      if (t.index == 4) {
        EXPECT_EQ(state->Get("drag2d").back(), '0') << state->Get("drag2d");
      }
      ExpectIcon(run, ShotName(t, "taps", step), t.steps[static_cast<size_t>(step)]);
    }
    EXPECT_EQ(LastTutorialState(states).step, Steps(t) - 1);
    // The close box on the finished step ended it and closed the plot.
    EXPECT_EQ(states.back().step, -1);
    EXPECT_EQ(states.back().Get("plotted"), "0");
    EXPECT_EQ(states.back().Get("gtutorial").substr(0, 1), "0");
  }
}

TEST_P(ToolbarTutorialsTest, ThePreviousArrowReturnsToEachStepAsItWasEnteredAndTheNextArrowStaysTheTapArea) {
  for (const ToolbarTutorial& t : ToolbarTutorials()) {
    SCOPED_TRACE(t.name);
    const int32_t last = Steps(t) - 1;
    std::string script = StartTutorial(t.index) + PressNext(last);
    for (int32_t step = last - 1; step >= 0; --step) script += PressPrevious() + Shoot(ShotName(t, "back", step));
    // Back on the last tool's step from the finished one: the allowed tap
    // is the next arrow again, not the close box.
    script += PressNext(last) + PressPrevious() + TapAllowed();
    const AppRun run = RunTutorial(std::string("back") + t.name, script);
    ASSERT_EQ(run.exit, 0) << run.output;
    const std::vector<GraphState> states = States(run);
    const auto visits = ForwardAndBack(states, Steps(t));
    for (int32_t step = last - 1; step >= 0; --step) {
      SCOPED_TRACE(step);
      const auto& visit = visits[static_cast<size_t>(step)];
      ASSERT_NE(visit.entered, nullptr);
      ASSERT_NE(visit.returned, nullptr);
      EXPECT_EQ(visit.returned->bandText, visit.entered->bandText);
      EXPECT_EQ(visit.returned->bandTop, visit.entered->bandTop);
      EXPECT_EQ(visit.returned->Lines(kStepKeys), visit.entered->Lines(kStepKeys));
      ExpectIcon(run, ShotName(t, "back", step), t.steps[static_cast<size_t>(step)]);
    }
    EXPECT_EQ(states.back().step, last);
  }
}

TEST_P(ToolbarTutorialsTest, ADragOverThe2DPlotBesideTheBandMovesNothing) {
  const ToolbarTutorial& t = ToolbarTutorials()[0];
  // Below the band (which ends well above the lower half of the plot).
  const int32_t w = GetParam().width, h = GetParam().height;
  const Rect below{w / 4, h * 3 / 4 - h / 16, w * 3 / 4, h * 3 / 4 + h / 16};
  const AppRun run = RunTutorial("drag2d", StartTutorial(t.index) + PressNext(4) + DragThrough(below, w / 4, -h / 8) +
                                               "frames 2\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<GraphState> states = States(run);
  const std::vector<const GraphState*> first = FirstOfEachStep(states, Steps(t));
  ASSERT_NE(first[4], nullptr);
  const GraphState last = LastTutorialState(states);
  EXPECT_EQ(last.step, 4);
  EXPECT_EQ(last.Get("view2d"), first[4]->Get("view2d"));
  EXPECT_EQ(last.Get("view2d"), "-10 10 -10 10");
}

TEST_P(ToolbarTutorialsTest, TheUsersFilesAndSettingsAreKeptAfterTheTutorialFinishedClosedMidwayOrCutOff) {
  const std::filesystem::path userRoot = MakeUserRoot();
  for (const ToolbarTutorial& t : ToolbarTutorials()) {
    const int32_t last = Steps(t) - 1;
    const struct {
      const char* name;
      std::string after;
      bool ended;
    } ways[] = {
        {"finished", PressNext(last) + TapCloseBox(kBandTop), true},
        {"midway", PressNext(3) + TapCloseBox(kBandTop), true},
        // The script's end ends the program while the tutorial runs.
        {"cutoff", PressNext(3), false},
    };
    for (const auto& way : ways) {
      SCOPED_TRACE(std::string(t.name) + " " + way.name);
      const AppRun run =
          RunOverUserRoot(std::string("files") + t.name + way.name, userRoot, StartTutorial(t.index) + way.after);
      ASSERT_EQ(run.exit, 0) << run.output;
      ExpectUserFilesKept(userRoot, run);
      if (way.ended) ExpectUserSettingsKept(States(run));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, ToolbarTutorialsTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
