// The 2D plot mode in this process: where the plot stands with and without
// T and with the bars hidden, the T step rule of the Part's table, the
// window written back on close, a refused plot leaving the plot area as it
// was, and the statistics preview refreshed on close.
#include <gtest/gtest.h>

#include <string>

#include "GraphScreenListsFixture.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/plot2d/ScatterPlot.h"
#include "graph/screen/PlotToolbarCells.h"
#include "graph/screen/TimeTab.h"
#include "graph/screen/WindowTab.h"
#include "tests/tools/ScreenTapSupport.h"

namespace qm::test {
namespace {

using namespace graphscreen;

class Plot2DModeTest : public GraphScreenListsTest {
protected:
  void AddFunction(const std::u16string& text) {
    ASSERT_TRUE(Screen().CreateGraph2D(GraphFunction));
    Editor2D(Screen().graphs2D.Count() - 1).rows[0].SetTextKeepingCaretValid(text);
  }
  void Frame() {
    skin.back.FillArea(nullptr, Screen().GetBackgroundColor());
    Screen().Draw(Rect{0, gSkinSpacing, GetParam().width, GetParam().height});
  }
  TextBox& TimeRow(int32_t row) { return Screen().GetTimeTab().Rows().rows[static_cast<size_t>(row)]; }
  TextBox& WindowRow(int32_t row) { return Screen().GetWindowTab().Rows2D().rows[static_cast<size_t>(row)]; }
  PlotView2D& View() { return *Screen().plotView; }
  int32_t V() const { return GetParam().width == 480 ? 2 : 1; }

};

TEST_P(Plot2DModeTest, ThePlotStandsUnderTheToolBarAboveTheAnimationBarOrOnTheWholeScreen) {
  AddFunction(u"x^2");
  Screen().Plot();
  ASSERT_TRUE(Screen().IsPlotted());
  EXPECT_EQ(View().GetRect().top, 18 * V());
  EXPECT_EQ(View().GetHeight(), 302 * V());
  EXPECT_EQ(View().GetOrigin().y, 169 * V());
  EXPECT_FALSE(Screen().animationBar.active);
  Screen().ToggleToolbars();
  EXPECT_EQ(View().GetRect().top, 0);
  EXPECT_EQ(View().GetHeight(), GetParam().height);
  EXPECT_FALSE(Screen().plotToolbar2D.active);
  Screen().ClosePlot();

  Editor2D(0).rows[0].SetTextKeepingCaretValid(u"sin(x+T)");
  Screen().Plot();
  ASSERT_TRUE(Screen().IsPlotted());
  EXPECT_TRUE(Screen().plotToolbar2D.active);
  EXPECT_TRUE(Screen().animationBar.active);
  EXPECT_EQ(View().GetHeight(), 284 * V());
  EXPECT_EQ(View().GetOrigin().y, 160 * V());
}

TEST_P(Plot2DModeTest, TheTimeStepFollowsThePartsTable) {
  AddFunction(u"sin(x+T)");
  TimeRow(kRowTStep).SetTextKeepingCaretValid(u"0.1");
  TimeRow(kRowTimeControlsStep).SetTextKeepingCaretValid(u"1");
  Screen().Plot();
  ASSERT_TRUE(Screen().IsPlotted());
  KeyList keys;
  keys.left = 1;
  keys.right = 2;
  Screen().OnKeyDown(keys.left, keys);
  EXPECT_DOUBLE_EQ(View().tStep, -0.9);
  Screen().ClosePlot();
  // The step went back into "Tstep=".
  EXPECT_EQ(TimeRow(kRowTStep).GetText(), u"-0.9");

  // Bounded by 0 .. 0.5, neither -0.9 nor 1.1 is below 0.5.
  Screen().GetTimeTab().SetUnbounded(false);
  TimeRow(kRowTMax).SetTextKeepingCaretValid(u"0.5");
  TimeRow(kRowTStep).SetTextKeepingCaretValid(u"0.1");
  Screen().Plot();
  ASSERT_TRUE(Screen().IsPlotted());
  Screen().OnKeyDown(keys.left, keys);
  EXPECT_DOUBLE_EQ(View().tStep, 0.1);
  Screen().TimeStepUp();
  EXPECT_DOUBLE_EQ(View().tStep, 0.1);
}

TEST_P(Plot2DModeTest, ARefusedPlotLeavesThePlotAreaAsItWas) {
  AddFunction(u"x");
  WindowRow(kRowXMin).SetTextKeepingCaretValid(u"-2");
  WindowRow(kRowXMax).SetTextKeepingCaretValid(u"2");
  Screen().Plot();
  Screen().ClosePlot();
  ASSERT_EQ(View().xAxis.maximum, 2.0);
  // Xmin = Xmax, and then a graph that cannot be plotted after a good window.
  WindowRow(kRowXMin).SetTextKeepingCaretValid(u"5");
  WindowRow(kRowXMax).SetTextKeepingCaretValid(u"5");
  Screen().Plot();
  EXPECT_FALSE(Screen().IsPlotted());
  EXPECT_TRUE(Screen().plotPending);
  EXPECT_EQ(Screen().messageBox.caption, u"Xmax must be greater than Xmin.");
  WindowRow(kRowXMax).SetTextKeepingCaretValid(u"7");
  Editor2D(0).rows[0].SetTextKeepingCaretValid(u"1+");
  Screen().Plot();
  EXPECT_FALSE(Screen().IsPlotted());
  EXPECT_EQ(View().xAxis.minimum, -2.0);
  EXPECT_EQ(View().xAxis.maximum, 2.0);
  // The next frame shows the box.
  Frame();
  EXPECT_TRUE(Screen().messageBox.IsShown());
  EXPECT_FALSE(Screen().plotPending);
}

TEST_P(Plot2DModeTest, ClosingAfterAMoveWritesTheWindowBack) {
  AddFunction(u"x");
  Screen().Plot();
  const Rect plot = View().GetRect();
  const Point from{(plot.left + plot.right) / 2, (plot.top + plot.bottom) / 2};
  const Point to{from.x + plot.right / 4, from.y};
  SetPenDown(true);
  SetLastPenPoint(from.x, from.y);
  Screen().OnPenDown(from);
  Frame();
  SetLastPenPoint(to.x, to.y);
  Screen().OnPenMove(to);
  Frame();
  SetPenDown(false);
  Screen().OnPenUp(to);
  Frame();
  const double xmin = View().xAxis.minimum;
  ASSERT_LT(xmin, -10.0);
  // The close box closes on its pen-up.
  const Point close = Centre(Screen().plotToolbar2D.closeButton.GetRect());
  TapScreen(Screen(), close);
  ASSERT_FALSE(Screen().IsPlotted());
  double read = 0.0;
  EvalError error = EvalErrorEmptyText;
  ASSERT_TRUE(WindowRow(kRowXMin).Evaluate(read, error));
  EXPECT_DOUBLE_EQ(read, xmin);
}

TEST_P(Plot2DModeTest, ClosingRefreshesTheStatisticsPreview) {
  table.SetList(u"xs", ComplexList{{1, 0}, {2, 0}, {3, 0}});
  table.SetList(u"ys", ComplexList{{2, 0}, {4, 0}, {6, 0}});
  ASSERT_TRUE(Screen().CreateStatPlot(kStatScatter));
  auto& plot = static_cast<ScatterPlot&>(*Screen().graphs2D.GetGraph(0));
  plot.SetXListName(u"xs");
  plot.SetYListName(u"ys");
  Screen().SelectGraph2D(0);
  Screen().RefreshStatPreview();
  const double before = Screen().statPreview->xAxis.maximum;
  // The data changed before the plot, which reads it: back from the plot
  // the preview must not keep the window of the old data.
  table.SetList(u"xs", ComplexList{{1, 0}, {2, 0}, {30, 0}});
  Screen().Plot();
  ASSERT_TRUE(Screen().IsPlotted());
  Screen().ClosePlot();
  EXPECT_GT(Screen().statPreview->xAxis.maximum, before);
  EXPECT_EQ(Screen().statPreview->graphs.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Skins, Plot2DModeTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
