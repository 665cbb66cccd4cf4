// The finders on pixel points and the refiners on model functions, without
// any view: each fixture is the smallest curve that shows the rule.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graph/plot2d/PlotPoints.h"

namespace qm {
namespace {

// Points at consecutive columns from x0 with the given rows.
std::vector<Point> Curve(int32_t x0, const std::vector<int32_t>& rows) {
  std::vector<Point> out;
  for (size_t i = 0; i < rows.size(); ++i) out.push_back(Point{x0 + static_cast<int32_t>(i), rows[i]});
  return out;
}

std::vector<int32_t> Columns(const std::vector<Point>& points) {
  std::vector<int32_t> out;
  for (const Point& p : points) out.push_back(p.x);
  return out;
}

TEST(PlotView2DFinders, MinimaAndMaximaIncludingFlatRuns) {
  struct Case {
    const char* why;
    std::vector<int32_t> rows;
    std::vector<int32_t> minima;
    std::vector<int32_t> maxima;
  };
  // Rows grow downwards: a minimum of the function is a locally largest row.
  const Case cases[] = {
      {"a valley and a peak", {10, 12, 14, 12, 10, 8, 10}, {12}, {15}},
      {"a flat bottom of 5 points is circled at its middle", {10, 12, 14, 14, 14, 14, 14, 12}, {14}, {}},
      {"a flat top of 2 points keeps its right one", {10, 8, 6, 6, 8}, {}, {13}},
      {"a rise from the start is no minimum", {10, 8, 6}, {}, {}},
      {"too few points", {10}, {}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<Point> curve = Curve(10, c.rows);
    std::vector<Point> found;
    FindMinima(curve.data(), curve.size(), found);
    EXPECT_EQ(Columns(found), c.minima) << c.why;
    FindMaxima(curve.data(), curve.size(), found);
    EXPECT_EQ(Columns(found), c.maxima) << c.why;
  }
}

TEST(PlotView2DFinders, ZerosOnAndAcrossTheOriginRow) {
  struct Case {
    const char* why;
    std::vector<int32_t> rows;
    std::vector<int32_t> zeros;
  };
  const Case cases[] = {
      {"touching the axis on 3 pixels gives the middle one", {57, 58, 60, 60, 60, 58}, {3}},
      {"a crossing is placed at the point after it", {62, 61, 59, 57}, {2}},
      {"touching without crossing from a single point", {58, 60, 58}, {1}},
      {"the first point on the row is not looked at", {60, 58, 56}, {}},
      {"a crossing right after another is skipped", {62, 58, 62, 62}, {1}},
      {"never reaching the row", {10, 20, 30}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<Point> curve = Curve(0, c.rows);
    std::vector<Point> found;
    FindZeros(curve.data(), curve.size(), 60, found);
    EXPECT_EQ(Columns(found), c.zeros) << c.why;
    for (const Point& p : found) EXPECT_EQ(p.y, 60) << c.why;
  }
}

TEST(PlotView2DFinders, IntersectionsPairPointsByColumn) {
  // y = x and a curve that starts later (like sqrt(x)): paired by index they
  // would never meet.
  const std::vector<Point> line = Curve(0, {20, 18, 16, 14, 12, 10, 8, 6});
  const std::vector<Point> late = Curve(3, {11, 11, 11, 11, 11});
  std::vector<Point> found;
  FindIntersections(line.data(), line.size(), late.data(), late.size(), found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].x, 5);  // the line passes row 11 between x 4 and 5
  EXPECT_EQ(found[0].y, 11);

  // Without gaps it is the index rule: equal rows give the second curve's
  // point.
  const std::vector<Point> a = Curve(0, {10, 12, 14, 16, 18});
  const std::vector<Point> b = Curve(0, {20, 16, 14, 12, 10});
  FindIntersections(a.data(), a.size(), b.data(), b.size(), found);
  EXPECT_EQ(Columns(found), (std::vector<int32_t>{2}));
  // The column after equal rows straddles too: one run, one mark.
  const std::vector<Point> touching = Curve(0, {20, 16, 14, 15});
  FindIntersections(a.data(), 4, touching.data(), touching.size(), found);
  EXPECT_EQ(Columns(found), (std::vector<int32_t>{2}));
  const std::vector<Point> c = Curve(0, {10, 20, 30});
  FindIntersections(a.data(), a.size(), c.data(), 0, found);
  EXPECT_TRUE(found.empty());
}

TEST(PlotView2DFinders, NeighbouringCandidatesAreOneRunForTheSearch) {
  // Two curves that share rows 3 to 7, part at 8 and pass each other again
  // at 10.
  const std::vector<Point> a = Curve(0, {20, 18, 16, 15, 15, 15, 15, 15, 17, 18, 19, 20, 21});
  const std::vector<Point> b = Curve(0, {10, 12, 14, 15, 15, 15, 15, 15, 16, 16, 22, 23, 24});
  std::vector<Point> found;
  FindIntersections(a.data(), a.size(), b.data(), b.size(), found);
  EXPECT_EQ(Columns(found), (std::vector<int32_t>{3, 10})) << "without a search, each run's first column";

  std::vector<std::vector<int32_t>> runs;
  auto search = [&](std::vector<size_t> answer) {
    return [&runs, answer](const int32_t* columns, size_t count, std::vector<size_t>& at) {
      runs.emplace_back(columns, columns + count);
      at = answer;
    };
  };
  FindIntersections(a.data(), a.size(), b.data(), b.size(), found, search({3}));
  // The column before each run, the run, the column after it: 3 to 8
  // (where the first curve passes row 16), and 10 alone.
  EXPECT_EQ(runs, (std::vector<std::vector<int32_t>>{{2, 3, 4, 5, 6, 7, 8, 9}, {9, 10, 11}}));
  EXPECT_EQ(Columns(found), (std::vector<int32_t>{5})) << "the column the search names";
  FindIntersections(a.data(), a.size(), b.data(), b.size(), found, search({7}));
  EXPECT_EQ(Columns(found), (std::vector<int32_t>{8})) << "past the run: its last column";
  FindIntersections(a.data(), 11, b.data(), 11, found, search({1}));
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs.back(), (std::vector<int32_t>{9, 10})) << "a run at the curves' end has no column after";
  EXPECT_EQ(Columns(found), (std::vector<int32_t>{3, 10}));
  runs.clear();
  FindIntersections(a.data(), a.size(), b.data(), b.size(), found, search({}));
  EXPECT_TRUE(found.empty()) << "a near miss";
  FindIntersections(a.data(), a.size(), b.data(), b.size(), found, search({0, 1, 99}));
  EXPECT_EQ(Columns(found), (std::vector<int32_t>{3, 10})) << "positions outside the run are dropped";
}

// Curves with a point at every column from the same first one are compared
// four columns at a time; a curve that starts a column earlier goes through
// the merge instead. Both must find the same marks and hand the search the
// same runs, wherever the candidates fall among the groups of four.
TEST(PlotView2DFinders, LockstepAndMergeAgree) {
  uint32_t seed = 5;
  auto next = [&](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(range));
  };
  for (int i = 0; i < 300; ++i) {
    const size_t count = 1 + static_cast<size_t>(next(40));
    // Rows close enough to meet at most columns, or apart enough that whole
    // groups of four have no candidate; now and then one far off.
    const int spread = i % 2 == 0 ? 8 : 80;
    std::vector<int32_t> rowsA, rowsB;
    for (size_t k = 0; k < count; ++k) {
      rowsA.push_back(next(spread) + (next(10) == 0 ? 1000 : 0));
      rowsB.push_back(next(spread));
    }
    const std::vector<Point> a = Curve(0, rowsA);
    const std::vector<Point> b = Curve(0, rowsB);
    std::vector<int32_t> earlier{next(8)};
    earlier.insert(earlier.end(), rowsB.begin(), rowsB.end());
    const std::vector<Point> bEarlier = Curve(-1, earlier);

    std::vector<std::vector<int32_t>> runs;
    const MeetingSearch search = [&runs](const int32_t* columns, size_t n, std::vector<size_t>& at) {
      runs.emplace_back(columns, columns + n);
      at.assign(1, n / 2);
    };
    std::vector<Point> lockstep, merged;
    FindIntersections(a.data(), a.size(), b.data(), b.size(), lockstep, search);
    const auto lockstepRuns = runs;
    runs.clear();
    FindIntersections(a.data(), a.size(), bEarlier.data(), bEarlier.size(), merged, search);
    ASSERT_EQ(Columns(lockstep), Columns(merged)) << i;
    ASSERT_EQ(lockstepRuns, runs) << i;
    runs.clear();
    FindIntersections(a.data(), a.size(), b.data(), b.size(), lockstep);
    FindIntersections(a.data(), a.size(), bEarlier.data(), bEarlier.size(), merged);
    ASSERT_EQ(Columns(lockstep), Columns(merged)) << i << ", without a search";
  }
}

// The search on model values along one run of columns 1/12 apart, the
// standard window's: where the run's columns get a mark.
TEST(PlotView2DFinders, MeetingsAlongARun) {
  struct Case {
    const char* why;
    PlotPair pair;
    double from;  // the column before the run
    int columns;  // the run's own
    std::vector<size_t> marks;
  };
  auto both = [](double (*f)(double), double (*g)(double)) -> PlotPair {
    return [f, g](double x, double& a, double& b) {
      a = f(x);
      b = g(x);
      return std::isfinite(a) && std::isfinite(b);
    };
  };
  auto sine = [](double x) { return std::sin(x); };
  auto tangent = [](double x) { return std::tan(x); };
  auto square = [](double x) { return x * x; };
  const double pi = 3.141592653589793;
  const Case cases[] = {
      {"sin and tan meet at 0, a column", both(sine, tangent), -4 / 12.0, 8, {4}},
      {"and at 2 pi, between columns: the column after", both(sine, tangent), 2 * pi - 4.5 / 12.0, 8, {5}},
      {"x^2 and x^2 + 1E-9 never meet", both(square, [](double x) { return x * x + 1e-9; }), -4 / 12.0, 8, {}},
      {"x^2 and 2x - 1 touch at a column", both(square, [](double x) { return 2 * x - 1; }), 1 - 3 / 12.0, 6, {3}},
      {"and between two", both(square, [](double x) { return 2 * x - 1; }), 1 - 3.4 / 12.0, 6, {3}},
      {"x^2 and 2x - 1.001 miss by 0.001", both(square, [](double x) { return 2 * x - 1.001; }), 1 - 3 / 12.0,
       6, {}},
      {"1/x and 0 change sides at the pole only", both([](double x) { return 1 / x; }, [](double) { return 0.0; }),
       -0.5 / 12.0, 2, {}},
      {"tan and sin at the pole", both(tangent, sine), pi / 2 - 0.5 / 12.0, 2, {}},
      {"the same value computed two ways is one meeting",
       both([](double x) { return std::sin(x) * std::sin(x) + std::cos(x) * std::cos(x); },
            [](double) { return 1.0; }),
       -4 / 12.0, 30, {1}},
      {"curves that cross three times in one run", both([](double x) { return std::sin(20 * x) / 1e4; },
                                                        [](double) { return 0.0; }),
       0.01, 6, {2, 4, 6}},
      {"nothing to evaluate", [](double, double&, double&) { return false; }, 0, 4, {}},
      {"infinities and NaN", both([](double x) { return x < 0.2 ? HUGE_VAL : std::nan(""); }, sine), 0, 4, {}},
  };
  for (const Case& c : cases) {
    std::vector<double> xs;
    for (int k = 0; k <= c.columns; ++k) xs.push_back(c.from + k / 12.0);
    std::vector<size_t> at{77};
    EXPECT_NO_THROW(FindMeetings(c.pair, xs.data(), xs.size(), at)) << c.why;
    EXPECT_EQ(at, c.marks) << c.why;
  }
}

PlotFunction Fn(double (*f)(double)) {
  return [f](double x, double& y) {
    y = f(x);
    return std::isfinite(y);
  };
}

// A change of sides between two columns 1/12 apart is a zero where the
// values come within the tolerance of 0 between them: the plot asks for
// half a pixel (here 1/32), the default is the refiners' 1e-5. Poles and
// jumps stay away from 0 however close to them the search gets.
TEST(PlotView2DFinders, ChangesOfSidesThatAreZeros) {
  struct Case {
    const char* why;
    double (*f)(double);
    double from;
    bool zero;          // with the plot's tolerance
    bool zeroAtDefault;  // with 1e-5
  };
  const Case cases[] = {
      {"a line", [](double x) { return x - 0.3; }, 0.25, true, true},
      {"a curve that turns within the column", [](double x) { return std::sin(40 * x); }, 0.01, true, true},
      {"a pole", [](double x) { return 1 / (x - 0.3); }, 0.25, false, false},
      {"a pole beside a small value", [](double x) { return 0.01 / (x - 0.3); }, 0.25, false, false},
      {"a jump", [](double x) { return std::floor(x) - 0.5; }, 0.96, false, false},
      {"a step across 0 smaller than half a pixel, which the plot cannot tell from a crossing",
       [](double x) { return x < 0.3 ? -0.02 : 0.02; }, 0.25, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConfirmZeroBetween(Fn(c.f), c.from, c.from + 1 / 12.0, 1 / 32.0), c.zero) << c.why;
    EXPECT_EQ(ConfirmZeroBetween(Fn(c.f), c.from, c.from + 1 / 12.0), c.zeroAtDefault) << c.why;
  }
}

TEST(PlotView2DRefiners, WalkToThePointWithinOneStep) {
  RefinedPoint p;
  const PlotFunction bowl = Fn([](double x) { return 1.44 * (x - 1.03) * (x - 1.03) + 2; });
  ASSERT_TRUE(RefineMinimum(bowl, 1.0, p));
  EXPECT_NEAR(p.x, 1.03, kRefineStep);
  EXPECT_NEAR(p.y, 2.0, 1e-9);
  ASSERT_TRUE(RefineMinimum(bowl, 1.06, p));  // from the right side
  EXPECT_NEAR(p.x, 1.03, kRefineStep);

  const PlotFunction cap = Fn([](double x) { return -(x + 2) * (x + 2) + 5; });
  ASSERT_TRUE(RefineMaximum(cap, -2.05, p));
  EXPECT_NEAR(p.x, -2.0, kRefineStep);
  EXPECT_NEAR(p.y, 5.0, 1e-9);

  const PlotFunction parabola = Fn([](double x) { return x * x - 2; });
  ASSERT_TRUE(RefineZero(parabola, 1.41667, p));
  EXPECT_NEAR(p.x, std::sqrt(2.0), 2 * kRefineStep);
  ASSERT_TRUE(RefineZero(parabola, -1.41, p));
  EXPECT_NEAR(p.x, -std::sqrt(2.0), 2 * kRefineStep);
  ASSERT_TRUE(RefineZero(parabola, std::sqrt(2.0), p));  // already there
  EXPECT_EQ(p.x, std::sqrt(2.0));

  const PlotFunction line = Fn([](double x) { return x; });
  const PlotFunction falling = Fn([](double x) { return 2 - x; });
  ASSERT_TRUE(RefineIntersection(line, falling, 1.04, p));
  EXPECT_LT(std::fabs(p.x - 1.0), kRefineTolerance);
  EXPECT_EQ(p.y, p.x);  // the first graph's value
  ASSERT_TRUE(RefineIntersection(line, falling, 1.0, p));
  EXPECT_EQ(p.x, 1.0);
}

TEST(PlotView2DRefiners, FailOnTooLongWalksAndFailedEvaluations) {
  RefinedPoint p;
  // The minimum lies 0.2 away: 20000 steps.
  const PlotFunction far = Fn([](double x) { return (x - 0.2) * (x - 0.2); });
  EXPECT_FALSE(RefineMinimum(far, 0.0, p));
  const PlotFunction flat = Fn([](double) { return 3.0; });
  ASSERT_TRUE(RefineMinimum(flat, 0.5, p));  // no side is lower: x0 itself
  EXPECT_EQ(p.x, 0.5);
  const PlotFunction hole = [](double x, double& y) {
    y = x * x;
    return x > 0.00025;
  };
  EXPECT_FALSE(RefineMinimum(hole, 0.0005, p));  // the walk runs into the gap
  const PlotFunction parallel = Fn([](double x) { return x + 1; });
  const PlotFunction line = Fn([](double x) { return x; });
  EXPECT_FALSE(RefineIntersection(line, parallel, 0.0, p));
  EXPECT_FALSE(RefineZero(parallel, 0.5, p));  // the zero is 15000 steps away
}

}  // namespace
}  // namespace qm
