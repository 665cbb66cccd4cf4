// The statistics plots as pixels: marks, bars, boxes and their stacking,
// and shots of each plot kind drawn into a back buffer.

#include <gtest/gtest.h>

#include <string>

#include "PlotTestSupport.h"
#include "graph/plot2d/BoxPlot.h"
#include "graph/plot2d/HistogramPlot.h"
#include "graph/plot2d/NormalProbabilityPlot.h"
#include "graph/plot2d/ScatterPlot.h"

namespace qm {
namespace {

using test::PlotTarget;
using test::PlotWindow;

// A 10 x 10 plot of 0 .. 10: one pixel a unit, the origin at (0, 10).
const PlotWindow kUnit{10, 10, 0.0, 10.0, 0.0, 10.0};

// One point at (3, 3) is drawn in each mark style. In this 7 x 7 window of 0 .. 7 it lands on
// column 3, row 7 - 3 = 4. MarkStyleNone must leave every pixel dark.
TEST(StatPlotDraw, MarksOfEachStyle) {
  struct Case {
    int style;
    const char* picture;
  };
  const Case cases[] = {
      {MarkStyleNone, ".......\n.......\n.......\n.......\n.......\n.......\n.......\n"},
      // The 4 x 4 pixels from (x - 1, y - 2) around the point (3, 4).
      {MarkStyleBox, ".......\n.......\n..####.\n..#..#.\n..#..#.\n..####.\n.......\n"},
      {MarkStyleCross, ".......\n.......\n...#...\n...#...\n.#####.\n...#...\n...#...\n"},
      {MarkStyleDot, ".......\n.......\n.......\n.......\n...#...\n.......\n.......\n"},
  };
  for (const Case& c : cases) {
    // A fresh target for each case, so one style's pixels cannot show up in the next picture.
    PlotTarget target(7, 7);
    ScatterPlot s;
    s.SetStyle(c.style);
    s.SetListValues({3}, 0);
    s.SetListValues({3}, 1);
    const PlotWindow w{7, 7, 0.0, 7.0, 0.0, 7.0};
    // Compute turns the lists into pixel points, and in every test here it runs before Draw.
    w.Compute(s);
    w.Draw(s);
    EXPECT_EQ(target.Picture(), c.picture) << "style " << c.style;
  }
}

// In kUnit the points (1, 1), (4, 4) and (8, 4) map to pixels (1, 9), (4, 6) and (8, 6). The
// segments between them are drawn in the line colour ('+', 0x0000FF) and the dots show as '#'.
TEST(StatPlotDraw, ConnectedPointsInTheLineColour) {
  PlotTarget target(10, 10);
  ScatterPlot s;
  s.SetStyle(MarkStyleDot);
  s.SetConnect(true);
  s.SetLineColor(0x0000FF);
  s.SetListValues({1, 4, 8}, 0);
  s.SetListValues({1, 4, 4}, 1);
  kUnit.Compute(s);
  kUnit.Draw(s);
  EXPECT_EQ(target.Picture(),
            "..........\n..........\n..........\n..........\n..........\n..........\n"
            "....#+++#.\n...+......\n..+.......\n.#........\n");
}

// The list {2, 2, 2, 6} counts 3 for the value 2 and 1 for the value 6, and frequencies are off.
// The fill colour is 0x0000FF, so filled bars show '+' inside a white frame, while outlined bars
// leave the inside dark.
TEST(StatPlotDraw, BarsFilledOrOutlined) {
  for (bool fill : {true, false}) {
    PlotTarget target(16, 10);
    HistogramPlot h;
    h.SetUseFrequency(false);
    h.SetFill(fill);
    h.SetColor(0x0000FF);
    h.SetLineColor(0xFFFFFF);
    h.SetListValues({2, 2, 2, 6}, 0);
    // Prepare builds the counts. Without it the histogram has no bars to compute.
    h.Prepare();
    // Two pixels a unit: bars of 3 at (4, 4) and of 1 at (12, 8), each two
    // pixels wide, their frames including both ends.
    const PlotWindow w{16, 10, 0.0, 8.0, 0.0, 5.0};
    w.Compute(h);
    w.Draw(h);
    EXPECT_EQ(target.Picture(), fill ? "................\n................\n................\n................\n"
                                       "....###.........\n....#+#.........\n....#+#.........\n....#+#.........\n"
                                       "....#+#.....###.\n....#+#.....#+#.\n"
                                     : "................\n................\n................\n................\n"
                                       "....###.........\n....#.#.........\n....#.#.........\n....#.#.........\n"
                                       "....#.#.....###.\n....#.#.....#.#.\n")
        << fill;
  }
}

// The same box plot is drawn with stacking argument 0 and then 1. The second lands 4 pixels (two
// units) higher: rows 8 .. 10 move to rows 4 .. 6.
TEST(StatPlotDraw, EachFurtherBoxPlotTwoUnitsHigher) {
  BoxPlot b;
  b.SetUseFrequency(false);
  b.SetFill(false);
  b.SetListValues({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
  b.Prepare();
  // Across, the window is one pixel a unit.
  const PlotWindow w{12, 12, 0.0, 12.0, 0.0, 6.0};  // two pixels a unit up
  w.Compute(b);
  PlotTarget first(12, 12);
  w.Draw(b, 0);
  // Box rows 8 to 10 (y = 2 down to 1), whiskers on row 9 (y = 1.5);
  // columns: minimum 1, Q1 2.5 -> 2, median 5, Q3 7.5 -> 7, maximum 9.
  EXPECT_EQ(first.Picture(),
            "............\n............\n............\n............\n............\n............\n"
            "............\n............\n.#######.#..\n.##..#.###..\n.#######.#..\n............\n");
  // A second target, so this picture holds only the lifted box.
  PlotTarget second(12, 12);
  w.Draw(b, 1);
  EXPECT_EQ(second.Picture(),
            "............\n............\n............\n............\n.#######.#..\n.##..#.###..\n"
            ".#######.#..\n............\n............\n............\n............\n............\n");
}

// Draws one plot into a fresh target the size of the window and passes firstArgument straight to
// Draw. It fails the test when 20 or fewer pixels are lit, so an empty frame cannot pass, and then
// saves the PNG to the working directory.
void DrawShot(Graph2D& plot, const PlotWindow& w, const std::string& name, int32_t firstArgument) {
  PlotTarget target(w.width, w.height);
  w.Compute(plot);
  w.Draw(plot, firstArgument);
  EXPECT_GT(target.CountLit(), 20) << name;
  EXPECT_TRUE(target.Save(name));
}

TEST(StatPlotDraw, ShotsOfEachPlotKind) {
  const PlotWindow window{240, 320, -1.0, 11.0, -2.0, 12.0};
  const RealVector xs{1, 2, 2.5, 3, 4, 5, 5.5, 6, 7, 8, 9, 9.5};
  const RealVector ys{2, 3.1, 3.3, 4.4, 4.9, 6.2, 6.4, 7.5, 7.9, 9.1, 9.6, 10.4};

  ScatterPlot s;
  s.SetColor(0x00FFFF);
  s.SetStyle(MarkStyleBox);
  s.SetListValues(xs, 0);
  s.SetListValues(ys, 1);
  // A quadratic fit whose curve gets its own colour, drawn along with the marks.
  s.SetRegressionKind(RegressionKindQuadratic);
  ASSERT_EQ(s.FitRegression(), RegressionErrorNone);
  s.GetFittedCurve().SetColor(0xFF8000);
  DrawShot(s, window, "stat-scatter-fit.png", window.height);
  // The same plot is shot again with its points joined and cross marks.
  s.SetConnect(true);
  s.SetStyle(MarkStyleCross);
  DrawShot(s, window, "stat-scatter-connected.png", window.height);

  HistogramPlot h;
  h.SetColor(0x0080FF);
  h.SetListValues({1, 2, 3, 4, 5, 6, 7}, 0);
  h.SetListValues({2, 5, 7.5, 9, 6, 3, 1}, 1);
  h.Prepare();
  ASSERT_TRUE(h.IsValid());
  DrawShot(h, window, "stat-histogram.png", window.height);

  // Both box plots hold the same ten values. Q1 is 2.5 and Q3 is 5, so the IQR is 2.5 and the
  // upper fence is 5 + 3.75 = 8.75. That leaves 10 as the only high outlier in the modified plot.
  BoxPlot plain, modified;
  for (BoxPlot* b : {&plain, &modified}) {
    b->SetUseFrequency(false);
    b->SetColor(0x804000);
    b->SetListValues({0.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 10}, 0);
  }
  modified.SetModified(true);
  modified.SetStyle(MarkStyleCross);
  plain.Prepare();
  modified.Prepare();
  ASSERT_EQ(modified.GetHighOutliers(), (RealVector{10}));
  {
    // Both plots share one target. Stacking index 1 lifts the modified plot above the plain one.
    PlotTarget target(240, 320);
    window.Compute(plain);
    window.Compute(modified);
    window.Draw(plain, 0);
    window.Draw(modified, 1);
    EXPECT_TRUE(target.Save("stat-box-plots.png"));
  }

  NormalProbabilityPlot n;
  n.SetColor(0xFFFFFF);
  n.SetLineColor(0x00FF00);
  n.SetStyle(MarkStyleDot);
  n.SetListValues(ys, 0);
  n.Prepare();
  // The y range of -3 .. 3 holds the z-scores of twelve values.
  DrawShot(n, PlotWindow{240, 320, 0.0, 12.0, -3.0, 3.0}, "stat-normal-probability.png", 320);
}

}  // namespace
}  // namespace qm
