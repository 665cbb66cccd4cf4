// The plot area with real graphs: points of interest circled and refined by
// a tap, the read-outs, tracing with the keys, radians forcing, and time
// graphs that follow the window.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PlotView2DTestSupport.h"
#include "graph/plot2d/BoxPlot.h"
#include "graph/plot2d/FunctionGraph2D.h"
#include "graph/plot2d/ParametricGraph2D.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/plot2d/PolarGraph2D.h"
#include "math/Settings.h"
#include "ui/widget/UiSettings.h"
#include "math/format/FormatNumber.h"
#include "ui/graphics/KitInput.h"
#include "ui/widget/InputState.h"

namespace qm {
namespace {

constexpr uint32_t kZeros = 0x00FFFF;
constexpr uint32_t kSelected = 0x00F000;

// A 240 x 320 plot at (0, 0) with the standard window: 12 pixels per unit
// across, 16 up, the origin at (120, 160).
class PlotView2DWithGraphs : public ::testing::Test {
protected:
  PlotView2DWithGraphs() {
    view.SetSize(240, 320);
    view.zerosColor = kZeros;
    view.minimaColor = 0xFF00FF;
    view.maximaColor = 0xFFFF00;
    view.intersectionsColor = 0x0080FF;
    keys.up = 0x26;
    keys.down = 0x28;
  }
  FunctionGraph2D& AddFunction(const std::u16string& text) {
    auto graph = std::make_unique<FunctionGraph2D>();
    EXPECT_TRUE(graph->SetExpression(text));
    view.graphs.push_back(graph.get());
    owned.push_back(std::move(graph));
    return static_cast<FunctionGraph2D&>(*owned.back());
  }
  ParametricGraph2D& AddParametric(const std::u16string& x, const std::u16string& y) {
    auto graph = std::make_unique<ParametricGraph2D>();
    EXPECT_TRUE(graph->SetExpressions(x, y));
    view.graphs.push_back(graph.get());
    owned.push_back(std::move(graph));
    return static_cast<ParametricGraph2D&>(*owned.back());
  }
  // The text of a number as the read-outs draw it.
  static std::u16string Number(double v, int decimals) {
    std::u16string text;
    SetNumberText(text, v, decimals, false);
    return text;
  }
  int32_t Width(const std::u16string& text) const { return target.renderer->GetTextWidth(text); }
  // The found-point band: "x=" at 5 and its value 1 pixel after it, "y=" at
  // 125 and its value likewise.
  bool FoundReadoutShows(const std::u16string& x, const std::u16string& y) {
    return target.ShowsText(u"x=", 5, 1) && target.ShowsText(x, Width(u"x=") + 6, 1) &&
           target.ShowsText(u"y=", 125, 1) && target.ShowsText(y, 125 + Width(u"y=") + 1, 1);
  }
  void Frame() {
    target.Clear();
    view.Draw();
  }

  test::PlotViewTarget target{240, 320};
  PlotView2D view;
  KeyList keys;
  std::vector<std::unique_ptr<Graph2D>> owned;
};

TEST_F(PlotView2DWithGraphs, ZerosAreCircledAndATapRefinesOne) {
  ASSERT_NE(target.renderer, nullptr);
  AddFunction(u"x^2-2");
  view.findZeros = true;
  view.RecomputeAll();
  Frame();
  // Circles of radius 5 at (103, 160) and (137, 160), over the x axis.
  for (int32_t cx : {103, 137}) {
    EXPECT_TRUE(target.Has(cx - 5, 160, kZeros)) << cx;
    EXPECT_TRUE(target.Has(cx + 5, 160, kZeros)) << cx;
    EXPECT_TRUE(target.Has(cx, 155, kZeros)) << cx;
  }
  EXPECT_FALSE(target.Has(120 + 5, 160, kZeros));

  view.Play();  // a tap on a point pauses a running animation
  ASSERT_TRUE(view.OnPenDown(Point{139, 162}));
  EXPECT_FALSE(view.IsDragging());
  ASSERT_TRUE(view.GetFoundPoint().shown);
  EXPECT_NEAR(view.GetFoundPoint().x, std::sqrt(2.0), 2e-5);
  EXPECT_EQ(view.GetSelection().graph, 0);
  EXPECT_EQ(view.GetSelection().point, 1);
  EXPECT_EQ(view.GetSelection().kind, PointKindZero);
  EXPECT_TRUE(view.IsPaused());
  Frame();
  EXPECT_TRUE(FoundReadoutShows(u"1.4142", u"0"));
  EXPECT_TRUE(target.Has(137 - 6, 157, kSelected)) << "the square marks the tapped zero";
  EXPECT_FALSE(target.Has(103 - 6, 157, kSelected));

  // A tap on empty space hides the point, resumes the animation and drags.
  EXPECT_TRUE(view.OnPenDown(Point{60, 60}));
  EXPECT_FALSE(view.GetFoundPoint().shown);
  EXPECT_FALSE(view.IsPaused());
  EXPECT_TRUE(view.IsDragging());
}

// The VGA skin doubles the markers and moves the y read-out to 250.
TEST_F(PlotView2DWithGraphs, VgaSkinDoublesTheMarkers) {
  ASSERT_NE(target.renderer, nullptr);
  const bool savedVga = gVgaSkin;
  gVgaSkin = true;
  AddFunction(u"x^2-2");
  view.findZeros = true;
  view.RecomputeAll();
  ASSERT_TRUE(view.OnPenDown(Point{137, 160 + 3}));
  Frame();
  EXPECT_TRUE(target.Has(137 + 10, 160, kZeros));
  EXPECT_FALSE(target.Has(137 + 5, 160, kZeros));
  EXPECT_TRUE(target.Has(137 - 12, 157, kSelected));
  EXPECT_TRUE(target.ShowsText(u"y=", 250, 1));
  gVgaSkin = savedVga;
}

TEST_F(PlotView2DWithGraphs, MinimumMaximumAndIntersectionReadouts) {
  ASSERT_NE(target.renderer, nullptr);
  struct Case {
    const char* why;
    std::vector<std::u16string> graphs;
    int kind;
    double x;  // where the point is
    std::u16string xText;
    std::u16string yText;
  };
  const Case cases[] = {
      {"minimum", {u"1.44(x-1.03)^2+2"}, PointKindMinimum, 1.03, u"1.03", u"2"},
      {"maximum", {u"3-(x+2)^2"}, PointKindMaximum, -2.0, u"-2", u"3"},
      {"intersection", {u"x", u"2-x"}, PointKindIntersection, 1.0, u"1", u"1"},
  };
  for (const Case& c : cases) {
    view.graphs.clear();
    for (const auto& text : c.graphs) AddFunction(text);
    view.findMinima = c.kind == PointKindMinimum;
    view.findMaxima = c.kind == PointKindMaximum;
    view.findIntersections = c.kind == PointKindIntersection;
    view.RecomputeAll();
    Frame();
    const Point pen{120 + static_cast<int32_t>(c.x * 12) + 3, view.GetOrigin().y};
    // The circle's row comes from the curve; tap anywhere within 10 pixels.
    bool hit = false;
    for (int32_t dy = -120; dy <= 120 && !hit; dy += 8) {
      hit = view.OnPenDown(Point{pen.x, pen.y + dy}) && view.GetFoundPoint().shown;
      view.OnPenUp();
    }
    ASSERT_TRUE(hit) << c.why;
    EXPECT_EQ(view.GetSelection().kind, c.kind) << c.why;
    EXPECT_NEAR(view.GetFoundPoint().x, c.x, 1e-4) << c.why;
    Frame();
    EXPECT_TRUE(FoundReadoutShows(c.xText, c.yText)) << c.why;
  }
}

TEST_F(PlotView2DWithGraphs, IntersectionsOfCurvesThatStartApart) {
  AddFunction(u"x");
  AddFunction(u"sqrt(x)");
  view.findIntersections = true;
  view.RecomputeAll();
  Frame();
  // y = x meets y = sqrt(x) at (1, 1): pixel (132, 144).
  EXPECT_TRUE(target.Has(132 + 5, 144, 0x0080FF));
  EXPECT_TRUE(target.Has(132 - 5, 144, 0x0080FF));
}

// While the time runs, a frame draws the curves at its T and then moves the
// clock on; the points of interest it circles are those of the curves as
// drawn. A steep line whose zero moves by more than a column a frame gets
// its zero and its crossing with y = 0.5 circled in every frame.
TEST_F(PlotView2DWithGraphs, MovingZerosAndCrossingsAreCircledWhereTheCurvesAreDrawn) {
  AddFunction(u"8(x-T)");
  AddFunction(u"0.5");
  view.findZeros = true;
  view.findIntersections = true;
  view.RecomputeAll();
  view.Play();
  // A circle of radius 5 around a column within 2 of cx: its top pixel.
  auto circledNear = [&](double cx, int32_t cy, uint32_t color) {
    for (int32_t dx = -2; dx <= 2; ++dx) {
      if (target.Has(static_cast<int32_t>(std::lround(cx)) + dx, cy - 5, color)) return true;
    }
    return false;
  };
  for (int frame = 0; frame < 30; ++frame) {
    const double t = view.GetTime();
    Frame();
    // 12 pixels a unit across, 16 up: the zero at x = T, the crossing at
    // x = T + 1/16, 8 rows above the axis.
    EXPECT_TRUE(circledNear(120 + 12 * t, 160, kZeros)) << "T = " << t;
    EXPECT_TRUE(circledNear(120 + 12 * (t + 1.0 / 16), 152, 0x0080FF)) << "T = " << t;
  }
}

TEST_F(PlotView2DWithGraphs, TraceReadoutsAndTheKeysThatSwitchGraphs) {
  ASSERT_NE(target.renderer, nullptr);
  AddFunction(u"x^2-2");
  AddParametric(u"5cos(u)", u"5sin(u)");
  view.dragMode = PlotDragTrace;
  view.tracerColor = 0x00FF00;
  view.RecomputeAll();
  ASSERT_TRUE(view.OnPenDown(Point{150, 100}));
  view.OnPenMove(Point{150, 100});
  Frame();
  ASSERT_TRUE(view.GetCursor().shown);
  EXPECT_EQ(view.GetCursor().value, 2.5);
  EXPECT_EQ(view.GetCursor().y, 4.25);
  EXPECT_EQ(view.GetCursor().column, 150);
  EXPECT_EQ(view.GetCursor().row, 160 - 68);
  EXPECT_TRUE(target.Has(145, 92, 0x00FF00));  // the cross, 11 pixels wide
  EXPECT_TRUE(target.Has(150, 97, 0x00FF00));
  EXPECT_TRUE(target.ShowsText(u"x=", 5, 1));
  EXPECT_TRUE(target.ShowsText(u"2.5", Width(u"x=") + 7, 1));
  EXPECT_TRUE(target.ShowsText(u"4.25", 125 + Width(u"y=") + 2, 1));
  const int32_t line = target.renderer->GetLineHeight();
  EXPECT_TRUE(target.Has(0, line + 1, 0xC8C8C8)) << "a one-line band";
  view.OnPenUp();

  view.OnTraceKey(keys.down, keys);  // the parametric circle, u from the pen's x
  EXPECT_EQ(view.GetTracedGraph(), 1);
  const double u = (150.0 / 240.0) * 6.283185307179586;
  EXPECT_NEAR(view.GetCursor().parameter, u, 1e-12);
  EXPECT_NEAR(view.GetCursor().value, 5 * std::cos(u), 1e-12);
  EXPECT_NEAR(view.GetCursor().y, 5 * std::sin(u), 1e-12);
  Frame();
  EXPECT_TRUE(target.ShowsText(u"u=", 5, 1 + line));
  EXPECT_TRUE(target.ShowsText(Number(view.GetCursor().parameter, -1), Width(u"u=") + 6, 1 + line));
  EXPECT_TRUE(target.Has(0, 2 * line + 1, 0xC8C8C8)) << "a two-line band";

  view.OnTraceKey(keys.down, keys);  // after the last, the first
  EXPECT_EQ(view.GetTracedGraph(), 0);
  view.OnTraceKey(keys.up, keys);  // before the first, the last
  EXPECT_EQ(view.GetTracedGraph(), 1);
  view.OnTraceKey(keys.up, keys);
  EXPECT_EQ(view.GetTracedGraph(), 0);
}

TEST_F(PlotView2DWithGraphs, TheTraceCursorMovesWithTheTime) {
  AddFunction(u"x+T");
  view.dragMode = PlotDragTrace;
  view.tStep = 0.25;
  view.RecomputeAll();
  ASSERT_TRUE(view.OnPenDown(Point{132, 100}));
  view.OnPenMove(Point{132, 100});
  Frame();
  view.OnPenUp();  // the pen is gone; the time still moves the cursor
  view.ResetTime();
  view.Play();
  for (int i = 0; i < 3; ++i) {
    Frame();
    ASSERT_TRUE(view.GetCursor().shown);
    EXPECT_EQ(view.GetCursor().y, 1.0 + view.GetTime()) << i;
  }
  EXPECT_EQ(view.GetTime(), 0.75);
}

TEST_F(PlotView2DWithGraphs, TracingOutsideTheRangeOrWithoutGraphsHidesTheCursor) {
  ParametricGraph2D& circle = AddParametric(u"cos(u)", u"sin(u)");
  circle.SetRange(0.0, 1.0, 48);
  view.dragMode = PlotDragTrace;
  view.RecomputeAll();
  ASSERT_TRUE(view.OnPenDown(Point{10, 100}));
  view.OnPenMove(Point{10, 100});  // u = 10 / 240, inside
  Frame();
  EXPECT_TRUE(view.GetCursor().shown);
  view.graphs.clear();
  view.OnPenMove(Point{20, 100});
  Frame();  // used to index graph -1
  EXPECT_FALSE(view.GetCursor().shown);
  view.OnTraceKey(keys.down, keys);
  EXPECT_FALSE(view.GetCursor().shown);
  view.OnPenUp();
}

TEST_F(PlotView2DWithGraphs, AlwaysGraphInRadiansForcesTheModeForTheWork) {
  const int savedMode = gEvalAngleMode;
  const bool savedForce = gPlot2DRadians;
  gEvalAngleMode = AngleDegrees;
  gPlot2DRadians = true;
  FunctionGraph2D& sine = AddFunction(u"5sin(x)");
  view.findMaxima = true;
  view.RecomputeAll();
  EXPECT_EQ(gEvalAngleMode, AngleDegrees);
  // In radians 5 sin(x) peaks at x = pi/2: 80 pixels above the axis.
  int32_t highest = 160;
  for (int32_t i = 0; i < sine.GetPointCount(); ++i) highest = std::min(highest, sine.GetPoints()[i].y);
  EXPECT_EQ(highest, 160 - 79);
  Frame();
  ASSERT_TRUE(view.OnPenDown(Point{120 + 19, 81}));
  ASSERT_TRUE(view.GetFoundPoint().shown);
  EXPECT_NEAR(view.GetFoundPoint().x, 3.141592653589793 / 2, 2e-5);
  EXPECT_EQ(gEvalAngleMode, AngleDegrees);
  gEvalAngleMode = savedMode;
  gPlot2DRadians = savedForce;
}

TEST_F(PlotView2DWithGraphs, TimeGraphsFollowThePanAfterTheRunEnds) {
  FunctionGraph2D& moving = AddFunction(u"x+T");
  test::StartBoundedRun(view, 0.0, 1.0, 0.5);
  view.RecomputeAll();
  for (int i = 0; i < 5; ++i) Frame();
  ASSERT_FALSE(view.IsAdvancing());
  ASSERT_EQ(view.GetTime(), 1.5);

  ASSERT_TRUE(view.OnPenDown(Point{100, 100}));
  view.OnPenMove(Point{124, 100});  // two units to the right
  Frame();
  view.OnPenUp();
  // The same curve computed afresh in the moved window.
  FunctionGraph2D still;
  ASSERT_TRUE(still.SetExpression(u"x+1.5"));
  still.AllocatePoints(240);
  view.ComputeGraph(still);
  ASSERT_EQ(moving.GetPointCount(), still.GetPointCount());
  for (int32_t i = 0; i < still.GetPointCount(); ++i) {
    EXPECT_EQ(moving.GetPoints()[i].y, still.GetPoints()[i].y) << i;
  }
}

// Box plots stack on those drawn before them: a hidden one leaves no gap.
TEST(PlotView2DBoxPlots, StackOnTheBoxPlotsDrawnBefore) {
  test::PlotViewTarget target(12, 12);
  PlotView2D view;
  view.SetSize(12, 12);
  view.xAxis = AxisRecord{0.0, 12.0, 0.0, 12};
  view.yAxis = AxisRecord{0.0, 6.0, 0.0, 12};  // two pixels a unit up
  view.showGrid = view.showAxis = view.showSideTicks = view.showNumbers = false;
  BoxPlot boxes[3];
  for (BoxPlot& b : boxes) {
    b.SetUseFrequency(false);
    b.SetFill(false);
    b.SetListValues({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
    b.Prepare();
    view.graphs.push_back(&b);
  }
  boxes[1].SetVisible(false);
  view.RecomputeAll();
  view.Draw();
  auto rowLit = [&](int32_t y) {
    for (int32_t x = 0; x < 12; ++x) {
      if (!target.Has(x, y, 0x000000)) return true;
    }
    return false;
  };
  EXPECT_TRUE(rowLit(9)) << "the first box";
  EXPECT_TRUE(rowLit(5)) << "the third box, one stacking step up";
  EXPECT_FALSE(rowLit(1)) << "not two steps up";
}

TEST_F(PlotView2DWithGraphs, AnyGraphUsesTimeLooksAtVisibleGraphsOnly) {
  FunctionGraph2D& timed = AddFunction(u"sin(x+T)");
  AddFunction(u"x");
  EXPECT_TRUE(view.AnyGraphUsesTime());
  timed.SetVisible(false);
  EXPECT_FALSE(view.AnyGraphUsesTime());
}

}  // namespace
}  // namespace qm
