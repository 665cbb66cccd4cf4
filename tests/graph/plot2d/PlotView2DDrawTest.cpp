// What a frame of the plot area draws without graphs: grid lines where the
// float tick loops put them, the axes, side ticks and numbers, and frames
// that always end, whatever the window.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "PlotView2DTestSupport.h"
#include "graph/plot2d/PlotView2D.h"
#include "math/format/FormatNumber.h"

namespace qm {
namespace {

using namespace std::chrono_literals;

constexpr double kTrigX = 47.0 * 3.141592653589793 / 24.0;
constexpr uint32_t kGrid = 0x00FF00;

class PlotView2DFrame : public ::testing::Test {
protected:
  PlotView2DFrame() {
    view.SetPosition(0, 18);
    view.SetSize(240, 302);
    view.gridColor = kGrid;
    view.axisColor = 0x0000FF;
    view.sideTicksColor = 0xFF0000;
    view.RecomputeAll();
  }
  void Only(bool grid, bool axis, bool sideTicks, bool numbers) {
    view.showGrid = grid;
    view.showAxis = axis;
    view.showSideTicks = sideTicks;
    view.showNumbers = numbers;
  }
  void SetWindow(double xMin, double xMax, double yMin, double yMax) {
    view.xAxis.minimum = xMin;
    view.xAxis.maximum = xMax;
    view.yAxis.minimum = yMin;
    view.yAxis.maximum = yMax;
    ASSERT_TRUE(view.Layout());
  }
  std::vector<int32_t> ColumnsIn(int32_t row, uint32_t color) const {
    std::vector<int32_t> out;
    for (int32_t x = 0; x < 240; ++x) {
      if (target.Has(x, row, color)) out.push_back(x);
    }
    return out;
  }
  std::vector<int32_t> RowsIn(int32_t column, uint32_t color) const {
    std::vector<int32_t> out;
    for (int32_t y = 0; y < 320; ++y) {
      if (target.Has(column, y, color)) out.push_back(y);
    }
    return out;
  }
  test::PlotViewTarget target{240, 320};
  PlotView2D view;
};

TEST_F(PlotView2DFrame, GridColumnsAndRowsOfTheStandardAndTrigWindows) {
  struct Case {
    const char* window;
    double xMin, xMax, yMin, yMax;
    std::vector<int32_t> columns;
    std::vector<int32_t> rows;
  };
  // Rows are origin row - trunc(scale * v) in single precision: 15.1 * 9
  // truncates to 135, so row 304 sits 16 below 320 and the rest 15 apart.
  const Case cases[] = {
      {"standard", -10, 10, -10, 10,
       {0, 12, 24, 36, 48, 60, 72, 84, 96, 108, 120, 132, 144, 156, 168, 180, 192, 204, 216, 228},
       {18, 34, 49, 64, 79, 94, 109, 124, 139, 154, 169, 184, 199, 214, 229, 244, 259, 274, 289, 304}},
      {"trig", -kTrigX, kTrigX, -4, 4,
       {3, 23, 42, 62, 81, 101, 120, 139, 159, 178, 198, 217, 237},
       {18, 37, 56, 75, 94, 113, 132, 151, 169, 187, 206, 225, 244, 263, 282, 301}},
  };
  for (const Case& c : cases) {
    Only(true, false, false, false);
    SetWindow(c.xMin, c.xMax, c.yMin, c.yMax);
    target.Clear();
    view.Draw();
    EXPECT_EQ(ColumnsIn(19, kGrid), c.columns) << c.window;
    EXPECT_EQ(RowsIn(1, kGrid), c.rows) << c.window;
    EXPECT_TRUE(ColumnsIn(17, kGrid).empty()) << c.window << ": nothing above the plot";
  }
  view.showGrid = false;
  target.Clear();
  view.Draw();
  EXPECT_TRUE(ColumnsIn(19, kGrid).empty());
}

TEST_F(PlotView2DFrame, AxesAndSideTicksFollowTheirFlags) {
  Only(false, true, true, false);
  target.Clear();
  view.Draw();
  EXPECT_EQ(RowsIn(120, 0x0000FF).size(), 302u - 3u);  // the y axis, less the x tick at 0
  EXPECT_EQ(ColumnsIn(169, 0x0000FF).size(), 240u - 3u);  // less the y tick at row 169
  // x ticks: 3 pixels up from the bottom; y ticks: 3 pixels in from the left.
  EXPECT_EQ(RowsIn(12, 0xFF0000), (std::vector<int32_t>{317, 318, 319}));
  EXPECT_EQ(ColumnsIn(244, 0xFF0000), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_TRUE(target.Has(3, 244, 0x000000));
  view.showAxis = false;
  view.showSideTicks = false;
  target.Clear();
  view.Draw();
  EXPECT_TRUE(RowsIn(120, 0x0000FF).empty());
  EXPECT_TRUE(RowsIn(12, 0xFF0000).empty());
}

TEST_F(PlotView2DFrame, NumbersEveryFifthTickButNotAtZero) {
  ASSERT_NE(target.renderer, nullptr);
  Only(false, false, false, true);
  target.Clear();
  view.Draw();
  const int32_t lineHeight = target.renderer->GetLineHeight();
  auto xNumberAt = [&](const std::u16string& text, int32_t column) {
    return target.ShowsText(text, column - target.renderer->GetTextWidth(text) / 2 + 1, 320 - lineHeight - 2);
  };
  // The left edge would cut the one at column 0: it starts at the edge.
  EXPECT_TRUE(target.ShowsText(u"-10", 0, 320 - lineHeight - 2));
  EXPECT_TRUE(xNumberAt(u"-5", 60));
  EXPECT_TRUE(xNumberAt(u"5", 180));
  EXPECT_FALSE(xNumberAt(u"0", 120));
  EXPECT_FALSE(xNumberAt(u"1", 132));
  auto yNumberAt = [&](const std::u16string& text, int32_t row) {
    return target.ShowsText(text, 6, row + 1 - lineHeight / 2);
  };
  EXPECT_TRUE(yNumberAt(u"-5", 244));
  EXPECT_TRUE(yNumberAt(u"5", 94));
  EXPECT_FALSE(yNumberAt(u"1", 154));

  view.numbersEvery = 2;
  view.numbersColor = 0x00FFFF;
  target.Clear();
  view.Draw();
  bool yellowInk = false;
  for (int32_t x = 130; x < 160; ++x) {
    for (int32_t y = 300; y < 320; ++y) yellowInk = yellowInk || target.Has(x, y, 0x00FFFF);
  }
  EXPECT_TRUE(yellowInk) << "a number at 2 in the numbers colour";
  EXPECT_EQ(target.renderer->GetColor(), kUseBaseColor) << "the text colour is reset";
}

// Each of these used to spin for ever or overflow a pixel.
TEST_F(PlotView2DFrame, FramesEndForAnyWindowAndSize) {
  struct Case {
    const char* why;
    double xMin, xMax, yMin, yMax;
    int32_t width, height;
  };
  const Case cases[] = {
      {"the float step is absorbed", 2e7, 2e7 + 10, 2e7, 2e7 + 10, 240, 302},
      {"a narrow window far from 0", 1e7, 1e7 + 1, -1e7 - 1, -1e7, 240, 302},
      {"zero width: x scale 0", -10, 10, -10, 10, 0, 302},
      {"zero height: y scale 0", -10, 10, -10, 10, 240, 0},
      {"a tiny span", 1, 1 + 1e-12, 1, 1 + 1e-12, 240, 302},
      {"a huge span", -1e307, 1e307, -1e307, 1e307, 240, 302},
      {"numbers wider and taller than the plot", 1e15, 1e15 + 20, 1e15, 1e15 + 20, 8, 4},
  };
  for (const Case& c : cases) {
    test::FinishesWithin(20s, c.why, [&] {
      PlotView2D fresh;
      fresh.SetPosition(0, 18);
      fresh.SetSize(c.width, c.height);
      fresh.xAxis.minimum = c.xMin;
      fresh.xAxis.maximum = c.xMax;
      fresh.yAxis.minimum = c.yMin;
      fresh.yAxis.maximum = c.yMax;
      fresh.RecomputeAll();
      target.Clear();
      fresh.Draw();
    });
  }
  // A fresh view given an inverted window keeps the layout of its defaults.
  test::FinishesWithin(20s, "an inverted window on a fresh view", [&] {
    PlotView2D fresh;
    fresh.xAxis.minimum = 10;
    fresh.xAxis.maximum = -10;
    fresh.Draw();
    EXPECT_EQ(fresh.GetXScale(), 5.0);
  });
}

}  // namespace
}  // namespace qm
