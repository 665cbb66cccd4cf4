// The points of interest a frame circles, as one table of functions and
// windows: curves that meet at a shallow angle or touch (one mark each),
// curves that only run close (none), and poles, jumps and cut edges (no
// zero or crossing where a curve only changes sides, no extremum where it
// leaves the plot). Every mark a case expects is listed, so a mark not in
// the list fails it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PlotView2DTestSupport.h"
#include "graph/plot2d/FunctionGraph2D.h"
#include "graph/plot2d/PlotView2D.h"
#include "ui/widget/InputState.h"

namespace qm {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTrigX = 47.0 * kPi / 24.0;
constexpr uint32_t kCrossings = 0x0080FF;

struct Mark {
  double x;
  double y;
};

struct Window {
  double xMin, xMax, yMin, yMax;
};
constexpr Window kStandard{-10, 10, -10, 10};
constexpr Window kTrig{-kTrigX, kTrigX, -4, 4};

struct Case {
  const char* what;
  std::vector<std::u16string> graphs;
  Window window;
  // Every mark of each kind, in drawing order (graph by graph, pair by pair,
  // each in rising x).
  std::vector<Mark> minima, maxima, zeros, crossings;
  bool crossingsOnly = false;  // the other finders off
};

std::vector<Mark> MultiplesOfPi(int from, int to, double y = 0.0) {
  std::vector<Mark> out;
  for (int k = from; k <= to; ++k) out.push_back(Mark{k * kPi, y});
  return out;
}

std::vector<Mark> Concat(std::vector<Mark> a, const std::vector<Mark>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Case kCases[] = {
    {"sin(x) and tan(x) meet once at each multiple of pi",
     {u"sin(x)", u"tan(x)"},
     kStandard,
     {{-5 * kPi / 2, -1}, {-kPi / 2, -1}, {3 * kPi / 2, -1}},
     {{-3 * kPi / 2, 1}, {kPi / 2, 1}, {5 * kPi / 2, 1}},
     Concat(MultiplesOfPi(-3, 3), MultiplesOfPi(-3, 3)),
     MultiplesOfPi(-3, 3)},
    {"sin(x) and tan(x) on the trig window", {u"sin(x)", u"tan(x)"}, kTrig,
     {{-kPi / 2, -1}, {3 * kPi / 2, -1}}, {{-3 * kPi / 2, 1}, {kPi / 2, 1}},
     Concat(MultiplesOfPi(-1, 1), MultiplesOfPi(-1, 1)), MultiplesOfPi(-1, 1)},
    // 1E-9 as the key pad types it, with the exponent mark.
    {"x^2 and x^2+1E-9 share every row and never meet", {u"x^2", u"x^2+1\u0080-9"}, kStandard, {}, {}, {}, {},
     true},
    {"x^2 and 2x-1 touch once", {u"x^2", u"2x-1"}, kStandard, {{0, 0}}, {}, {{0, 0}, {0.5, 0}}, {{1, 1}}},
    {"x^2 and 2x-1 touch between two columns", {u"x^2", u"2x-1"}, {-9.99, 10.01, -10, 10}, {{0, 0}}, {},
     {{0, 0}, {0.5, 0}}, {{1, 1}}},
    {"1/x has no zero or extremum at its pole", {u"1/x"}, kStandard, {}, {}, {}, {}},
    {"1/x and 0.5 cross where they meet, not at the pole", {u"1/x", u"0.5"}, kStandard, {}, {}, {}, {{2, 0.5}}},
    {"tan(x) has zeros at its multiples of pi, none at its poles", {u"tan(x)"}, kStandard, {}, {},
     MultiplesOfPi(-3, 3), {}},
    {"1/(x-1) has no zero or extremum at its pole", {u"1/(x-1)"}, kStandard, {}, {}, {}, {}},
    {"floor(x) has its zeros' middle, nothing at a jump", {u"floor(x)"}, kStandard, {}, {}, {{0.5, 0}}, {}},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// The standard-window plot of the other tests: 240 x 320 at (0, 0).
class FinderTable : public ::testing::TestWithParam<Case> {
protected:
  void SetUp() override {
    view.SetSize(240, 320);
    view.showGrid = view.showAxis = view.showSideTicks = view.showNumbers = false;
    view.findMinima = view.findMaxima = view.findZeros = view.findIntersections = true;
    view.intersectionsColor = kCrossings;
  }
  void TearDown() override { gVgaSkin = false; }

  // What a mark at the model point is on screen: column and row as the
  // curves' pixels are computed.
  Point PixelOf(const Mark& m) const {
    const double xScale = 240 / (GetParam().window.xMax - GetParam().window.xMin);
    const double yScale = 320 / (GetParam().window.yMax - GetParam().window.yMin);
    return Point{view.GetOrigin().x + static_cast<int32_t>(m.x * xScale),
                 view.GetOrigin().y - static_cast<int32_t>(m.y * yScale)};
  }
  // The marks whose circles show on the plot.
  std::vector<Point> Shown(int kind) const {
    std::vector<Point> all;
    view.CollectPointsOfInterest(kind, all);
    std::vector<Point> shown;
    for (const Point& p : all) {
      if (p.x > -10 && p.x < 250 && p.y > -10 && p.y < 330) shown.push_back(p);
    }
    return shown;
  }
  void Expect(const char* kind, const std::vector<Point>& got, const std::vector<Mark>& want) const {
    std::ostringstream list;
    for (const Point& p : got) list << " (" << p.x << ", " << p.y << ")";
    ASSERT_EQ(got.size(), want.size()) << kind << ":" << list.str();
    for (size_t i = 0; i < want.size(); ++i) {
      const Point at = PixelOf(want[i]);
      EXPECT_NEAR(got[i].x, at.x, 1) << kind << " " << i << ":" << list.str();
      EXPECT_NEAR(got[i].y, at.y, 1) << kind << " " << i << ":" << list.str();
    }
  }

  test::PlotViewTarget target{240, 320};
  PlotView2D view;
  std::vector<std::unique_ptr<FunctionGraph2D>> owned;
};

TEST_P(FinderTable, MarksExactlyThePointsListed) {
  const Case& c = GetParam();
  for (const std::u16string& text : c.graphs) {
    auto graph = std::make_unique<FunctionGraph2D>();
    ASSERT_TRUE(graph->SetExpression(text));
    view.graphs.push_back(graph.get());
    owned.push_back(std::move(graph));
  }
  view.xAxis.minimum = c.window.xMin;
  view.xAxis.maximum = c.window.xMax;
  view.yAxis.minimum = c.window.yMin;
  view.yAxis.maximum = c.window.yMax;
  if (c.crossingsOnly) view.findMinima = view.findMaxima = view.findZeros = false;
  view.RecomputeAll();
  Expect("minima", Shown(PointKindMinimum), c.minima);
  Expect("maxima", Shown(PointKindMaximum), c.maxima);
  Expect("zeros", Shown(PointKindZero), c.zeros);
  Expect("crossings", Shown(PointKindIntersection), c.crossings);

  // The frame circles them: in both skins a circle's rightmost pixel beside
  // each crossing, and nothing of the crossings' colour elsewhere on the row.
  for (const bool vga : {false, true}) {
    SCOPED_TRACE(vga ? "vga" : "small");
    gVgaSkin = vga;
    target.Clear();
    view.Draw();
    const int32_t radius = vga ? 10 : 5;
    for (const Point& p : Shown(PointKindIntersection)) {
      const int32_t side = p.x + radius < 240 ? 1 : -1;  // the side that shows
      EXPECT_TRUE(target.Has(p.x + side * radius, p.y, kCrossings)) << p.x;
      for (int32_t beyond = 1; beyond <= 3; ++beyond) {
        EXPECT_FALSE(target.Has(p.x + side * (radius + beyond), p.y, kCrossings))
            << p.x << ": one circle, not a row";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FinderTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return test::CaseName(info.param.what); });

}  // namespace
}  // namespace qm
