// The plot area's window arithmetic: the tick rule, the layout with its
// refusals, centring, the display settings the preview copies, and the move
// and zoom drags driven by pen events and frames.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PlotView2DTestSupport.h"
#include "graph/plot2d/PlotView2D.h"

namespace qm {
namespace {

// kTrigX = 47pi/24 is about 6.152, the half-width of the trig window; its span of about 12.3 takes
// the unit tick step.
constexpr double kTrigX = 47.0 * 3.141592653589793 / 24.0;

// SetWindow sets the bounds only. Callers follow it with Layout or with an operation that lays the
// view out.
void SetWindow(PlotView2D& view, double xMin, double xMax, double yMin, double yMax) {
  view.xAxis.minimum = xMin;
  view.xAxis.maximum = xMax;
  view.yAxis.minimum = yMin;
  view.yAxis.maximum = yMax;
}

TEST(PlotView2DTickRule, StepsByRange) {
  struct Case {
    double span;
    double step;
  };
  const Case cases[] = {
      {20.0, 1.0},       // the standard window
      {19.99995, 1.0},   // inside the band around 20
      {100.0, 8.0},      // smallest 2^f (f >= 2) with 100 <= 20 * 2^f
      {2.0, 0.125},      // largest 2^-k with 10 * 2^-k <= 2
      {40.0, 2.0},       // not above 40
      {40.001, 4.0},     // above 40: from 4 up
      {9.999, 0.5},      // just under 10
      {10.0, 1.0},       // 10 to 20 keep the unit step
      {20.5, 2.0},       // just above the band
      {1e300, std::ldexp(1.0, 993)},  // huge spans still end
      {1e-300, std::ldexp(1.0, -1000)},
  };
  for (const Case& c : cases) {
    // With the minimum at 0, only the step is checked here. For example, span 100 gives step 8,
    // since 20 * 4 = 80 < 100 <= 160 = 20 * 8.
    EXPECT_EQ(PlotView2D::TickRule(c.span, 0.0).step, c.step) << "span " << c.span;
  }
}

TEST(PlotView2DTickRule, StartIsTheMultipleNextToTheMinimumTowardZero) {
  // The span of 5 takes step 0.5, because 10 * 2^-1 = 5 <= 5. 2.25 then falls toward zero to the
  // multiple 2.0. Likewise, -6.152 with step 1 falls to -6.
  const TickSpacing ticks = PlotView2D::TickRule(5.0, 2.25);  // the window 2.25 .. 7.25
  EXPECT_EQ(ticks.step, 0.5);
  EXPECT_EQ(ticks.start, 2.0);
  EXPECT_EQ(PlotView2D::TickRule(20.0, -10.0).start, -10.0);
  EXPECT_EQ(PlotView2D::TickRule(12.3, -kTrigX).start, -6.0);
}

TEST(PlotView2DLayout, StandardAndTrigWindows) {
  PlotView2D view;
  view.SetPosition(0, 18);
  view.SetSize(240, 302);
  // 240 columns over a span of 20 give 12 pixels a unit, and 302 rows give 15.1. The origin row is
  // the top 18 plus half of 302, which is 169.
  ASSERT_TRUE(view.Layout());
  EXPECT_EQ(view.GetXScale(), 12.0);
  EXPECT_DOUBLE_EQ(view.GetYScale(), 15.1);
  EXPECT_EQ(view.GetOrigin().x, 120);
  EXPECT_EQ(view.GetOrigin().y, 169);
  EXPECT_EQ(view.xAxis.pixelCount, 240);
  EXPECT_EQ(view.PixelToX(120), 0.0);
  EXPECT_EQ(view.PixelToX(132), 1.0);
  const Rect rect = view.GetRect();
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 18);
  EXPECT_EQ(rect.right, 240);
  EXPECT_EQ(rect.bottom, 320);

  SetWindow(view, -kTrigX, kTrigX, -4.0, 4.0);
  ASSERT_TRUE(view.Layout());
  EXPECT_EQ(view.GetOrigin().x, 120);
  EXPECT_EQ(view.GetOrigin().y, 169);
  EXPECT_EQ(view.GetXTicks().step, 1.0);
  EXPECT_EQ(view.GetXTicks().start, -6.0);
  EXPECT_EQ(view.GetYTicks().step, 0.5);
  EXPECT_EQ(view.GetYTicks().start, -4.0);
  // The y span of 8 over 302 rows gives 37.75 pixels a unit, and since 8 is under 10 its ticks
  // step by 0.5.
  EXPECT_DOUBLE_EQ(view.GetYScale(), 37.75);
}

TEST(PlotView2DLayout, RefusesUnusableWindowsAndKeepsThePreviousLayout) {
  struct Case {
    const char* why;
    double xMin, xMax, yMin, yMax;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"x inverted", 5, -5, -10, 10},
      {"y empty", -10, 10, 3, 3},
      {"x not a number", nan, 10, -10, 10},
      {"x span overflows", -1e308, 1e308, -10, 10},
      {"y unbounded", -10, 10, -inf, 10},
      {"x scale overflows", 0, 1e-320, -10, 10},
  };
  // Each case starts from a fresh view laid out on the standard window. A refused Layout must
  // leave its scale of 12 and its origin of (120, 160) in place.
  for (const Case& c : cases) {
    PlotView2D view;
    view.SetSize(240, 320);
    ASSERT_TRUE(view.Layout());
    SetWindow(view, c.xMin, c.xMax, c.yMin, c.yMax);
    EXPECT_FALSE(view.Layout()) << c.why;
    EXPECT_EQ(view.GetXScale(), 12.0) << c.why;
    EXPECT_EQ(view.GetOrigin().x, 120) << c.why;
    EXPECT_EQ(view.GetOrigin().y, 160) << c.why;
  }
}

// Without any call, a view is 100 x 100 over a span of 20. That gives 5 pixels a unit and an
// origin at (50, 50).
TEST(PlotView2DLayout, AFreshViewIsLaidOutWithTheDefaults) {
  PlotView2D view;
  EXPECT_EQ(view.GetWidth(), 100);
  EXPECT_EQ(view.GetHeight(), 100);
  EXPECT_EQ(view.GetXScale(), 5.0);
  EXPECT_EQ(view.GetOrigin().x, 50);
  EXPECT_EQ(view.GetOrigin().y, 50);
  EXPECT_EQ(view.GetXTicks().step, 1.0);
}

TEST(PlotView2DLayout, OriginFarFromANarrowWindowIsClampedNotWrapped) {
  PlotView2D view;
  view.SetSize(240, 320);
  // At 240 pixels a unit, the x origin lies 1e7 * 240 = 2.4e9 pixels left, which is past the int32
  // minimum of about -2.1e9. The origin must stay on that side rather than wrap.
  SetWindow(view, 1e7, 1e7 + 1, 1e7, 1e7 + 1);
  ASSERT_TRUE(view.Layout());
  // The true origin lies 2.4e9 pixels to the left and 3.2e9 below: it must
  // stay there, not wrap round to the other side.
  EXPECT_LT(view.GetOrigin().x, -1000000000);
  EXPECT_GT(view.GetOrigin().y, 1000000000);
  SetWindow(view, -1e7 - 1, -1e7, -1e7 - 1, -1e7);
  ASSERT_TRUE(view.Layout());
  EXPECT_GT(view.GetOrigin().x, 1000000000);
  EXPECT_LT(view.GetOrigin().y, -1000000000);
}

TEST(PlotView2DLayout, CentreOnOriginKeepsTheSpans) {
  PlotView2D view;
  view.SetSize(240, 320);
  // Both spans are 6, so each axis becomes -3 .. 3 and the origin returns to the centre.
  SetWindow(view, 2.0, 8.0, -1.0, 5.0);
  view.CentreOnOrigin();
  EXPECT_EQ(view.xAxis.minimum, -3.0);
  EXPECT_EQ(view.xAxis.maximum, 3.0);
  EXPECT_EQ(view.yAxis.minimum, -3.0);
  EXPECT_EQ(view.yAxis.maximum, 3.0);
  EXPECT_EQ(view.GetOrigin().x, 120);
  EXPECT_EQ(view.GetOrigin().y, 160);
  EXPECT_FALSE(view.GetCursor().shown);
}

TEST(PlotView2DLayout, CopyDisplaySettingsTakesTheLookOnly) {
  PlotView2D plot;
  PlotView2D preview;
  plot.showGrid = false;
  plot.gridColor = 0x112233;
  plot.showAxis = false;
  plot.axisColor = 0x445566;
  plot.showSideTicks = false;
  plot.sideTicksColor = 0x778899;
  plot.showNumbers = false;
  plot.numbersColor = 0xAABBCC;
  plot.numbersEvery = 2;
  plot.findZeros = true;
  plot.tracerColor = 0x010203;
  plot.xAxis.minimum = -3;
  // Grid, axis, side ticks and numbers are copied with their colours and numbersEvery. findZeros,
  // tracerColor and the window are not copied, so the preview keeps its defaults of 0xFFFFFF and
  // -10.
  PlotView2D::CopyDisplaySettings(plot, preview);
  EXPECT_FALSE(preview.showGrid);
  EXPECT_EQ(preview.gridColor, 0x112233u);
  EXPECT_FALSE(preview.showAxis);
  EXPECT_EQ(preview.axisColor, 0x445566u);
  EXPECT_FALSE(preview.showSideTicks);
  EXPECT_EQ(preview.sideTicksColor, 0x778899u);
  EXPECT_FALSE(preview.showNumbers);
  EXPECT_EQ(preview.numbersColor, 0xAABBCCu);
  EXPECT_EQ(preview.numbersEvery, 2);
  EXPECT_FALSE(preview.findZeros);
  EXPECT_EQ(preview.tracerColor, 0xFFFFFFu);
  EXPECT_EQ(preview.xAxis.minimum, -10.0);
}

class PlotView2DDrag : public ::testing::Test {
protected:
  // A 200 x 200 view over the standard window draws 10 pixels a unit.
  PlotView2DDrag() {
    view.SetSize(200, 200);
    view.RecomputeAll();
  }
  // Drag presses, moves once, then draws the frames. A zoom advances only in those frames.
  void Drag(int dragMode, Point from, Point to, int frames) {
    view.dragMode = dragMode;
    ASSERT_TRUE(view.OnPenDown(from));
    view.OnPenMove(to);
    for (int i = 0; i < frames; ++i) view.Draw();
  }
  test::PlotViewTarget target{200, 200};
  PlotView2D view;
};

TEST_F(PlotView2DDrag, MoveShiftsTheWindowWithThePen) {
  // The pen goes 10 pixels right and 10 up, one unit each way. The window moves the opposite way,
  // x to -11 .. 9 and y to -11 .. 9, and the origin follows the pen to (110, 90).
  Drag(PlotDragMove, {100, 100}, {110, 90}, 3);  // the spans do not change
  EXPECT_DOUBLE_EQ(view.xAxis.minimum, -11.0);
  EXPECT_DOUBLE_EQ(view.xAxis.maximum, 9.0);
  EXPECT_DOUBLE_EQ(view.yAxis.minimum, -11.0);
  EXPECT_DOUBLE_EQ(view.yAxis.maximum, 9.0);
  // The first OnPenUp ends the drag and returns true. With no drag left, the second returns false.
  EXPECT_TRUE(view.OnPenUp());
  EXPECT_FALSE(view.OnPenUp());
  EXPECT_EQ(view.GetOrigin().x, 110);
  EXPECT_EQ(view.GetOrigin().y, 90);
}

TEST_F(PlotView2DDrag, ZoomWidensByTheLastSpansAndSettles) {
  // 10 rows down is 5% of 200, and one frame widens the span from 20 to 21.
  Drag(PlotDragZoom, {100, 100}, {100, 110}, 1);
  EXPECT_DOUBLE_EQ(view.xAxis.minimum, -10.5);
  EXPECT_DOUBLE_EQ(view.xAxis.maximum, 10.5);
  EXPECT_DOUBLE_EQ(view.yAxis.minimum, -10.5);
  for (int i = 0; i < 400; ++i) view.Draw();  // the stylus rests
  // By these values, resting d rows below the start settles the span at 20/(1 - d/200), here
  // 21.05.
  EXPECT_NEAR(view.GetXSpan(), 20.0 / (1.0 - 10.0 / 200.0), 1e-9);
  EXPECT_NEAR(view.GetYSpan(), 20.0 / (1.0 - 10.0 / 200.0), 1e-9);
  view.OnPenUp();

  view.xAxis = AxisRecord{};
  view.yAxis = AxisRecord{};
  view.RecomputeAll();
  Drag(PlotDragZoom, {100, 100}, {100, 90}, 400);  // up zooms in
  EXPECT_NEAR(view.GetXSpan(), 20.0 / (1.0 + 10.0 / 200.0), 1e-9);
}

TEST_F(PlotView2DDrag, ZoomBeyondThePlotNeitherDivergesNorInverts) {
  struct Case {
    const char* why;
    int penY;
  };
  const Case cases[] = {
      {"pen a plot height below the start", 300},
      {"pen far below", 5000},
      {"pen a plot height above the start", -100},
      {"pen far above", -5000},
  };
  // Past a full plot height, 20/(1 - d/200) has no positive finite value. The test expects the
  // window to stay as the first zoom left it, however many frames follow.
  for (const Case& c : cases) {
    view.xAxis = AxisRecord{};
    view.yAxis = AxisRecord{};
    view.RecomputeAll();
    Drag(PlotDragZoom, {100, 100}, {100, 150}, 50);  // a usable zoom first
    const double xMin = view.xAxis.minimum;
    const double yMax = view.yAxis.maximum;
    view.OnPenMove(Point{100, c.penY});
    for (int i = 0; i < 2000; ++i) view.Draw();
    EXPECT_EQ(view.xAxis.minimum, xMin) << c.why;
    EXPECT_EQ(view.yAxis.maximum, yMax) << c.why;
    EXPECT_LT(view.xAxis.minimum, view.xAxis.maximum) << c.why;
    EXPECT_TRUE(std::isfinite(view.GetXSpan())) << c.why;
    view.OnPenUp();
  }
  // Just inside: the zoom in still settles on a positive window.
  view.xAxis = AxisRecord{};
  view.yAxis = AxisRecord{};
  view.RecomputeAll();
  // 198 rows up, just inside the plot, settles at 20/(1 + 198/200), about 10.05.
  Drag(PlotDragZoom, {100, 199}, {100, 1}, 3000);
  EXPECT_NEAR(view.GetXSpan(), 20.0 / (1.0 + 198.0 / 200.0), 1e-6);
}

TEST_F(PlotView2DDrag, TapsOutsideThePlotOrWhileDisabledAreRefused) {
  // Column 0 and column 200 both lie on or past the plot's edge and are refused. Below, a disabled
  // view and a hidden view are each refused too.
  EXPECT_FALSE(view.OnPenDown(Point{0, 50}));  // on the edge
  EXPECT_FALSE(view.OnPenDown(Point{200, 50}));
  view.enabled = false;
  EXPECT_FALSE(view.OnPenDown(Point{100, 100}));
  view.enabled = true;
  view.shown = false;
  EXPECT_FALSE(view.OnPenDown(Point{100, 100}));
  view.shown = true;
  EXPECT_TRUE(view.OnPenDown(Point{100, 100}));
  EXPECT_TRUE(view.IsDragging());
  EXPECT_TRUE(view.OnPenUp());
  EXPECT_FALSE(view.IsDragging());
}

}  // namespace
}  // namespace qm
