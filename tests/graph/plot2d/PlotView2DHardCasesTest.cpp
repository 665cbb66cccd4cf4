// The plot area where plain arithmetic gives out, as a table: a narrow
// window far from 0 (whose origin lies beyond any pixel), step counts from
// a careless caller or a damaged file, sign changes at poles that are no
// zeros or crossings, and a window whose span overflows. Each case runs in
// both skins where it draws.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "PlotView2DTestSupport.h"
#include "graph/plot2d/FunctionGraph2D.h"
#include "graph/plot2d/ParametricGraph2D.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/plot2d/PolarGraph2D.h"
#include "graph/plot2d/ScatterPlot.h"
#include "ui/widget/InputState.h"

namespace qm {
namespace {

// kCurve is the colour Add gives every graph, and the constructor hides everything else.
// Count(kCurve) and MarkedNear(..., kCurve) therefore see only curve pixels.
constexpr uint32_t kCurve = 0x00FF00;
constexpr uint32_t kZeros = 0x00FFFF;
constexpr uint32_t kCrossings = 0x0080FF;
constexpr double kPi = 3.141592653589793;

// A 240 x 320 plot at (0, 0) showing only what its graphs draw.
class HardCase {
public:
  // Grid, axes, side ticks and numbers are switched off, so only graphs and their markers reach
  // the target. Zeros and crossings get colours distinct from kCurve, so counts of one never
  // include the other.
  HardCase() {
    view.SetSize(240, 320);
    view.showGrid = view.showAxis = view.showSideTicks = view.showNumbers = false;
    view.zerosColor = kZeros;
    view.intersectionsColor = kCrossings;
  }
  // A scene is neither copied nor assigned, because view.graphs holds raw pointers into this
  // object's owned list.
  HardCase(const HardCase&) = delete;
  HardCase& operator=(const HardCase&) = delete;

  // Add gives the view a raw pointer and keeps ownership in owned. The reference is taken before
  // the move, because graph is empty after it.
  template <class G>
  G& Add(std::unique_ptr<G> graph) {
    graph->SetColor(kCurve);
    view.graphs.push_back(graph.get());
    G& added = *graph;
    owned.push_back(std::move(graph));
    return added;
  }
  // A failed parse is recorded as a test failure, but the graph is still added, so the case goes
  // on.
  FunctionGraph2D& AddFunction(const std::u16string& text) {
    auto graph = std::make_unique<FunctionGraph2D>();
    EXPECT_TRUE(graph->SetExpression(text));
    return Add(std::move(graph));
  }
  // Window sets the bounds only. Each case then calls RecomputeAll, Layout or CentreOnOrigin
  // before it checks anything.
  void Window(double xMin, double xMax, double yMin, double yMax) {
    view.xAxis.minimum = xMin;
    view.xAxis.maximum = xMax;
    view.yAxis.minimum = yMin;
    view.yAxis.maximum = yMax;
  }
  void Frame() {
    target.Clear();
    view.Draw();
  }
  // Count scans all 240 x 320 = 76800 pixels of the target.
  int32_t Count(uint32_t color) const {
    int32_t n = 0;
    for (int32_t y = 0; y < 320; ++y)
      for (int32_t x = 0; x < 240; ++x) n += target.Has(x, y, color);
    return n;
  }
  // Whether a marker of the colour touches the square of half-size r
  // around (x, y).
  bool MarkedNear(int32_t x, int32_t y, int32_t r, uint32_t color) const {
    for (int32_t j = y - r; j <= y + r; ++j)
      for (int32_t i = x - r; i <= x + r; ++i)
        if (target.Has(i, j, color)) return true;
    return false;
  }
  // The pixel that the standard window (12 pixels a unit across, 16 up,
  // the origin at (120, 160)) gives x.
  static int32_t Column(double x) { return 120 + static_cast<int32_t>(x * 12); }

  test::PlotViewTarget target{240, 320};
  PlotView2D view;
  std::vector<std::unique_ptr<Graph2D>> owned;
};

// what names each instance through test::CaseName. When draws is false, check runs only in the
// small skin.
struct Case {
  const char* what;
  bool draws;  // runs in both skins
  std::function<void(HardCase&)> check;
};

const Case kCases[] = {
    {"a narrow window far from 0 plots y = x as it does at 0", true,
     [](HardCase& t) {
       // The same 0.001 span centred at 0 and moved to 10000: the origin of
       // the second lies some 2.4e9 pixels away.
       t.AddFunction(u"x");
       // A span of 0.001 over 240 columns is 240000 pixels a unit across, and over 320 rows it is
       // 320000 a unit up. y = x therefore climbs 4 rows for every 3 columns.
       t.Window(-0.0005, 0.0005, -0.0005, 0.0005);
       t.view.RecomputeAll();
       t.Frame();
       const int32_t centred = t.Count(kCurve);
       EXPECT_GT(centred, 300);
       t.Window(10000, 10000.001, 10000, 10000.001);
       t.view.RecomputeAll();
       t.Frame();
       // The far window may differ from the centred one by up to 8 lit pixels.
       EXPECT_NEAR(t.Count(kCurve), centred, 8);
       for (const int32_t x : {9, 60, 120, 180, 230}) {
         // The window is the same in x and y, so y = x maps column x to row 320 - x * 4/3. For
         // example, column 9 maps to row 308 and column 120 to row 160.
         const int32_t row = 320 - static_cast<int32_t>(x * 320.0 / 240.0);
         EXPECT_TRUE(t.MarkedNear(x, row, 2, kCurve)) << x;
       }
     }},
    {"the trace cursor of a far window lies on the curve", true,
     [](HardCase& t) {
       t.AddFunction(u"x");
       t.Window(10000, 10000.001, 10000, 10000.001);
       t.view.dragMode = PlotDragTrace;
       t.view.RecomputeAll();
       // Column 120 is x = 10000.0005, the window's middle, and y = x puts the cursor on row 160,
       // the middle of 320 rows.
       ASSERT_TRUE(t.view.OnPenDown(Point{120, 100}));
       t.view.OnPenMove(Point{120, 100});
       t.Frame();
       t.view.OnPenUp();
       ASSERT_TRUE(t.view.GetCursor().shown);
       EXPECT_NEAR(t.view.GetCursor().column, 120, 1);
       EXPECT_NEAR(t.view.GetCursor().row, 160, 1);
     }},
    {"a far window keeps the origin's pixels wherever the origin fits", false,
     [](HardCase& t) {
       // 1000 .. 1000.001: the origin lies 2.4e8 pixels away, which a pixel
       // still holds, so the origin formulas apply unchanged.
       t.Window(1000, 1000.001, -10, 10);
       // For 1000 .. 1000.001 the origin lies at 1000 * -240000 = -2.4e8 pixels. That fits an
       // int32, so the x mapping is anchored at value 0 on the origin's column. The y window -10
       // .. 10 puts row 160 at value 0.
       ASSERT_TRUE(t.view.Layout());
       EXPECT_EQ(t.view.GetPixelMapping().x.value, 0.0);
       EXPECT_EQ(t.view.GetPixelMapping().x.pixel, t.view.GetOrigin().x);
       EXPECT_EQ(t.view.GetPixelMapping().y.pixel, 160);
       // At 1e7 the origin would be 2.4e12 pixels away, beyond any int32. The x mapping is then
       // anchored at the window's minimum on pixel 0, while y keeps its origin anchor at value 0.
       t.Window(1e7, 1e7 + 0.001, -10, 10);
       ASSERT_TRUE(t.view.Layout());
       EXPECT_EQ(t.view.GetPixelMapping().x.value, 1e7);
       EXPECT_EQ(t.view.GetPixelMapping().x.pixel, 0);
       EXPECT_EQ(t.view.GetPixelMapping().y.value, 0.0);
     }},
    {"statistics plots in a far window", true,
     [](HardCase& t) {
       // List 0 supplies x and list 1 supplies y. For the first point, 0.0002 * 240000 = 48 across
       // and 0.0008 * 320000 = 256 up, which is row 320 - 256 = 64. The second point gives 0.0005
       // * 240000 = 120 across and 0.0005 * 320000 = 160 up, which is row 160.
       auto plot = std::make_unique<ScatterPlot>();
       plot->SetListValues({10000.0002, 10000.0005}, 0);
       plot->SetListValues({10000.0008, 10000.0005}, 1);
       ScatterPlot& scatter = t.Add(std::move(plot));
       t.Window(10000, 10000.001, 10000, 10000.001);
       t.view.RecomputeAll();
       ASSERT_EQ(scatter.GetPointCount(), 2);
       EXPECT_NEAR(scatter.GetPoints()[0].x, 48, 1);
       EXPECT_NEAR(scatter.GetPoints()[0].y, 64, 1);
       EXPECT_NEAR(scatter.GetPoints()[1].x, 120, 1);
       EXPECT_NEAR(scatter.GetPoints()[1].y, 160, 1);
     }},
    {"step counts are held to 1000 whoever sets them", false,
     [](HardCase& t) {
       auto curve = std::make_unique<ParametricGraph2D>();
       ASSERT_TRUE(curve->SetExpressions(u"cos(u)", u"sin(u)"));
       ParametricGraph2D& circle = t.Add(std::move(curve));
       auto rose = std::make_unique<PolarGraph2D>();
       ASSERT_TRUE(rose->SetExpression(u"2sin(3\u00E5)"));
       PolarGraph2D& polar = t.Add(std::move(rose));
       struct Steps {
         int32_t asked, kept, points;
       };
       constexpr int32_t kMost = std::numeric_limits<int32_t>::max(), kLeast = std::numeric_limits<int32_t>::min();
       // Each entry holds the count asked, the count the parametric graph keeps, and the expected
       // points, which is the kept count plus one. Counts over 1000 fall to 1000, 0 gives a single
       // point, and negative counts are kept but give none.
       for (const Steps s : {Steps{10000000, 1000, 1001}, Steps{kMost, 1000, 1001}, Steps{1000, 1000, 1001},
                             Steps{48, 48, 49}, Steps{1, 1, 2}, Steps{0, 0, 1}, Steps{-5, -5, 0},
                             Steps{kLeast, kLeast, 0}}) {
         SCOPED_TRACE(s.asked);
         circle.SetRange(0.0, 2 * kPi, s.asked);
         polar.SetRange(0.0, 2 * kPi, s.asked);
         EXPECT_EQ(circle.GetStepCount(), s.kept);
         EXPECT_NO_THROW(t.view.RecomputeAll());
         EXPECT_NO_THROW(t.Frame());
         // Whatever count is asked, the point buffer never holds more than 1001.
         EXPECT_LE(circle.GetPointCapacity(), 1001);
         // The drawn count may fall one short of steps + 1.
         EXPECT_GE(circle.GetPointCount(), s.points - 1);
         EXPECT_LE(circle.GetPointCount(), s.points);
         EXPECT_LE(polar.GetPointCount(), s.points);
       }
       // Raised without a new allocation, the count is still safe.
       circle.SetRange(0.0, 2 * kPi, 48);
       t.view.RecomputeAll();
       circle.SetRange(0.0, 2 * kPi, kMost);
       EXPECT_NO_THROW(t.Frame());
       circle.SetRange(0.0, 2 * kPi, -7);
       EXPECT_NO_THROW(t.view.ComputeGraph(circle));
       EXPECT_EQ(circle.GetPointCount(), 0);
     }},
    {"1/x has no zero at its pole", true,
     [](HardCase& t) {
       t.AddFunction(u"1/x");
       t.view.findZeros = true;
       t.view.RecomputeAll();
       t.Frame();
       // The sign of 1/x changes across its pole at x = 0, yet no zero is circled.
       EXPECT_EQ(t.Count(kZeros), 0);
       // Where the circle used to be, a tap starts a move.
       EXPECT_TRUE(t.view.OnPenDown(Point{121, 160}));
       EXPECT_FALSE(t.view.GetFoundPoint().shown);
       EXPECT_TRUE(t.view.IsDragging());
       t.view.OnPenUp();
     }},
    {"tan(x) has its zeros circled and its poles not", true,
     [](HardCase& t) {
       t.AddFunction(u"tan(x)");
       t.view.findZeros = true;
       t.view.RecomputeAll();
       t.Frame();
       // A half-size of 12 leaves room for Column's truncation and for the marker's size in either
       // skin.
       for (int k = -3; k <= 3; ++k) EXPECT_TRUE(t.MarkedNear(HardCase::Column(k * kPi), 160, 12, kZeros)) << k;
       for (int k = -3; k <= 2; ++k) {
         // The poles lie at (k + 0.5)pi. k from -3 to 2 covers the six poles between the zeros at
         // -3pi and 3pi.
         const int32_t pole = HardCase::Column((k + 0.5) * kPi);
         EXPECT_FALSE(t.MarkedNear(pole, 160, 3, kZeros)) << "pole " << k;
       }
       // Each zero tapped refines to it.
       ASSERT_TRUE(t.view.OnPenDown(Point{HardCase::Column(kPi) + 2, 162}));
       ASSERT_TRUE(t.view.GetFoundPoint().shown);
       EXPECT_NEAR(t.view.GetFoundPoint().x, kPi, 1e-4);
     }},
    {"curves cross where they meet, not at a pole", true,
     [](HardCase& t) {
       t.AddFunction(u"1/x");
       t.AddFunction(u"0.5");
       t.view.findIntersections = true;
       t.view.RecomputeAll();
       t.Frame();
       // 1/x equals 0.5 at x = 2, which is column 144 and row 160 - 0.5 * 16 = 152. 1/x also jumps
       // past 0.5 at its pole, but no crossing may be marked there.
       EXPECT_TRUE(t.MarkedNear(HardCase::Column(2.0), 160 - 8, 12, kCrossings));
       EXPECT_FALSE(t.MarkedNear(120, 152, 3, kCrossings)) << "the pole of 1/x";
     }},
    {"centring a window whose span overflows keeps it finite", false,
     [](HardCase& t) {
       // At 0.9 of the largest double, the x span 2 * big overflows to infinity, and so would the
       // y span.
       const double big = std::numeric_limits<double>::max() * 0.9;
       t.Window(-big, big, -big / 2, big);
       t.view.CentreOnOrigin();
       EXPECT_EQ(t.view.xAxis.maximum, big);
       EXPECT_EQ(t.view.xAxis.minimum, -big);
       EXPECT_TRUE(std::isfinite(t.view.yAxis.maximum));
       EXPECT_EQ(t.view.yAxis.minimum, -t.view.yAxis.maximum);
       // An ordinary window centres as before.
       t.Window(2, 6, -1, 7);
       t.view.CentreOnOrigin();
       EXPECT_EQ(t.view.xAxis.maximum, 2);
       EXPECT_EQ(t.view.xAxis.minimum, -2);
       EXPECT_EQ(t.view.yAxis.maximum, 4);
     }},
};

class PlotView2DHardCases : public ::testing::TestWithParam<Case> {
protected:
  // Every test ends with gVgaSkin false, even one whose check stopped at a failed assertion while
  // in the VGA pass.
  void TearDown() override { gVgaSkin = false; }
};

TEST_P(PlotView2DHardCases, Behave) {
  const Case& c = GetParam();
  for (const bool vga : {false, true}) {
    // The small skin runs first. A case with draws false breaks before the VGA pass.
    if (vga && !c.draws) break;
    SCOPED_TRACE(vga ? "vga" : "small");
    gVgaSkin = vga;
    // Each pass gets a fresh scene, so the graphs and window of the small pass do not carry into
    // the VGA pass.
    HardCase scene;
    c.check(scene);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PlotView2DHardCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return test::CaseName(info.param.what); });

}  // namespace
}  // namespace qm
