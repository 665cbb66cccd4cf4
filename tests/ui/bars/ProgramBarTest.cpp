// The program bar in each layout: its cells, switching programs, the close
// request, and drawing under a modal page.
#include <gtest/gtest.h>

#include "BarTestSupport.h"
#include "ui/bars/ProgramBar.h"

namespace qm {
namespace {

using namespace test;

// Fixture whose helper aims each tap at a cell's middle, never at the edge that two cells share.
class ProgramBarTest : public BarTest {
protected:
  static Point Centre(const ProgramBar& bar, int32_t cell) {
    const Rect r = bar.toolBar.GetCellRect(cell);
    return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
};

// Per layout: the cell count, the close cell (the last one in every row below) and the x where the
// close box starts.
struct CellsCase {
  const Layout* layout;
  int32_t cells, closeCell, closeX;
};

TEST_F(ProgramBarTest, CellsOfEachLayout) {
  const CellsCase cases[] = {
      {&kSmall, 12, 11, 220},      {&kVga, 12, 11, 440},        {&kSmallOnVga, 24, 23, 460},
      // In landscape the close box closes the bar at the screen's right end.
      {&kLandscape, 16, 15, 600}, {&kSmallLandscape, 16, 15, 300}};
  // Icon indices expected on cells 1 to 9 in order: cell j is checked against icons[j - 1], so
  // cell 4 is checked against 32.
  const int32_t icons[] = {22, 28, 23, 32, 26, 31, 29, 30, 27};
  for (const CellsCase& c : cases) {
    SCOPED_TRACE(c.layout->name);
    Use(*c.layout);
    ProgramBar bar;
    ASSERT_EQ(bar.toolBar.GetCellCount(), c.cells);
    EXPECT_EQ(bar.toolBar.GetCloseCell(), c.closeCell);
    EXPECT_EQ(bar.toolBar.closeButton.x, c.closeX);
    EXPECT_EQ(bar.toolBar.closeButton.y, 0);
    EXPECT_EQ(bar.GetHeight(), c.layout->vga ? 36 : 18);
    bar.Draw();
    EXPECT_EQ(bar.toolBar.GetCellRect(c.closeCell).right, c.layout->width);
    for (int32_t j = 0; j < c.cells; ++j) {
      const IconButton& cell = bar.toolBar.cells[static_cast<size_t>(j)];
      // Only cells 1 to 9 hold programs. Every other cell but the close cell is inactive, and only
      // cell 1 is latched, since the bar starts on the calculator.
      const bool program = j >= 1 && j <= 9;
      EXPECT_EQ(cell.iconIndex, program ? icons[j - 1] : -1) << j;
      EXPECT_EQ(cell.inactive, !program && j != c.closeCell) << j;
      EXPECT_EQ(cell.raised, j != 1) << j;
    }
    EXPECT_EQ(bar.GetSelectedProgram(), kProgramCalculator);
  }
}

TEST_F(ProgramBarTest, ATapOnAnIconSwitchesButTheCurrentOneAndBlankCellsDoNot) {
  ProgramBar bar;
  // Cell 1 holds the current program, so its tap is refused. Cell 4's tap switches program and
  // moves the latch from cell 1 to cell 4.
  EXPECT_FALSE(bar.OnPenDown(Centre(bar, 1)));
  ASSERT_TRUE(bar.OnPenDown(Centre(bar, 4)));
  EXPECT_EQ(bar.GetSelectedProgram(), kProgramDataEditor);
  EXPECT_TRUE(bar.toolBar.cells[1].raised);
  EXPECT_FALSE(bar.toolBar.cells[4].raised);
  // Blank cells take the tap and do nothing.
  EXPECT_TRUE(bar.OnPenDown(Centre(bar, 0)));
  EXPECT_TRUE(bar.OnPenDown(Centre(bar, 10)));
  EXPECT_EQ(bar.GetSelectedProgram(), kProgramDataEditor);
  // Below the bar.
  EXPECT_FALSE(bar.OnPenDown(Point{90, 30}));

  // Hidden, the bar refuses even a program cell.
  bar.shown = false;
  EXPECT_FALSE(bar.OnPenDown(Centre(bar, 6)));
  EXPECT_EQ(bar.GetSelectedProgram(), kProgramDataEditor);
}

TEST_F(ProgramBarTest, TheCloseRequestComesOnceAndOnlyFromAPenUpOnTheCloseBox) {
  for (const Layout* layout : {&kSmall, &kSmallOnVga}) {
    SCOPED_TRACE(layout->name);
    Use(*layout);
    ProgramBar bar;
    // The close cells are 11 and 23 here. The pen-down only presses the box; the pen-up on it
    // makes the request, and taking the request clears it.
    const Point close = Centre(bar, bar.toolBar.GetCloseCell());
    // The pen-down is left for the shell to offer on.
    EXPECT_FALSE(bar.OnPenDown(close));
    EXPECT_TRUE(bar.toolBar.closeButton.IsPressed());
    EXPECT_TRUE(bar.OnPenUp(close));
    EXPECT_TRUE(bar.TakeCloseRequest());
    EXPECT_FALSE(bar.TakeCloseRequest());

    // Released elsewhere, or released there without a press.
    EXPECT_FALSE(bar.OnPenDown(close));
    // Y 40 lies below the bar. The next pen-up finds no press, and the tap on cell 3 leaves the
    // box unpressed, so none of these makes a request.
    EXPECT_FALSE(bar.OnPenUp(Point{close.x, 40}));
    EXPECT_FALSE(bar.OnPenUp(close));
    ASSERT_TRUE(bar.OnPenDown(Centre(bar, 3)));
    EXPECT_FALSE(bar.OnPenUp(close));
    EXPECT_FALSE(bar.TakeCloseRequest());
  }
}

TEST_F(ProgramBarTest, SelectProgramLatchesTheIconAndIgnoresOtherIndices) {
  ProgramBar bar;
  bar.SelectProgram(kProgramInformation);
  EXPECT_EQ(bar.GetSelectedProgram(), kProgramInformation);
  for (int32_t j = 1; j <= 9; ++j) EXPECT_EQ(bar.toolBar.cells[static_cast<size_t>(j)].raised, j != 9) << j;
  // Index 9 is refused even though cell 9 exists and holds the Information latch.
  for (int32_t bad : {-1, 9, 1000}) {
    bar.SelectProgram(bad);
    EXPECT_EQ(bar.GetSelectedProgram(), kProgramInformation) << bad;
    EXPECT_FALSE(bar.toolBar.cells[9].raised) << bad;
  }
}

// A screen's switch is taken once by the shell, with the program it left
// (the first one when two requests come before the shell looks).
TEST_F(ProgramBarTest, ASwitchIsTakenOnceWithTheProgramItLeaves) {
  ProgramBar bar;
  int32_t left = -1;
  EXPECT_FALSE(bar.TakeSwitchRequest(left));
  bar.SwitchToProgram(kProgramGeneralSettings);
  bar.SwitchToProgram(kProgramDataEditor);
  // 99 is ignored. The selection follows the last valid switch, while the pending request keeps
  // the program that was left first, the calculator.
  bar.SwitchToProgram(99);
  EXPECT_EQ(bar.GetSelectedProgram(), kProgramDataEditor);
  ASSERT_TRUE(bar.TakeSwitchRequest(left));
  EXPECT_EQ(left, kProgramCalculator);
  EXPECT_FALSE(bar.TakeSwitchRequest(left));
  bar.SelectProgram(kProgramFinance);
  EXPECT_FALSE(bar.TakeSwitchRequest(left)) << "a plain selection asks for no switch";
}

TEST_F(ProgramBarTest, DrawnUnderAModalPageWhichStaysModal) {
  ProgramBar bar;
  gModalActive = true;
  bar.Draw();
  EXPECT_TRUE(gModalActive);
  // The cells, 20 apart, still draw under a modal page: cell 0 inactive (frame 2), cell 1 latched
  // (frame 1), cell 2 raised (frame 0), and the close box at 220.
  EXPECT_EQ(FrameAt(0, 0, kCellTag), 2);
  EXPECT_EQ(FrameAt(20, 0, kCellTag), 1);
  EXPECT_EQ(FrameAt(40, 0, kCellTag), 0);
  EXPECT_EQ(FrameAt(220, 0, kCloseTag), 0);

  Clear();
  gModalActive = false;
  // The target is cleared first, so -1 shows that a hidden bar draws no cell.
  bar.shown = false;
  bar.Draw();
  EXPECT_EQ(FrameAt(20, 0, kCellTag), -1);
}

}  // namespace
}  // namespace qm
