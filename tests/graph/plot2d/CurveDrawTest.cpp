// The five line styles as pixels, and shots of every style and curve kind
// drawn into a back buffer.

#include <gtest/gtest.h>

#include <string>

#include "PlotTestSupport.h"
#include "graph/plot2d/FunctionGraph2D.h"
#include "graph/plot2d/ParametricGraph2D.h"
#include "graph/plot2d/PolarGraph2D.h"

namespace qm {
namespace {

using test::PlotTarget;
using test::PlotWindow;

// y = 2x on an 8 x 8 plot of -4 .. 4: rows 12, 10, ..., -4 in columns 0 .. 8,
// so the visible points are (3, 6), (4, 4), (5, 2), (6, 0); the origin row is 4.
const PlotWindow kTiny{8, 8, -4.0, 4.0, -4.0, 4.0};

std::string Styled(int style) {
  PlotTarget target(8, 8);
  FunctionGraph2D g;
  g.SetStyle(style);
  EXPECT_TRUE(g.SetExpression(u"2x"));
  kTiny.Compute(g);
  kTiny.Draw(g);
  return target.Picture();
}

TEST(Graph2DDraw, EachStyleAsPixels) {
  struct Case {
    int style;
    const char* picture;
  };
  const Case cases[] = {
      {LineStyleDotted,
       "......#.\n........\n.....#..\n........\n....#...\n........\n...#....\n........\n"},
      // One run per column from the point's row to one short of the next
      // point's row: a steep line stays continuous.
      {LineStyleLine,
       "......#.\n.....#..\n.....#..\n....#...\n....#...\n...#....\n...#....\n..#.....\n"},
      {LineStyleBottomShade,
       "......##\n......##\n.....###\n.....###\n....####\n....####\n...#####\n...#####\n"},
      {LineStyleTopShade,
       "########\n######..\n######..\n#####...\n#####...\n####....\n####....\n###.....\n"},
      {LineStyleOriginShade,
       "......##\n......##\n.....###\n.....###\n########\n####....\n####....\n###.....\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Styled(c.style), c.picture) << "style " << c.style;
}

TEST(Graph2DDraw, EqualRowsAreOnePixelAndHiddenGraphsDrawNothing) {
  PlotTarget target(8, 8);
  FunctionGraph2D g;
  ASSERT_TRUE(g.SetExpression(u"1"));
  kTiny.Compute(g);
  kTiny.Draw(g);
  // The last point starts no run.
  EXPECT_EQ(target.Picture(), "........\n........\n........\n########\n........\n........\n........\n........\n");
  PlotTarget blank(8, 8);
  g.SetVisible(false);
  kTiny.Draw(g);
  EXPECT_EQ(blank.CountLit(), 0);
}

TEST(Graph2DDraw, CurvesWithoutColumnRunsJoinTheirPointsByStraightLines) {
  const PlotWindow window{120, 120, -3.0, 3.0, -3.0, 3.0};
  PlotTarget target(120, 120);
  PolarGraph2D r;
  ASSERT_TRUE(r.SetExpression(u"2"));
  window.Compute(r);
  window.Draw(r);
  ASSERT_EQ(r.GetPointCount(), 49);
  // Every segment is drawn: a pixel next to its middle is lit.
  auto litNear = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (target.Lit(x + dx, y + dy)) return true;
    return false;
  };
  for (int i = 1; i < r.GetPointCount(); ++i) {
    const Point a = r.GetPoints()[i - 1];
    const Point b = r.GetPoints()[i];
    EXPECT_TRUE(litNear((a.x + b.x) / 2, (a.y + b.y) / 2)) << i;
  }
  PlotTarget dotted(120, 120);
  r.SetStyle(LineStyleDotted);
  window.Draw(r);
  EXPECT_LE(dotted.CountLit(), 49);
  EXPECT_GT(target.CountLit(), 3 * dotted.CountLit());
}

// Shots of each style for the three kinds, for looking at.
TEST(Graph2DDraw, ShotsOfEveryStyleAndKind) {
  const PlotWindow window{240, 320, -10.0, 10.0, -10.0, 10.0};
  const char* names[] = {"dotted", "line", "bottom-shade", "top-shade", "origin-shade"};
  for (int style = LineStyleDotted; style <= LineStyleOriginShade; ++style) {
    PlotTarget target(240, 320);
    FunctionGraph2D f;
    f.SetColor(0x00FFFF);
    f.SetStyle(style);
    ASSERT_TRUE(f.SetExpression(u"4sin(x)+x/2"));
    ParametricGraph2D p;
    p.SetColor(0xFF00FF);
    p.SetStyle(style);
    ASSERT_TRUE(p.SetExpressions(u"3cos(3u)", u"3sin(2u)-5"));
    PolarGraph2D r;
    r.SetColor(0x00FF00);
    r.SetStyle(style);
    ASSERT_TRUE(r.SetExpression(u"2+cos(4\u00E5)"));
    for (Graph2D* g : {static_cast<Graph2D*>(&f), static_cast<Graph2D*>(&p), static_cast<Graph2D*>(&r)}) {
      window.Compute(*g);
      window.Draw(*g);
    }
    EXPECT_GT(target.CountLit(), 100) << names[style];
    EXPECT_TRUE(target.Save(std::string("curves-") + names[style] + ".png"));
  }
}

}  // namespace
}  // namespace qm
