// Shots of whole plot frames on the small skin's 240 x 320 screen, with the
// plot at (0, 18) below where the tool bar goes: the standard window with
// every finder on and a tapped zero, and the trig window being traced. They
// are written to the working directory to be looked at, and probed here.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PlotView2DTestSupport.h"
#include "graph/plot2d/FunctionGraph2D.h"
#include "graph/plot2d/GraphTypes.h"
#include "graph/plot2d/ParametricGraph2D.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/plot2d/PolarGraph2D.h"
#include "ui/graphics/KitInput.h"
#include "ui/widget/InputState.h"

namespace qm {
namespace {

constexpr double kTrigX = 47.0 * 3.141592653589793 / 24.0;

class PlotView2DShot : public ::testing::Test {
protected:
  PlotView2DShot() {
    view.SetPosition(0, 18);
    view.SetSize(240, 302);
    view.minimaColor = 0xFF00FF;
    view.maximaColor = 0x00FFFF;
    view.zerosColor = 0x00FF00;
    view.intersectionsColor = 0x0080FF;
  }
  template <class G>
  G& Add(uint32_t color) {
    auto graph = std::make_unique<G>();
    graph->SetColor(color);
    G& ref = *graph;
    view.graphs.push_back(graph.get());
    owned.push_back(std::move(graph));
    return ref;
  }
  void Frame() {
    target.Clear();
    view.Draw();
  }
  test::PlotViewTarget target{240, 320};
  PlotView2D view;
  std::vector<std::unique_ptr<Graph2D>> owned;
};

TEST_F(PlotView2DShot, StandardWindowWithFoundPoints) {
  ASSERT_TRUE(Add<FunctionGraph2D>(0x3030FF).SetExpression(u"x^2/4-3"));
  ASSERT_TRUE(Add<FunctionGraph2D>(0xFFC040).SetExpression(u"4sin(x)"));
  ASSERT_TRUE(Add<FunctionGraph2D>(0x40FF40).SetExpression(u"x/2+1"));
  ParametricGraph2D& ellipse = Add<ParametricGraph2D>(0xFF60FF);
  ASSERT_TRUE(ellipse.SetExpressions(u"6cos(u)", u"3sin(u)"));
  ellipse.SetStyle(LineStyleLine);
  view.findMinima = view.findMaxima = view.findZeros = view.findIntersections = true;
  view.RecomputeAll();
  Frame();
  // The zero of x^2/4 - 3 at 2 sqrt 3 = 3.46, 41 pixels right of the origin.
  const Point zero{162, view.GetOrigin().y};
  EXPECT_TRUE(target.Has(zero.x + 5, zero.y, 0x00FF00));
  ASSERT_TRUE(view.OnPenDown(Point{zero.x + 2, zero.y - 2}));
  ASSERT_TRUE(view.GetFoundPoint().shown);
  Frame();
  EXPECT_TRUE(target.ShowsText(u"3.4641", target.renderer->GetTextWidth(u"x=") + 6, 19));
  target.Save("plot2d_standard.png");
  EXPECT_TRUE(std::filesystem::exists("plot2d_standard.png"));
}

// sin(x) and tan(x) meet at a shallow angle at 0 and +-2 pi, sharing rows
// for several columns: one circle each, in both skins' marker sizes.
TEST_F(PlotView2DShot, ShallowCrossingsGetOneCircleEach) {
  ASSERT_TRUE(Add<FunctionGraph2D>(0x3030FF).SetExpression(u"sin(x)"));
  ASSERT_TRUE(Add<FunctionGraph2D>(0xFFC040).SetExpression(u"tan(x)"));
  view.findMinima = view.findMaxima = view.findZeros = view.findIntersections = true;
  view.RecomputeAll();
  for (const bool vga : {false, true}) {
    gVgaSkin = vga;
    Frame();
    const int32_t radius = vga ? 10 : 5;
    for (const int32_t column : {45, 120, 196}) {  // -2 pi, 0, 2 pi
      EXPECT_TRUE(target.Has(column + radius, view.GetOrigin().y, 0x0080FF)) << column;
      EXPECT_FALSE(target.Has(column + radius + 2, view.GetOrigin().y, 0x0080FF)) << column;
    }
    target.Save(vga ? "plot2d_crossings_vga_markers.png" : "plot2d_crossings.png");
  }
  gVgaSkin = false;
}

TEST_F(PlotView2DShot, TrigWindowWithTheTraceBand) {
  view.xAxis = AxisRecord{-kTrigX, kTrigX, 0.0, 240};
  view.yAxis = AxisRecord{-4.0, 4.0, 0.0, 302};
  ASSERT_TRUE(Add<FunctionGraph2D>(0x3030FF).SetExpression(u"sin(x)"));
  ASSERT_TRUE(Add<FunctionGraph2D>(0x40FF40).SetExpression(u"cos(x)"));
  FunctionGraph2D& tangent = Add<FunctionGraph2D>(0xFFC040);
  ASSERT_TRUE(tangent.SetExpression(u"tan(x)"));
  tangent.SetStyle(LineStyleDotted);
  PolarGraph2D& rose = Add<PolarGraph2D>(0xFF60FF);
  ASSERT_TRUE(rose.SetExpression(u"3cos(2" u"\u00e5" u")"));
  view.findZeros = true;
  view.dragMode = PlotDragTrace;
  view.RecomputeAll();
  ASSERT_TRUE(view.OnPenDown(Point{160, 100}));
  view.OnPenMove(Point{160, 100});
  KeyList keys;
  keys.down = 0x28;
  view.OnTraceKey(keys.down, keys);  // trace cos
  Frame();
  ASSERT_TRUE(view.GetCursor().shown);
  // cos(x) crosses at +-3 pi / 2 (columns 28 and 212; the rows are
  // truncated toward 0, so the two sides are not mirror images).
  EXPECT_TRUE(target.Has(28 - 5, 169, 0x00FF00));
  EXPECT_TRUE(target.Has(212 + 5, 169, 0x00FF00));
  EXPECT_TRUE(target.Has(view.GetCursor().column - 5, view.GetCursor().row, 0xFFFFFF));
  target.Save("plot2d_trig.png");
  view.OnTraceKey(keys.down, keys);
  view.OnTraceKey(keys.down, keys);  // the polar rose: a two-line band
  Frame();
  EXPECT_EQ(view.GetCursor().kind, GraphPolar);
  target.Save("plot2d_trig_polar_trace.png");
  view.OnPenUp();
}

}  // namespace
}  // namespace qm
