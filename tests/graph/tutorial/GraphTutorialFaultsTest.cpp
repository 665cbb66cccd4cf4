// The grapher's tutorials against what a user may have left: settings that
// do not plot, a plot area in trace mode, a graph file that cannot be
// written; the drag steps' areas on the VGA skin's taller tool bars; and
// drags that move only one way.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GraphTutorialFixture.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/screen/PlotToolbarCells.h"
#include "graph/view3d/PlotView3D.h"

namespace qm::test {
namespace {

using namespace graphscreen;

std::string Allowed(const Rect& r) {
  return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
         std::to_string(r.bottom);
}

class GraphTutorialFaultsTest : public GraphTutorialTest {
protected:
  // The plot from the menu bar's action title, here and in the script.
  std::string PlotHere() {
    Screen().Plot();
    DrawHere(false, true);
    return TapAt(Centre(gMenuBar->GetTitleRect(MenuBar::kHitAction))) + "frames 2\n";
  }
  std::string TapCell2D(int32_t cell) { return TapBoth(Centre(Screen().plotToolbar2D.GetCellRect(cell))); }
  // The first state of a step.
  static GraphState AtStep(const std::vector<GraphState>& states, int step) {
    for (const GraphState& state : states)
      if (state.step == step) return state;
    return {};
  }
};

// A Window row that does not evaluate and a 2D plot left in trace mode
// with a find toggle on: the tutorial still plots from the standard window
// in move mode, its drag moves the graph, and the user's row, drag mode
// and toggle come back at its end.
TEST_P(GraphTutorialFaultsTest, ThePlotStepsWorkWhateverWindowAndDragModeTheUserLeft) {
  // One statement a tap: each point is read from the layout the tap before
  // left.
  std::string script = EnterGrapher();
  script += PlotHere();
  script += TapCell2D(kCellTracing);
  script += TapCell2D(kCellZeros);
  script += TapCell2D(Screen().plotToolbar2D.GetCloseCell());
  Screen().ClosePlot();
  // The Window tab's focused Xmin row made "-10abc".
  script += TapTab(kTabWindow) + "type abc\nframes 1\n";
  const Rect drag = DragArea2DHere(10, 24, 10, 134);
  script += StartTutorialHere(0) + PressNext(7) + DragThrough(drag, 0, 30) + TapCloseBox(200) + "frames 2\n";
  const AppRun run = RunTutorial("fault-window", script);
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<GraphState> states = States(run);
  const GraphState before = StateBeforeTutorial(states);
  EXPECT_EQ(before.Get("window2d").substr(0, 7), "-10abc|");
  EXPECT_EQ(before.Get("drag2d"), "3 0100 1");
  const GraphState atDrag = AtStep(states, 7);
  EXPECT_EQ(atDrag.Get("plotted"), "1");
  EXPECT_EQ(atDrag.Get("drag2d"), "1 0000 1");
  EXPECT_EQ(atDrag.Get("message"), "");
  // Fault 8's 2D half: a drag straight down is a move.
  const GraphState finished = AtStep(states, 8);
  EXPECT_EQ(finished.Get("plotted"), "1");
  EXPECT_NE(finished.Get("view2d"), "-10 10 -10 10");
  EXPECT_EQ(finished.Get("view2d").substr(0, 6), "-10 10") << finished.Get("view2d");
  ExpectUserSettingsKept(states);
  EXPECT_EQ(StateAfterTutorial(states).Get("drag2d"), "3 0100 1");
}

// "graphing.da2" cannot be written (a folder stands in its place): the
// tutorial does not start, the user's graph stays, and the message says why.
TEST_P(GraphTutorialFaultsTest, AGraphFileThatCannotBeWrittenKeepsTheGraphsAndStartsNothing) {
  std::string script = EnterGrapher();
  script += TapBoth(Centre(Screen().StripCellRect(kCellAdd)));
  script += TapBoth(Centre(Screen().equationMenu.GetItemRect(0)));
  script += "type x+1\nframes 1\n" + StartTutorialHere(0) + "frames 2\n";
  const AppRun run = RunTutorial("fault-save", script, [](const std::filesystem::path& root) {
    std::filesystem::create_directories(SettingsFolder(root) / "graphing.da2");
    WriteText(SettingsFolder(root) / "graphing.da2" / "keep", "x");
  });
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<GraphState> states = States(run);
  for (const GraphState& state : states) EXPECT_EQ(state.step, -1);
  ASSERT_FALSE(states.empty());
  const GraphState& last = states.back();
  EXPECT_EQ(last.Get("message"), "The graphs could not be saved, so the tutorial did not start.");
  ASSERT_EQ(last.graphs2D.size(), 1u);
  EXPECT_EQ(last.graphs2D[0].substr(last.graphs2D[0].size() - 4), " x+1");
  EXPECT_EQ(last.Get("gtutorial").substr(0, 1), "0");
}

// The drag steps' fixed rectangles are small-skin units, doubled with the
// VGA skin as the bands are, and stop at the plot area (the VGA tool bars
// are taller than the rectangles' tops). The shots of the drag steps show
// the red frame's bottom edge where the doubled rectangle ends: well down
// the plot, not across its top only.
TEST_P(GraphTutorialFaultsTest, TheDragAreasAreDoubledWithTheVgaSkinAndStayInsideThePlotAreas) {
  const Rect area2D = DragArea2DHere(10, 24, 10, 134);
  const Rect area3D = DragArea3DHere(5, 26, 10, 180);
  const Rect view2D = Screen().plotView->GetRect(), view3D = Screen().view3D->GetRect();
  const int32_t w = GetParam().width, u = IsVgaSkin() ? 2 : 1;
  EXPECT_EQ(Allowed(area2D), Allowed(tutorial::CutToRect(Rect{10 * u, 24 * u, w - 10 * u, 134 * u}, view2D)));
  EXPECT_EQ(Allowed(area3D), Allowed(tutorial::CutToRect(Rect{5 * u, 26 * u, w - 10 * u, 180 * u}, view3D)));
  if (u == 1) {
    EXPECT_EQ(Allowed(area2D), Allowed(Rect{10, 24, w - 10, 134}));
    EXPECT_EQ(Allowed(area3D), Allowed(Rect{5, 26, w - 10, 180}));
  }
  constexpr uint16_t kRed565 = 0xF800;
  const struct {
    const char* name;
    int32_t tutorial, presses;
    Rect area;
  } cases[] = {{"2d", 0, 7, area2D}, {"3d", 1, 12, area3D}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AppRun run =
        RunTutorial(std::string("fault-area-") + c.name, StartTutorial(c.tutorial) + PressNext(c.presses) + Shoot("drag.png"));
    ASSERT_EQ(run.exit, 0) << run.output;
    EXPECT_EQ(LastTutorialState(States(run)).Get("allowed"), Allowed(c.area));
    const DecodedImage shot = Shot(run, "drag.png");
    const int32_t middle = (c.area.left + c.area.right) / 2;
    EXPECT_EQ(shot.pixels[static_cast<size_t>(c.area.bottom * shot.width + middle)], kRed565);
  }
}

// Fault 8's 3D half: a sideways drag turns the graph about y only, and the
// step still counts it.
TEST_P(GraphTutorialFaultsTest, ASidewaysDragOnThe3DPlotIsARotation) {
  const Rect area = DragArea3DHere(5, 26, 10, 180);
  const AppRun run = RunTutorial("fault-sideways", StartTutorial(1) + PressNext(12) + DragThrough(area, 40, 0));
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<GraphState> states = States(run);
  const GraphState last = LastTutorialState(states);
  EXPECT_EQ(last.step, 13);
  std::istringstream rotation(last.Get("rotation"));
  int x = 0, y = 0;
  rotation >> x >> y;
  EXPECT_EQ(x, 20);
  EXPECT_NE(y, 20);
}

// The plot button bound (line 21 of "settings.dat") does nothing while a
// grapher tutorial holds the input: on the Plot step it neither plots nor,
// once plotted, closes the plot.
TEST_P(GraphTutorialFaultsTest, ThePlotButtonWaitsForTheTutorial) {
  constexpr int kPlotKeyCode = 0xC2;
  std::string settings = ReturningUserSettings(), bound;
  std::istringstream lines(settings);
  std::string line;
  for (int index = 0; std::getline(lines, line); ++index)
    bound += (index == 20 ? std::to_string(kPlotKeyCode) : line) + "\n";
  const std::string script = StartTutorial(0) + PressNext(6) + "press f2\nframes 1\n" + PressNext(1) +
                             "press f2\nframes 1\n";
  const AppRun run = RunTutorial("fault-plot-key", script, [&bound](const std::filesystem::path& root) {
    WriteText(SettingsFolder(root) / "settings.dat", bound);
  });
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<GraphState> states = States(run);
  for (const GraphState& state : states) {
    if (state.step == 6) {
      EXPECT_EQ(state.Get("plotted"), "0");
    }
  }
  const GraphState last = LastTutorialState(states);
  EXPECT_EQ(last.step, 7);
  EXPECT_EQ(last.Get("plotted"), "1");
  // Outside a tutorial the button plots: the binding took.
  const AppRun outside = RunTutorial("plot-key", EnterGrapher() + "press f2\nframes 1\n",
                                     [&bound](const std::filesystem::path& root) {
                                       WriteText(SettingsFolder(root) / "settings.dat", bound);
                                     });
  ASSERT_FALSE(States(outside).empty());
  EXPECT_EQ(States(outside).back().Get("plotted"), "1");
}

INSTANTIATE_TEST_SUITE_P(Skins, GraphTutorialFaultsTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
