// The two plot tool bars cell by cell, in both skins and in the wide form
// of the small skin on a 480 x 640 screen.
#include <gtest/gtest.h>

#include <string>

#include "GraphScreenFixture.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/screen/PlotToolbarCells.h"

namespace qm::test {
namespace {

using namespace graphscreen;

// What a cell holds; flag names the plot area's find byte the cell shows.
struct CellSpec {
  int32_t icon;
  bool inactive;
  bool latched;
  const char* flag;
};

constexpr CellSpec kBlank = {-1, true, false, nullptr};

constexpr CellSpec kCells2D[11] = {
    kBlank,
    {0, false, false, nullptr},  // "Center View"
    {1, false, false, nullptr},  // "Tracing"
    {2, false, false, nullptr},  // "Zooming"
    {3, false, true, nullptr},   // "Moving", latched at start
    kBlank,
    {6, false, false, "intersections"},
    {7, false, false, "zeros"},
    {8, false, false, "minima"},
    {9, false, false, "maxima"},
    kBlank,
};

constexpr CellSpec kCells3D[11] = {
    kBlank,
    {0, false, false, nullptr},
    {2, false, false, nullptr},
    {3, false, false, nullptr},
    {4, false, false, nullptr},
    {5, false, true, nullptr},
    kBlank,
    {13, false, false, nullptr},
    {14, false, false, nullptr},
    kBlank,
    kBlank,
};

class PlotToolbarsTest : public GraphScreenTest {
protected:
  const bool* Flag(const char* name) {
    if (name == nullptr) return nullptr;
    PlotView2D& view = *Screen().plotView;
    const std::string n = name;
    if (n == "intersections") return &view.findIntersections;
    if (n == "zeros") return &view.findZeros;
    if (n == "minima") return &view.findMinima;
    return &view.findMaxima;
  }
  void ExpectBar(const ToolBar& bar, const CellSpec (&cells)[11], int32_t count) {
    ASSERT_EQ(bar.GetCellCount(), count);
    EXPECT_EQ(bar.GetCloseCell(), count - 1);
    for (int32_t j = 0; j < count - 1; ++j) {
      SCOPED_TRACE(j);
      const CellSpec& want = j < 11 ? cells[j] : kBlank;
      const IconButton& cell = *bar.GetCell(j);
      EXPECT_EQ(cell.iconIndex, want.icon);
      EXPECT_EQ(cell.inactive, want.inactive);
      EXPECT_EQ(!cell.raised, want.latched);
      EXPECT_EQ(cell.boundFlag, Flag(want.flag));
    }
    // Along the top, the close box in the last cell.
    EXPECT_EQ(bar.y, 0);
    EXPECT_EQ(bar.closeButton.x, bar.GetCellRect(count - 1).left);
  }
};

TEST_P(PlotToolbarsTest, EachBarHasItsCellsTheDragModeGroupAndTheCloseBox) {
  ExpectBar(Screen().plotToolbar2D, kCells2D, 12);
  ExpectBar(Screen().plotToolbar3D, kCells3D, 12);
  // The 2D bar starts with the animation bar showing that T runs, placed
  // along the bottom.
  EXPECT_FALSE(Screen().animationBar.ShowsPlayGlyph());
  EXPECT_EQ(Screen().animationBar.y, GetParam().height - Screen().animationBar.GetLength());
  EXPECT_FALSE(Screen().plotPending);
}

TEST_P(PlotToolbarsTest, TheSmallSkinOnAWideScreenGetsTwentyFourCells) {
  gLowResSkinOnVga = true;
  Screen().SetUpPlotToolbar2D(GetParam().height);
  Screen().SetUpPlotToolbar3D(GetParam().height);
  ExpectBar(Screen().plotToolbar2D, kCells2D, 24);
  ExpectBar(Screen().plotToolbar3D, kCells3D, 24);
}

TEST_P(PlotToolbarsTest, TheFindTogglesFlipThePlotAreasBytes) {
  ToolBar& bar = Screen().plotToolbar2D;
  const PlotView2D& view = *Screen().plotView;
  const int32_t toggles[] = {kCellIntersections, kCellZeros, kCellMinima, kCellMaxima};
  for (int32_t cell : toggles) {
    const Rect r = bar.GetCellRect(cell);
    EXPECT_TRUE(bar.OnPenDown(Point{r.left + 2, r.top + 2}));
    bar.OnPenUp(Point{r.left + 2, r.top + 2});
  }
  EXPECT_TRUE(view.findIntersections && view.findZeros && view.findMinima && view.findMaxima);
}

INSTANTIATE_TEST_SUITE_P(Skins, PlotToolbarsTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
