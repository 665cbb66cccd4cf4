// The 3D plot mode in this process: the messages of every row that can stop
// a plot, the point counts, the layout, the cells, the step rule, the close
// and its write-back, and the faults a plot could leave behind.
#include <gtest/gtest.h>

#include <string>

#include "GraphScreenFixture.h"
#include "graph/graph3d/FunctionGraph3D.h"
#include "graph/graph3d/MeshAllocation.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/screen/TimeTab.h"
#include "graph/screen/WindowTab.h"
#include "graph/view3d/PlotView3D.h"
#include "tests/tools/ScreenTapSupport.h"
#include "ui/bars/TabControl.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

using namespace graphscreen;

// The red prefix that stands between a failure's headline and its reason in the message box;
// Graphed and Solved both close the reason with "[/]".
constexpr const char16_t* kRed = u"\n[red]";

// Writes all four edges as "left,top,right,bottom", so a failed layout check prints the whole
// rectangle rather than a bare mismatch.
std::string RectText(const Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// Each test runs on the graph screen with the 3D mode selected and entered, once per skin, so
// widths and heights come from GetParam().
class Plot3DTest : public GraphScreenTest {
protected:
  void SetUp() override {
    GraphScreenTest::SetUp();
    Screen().modeGroup.Select(kMode3D);
    // Entered after the mode is selected, so the screen enters with the 3D mode as its current
    // mode.
    Screen().OnEnter();
  }
  PlotView3D& View() { return *Screen().view3D; }
  TextBoxList& Editor(int32_t i) { return *Screen().graphs3D.GetEditor(i); }
  // A graph of that type with its rows as given from row 0 (null leaves a
  // row as the editor made it).
  void Add(int type, std::initializer_list<const char16_t*> rows) {
    // An ASSERT inside a void helper returns only from Add; the test itself goes on, with one
    // graph fewer.
    ASSERT_TRUE(Screen().CreateGraph3D(type));
    // The new graph is last in the list, so its editor is at Count3D() - 1.
    TextBoxList& editor = Editor(Screen().Count3D() - 1);
    // r counts every position, nulls included, so each text lands on its own row index: {u"1",
    // nullptr, u"+"} writes rows 0 and 2 and leaves row 1 as the editor made it.
    int32_t r = 0;
    for (const char16_t* text : rows) {
      if (text != nullptr) editor.rows[static_cast<size_t>(r)].SetTextKeepingCaretValid(text);
      ++r;
    }
  }
  TextBox& WindowRow(int32_t row) { return Screen().GetWindowTab().Rows3D().rows[static_cast<size_t>(row)]; }
  TextBox& TimeRow(int32_t row) { return Screen().GetTimeTab().Rows().rows[static_cast<size_t>(row)]; }
  void Tap(const Point& p) { TapScreen(Screen(), p); }
  // Draws the whole screen below the skin spacing; several tests use one call as one animation
  // tick (with Tstep 0.25, T reads "0" after the first and "0.250000" after the second).
  void Frame() { Screen().Draw(Rect{0, gSkinSpacing, GetParam().width, GetParam().height}); }
  Point Cell(int32_t cell) { return Centre(Screen().plotToolbar3D.GetCellRect(cell)); }
  Point AnimationCell(int32_t cell) { return Centre(Screen().animationBar.GetCellRect(cell)); }
  const std::u16string& Message() { return Screen().messageBox.caption; }
};

// The digit is built as '0' + n, so n must be 0 to 9; Graphed(u"Function", 2, u"Syntax Error")
// gives the same text as the literal checked in AGridThatCannotBeAllocatedSaysSo.
std::u16string Graphed(const char16_t* kind, int n, const char16_t* message) {
  return std::u16string(kind) + u" #" + std::u16string(1, char16_t(u'0' + n)) + u" could not be graphed." + kRed +
         message + u"[/]";
}
// The range-row form of the message: the row's own name, then the graph number.
std::u16string Solved(const std::u16string& text, int n, const char16_t* message) {
  return text + u" for graph #" + std::u16string(1, char16_t(u'0' + n)) + u" could not be solved." + kRed + message +
         u"[/]";
}

// One row of each kind and window text; a graph before it plots, so the
// number is the list position.
TEST_P(Plot3DTest, EveryRowThatCannotBeReadStopsThePlotWithItsMessage) {
  struct Case {
    const char* name;
    int type;
    std::initializer_list<const char16_t*> rows;
    std::u16string message;
    int32_t focusedRow;  // -1: the failure is in a range row
  };
  // Every case puts a valid function at list position 0 before the failing graph, so each expected
  // message names graph #2.
  const Case cases[] = {
      {"function", 0, {u"x+"}, Graphed(u"Function", 2, u"Syntax Error"), 0},
      {"empty function", 0, {u""}, Graphed(u"Function", 2, u"Syntax Error"), 0},
      {"PointsX", 0, {u"x", u"2+"}, Solved(u"PointsX", 2, u"Syntax Error"), -1},
      {"PointsY", 0, {u"x", u"20", u"+"}, Solved(u"PointsY", 2, u"Syntax Error"), -1},
      {"parametric", 1, {u"u", u"v", u"(u"}, Graphed(u"Parametric", 2, u"Not enough parenthesis found."), 2},
      {"parametric u", 1, {u"u", u"v", u"1", u"+"}, Solved(u"The parametric window u", 2, u"Syntax Error"), -1},
      {"parametric v",
       1,
       {u"u", u"v", u"1", nullptr, nullptr, nullptr, nullptr, nullptr, u"+"},
       Solved(u"The parametric window v", 2, u"Syntax Error"),
       -1},
      {"spherical", 2, {u"+"}, Graphed(u"Spherical", 2, u"Syntax Error"), 0},
      {"spherical theta", 2, {u"1", nullptr, u"+"}, Solved(u"The spherical window \u00E5", 2, u"Syntax Error"), -1},
      {"spherical phi",
       2,
       {u"1", nullptr, nullptr, nullptr, u"+"},
       Solved(u"The spherical window \u00F2", 2, u"Syntax Error"),
       -1},
      {"cylindrical", 3, {u"+"}, Graphed(u"Cylindrical", 2, u"Syntax Error"), 0},
      {"cylindrical theta",
       3,
       {u"1", nullptr, nullptr, u"+"},
       Solved(u"The cylidrical window \u00E5", 2, u"Syntax Error"),
       -1},
      {"cylindrical second",
       3,
       {u"1", nullptr, nullptr, nullptr, nullptr, u"+"},
       Solved(u"The cylidrical window \u00F5", 2, u"Syntax Error"),
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared each round so the list holds exactly the two graphs of this case.
    Screen().ClearGraphs3D();
    Add(0, {u"x*y/10"});
    Add(c.type, c.rows);
    // Graph 0 is selected before the plot, so the check on side3D.selected shows that the plot
    // itself moved the selection to the failing graph.
    Screen().SelectGraph3D(0);
    Screen().Plot();
    EXPECT_EQ(Message(), c.message);
    // A refused plot leaves the screen unplotted, the view with no graphs and the plot still
    // pending.
    EXPECT_FALSE(Screen().IsPlotted());
    EXPECT_TRUE(Screen().plotPending);
    EXPECT_TRUE(View().graphs.empty());
    // Only failures in expression rows move the focus; range-row failures (focusedRow -1) are not
    // checked for it.
    if (c.focusedRow >= 0) {
      EXPECT_EQ(Screen().side3D.selected, 1);
      EXPECT_EQ(gFocusedTextBox, &Editor(1).rows[static_cast<size_t>(c.focusedRow)]);
    }
    // Cleared so the next case's EXPECT_TRUE sees a flag that its own plot set.
    Screen().plotPending = false;
  }
}

TEST_P(Plot3DTest, HiddenGraphsAreSkippedAndTheWindowAndTimeRowsSpeakFirst) {
  Add(0, {u"x"});
  Add(2, {u"+"});
  // Graphs #2 and #3 are hidden and both have rows that would fail, yet the message names #4:
  // hidden graphs are skipped, but they still count in the numbering.
  Screen().SetShown3D(1, false);
  Add(3, {u"1", nullptr, nullptr, nullptr, nullptr, u"+"});
  Screen().SetShown3D(2, false);
  Add(1, {u"u", u"v", u"+"});
  Screen().Plot();
  EXPECT_EQ(Message(), Graphed(u"Parametric", 4, u"Syntax Error"));
  Screen().plotPending = false;

  // Removes the failing parametric graph, leaving three graphs, two of them hidden.
  Screen().RemoveGraphFromList3D(3);
  // Ymax and Tstep are broken together; the Ymax error is reported first, and Tstep only once Ymax
  // reads again.
  WindowRow(kRowYMax).SetTextKeepingCaretValid(u"+");
  TimeRow(kRowTStep).SetTextKeepingCaretValid(u"+");
  Screen().Plot();
  EXPECT_EQ(Message(), u"Error solving Ymax");
  Screen().plotPending = false;
  WindowRow(kRowYMax).SetTextKeepingCaretValid(u"10");
  Screen().Plot();
  EXPECT_EQ(Message(), u"Error solving Tstep");
  Screen().plotPending = false;
  TimeRow(kRowTStep).SetTextKeepingCaretValid(u"0.1");
  // A window of no span is refused before the view sees it.
  WindowRow(kRowZMin).SetTextKeepingCaretValid(u"3");
  WindowRow(kRowZMax).SetTextKeepingCaretValid(u"3");
  Screen().Plot();
  EXPECT_FALSE(Message().empty());
  EXPECT_FALSE(Screen().IsPlotted());
  EXPECT_TRUE(Screen().plotPending);
  Screen().plotPending = false;
  WindowRow(kRowZMax).SetTextKeepingCaretValid(u"4");
  Screen().Plot();
  EXPECT_TRUE(Message().empty());
  EXPECT_TRUE(Screen().IsPlotted());
  EXPECT_FALSE(Screen().plotPending);
  // The view holds all three remaining graphs, the two hidden ones included.
  ASSERT_EQ(View().graphs.size(), 3u);
  // windows[2] carries the Zmin and Zmax rows, 3 and 4.
  EXPECT_EQ(View().windows[2].min, 3.0);
  EXPECT_EQ(View().windows[2].max, 4.0);
}

TEST_P(Plot3DTest, PointCountsAreClampedWhileStillDoublesAndTheRowsRewritten) {
  // 10^300 and -10^300 do not fit an integer; they are clamped as doubles to 1000 and 2, and those
  // numbers are written back into the rows.
  Add(0, {u"x", u"10^300", u"-10^300"});
  // Row 5, given 1, is rewritten to 2; row 8, the row whose failure the first test reports as the
  // v window, keeps 2.5.
  Add(1, {u"u", u"v", u"1", nullptr, nullptr, u"1", nullptr, nullptr, u"2.5"});
  Screen().Plot();
  // On failure the message is narrowed one char16_t to one char to show why.
  ASSERT_TRUE(Screen().IsPlotted()) << std::string(Message().begin(), Message().end());
  EXPECT_EQ(Editor(0).rows[1].GetText(), u"1000");
  EXPECT_EQ(Editor(0).rows[2].GetText(), u"2");
  const auto& f = static_cast<const FunctionGraph3D&>(*View().graphs[0]);
  EXPECT_EQ(f.GetPointsX(), 1000);
  EXPECT_EQ(f.GetPointsY(), 2);
  EXPECT_EQ(Editor(1).rows[5].GetText(), u"2");
  EXPECT_EQ(Editor(1).rows[8].GetText(), u"2.5");
}

// A mesh the system cannot give stops the plot with its own message.
TEST_P(Plot3DTest, AGridThatCannotBeAllocatedSaysSo) {
  Add(0, {u"x"});
  Add(0, {u"y", u"1000", u"1000"});
  // Allocations of a million bytes or more are refused: the first graph, at its default counts,
  // gets its mesh, and the second, at 1000 x 1000, does not, so the message names #2.
  gMeshAllocationHook = [](std::size_t bytes) { return bytes < 1000000; };
  Screen().Plot();
  // Reset before the checks run, so nothing after this plot allocates under the hook.
  gMeshAllocationHook = nullptr;
  EXPECT_EQ(Message(), u"Function #2 could not be graphed.\n[red]Not enough memory.[/]");
  EXPECT_FALSE(Screen().IsPlotted());
  EXPECT_TRUE(Screen().plotPending);
}

TEST_P(Plot3DTest, TheLayoutFollowsTheToolBarAndTheAnimation) {
  const int32_t w = GetParam().width, h = GetParam().height;
  const int32_t bar = Screen().plotToolbar3D.GetLength();
  const int32_t animation = Screen().animationBar.GetLength();
  Add(0, {u"x*y/10"});
  Screen().Plot();
  // With the tool bar and no animation, the view spans from the bar's length to h - 1.
  EXPECT_EQ(RectText(View().GetRect()), RectText(Rect{0, bar, w, h - 1}));
  EXPECT_FALSE(Screen().animationBar.active);
  Screen().ToggleToolbars();
  EXPECT_EQ(RectText(View().GetRect()), RectText(Rect{0, 0, w, h}));
  Screen().ClosePlot();

  // An expression in T turns the animation bar on, and the view's bottom rises by the bar's
  // length.
  Add(0, {u"sin(x+T)"});
  Screen().Plot();
  EXPECT_EQ(RectText(View().GetRect()), RectText(Rect{0, bar, w, h - 1 - animation}));
  EXPECT_TRUE(Screen().animationBar.active);
  EXPECT_TRUE(Screen().plotToolbar3D.active);
  Screen().ToggleToolbars();
  EXPECT_EQ(RectText(View().GetRect()), RectText(Rect{0, 0, w, h}));
  EXPECT_FALSE(Screen().animationBar.active);
  EXPECT_FALSE(Screen().plotToolbar3D.active);
  // Hidden bars take no taps: where their cells stood the view takes a
  // drag, and on the view's edge row and column nothing takes the pen.
  const bool pausedBefore = View().IsPaused();
  // A known camera, so a tap that wrongly reached cell 1, which resets the camera, would show in
  // the check after the loop.
  View().SetCamera(1, 2, -25);
  const Int3 camera = View().GetCamera();
  for (const Point& p : {Cell(1), AnimationCell(AnimationPlayPause), Point{0, h - 1}, Point{w - 1, 0},
                         Point{w / 2, 0}, Point{0, h / 2}}) {
    // Only points strictly inside the screen are taken: (w / 2, 0) lies on the top row and (0, h /
    // 2) on the left column, so both are refused.
    const bool inside = p.x > 0 && p.y > 0 && p.x < w - 1 && p.y < h - 1;
    EXPECT_EQ(Screen().OnPenDown(p), inside) << p.x << "," << p.y;
    // Down and up at the same point with no move makes no drag, so neither the camera nor the
    // pause may change.
    Screen().OnPenUp(p);
  }
  EXPECT_EQ(View().IsPaused(), pausedBefore);
  EXPECT_EQ(View().GetCamera(), camera);
  EXPECT_TRUE(Screen().IsPlotted());
  // Shown again: the view below the bar, the animation bar back.
  Screen().ToggleToolbars();
  EXPECT_EQ(RectText(View().GetRect()), RectText(Rect{0, bar, w, h - 1 - animation}));
  EXPECT_TRUE(Screen().animationBar.active);
}

// Hide, close, plot again: the view starts below the bar, the bar's cells
// work and its close box closes.
TEST_P(Plot3DTest, APlotAfterAHiddenBarStandsBelowTheBarAndItsCloseBoxCloses) {
  Add(0, {u"x*y/10"});
  Screen().Plot();
  Screen().ToggleToolbars();
  Screen().ClosePlot();
  ASSERT_FALSE(Screen().IsPlotted());
  Screen().Plot();
  // After a close with the bars hidden, the next plot shows the bar again and puts the view's top
  // at its length.
  EXPECT_EQ(View().GetRect().top, Screen().plotToolbar3D.GetLength());
  View().SetCamera(3, 4, -30);
  Tap(Cell(1));
  // Cell 1 puts the camera back at (0, 0, -20 * 1024), whatever was set before.
  EXPECT_EQ(View().GetCamera(), (Int3{0, 0, -20 * 1024}));
  Tap(Centre(Screen().plotToolbar3D.closeButton.GetRect()));
  EXPECT_FALSE(Screen().IsPlotted());
}

TEST_P(Plot3DTest, TheToolBarCells) {
  Add(0, {u"x*y/10"});
  Screen().Plot();
  Frame();
  // A new plot starts in rotate mode, matching the latched cell 5.
  EXPECT_EQ(View().dragMode, DragMode3DRotate);
  struct DragCase {
    int32_t cell;
    uint8_t mode;
  };
  for (const DragCase& c : {DragCase{2, DragMode3DZoomWindow}, DragCase{3, DragMode3DPanXY},
                            DragCase{4, DragMode3DPanXZ}, DragCase{5, DragMode3DRotate}}) {
    Tap(Cell(c.cell));
    // Each drag mode is checked after a frame, once the tap has been drawn.
    Frame();
    EXPECT_EQ(View().dragMode, c.mode) << c.cell;
  }
  EXPECT_EQ(View().GetCyclePosition(), 0);
  // Cell 7 advances the cycle position from 0 to 1.
  Tap(Cell(7));
  EXPECT_EQ(View().GetCyclePosition(), 1);
  const int32_t axisMode = View().axisMode;
  // Cell 8 toggles the axis mode: two taps bring it back to where it started.
  Tap(Cell(8));
  EXPECT_NE(View().axisMode, axisMode);
  Tap(Cell(8));
  EXPECT_EQ(View().axisMode, axisMode);
  // A rotate drag turns the scene one degree a pixel.
  const Point middle = Centre(View().GetRect());
  const Int3 rotation = View().GetRotation();
  // The pen is marked as held, so the moves between down and up count as a drag.
  SetPenDown(true);
  ASSERT_TRUE(Screen().OnPenDown(middle));
  Screen().OnPenMove(middle);
  Screen().OnPenMove(Point{middle.x + 30, middle.y});
  Frame();
  Screen().OnPenUp(Point{middle.x + 30, middle.y});
  SetPenDown(false);
  // A move of 30 pixels to the right adds 30 to rotation[1].
  EXPECT_EQ(View().GetRotation()[1], rotation[1] + 30);
  EXPECT_TRUE(Screen().IsPlotted());
}

TEST_P(Plot3DTest, TheAnimationBarsCellsAndTheReadouts) {
  Add(0, {u"sin(x+T)"});
  TimeRow(kRowTStep).SetTextKeepingCaretValid(u"0.25");
  // Tstep 0.25 is the step the animation starts with; 1 is what each step cell adds or takes away.
  TimeRow(kRowTimeControlsStep).SetTextKeepingCaretValid(u"1");
  Screen().Plot();
  EXPECT_FALSE(Screen().animationBar.ShowsPlayGlyph());
  Frame();
  EXPECT_EQ(Screen().animationBar.timeReadout, u"0");
  EXPECT_EQ(Screen().animationBar.stepReadout, u"0.25");
  Frame();
  EXPECT_EQ(Screen().animationBar.timeReadout, u"0.250000");
  Tap(AnimationCell(AnimationPlayPause));
  EXPECT_TRUE(View().IsPaused());
  EXPECT_TRUE(Screen().animationBar.ShowsPlayGlyph());
  Tap(AnimationCell(AnimationPlayPause));
  EXPECT_FALSE(View().IsPaused());
  EXPECT_FALSE(Screen().animationBar.ShowsPlayGlyph());
  Frame();
  Tap(AnimationCell(AnimationStop));
  EXPECT_TRUE(View().IsPaused());
  // Stop pauses the run and puts T back at 0.
  EXPECT_EQ(View().GetT(), 0.0);
  EXPECT_TRUE(Screen().animationBar.ShowsPlayGlyph());
  Tap(AnimationCell(AnimationStepDown));
  // Step down gives 0.25 - 1 = -0.75; two step-ups then give -0.75 + 2 = 1.25.
  EXPECT_EQ(View().step, 0.25 - 1.0);
  Tap(AnimationCell(AnimationStepUp));
  Tap(AnimationCell(AnimationStepUp));
  EXPECT_EQ(View().step, 1.25);
}

// The left and right keys step like the cells: unbounded any step, bounded
// only below end - start, within 1e-9 of zero exactly zero.
TEST_P(Plot3DTest, TheStepKeys) {
  KeyList keys;
  // Four distinct codes, so each press matches exactly one field of the list.
  keys.up = 1, keys.down = 2, keys.left = 3, keys.right = 4;
  Add(0, {u"x*y/10"});
  TimeRow(kRowTStep).SetTextKeepingCaretValid(u"0.1");
  // The key step is 0.1 + 1e-10, so one left from 0.1 leaves -1e-10, which is within 1e-9 of zero
  // and becomes exactly 0.
  TimeRow(kRowTimeControlsStep).SetTextKeepingCaretValid(u"0.1+10^-10");
  Screen().Plot();
  ASSERT_TRUE(Screen().IsPlotted());
  Screen().OnKeyDown(keys.left, keys);
  EXPECT_EQ(View().step, 0.0);
  // Up and down leave the step alone.
  Screen().OnKeyDown(keys.up, keys);
  Screen().OnKeyDown(keys.down, keys);
  EXPECT_EQ(View().step, 0.0);
  for (int k = 0; k < 100; ++k) Screen().OnKeyDown(keys.right, keys);
  // 100 rights of 0.1 + 1e-10 take the step past 10, since unbounded time puts no cap on it.
  EXPECT_GT(View().step, 10.0);
  Screen().ClosePlot();

  // Bounded 0..1: a step of 1 would reach end - start.
  Screen().GetTimeTab().SetUnbounded(false);
  TimeRow(kRowTMax).SetTextKeepingCaretValid(u"1");
  TimeRow(kRowTStep).SetTextKeepingCaretValid(u"0.5");
  TimeRow(kRowTimeControlsStep).SetTextKeepingCaretValid(u"0.25");
  Screen().Plot();
  ASSERT_TRUE(Screen().IsPlotted()) << std::string(Message().begin(), Message().end());
  Screen().OnKeyDown(keys.right, keys);
  // 0.5 + 0.25 gives 0.75; the next right would make 1.0, which equals end - start, so the step
  // stays at 0.75.
  EXPECT_EQ(View().step, 0.75);
  Screen().OnKeyDown(keys.right, keys);
  EXPECT_EQ(View().step, 0.75);
  for (int k = 0; k < 6; ++k) Screen().OnKeyDown(keys.left, keys);
  // Six lefts of 0.25 from 0.75 pass through zero to -0.75.
  EXPECT_EQ(View().step, -0.75);
}

// The glyph follows this plot's clock whatever the 2D plot left, and a plot
// after a finished bounded run runs again.
TEST_P(Plot3DTest, EachPlotStartsAFreshRunUnderTheGlyphOfItsClock) {
  Add(0, {u"x*T"});
  Screen().animationBar.ShowPlayGlyph();  // a paused 2D run
  Screen().Plot();
  EXPECT_FALSE(Screen().animationBar.ShowsPlayGlyph());
  Screen().ClosePlot();

  Screen().GetTimeTab().SetUnbounded(false);
  // Bounded 0..1 with no loop and a step of 0.5, so six frames are enough to reach the end and
  // stop the run.
  Screen().GetTimeTab().SetLoop(false);
  TimeRow(kRowTMax).SetTextKeepingCaretValid(u"1");
  TimeRow(kRowTStep).SetTextKeepingCaretValid(u"0.5");
  Screen().Plot();
  ASSERT_TRUE(Screen().IsPlotted());
  for (int k = 0; k < 6; ++k) Frame();
  ASSERT_FALSE(View().running);
  Screen().ClosePlot();
  Screen().Plot();
  // The plot after a finished run starts again at T = 0, and one frame moves it to 0.5.
  EXPECT_TRUE(View().running);
  EXPECT_EQ(View().GetT(), 0.0);
  Frame();
  EXPECT_EQ(View().GetT(), 0.5);
  // Paused by the user: the next plot stays paused, under the play glyph.
  Tap(AnimationCell(AnimationPlayPause));
  Screen().ClosePlot();
  Screen().Plot();
  EXPECT_TRUE(View().IsPaused());
  EXPECT_TRUE(Screen().animationBar.ShowsPlayGlyph());
}

TEST_P(Plot3DTest, TheCloseWritesBackOnlyWhatThePlotChanged) {
  Add(0, {u"x*y/10"});
  WindowRow(kRowXMin).SetTextKeepingCaretValid(u"-2\u00ED");
  // SetTrig3D rewrites the window rows; Ymin's new text is kept for the check, and Xmin is set
  // again after the rewrite.
  Screen().GetWindowTab().SetTrig3D();
  const std::u16string trigYMin = WindowRow(kRowYMin).GetText();
  WindowRow(kRowXMin).SetTextKeepingCaretValid(u"-2\u00ED");
  TimeRow(kRowTStep).SetTextKeepingCaretValid(u"1/3");
  Screen().Plot();
  ASSERT_TRUE(Screen().IsPlotted());
  Screen().ClosePlot();
  EXPECT_FALSE(Screen().IsPlotted());
  // A plot that changed nothing leaves the rows' own text, such as the fraction 1/3, rather than
  // writing numbers back.
  EXPECT_EQ(WindowRow(kRowXMin).GetText(), u"-2\u00ED");
  EXPECT_EQ(WindowRow(kRowYMin).GetText(), trigYMin);
  EXPECT_EQ(TimeRow(kRowTStep).GetText(), u"1/3");

  // A zoom and a step change are written in full precision.
  Screen().Plot();
  // Cell 2 is the zoom-window mode; the drag runs down a third of the view's height.
  Tap(Cell(2));
  Frame();
  const Rect view = View().GetRect();
  const Point from{view.left + 20, view.top + 20};
  const Point to{from.x, from.y + (view.bottom - view.top) / 3};
  SetPenDown(true);
  Screen().OnPenDown(from);
  Screen().OnPenMove(from);
  Screen().OnPenMove(to);
  Frame();
  Screen().OnPenUp(to);
  SetPenDown(false);
  KeyList keys;
  keys.left = 3, keys.right = 4;
  // One right key changes the step, so the close must write the time row back as well.
  Screen().OnKeyDown(keys.right, keys);
  const double xmin = View().windows[0].min, zmax = View().windows[2].max, step = View().step;
  // The zoom must have moved Xmin below -6.3, so that the text written back differs from the old
  // one.
  ASSERT_LT(xmin, -6.3);
  Screen().ClosePlot();
  double value = 0.0;
  // Evaluate fills both value and error; the error starts at an arbitrary value.
  EvalError error = EvalErrorEmptyText;
  ASSERT_TRUE(WindowRow(kRowXMin).Evaluate(value, error));
  // Written back in full precision: the rows evaluate to within 1e-9 of the view's values.
  EXPECT_NEAR(value, xmin, 1e-9);
  ASSERT_TRUE(WindowRow(kRowZMax).Evaluate(value, error));
  EXPECT_NEAR(value, zmax, 1e-9);
  ASSERT_TRUE(TimeRow(kRowTStep).Evaluate(value, error));
  EXPECT_NEAR(value, step, 1e-9);
  EXPECT_NE(WindowRow(kRowXMin).GetText(), u"-2\u00ED");
  // The plot key leaves the mode too, and the next plot takes the rows.
  Screen().Plot();
  EXPECT_NEAR(View().windows[0].min, xmin, 1e-9);
  Screen().ClosePlot();
  EXPECT_FALSE(Screen().IsPlotted());
}

// One instance per skin, named after the skin.
INSTANTIATE_TEST_SUITE_P(Skins, Plot3DTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
