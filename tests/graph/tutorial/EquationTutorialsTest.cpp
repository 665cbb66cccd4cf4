// "Graphing 2D Equations" and "Graphing 3D Equations" through the program:
// the steps' texts and bands, walks by the arrows and by doing each step,
// the states the back arrow brings back, and what each leaves behind.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GraphTutorialFixture.h"
#include "tests/app/TutorialStepVisits.h"
#include "ui/keypad/CalculatorKeyPad.h"

namespace qm::test {
namespace {

constexpr int kSteps2D = 9;
constexpr int kSteps3D = 14;
constexpr const char* kContinue = "\\n\\n[green]Tap next or press right to continue.[/]";
constexpr const char* kFinished = "You've finished this tutorial!\\n\\n[green]Tap the close button to exit.[/]";
// Band tops worked out by the screen.
constexpr int kPadTop = -1;
constexpr int kPalette = -2;

struct StepShown {
  int top;
  // "" for a typing step, whose band shows the key to press.
  std::string text;
};

const std::vector<StepShown> kTexts2D = {
    {kPadTop, std::string("This tutorial will teach you how to graph 2D equations.") + kContinue},
    {kPadTop, "Tap the [yellow]+[/] button to add a 2D graph to plot."},
    {kPadTop, "Tap [yellow]Function[/] to add a function graph."},
    {70, ""},
    {54, "This is a [yellow]Color Selector[/] and it is used to change the color of the graph.\\n\\n"
         "[green]Tap the Color Selector.[/]"},
    {kPalette, "Tap the green square to change the color of the graph to green."},
    {70, "Tap [yellow]Plot[/] to plot the graph."},
    {200, "This is the [yellow]2D Grapher[/] and will plot 2D equations and statistical graphs.\\n\\n"
          "[green]Drag the stylus across the screen to move the graph.[/]"},
    {200, kFinished},
};

const std::vector<StepShown> kTexts3D = {
    {kPadTop, std::string("This tutorial will teach you how to graph 3D equations.") + kContinue},
    {kPadTop, "Tap [yellow]3D[/] to graph 3D equations."},
    {kPadTop, "Tap the [yellow]+[/] button to add a 3D graph to plot."},
    {kPadTop, "Tap [yellow]Function[/] to add a function graph."},
    {80, ""},
    {80, std::string("[yellow]Xpoints[/] are the number of points that will be plotted along the x-axis.\\n\\n"
                     "[yellow]Ypoints[/] are the number of points that will be plotted along the y-axis.\\n\\n"
                     "These settings allow you to change the resolution of the graph.") +
             kContinue},
    {50, "This opens the [yellow]3D Display Options[/] for each 3D graph.\\n\\n"
         "[green]Tap the 3D Display Options Selector.[/]"},
    {50, "This is the [yellow]Rendering Options Selector[/] and is used to edit the rendering options of each "
         "graph.\\n\\n[green]Tap the Rendering Options Selector.[/]"},
    {50, "Tap [yellow]Normal Gradient[/]."},
    {50, "This is the [yellow]Color Selector[/] and is used to change the color of the graph.\\n\\n"
         "[green]Tap the Color Selector to select a color.[/]"},
    {220, "Tap the green square."},
    {70, "Tap [yellow]Plot[/]"},
    {220, "This is the [yellow]3D Grapher[/] and will graph 3D equations in function, parametric, spherical, or "
          "cylindrical modes.\\n\\n[green]Drag the stylus inside the red square to rotate the graph.[/]"},
    {220, kFinished},
};

// What a step's state is compared on when the back arrow returns to it.
const std::vector<std::string> kStepStateKeys = {"g2",      "g3",      "gmode",  "addmenus", "palettes",
                                                 "options", "plotted", "view2d", "drag2d"};

constexpr uint16_t kRed565 = 0xF800;
constexpr uint16_t kGreen565 = 0x07E0;

Rect AllowedOf(const GraphState& state) {
  std::istringstream in(state.Get("allowed"));
  Rect r;
  in >> r.left >> r.top >> r.right >> r.bottom;
  return r;
}

uint16_t PixelAt(const DecodedImage& shot, int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) return 0;
  return shot.pixels[static_cast<size_t>(y * shot.width + x)];
}

// The end states: one function graph "x^2" in 0x00FF00, plotted; a 3D
// function "sin(x+y)" with "Normal Gradient" and colour 1 0x00FF00, plotted.
void ExpectParabolaEnd(const GraphState& last) {
  ASSERT_EQ(last.graphs2D.size(), 1u);
  EXPECT_EQ(last.graphs2D[0], "0 00FF00 1 x^2");
  EXPECT_EQ(last.Get("plotted"), "1");
}
void ExpectSinEnd(const GraphState& last) {
  ASSERT_EQ(last.graphs3D.size(), 1u);
  EXPECT_EQ(last.graphs3D[0].substr(0, 11), "0 2 00FF00 ") << last.graphs3D[0];
  EXPECT_NE(last.graphs3D[0].find(" sin(x+y)|"), std::string::npos) << last.graphs3D[0];
  EXPECT_EQ(last.Get("plotted"), "1");
  EXPECT_EQ(last.Get("gmode"), "1");
}

class EquationTutorialsTest : public GraphTutorialTest {
protected:
  int PadTopUnits() const { return GetParam().width == 480 ? gKeyPad->y >> 1 : gKeyPad->y; }
  void ExpectTexts(const std::vector<GraphState>& states, const std::vector<StepShown>& table) {
    const std::vector<const GraphState*> first = FirstOfEachStep(states, static_cast<int>(table.size()));
    for (size_t k = 0; k < table.size(); ++k) {
      SCOPED_TRACE("step " + std::to_string(k));
      ASSERT_NE(first[k], nullptr);
      if (!table[k].text.empty()) {
        EXPECT_EQ(first[k]->bandText, table[k].text);
      }
      const int top = table[k].top == kPadTop ? PadTopUnits() : table[k].top == kPalette ? 220 : table[k].top;
      EXPECT_EQ(first[k]->bandTop, top);
    }
  }
  // The walk to the last step and back: each step's state on the way back
  // is the one it was entered in on the way forward. The 3D view's turn
  // shows only once plotted: it is compared from the plot step on (the
  // tutorial holds it at 20 / 20 from there).
  static void ExpectBackRestores(const std::vector<GraphState>& states, int steps, int rotationFrom = 0) {
    const auto visits = ForwardAndBack(states, steps);
    for (int k = 0; k + 1 < steps; ++k) {
      SCOPED_TRACE("step " + std::to_string(k));
      const auto& visit = visits[static_cast<size_t>(k)];
      ASSERT_NE(visit.entered, nullptr);
      ASSERT_NE(visit.returned, nullptr);
      std::vector<std::string> keys = kStepStateKeys;
      if (k >= rotationFrom) keys.push_back("rotation");
      EXPECT_EQ(visit.returned->Lines(keys), visit.entered->Lines(keys));
    }
  }
};

TEST_P(EquationTutorialsTest, TheNextArrowWalks2DThroughItsTextsToAGreenParabolaPlotted) {
  const AppRun run = RunTutorial("next-2d", StartTutorial(0) + PressNext(5) + "frames 1\nshot palette.png\n" +
                                                PressNext(kSteps2D - 1 - 5));
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<GraphState> states = States(run);
  ExpectTexts(states, kTexts2D);
  // The palette open under the band, its green cell framed in red.
  const Rect cell = AllowedOf(*FirstOfEachStep(states, kSteps2D)[5]);
  ASSERT_GT(cell.right, cell.left);
  const DecodedImage shot = Shot(run, "palette.png");
  EXPECT_EQ(PixelAt(shot, (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2), kGreen565);
  EXPECT_EQ(PixelAt(shot, cell.left - 1, (cell.top + cell.bottom) / 2), kRed565);
  EXPECT_EQ(PixelAt(shot, (cell.left + cell.right) / 2, cell.bottom), kRed565);
  const GraphState last = LastTutorialState(states);
  EXPECT_EQ(last.step, kSteps2D - 1);
  ExpectParabolaEnd(last);
  EXPECT_EQ(last.Get("view2d"), "-10 10 -10 10");
  // The finished step's plot no longer takes the stylus.
  EXPECT_EQ(last.Get("drag2d"), "1 0000 0");
}

TEST_P(EquationTutorialsTest, TheNextArrowWalks3DThroughItsTextsToAGreenNormalGradientPlotted) {
  const AppRun run = RunTutorial("next-3d", StartTutorial(1) + PressNext(12) + "frames 1\nshot rotate.png\n" +
                                                PressNext(kSteps3D - 1 - 12));
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<GraphState> states = States(run);
  ExpectTexts(states, kTexts3D);
  // The red square framed over the 3D view.
  const Rect square = AllowedOf(*FirstOfEachStep(states, kSteps3D)[12]);
  ASSERT_GT(square.right, square.left);
  const DecodedImage shot = Shot(run, "rotate.png");
  EXPECT_EQ(PixelAt(shot, square.left - 1, (square.top + square.bottom) / 2), kRed565);
  EXPECT_EQ(PixelAt(shot, square.right, (square.top + square.bottom) / 2), kRed565);
  const GraphState last = LastTutorialState(states);
  EXPECT_EQ(last.step, kSteps3D - 1);
  ExpectSinEnd(last);
}

// The do walks: tap-allowed taps every step's area (the typing steps
// through their hints, one allowed key a tap) up to the drag step, where
// more taps must leave the step and the plot as they are, and a drag
// inside the fixed rectangle finishes the tutorial.
struct DoWalk {
  const char* name;
  int32_t tutorial;
  int steps;
  // 2D: 3 steps, 3 keys of "x^2", 3 steps; 3D: 4 steps, 5 keys of
  // "sin(x+y)", 7 steps.
  int tapsToDrag;
  bool threeD;
  int32_t dx, dy;
  // What the drag changes, and its value before.
  const char* movedKey;
  const char* before;
  void (*expectEnd)(const GraphState&);
};

const DoWalk kDoWalks[] = {
    {"2d", 0, kSteps2D, 9, false, 30, 20, "view2d", "-10 10 -10 10", ExpectParabolaEnd},
    {"3d", 1, kSteps3D, 16, true, 20, 30, "rotation", "20 20 0", ExpectSinEnd},
};

TEST_P(EquationTutorialsTest, DoingEachStepFinishesAndExtraTapsOnTheDragStepDoNothing) {
  for (const DoWalk& walk : kDoWalks) {
    SCOPED_TRACE(walk.name);
    const Rect drag = walk.threeD ? DragArea3DHere(5, 26, 10, 180) : DragArea2DHere(10, 24, 10, 134);
    ASSERT_GT(drag.bottom, drag.top);
    const std::string toDrag = StartTutorial(walk.tutorial) + TapAllowed(walk.tapsToDrag);
    const AppRun tapped = RunTutorial(std::string("do-taps-") + walk.name, toDrag + TapAllowed(3));
    ASSERT_EQ(tapped.exit, 0) << tapped.output;
    const GraphState atDrag = LastTutorialState(States(tapped));
    EXPECT_EQ(atDrag.step, walk.steps - 2);
    EXPECT_EQ(atDrag.Get(walk.movedKey), walk.before);
    EXPECT_EQ(atDrag.Get("plotted"), "1");

    const AppRun run = RunTutorial(std::string("do-") + walk.name,
                                   toDrag + TapAllowed(2) + DragThrough(drag, walk.dx, walk.dy) + "frames 1\n");
    ASSERT_EQ(run.exit, 0) << run.output;
    const std::vector<GraphState> states = States(run);
    const std::vector<const GraphState*> first = FirstOfEachStep(states, walk.steps);
    for (int k = 0; k < walk.steps; ++k) EXPECT_NE(first[static_cast<size_t>(k)], nullptr) << "step " << k;
    const GraphState last = LastTutorialState(states);
    EXPECT_EQ(last.step, walk.steps - 1);
    walk.expectEnd(last);
    EXPECT_NE(last.Get(walk.movedKey), walk.before);
  }
}

TEST_P(EquationTutorialsTest, TheBackArrowBringsBackTheStateEachStepOf2DWasEnteredIn) {
  const AppRun run =
      RunTutorial("back-2d", StartTutorial(0) + PressNext(kSteps2D - 1) + PressPrevious(kSteps2D - 1));
  ASSERT_EQ(run.exit, 0) << run.output;
  ExpectBackRestores(States(run), kSteps2D);
}

TEST_P(EquationTutorialsTest, TheBackArrowBringsBackTheStateEachStepOf3DWasEnteredIn) {
  const AppRun run =
      RunTutorial("back-3d", StartTutorial(1) + PressNext(kSteps3D - 1) + PressPrevious(kSteps3D - 1));
  ASSERT_EQ(run.exit, 0) << run.output;
  ExpectBackRestores(States(run), kSteps3D, 11);
}

INSTANTIATE_TEST_SUITE_P(Skins, EquationTutorialsTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
