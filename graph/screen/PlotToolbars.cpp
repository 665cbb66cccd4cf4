// The two plot tool bars, one row of cells along the top of a plot: a cell
// table per bar, the close box in the last cell. The small skin on a 480 x
// 640 screen gets twice the cells and a landscape screen four more, the
// extra ones blank, so that the row still reaches the right edge with the
// close box in the corner.

#include <span>

#include "graph/plot2d/PlotView2D.h"
#include "graph/screen/GraphScreen.h"
#include "graph/screen/PlotToolbarCells.h"
#include "ui/widget/InputState.h"

namespace qm {

using namespace graphscreen;

namespace {

// As many cells as fill the width, like the program bar's: 12, 24 with the
// small skin on a 480 x 640 screen, 16 in landscape.
constexpr int32_t kPlotToolbarCells = 12;
constexpr int32_t kWidePlotToolbarCells = 24;
constexpr int32_t kLandscapePlotToolbarCells = 16;

// A cell with an icon from the shared strip; every cell not listed is
// blank: inactive, without an icon.
struct PlotToolbarCell {
  int32_t cell;
  int32_t icon;
};

// "Center View", "Tracing", "Zooming", "Moving", then the find toggles
// "Intersections", "Zeros", "Minima", "Maxima".
constexpr PlotToolbarCell kCells2D[] = {{kCellCentreView, 0},    {kCellTracing, 1}, {kCellZooming, 2},
                                        {kCellMoving, 3},        {kCellIntersections, 6},
                                        {kCellZeros, 7},         {kCellMinima, 8},  {kCellMaxima, 9}};
constexpr PlotToolbarCell kCells3D[] = {{1, 0}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {7, 13}, {8, 14}};

// The drag-mode group of each bar and the cell latched at start.
struct PlotToolbarGroup {
  int32_t first, last, selected;
};
constexpr PlotToolbarGroup kGroup2D = {kCellTracing, kCellMoving, kCellMoving};
constexpr PlotToolbarGroup kGroup3D = {2, 5, 5};

void BuildPlotToolbar(ToolBar& bar, std::span<const PlotToolbarCell> table, const PlotToolbarGroup& group) {
  bar = ToolBar();
  const int32_t count = gLowResSkinOnVga ? kWidePlotToolbarCells
                        : gLandscape     ? kLandscapePlotToolbarCells
                                         : kPlotToolbarCells;
  for (int32_t j = 0; j < count; ++j) bar.AddCell();
  const int32_t closeCell = count - 1;
  for (int32_t j = 0; j < closeCell; ++j) bar.GetCell(j)->inactive = true;
  for (const PlotToolbarCell& c : table) {
    IconButton* cell = bar.GetCell(c.cell);
    cell->iconIndex = c.icon;
    cell->inactive = false;
  }
  bar.AddGroup(group.first, group.last, group.selected);
  bar.SetCloseCell(closeCell);
  bar.SetPosition(0, 0);
}

}  // namespace

void GraphScreen::SetUpPlotToolbar2D(int32_t screenHeight) {
  BuildPlotToolbar(plotToolbar2D, kCells2D, kGroup2D);
  // The toggles show the plot area's own flags, so the plot and the bar
  // cannot disagree.
  plotToolbar2D.GetCell(kCellIntersections)->BindFlag(&plotView->findIntersections);
  plotToolbar2D.GetCell(kCellZeros)->BindFlag(&plotView->findZeros);
  plotToolbar2D.GetCell(kCellMinima)->BindFlag(&plotView->findMinima);
  plotToolbar2D.GetCell(kCellMaxima)->BindFlag(&plotView->findMaxima);
  animationBar.SetPosition(0, screenHeight - animationBar.GetLength());
  animationBar.ShowPauseGlyph();
  plotPending = false;
}

void GraphScreen::SetUpPlotToolbar3D(int32_t screenHeight) {
  BuildPlotToolbar(plotToolbar3D, kCells3D, kGroup3D);
  animationBar.SetPosition(0, screenHeight - animationBar.GetLength());
  plotPending = false;
}

}  // namespace qm
