// The three curve kinds: their samples against plain one-at-a-time
// evaluation, letter binding, traces, failed sides, and the ranges and
// values that used to overflow or never end.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PlotTestSupport.h"
#include "graph/plot2d/FunctionGraph2D.h"
#include "graph/plot2d/ParametricGraph2D.h"
#include "graph/plot2d/PixelConversion.h"
#include "graph/plot2d/PolarGraph2D.h"
#include "math/EvalError.h"
#include "math/Glyphs.h"

namespace qm {
namespace {

using test::PlotWindow;

// The Parts' standard case: a 240 x 320 plot of -10 .. 10 on both axes.
const PlotWindow kStandard{240, 320, -10.0, 10.0, -10.0, 10.0};

std::vector<Point> PointsOf(const Graph2D& g) { return {g.GetPoints(), g.GetPoints() + g.GetPointCount()}; }

// What a function graph should hold, one evaluation per column.
std::vector<Point> FunctionReference(FunctionGraph2D& g, const PlotWindow& w, double t) {
  std::vector<Point> out;
  const double step = (w.xMax - w.xMin) / w.width;
  double x = w.xMin;
  for (int c = 0; c <= w.width; ++c, x += step) {
    double y = 0;
    if (!g.EvaluateAt(x, t, y)) continue;
    const long long row = w.OriginY() - static_cast<long long>(y * w.YScale());
    if (row >= -19999) out.push_back({c, static_cast<int32_t>(row)});
  }
  return out;
}

bool SamePoints(const std::vector<Point>& a, const std::vector<Point>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
  return true;
}

TEST(PixelConversion, TruncatesTowardZeroAndSaturates) {
  struct Case {
    double value, scale;
    int32_t row;
  };
  const Case cases[] = {
      {2.5, 16, 120},                         // 40 up from the origin row 160
      {-0.99, 16, 175},                       // -15.84 truncates to -15
      {1 / 1.75e-15, 16, -kPixelLimit},       // 1/x next to the origin
      {-1e300, 1e10, kPixelLimit},            // the product is infinite
      {std::nan(""), 16, 160},                // never a trunc of NaN
  };
  for (const Case& c : cases) EXPECT_EQ(PixelRow(160, c.value, c.scale), c.row) << c.value;
  EXPECT_EQ(PixelColumn(120, 1e18, 12), kPixelLimit);
  EXPECT_EQ(PixelColumn(120, -3.99, 1), 117);
  EXPECT_EQ(SaturatePixel(int64_t{1} << 40), kPixelLimit);
}

TEST(FunctionGraph2D, SamplesEveryColumnAsThePlainEvaluationWould) {
  FunctionGraph2D g;
  ASSERT_TRUE(g.SetExpression(u"3x"));
  kStandard.Compute(g);
  const std::vector<Point> points = PointsOf(g);
  ASSERT_EQ(points.size(), 241u);  // x min to x max inclusive
  EXPECT_EQ(points[0].x, 0);
  EXPECT_EQ(points[0].y, 640);  // y = -30: kept below the plot
  EXPECT_EQ(points[120].x, 120);
  EXPECT_EQ(points[120].y, 160);
  EXPECT_EQ(points[240].x, 240);
  EXPECT_NEAR(points[240].y, -320, 1);
  EXPECT_TRUE(SamePoints(points, FunctionReference(g, kStandard, 0)));

  for (const char16_t* text : {u"sin(x)*x^2-sqrt(x)", u"1/(x-2)", u"ln(x)+T"}) {
    ASSERT_TRUE(g.SetExpression(text));
    kStandard.Compute(g, 1.5);
    EXPECT_TRUE(SamePoints(PointsOf(g), FunctionReference(g, kStandard, 1.5))) << "differs for a formula";
  }
}

TEST(FunctionGraph2D, RowsFarAboveAreDroppedAndFarBelowKept) {
  FunctionGraph2D g;
  ASSERT_TRUE(g.SetExpression(u"100000"));
  kStandard.Compute(g);
  EXPECT_EQ(g.GetPointCount(), 0);
  ASSERT_TRUE(g.SetExpression(u"-100000"));
  kStandard.Compute(g);
  EXPECT_EQ(g.GetPointCount(), 241);
  EXPECT_EQ(g.GetPoints()[0].y, 160 + 1600000);
}

TEST(FunctionGraph2D, ReciprocalNextToTheOriginSaturates) {
  // The origin column samples x a few ulps from 0; 1/x times the scale is
  // then far beyond an int.
  const double step = 20.0 / 240;
  double x = -10;
  for (int c = 0; c < 120; ++c) x += step;
  ASSERT_NE(x, 0.0);
  ASSERT_LT(std::fabs(x), 1e-13);
  FunctionGraph2D g;
  ASSERT_TRUE(g.SetExpression(x < 0 ? u"1/x" : u"-1/x"));  // the sample lands below the plot
  kStandard.Compute(g);
  bool found = false;
  for (const Point& p : PointsOf(g)) {
    EXPECT_LE(p.y, kPixelLimit);
    if (p.x == 120) {
      EXPECT_EQ(p.y, kPixelLimit);
      found = true;
    }
  }
  EXPECT_TRUE(found);
  test::PlotTarget target(240, 320);
  // The asymptote is one run across the plot, in the column whose run
  // reaches the saturated row.
  kStandard.Draw(g);
  EXPECT_TRUE(target.Lit(x < 0 ? 120 : 119, 200));
  EXPECT_TRUE(target.Lit(x < 0 ? 120 : 119, 5));
}

TEST(Graph2D, EveryEvaluationBindsAllThreeLetters) {
  ParametricGraph2D p;
  ASSERT_TRUE(p.SetExpressions(u"cos(u)", u"sin(u)"));
  kStandard.Compute(p);
  ASSERT_GT(p.GetPointCount(), 0);

  // u is no letter of a function graph: it must not read the value the
  // parametric graph left behind.
  FunctionGraph2D f;
  ASSERT_TRUE(f.SetExpression(u"x+u"));
  EXPECT_FALSE(f.UsesTime());
  kStandard.Compute(f);
  EXPECT_EQ(f.GetPointCount(), 0);
  EXPECT_EQ(gGraphVariableNames[0], u'x');
  EXPECT_EQ(gGraphVariableNames[1], 0);
  EXPECT_EQ(gGraphVariableNames[2], 0);
  double y = 0;
  EXPECT_FALSE(f.EvaluateAt(1, 0, y));
  EXPECT_EQ(f.GetError(), EvalErrorInvalid);  // no variable table to look u up in

  ASSERT_TRUE(f.SetExpression(u"x*T"));
  EXPECT_TRUE(f.EvaluateAt(3, 2, y));
  EXPECT_EQ(y, 6);
  double traced = 3;
  EXPECT_TRUE(f.Trace(traced, 2, y));
  EXPECT_EQ(traced, 3);  // a function's trace keeps its x
  EXPECT_EQ(y, 6);
}

TEST(Graph2D, TimeIsBoundOnlyForGraphsThatUseIt) {
  FunctionGraph2D g;
  ASSERT_TRUE(g.SetExpression(u"T"));
  EXPECT_TRUE(g.UsesTime());
  EXPECT_TRUE(g.UsesTimeVisibly());
  g.SetVisible(false);
  EXPECT_FALSE(g.UsesTimeVisibly());
  g.SetVisible(true);
  kStandard.Compute(g, 2);
  ASSERT_EQ(g.GetPointCount(), 241);
  EXPECT_EQ(g.GetPoints()[7].y, 160 - 32);

  ASSERT_TRUE(g.SetExpression(u"x^2"));
  EXPECT_FALSE(g.UsesTime());
  ParametricGraph2D p;
  ASSERT_TRUE(p.SetExpressions(u"u", u"u*T"));
  EXPECT_TRUE(p.UsesTime());
  ASSERT_TRUE(p.SetExpressions(u"u", u"2u"));
  EXPECT_FALSE(p.UsesTime());
  EXPECT_TRUE(p.GetYExpression().UsesLetter(u'u'));
  EXPECT_FALSE(p.GetYExpression().UsesLetter(u'x'));
}

TEST(Graph2D, ExpressionsThatDoNotCompileLeaveTheGraphInvalid) {
  FunctionGraph2D g;
  ASSERT_TRUE(g.SetExpression(u"x"));
  EXPECT_FALSE(g.SetExpression(u""));
  EXPECT_FALSE(g.IsValid());
  EXPECT_FALSE(g.SetExpression(u"2+"));
  EXPECT_FALSE(g.IsValid());
  EXPECT_EQ(g.GetError(), EvalErrorSyntax);
  kStandard.Compute(g);
  EXPECT_EQ(g.GetPointCount(), 0);

  struct Case {
    const char16_t* x;
    const char16_t* y;
    int side;
  };
  const Case cases[] = {
      {u"", u"u", FailedSideNone}, {u"u", u"", FailedSideNone}, {u"2+", u"u", FailedSideX}, {u"u", u"(", FailedSideY}};
  for (const Case& c : cases) {
    ParametricGraph2D p;
    EXPECT_FALSE(p.SetExpressions(c.x, c.y));
    EXPECT_FALSE(p.IsValid());
    EXPECT_EQ(p.GetFailedSide(), c.side);
  }
  ParametricGraph2D p;
  EXPECT_FALSE(p.SetExpressions(u"u", u"(("));
  EXPECT_EQ(p.GetYError(), EvalErrorSyntax);
  EXPECT_TRUE(p.SetExpressions(u"u", u"u^2"));
  EXPECT_EQ(p.GetFailedSide(), FailedSideNone);
  double y = 0;
  EXPECT_TRUE(p.EvaluateY(3, 0, y));
  EXPECT_EQ(y, 9);
}

TEST(Graph2D, ReservingAgainKeepsTheArrayAndReallocatingEmptiesIt) {
  FunctionGraph2D g;
  ASSERT_TRUE(g.SetExpression(u"x"));
  EXPECT_TRUE(g.ReservePoints(240));
  EXPECT_EQ(g.GetPointCapacity(), 241);
  kStandard.Compute(g);
  EXPECT_EQ(g.GetPointCount(), 241);
  EXPECT_FALSE(g.ReservePoints(240));
  EXPECT_EQ(g.GetPointCount(), 241);
  EXPECT_TRUE(g.ReservePoints(10));
  EXPECT_EQ(g.GetPointCount(), 0);  // the old count would read past the new array
  // Computing for a wider axis than was allocated fills only the array.
  g.ComputePoints(120, 160, 12, 16, 0, 240, kStandard.XAxis(), 0);
  EXPECT_EQ(g.GetPointCount(), 11);
  FunctionGraph2D empty;
  ASSERT_TRUE(empty.SetExpression(u"x"));
  empty.ComputePoints(120, 160, 12, 16, 0, 240, kStandard.XAxis(), 0);  // no array: nothing
  EXPECT_EQ(empty.GetPointCount(), 0);
}

TEST(ParametricGraph2D, DefaultRangeTakesFortyNineSamples) {
  ParametricGraph2D p;
  EXPECT_EQ(p.GetStart(), 0);
  EXPECT_EQ(p.GetEnd(), kTwoPi);
  EXPECT_EQ(p.GetStepCount(), 48);
  ASSERT_TRUE(p.SetExpressions(u"cos(u)", u"sin(u)"));
  kStandard.Compute(p);
  EXPECT_EQ(p.GetStep(), kTwoPi / 48);
  ASSERT_EQ(p.GetPointCount(), 49);
  // u accumulated by addition, each sample placed as one evaluation would.
  double u = 0;
  for (int i = 0; i < 49; ++i, u += kTwoPi / 48) {
    const Point expected{PixelColumn(120, std::cos(u), 12), PixelRow(160, std::sin(u), 16)};
    EXPECT_EQ(p.GetPoints()[i].x, expected.x) << i;
    EXPECT_EQ(p.GetPoints()[i].y, expected.y) << i;
  }
  EXPECT_EQ(p.GetPoints()[0].x, 132);
  EXPECT_EQ(p.GetPoints()[0].y, 160);
  EXPECT_EQ(p.GetPoints()[12].y, 144);  // u = pi/2 reaches y = 1

  p.SetRange(1, 0, 48);
  kStandard.Compute(p);
  EXPECT_EQ(p.GetPointCount(), 0);
}

TEST(ParametricGraph2D, TracesOnlyInsideItsRange) {
  ParametricGraph2D p;
  ASSERT_TRUE(p.SetExpressions(u"cos(u)", u"sin(u)"));
  double parameter = 7;
  double y = 0;
  EXPECT_FALSE(p.Trace(parameter, 0, y));
  EXPECT_EQ(parameter, 7);
  parameter = 3.141592653589793;
  ASSERT_TRUE(p.Trace(parameter, 0, y));
  EXPECT_EQ(parameter, -1);
  EXPECT_NEAR(y, 0, 1e-15);
  ASSERT_TRUE(p.SetExpressions(u"u", u"ln(u-1)"));
  parameter = 0.5;
  EXPECT_FALSE(p.Trace(parameter, 0, y));
  EXPECT_EQ(parameter, 0.5);  // a failed side changes nothing
}

TEST(SweptGraph2D, StepsThatCannotAdvanceStillEnd) {
  struct Case {
    double start, end;
    int32_t steps;
    int32_t points;
  };
  const Case cases[] = {
      {1, 1, 48, 49},             // a step of 0
      {1e17, 1e17 + 16, 48, 49},  // the step is lost against the start
      {0, 1, 0, 1},               // no steps: the start alone
      {0, 1, -3, 0},              // nothing to reserve
  };
  for (const Case& c : cases) {
    ParametricGraph2D p;
    ASSERT_TRUE(p.SetExpressions(u"u", u"1"));
    p.SetRange(c.start, c.end, c.steps);
    kStandard.Compute(p);
    EXPECT_EQ(p.GetPointCount(), c.points) << c.start << " " << c.steps;
    EXPECT_LE(p.GetPointCount(), p.GetPointCapacity());
    PolarGraph2D r;
    ASSERT_TRUE(r.SetExpression(u"1"));
    r.SetRange(c.start, c.end, c.steps);
    kStandard.Compute(r);
    EXPECT_EQ(r.GetPointCount(), c.points) << c.start << " " << c.steps;
  }
}

TEST(PolarGraph2D, ConstantRadiusIsACircle) {
  PolarGraph2D r;
  EXPECT_EQ(r.GetVariable(), kGlyphTheta);
  ASSERT_TRUE(r.SetExpression(u"2"));
  kStandard.Compute(r);
  ASSERT_EQ(r.GetPointCount(), 49);
  EXPECT_EQ(r.GetPoints()[0].x, 144);
  EXPECT_EQ(r.GetPoints()[0].y, 160);
  EXPECT_EQ(r.GetPoints()[12].x, 120);
  EXPECT_EQ(r.GetPoints()[12].y, 128);
  EXPECT_EQ(r.GetPoints()[24].x, 96);
  double parameter = 3.141592653589793 / 2;
  double y = 0;
  ASSERT_TRUE(r.Trace(parameter, 0, y));
  EXPECT_NEAR(parameter, 0, 1e-15);
  EXPECT_EQ(y, 2);
  parameter = -1;
  EXPECT_FALSE(r.Trace(parameter, 0, y));

  const std::u16string theta(1, kGlyphTheta);
  ASSERT_TRUE(r.SetExpression(theta + u"*T"));
  EXPECT_TRUE(r.UsesTime());
  EXPECT_TRUE(r.EvaluateAt(1.5, 2, y));
  EXPECT_EQ(y, 3);
}

}  // namespace
}  // namespace qm
