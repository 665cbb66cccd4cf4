// The statistics plots' ranges, bars, five numbers, outliers, z-scores and
// fits, with the frequency, empty-data and failed-fit cases.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "PlotTestSupport.h"
#include "graph/plot2d/BoxPlot.h"
#include "graph/plot2d/FittedCurveText.h"
#include "graph/plot2d/HistogramPlot.h"
#include "graph/plot2d/NormalProbabilityPlot.h"
#include "graph/plot2d/PixelConversion.h"
#include "graph/plot2d/ScatterPlot.h"
#include "math/special/SpecialFunctions.h"
#include "math/statistics/Statistics.h"

namespace qm {
namespace {

using test::PlotWindow;

// 240 x 320 over -10 .. 10 both ways: 12 pixels a unit across and 16 a unit down, with the origin
// at (120, 160).
const PlotWindow kStandard{240, 320, -10.0, 10.0, -10.0, 10.0};

// The first list is the data (x). The second is the y list or the frequencies, and it is empty
// unless given.
template <class Plot>
void Fill(Plot& plot, const RealVector& x, const RealVector& y = {}) {
  plot.SetListValues(x, 0);
  plot.SetListValues(y, 1);
}

// From the cases: a span is widened by a tenth of itself on each side. A single value, or equal
// values, is widened by 1 each way, and extra is added to the top. For {3, -1, 7} the span is 8,
// so the range is -1.8 .. 7.8.
TEST(DataRange, ZoomToFitRule) {
  struct Case {
    RealVector values;
    double extra, minimum, maximum;
  };
  const Case cases[] = {
      {{5}, 0, 4, 6},          // one value
      {{1, 3}, 0, 0.8, 3.2},   // a tenth of the span on each side
      {{2, 2}, 0, 1, 3},       // all equal
      {{1, 3}, 1, 0.8, 4.2},   // the extra widens the top
      {{3, -1, 7}, 0, -1.8, 7.8},
  };
  for (const Case& c : cases) {
    double low = 0, high = 0;
    ASSERT_TRUE(DataRange(c.values, low, high, c.extra));
    // The message shows each case's first value, to tell the failing case apart.
    EXPECT_DOUBLE_EQ(low, c.minimum) << c.values[0];
    EXPECT_DOUBLE_EQ(high, c.maximum) << c.values[0];
  }
  double low = 0, high = 0;
  // An empty list gives no range at all.
  EXPECT_FALSE(DataRange({}, low, high, 0));
}

// Bars are the distinct values in ascending order, each with its count. With frequencies, each
// frequency is floored on its own, so 5 with 0.5 + 0.5 gets no copies and drops out. A negative
// frequency sets kNegativeFrequencyError. Lists of different lengths are invalid with error 0.
TEST(HistogramPlot, BarsAreDistinctValuesWithTheirCopies) {
  struct Case {
    const char* what;
    RealVector x, frequencies;
    bool useFrequency;
    bool valid;
    RealVector bars, heights;
    int error;
  };
  const Case cases[] = {
      {"plain counts", {3, 1, 3, 2}, {}, false, true, {1, 2, 3}, {1, 1, 2}, 0},
      {"whole parts of frequencies", {4, 9}, {2, 0.5}, true, true, {4}, {2}, 0},
      {"every frequency below 1", {4, 9}, {0.5, 0.9}, true, false, {}, {}, 0},
      {"a negative frequency", {1, 2}, {1, -1}, true, false, {}, {}, kNegativeFrequencyError},
      {"lengths differ", {1, 2}, {1}, true, false, {}, {}, 0},
      {"each frequency floored on its own", {5, 5, 6}, {0.5, 0.5, 1.5}, true, true, {6}, {1}, 0},
      // Counted, never written out: 2e10 copies would take 160 GB.
      {"huge frequencies", {1, 2}, {1e10, 1e10}, true, true, {1, 2}, {1e10, 1e10}, 0},
  };
  for (const Case& c : cases) {
    HistogramPlot h;
    h.SetUseFrequency(c.useFrequency);
    Fill(h, c.x, c.frequencies);
    h.Prepare();
    EXPECT_EQ(h.IsValid(), c.valid) << c.what;
    EXPECT_EQ(h.GetError(), c.error) << c.what;
    // Invalid cases check only validity and the error, since they have no bars.
    if (!c.valid) continue;
    EXPECT_EQ(h.GetXValues(), c.bars) << c.what;
    EXPECT_EQ(h.GetYValues(), c.heights) << c.what;
  }
}

// The range needs counts, so it fails until Prepare. After Prepare, x for {1, 3} is 0.8 .. 4.2,
// and y runs from 0 to the largest count plus one.
TEST(HistogramPlot, PreparesOnceForEachNewListAndFitsItsRange) {
  HistogramPlot h;
  h.SetUseFrequency(false);
  AxisRecord x, y;
  EXPECT_FALSE(h.GetDataRange(x, y));
  Fill(h, {1, 3});
  EXPECT_FALSE(h.GetDataRange(x, y));  // no counts yet
  h.Prepare();
  ASSERT_TRUE(h.GetDataRange(x, y));
  EXPECT_DOUBLE_EQ(x.minimum, 0.8);
  EXPECT_DOUBLE_EQ(x.maximum, 4.2);
  EXPECT_EQ(y.minimum, 0);
  EXPECT_EQ(y.maximum, 2);  // the single count 1 widened by one
  // Switching frequencies on does not make the plot dirty, so Prepare keeps the plain counts. New
  // lists do make it dirty: 7, 7, 8 with frequency 1 each gives bars 7 and 8 of heights 2 and 1.
  h.SetUseFrequency(true);
  h.Prepare();  // not dirty: the counts stand
  EXPECT_TRUE(h.IsValid());
  h.SetListValues({7, 7, 8}, 0);
  h.SetListValues({1, 1, 1}, 1);
  h.Prepare();
  EXPECT_EQ(h.GetXValues(), (RealVector{7, 8}));
  EXPECT_EQ(h.GetYValues(), (RealVector{2, 1}));
}

// In kStandard a bar is 12 pixels wide (one unit), and its base is row 160 (y = 0). The value 1
// with count 1 sits at column 132, row 160 - 16 = 144. The value 3 with count 2 sits at column
// 156, row 160 - 32 = 128.
TEST(HistogramPlot, BarsAreOneUnitWideFromTheAxisUp) {
  HistogramPlot h;
  h.SetUseFrequency(false);
  Fill(h, {3, 1, 3, 2});
  h.Prepare();
  kStandard.Compute(h);
  ASSERT_EQ(h.GetPointCount(), 3);
  EXPECT_EQ(h.GetBarWidth(), 12);
  EXPECT_EQ(h.GetBaseRow(), 160);
  EXPECT_EQ(h.GetPoints()[0].x, 132);
  EXPECT_EQ(h.GetPoints()[0].y, 144);
  EXPECT_EQ(h.GetPoints()[2].x, 156);
  EXPECT_EQ(h.GetPoints()[2].y, 128);
  // Lists replaced after the allocation are read only as far as both go.
  HistogramPlot invalid;
  // A histogram with no lists computes no points.
  kStandard.Compute(invalid);
  EXPECT_EQ(invalid.GetPointCount(), 0);
}

struct FiveNumbers {
  double minimum, q1, median, q3, maximum;
};

// Exact equality, not a tolerance: these quartiles are halves of list values.
void ExpectFive(const BoxPlot& b, const FiveNumbers& f, const char* what) {
  EXPECT_EQ(b.GetMinimum(), f.minimum) << what;
  EXPECT_EQ(b.GetFirstQuartile(), f.q1) << what;
  EXPECT_EQ(b.GetMedian(), f.median) << what;
  EXPECT_EQ(b.GetThirdQuartile(), f.q3) << what;
  EXPECT_EQ(b.GetMaximum(), f.maximum) << what;
}

TEST(BoxPlot, FiveNumbersAndOutliers) {
  struct Case {
    const char* what;
    RealVector x, frequencies;
    bool modified;
    FiveNumbers five;
    RealVector low, high;
  };
  const Case cases[] = {
      {"plain", {1, 2, 3, 4, 100}, {}, false, {1, 1.5, 3, 52, 100}, {}, {}},
      {"100 is inside the fence", {1, 2, 3, 4, 100}, {}, true, {1, 1.5, 3, 52, 100}, {}, {}},
      {"60 beyond 15", {1, 2, 3, 4, 5, 6, 7, 8, 60}, {}, true, {1, 2.5, 5, 7.5, 8}, {}, {60}},
      {"low and high, largest first", {-50, -40, 1, 2, 3, 4, 5, 6, 7, 8, 90, 60}, {}, true,
       {1, 1.5, 4.5, 7.5, 8}, {-50, -40}, {90, 60}},
      // IQR 0: the fences are the box, and a value on them belongs to it.
      {"no spread", {1, 5, 5, 5, 5, 5, 9}, {}, true, {5, 5, 5, 5, 5}, {1}, {9}},
      {"a single value", {7}, {}, true, {7, 7, 7, 7, 7}, {}, {}},
      {"a single plain value", {7}, {}, false, {7, 7, 7, 7, 7}, {}, {}},
      {"frequencies", {1, 2, 3}, {2, 0.5, 3.9}, false, {1, 1, 3, 3, 3}, {}, {}},
      {"negative frequencies give no copies", {1, 2, 3}, {1, -4, 1}, false, {1, 1, 2, 3, 3}, {}, {}},
      {"frequencies of other lengths are ignored", {4, 1, 2}, {5}, false, {1, 1, 2, 4, 4}, {}, {}},
      // 2e10 + 1 copies, counted: the median is the one 2.
      {"huge frequencies", {1, 2, 3}, {1e10, 1, 1e10}, true, {1, 1, 2, 3, 3}, {}, {}},
  };
  for (const Case& c : cases) {
    BoxPlot b;
    // Frequencies are switched on only for cases that give them.
    b.SetUseFrequency(!c.frequencies.empty());
    b.SetModified(c.modified);
    Fill(b, c.x, c.frequencies);
    b.Prepare();
    ASSERT_TRUE(b.IsValid()) << c.what;
    ExpectFive(b, c.five, c.what);
    EXPECT_LE(b.GetMinimum(), b.GetMaximum()) << c.what;
    EXPECT_EQ(b.GetLowOutliers(), c.low) << c.what;
    EXPECT_EQ(b.GetHighOutliers(), c.high) << c.what;
  }
  // For 1 .. 8 and 60, Q1 is 2.5 and Q3 is 7.5. So the IQR is 5, and the fences are 7.5 + 7.5 = 15
  // and 2.5 - 7.5 = -5.
  BoxPlot b;
  b.SetModified(true);
  b.SetUseFrequency(false);
  Fill(b, {1, 2, 3, 4, 5, 6, 7, 8, 60});
  b.Prepare();
  EXPECT_EQ(b.GetInterquartileRange(), 5);
  EXPECT_EQ(b.GetUpperFence(), 15);
  EXPECT_EQ(b.GetLowerFence(), -5);
}

// The counted quartiles against the statistics functions on the list
// written out, for many small random lists with frequencies.
TEST(BoxPlot, CountedQuartilesMatchTheWrittenOutList) {
  // The fixed seed makes every run draw the same 300 lists. Values are halves in -2.5 .. 2.5. Odd
  // trials add 0.75 to each whole frequency, so flooring is tested; the int cast truncates these
  // non-negative values, which is flooring.
  std::mt19937 random(27);
  std::uniform_int_distribution<int> size(1, 9), value(-5, 5), whole(0, 3);
  for (int trial = 0; trial < 300; ++trial) {
    RealVector x, f, expanded;
    const int n = size(random);
    for (int i = 0; i < n; ++i) {
      x.push_back(value(random) * 0.5);
      f.push_back(whole(random) + (trial % 2 ? 0.75 : 0.0));
      for (int k = 0; k < static_cast<int>(f.back()); ++k) expanded.push_back(x.back());
    }
    BoxPlot b;
    Fill(b, x, f);
    b.Prepare();
    // Every frequency was below 1, so no copies are written out and the plot must be invalid.
    if (expanded.empty()) {
      EXPECT_FALSE(b.IsValid());
      continue;
    }
    ASSERT_TRUE(b.IsValid());
    EXPECT_EQ(b.GetFirstQuartile(), FirstQuartile(expanded)) << trial;
    EXPECT_EQ(b.GetMedian(), Median(expanded)) << trial;
    EXPECT_EQ(b.GetThirdQuartile(), ThirdQuartile(expanded)) << trial;
  }
}

// Without counted data the box plot has no five numbers, so Compute makes no points and Draw
// lights no pixel.
TEST(BoxPlot, WithoutDataItIsInvalidAndComputesNothing) {
  struct Case {
    const char* what;
    RealVector x, frequencies;
    bool useFrequency;
  };
  const Case cases[] = {
      {"no values", {}, {}, false},
      {"no frequencies", {1, 2}, {}, true},
      {"every frequency below 1", {1, 2}, {0.25, 0.5}, true},
  };
  for (const Case& c : cases) {
    BoxPlot b;
    b.SetUseFrequency(c.useFrequency);
    Fill(b, c.x, c.frequencies);
    b.Prepare();
    EXPECT_FALSE(b.IsValid()) << c.what;
    kStandard.Compute(b);  // five numbers never set: nothing is converted
    EXPECT_EQ(b.GetPointCount(), 0) << c.what;
    test::PlotTarget target(240, 320);
    kStandard.Draw(b, 0);
    EXPECT_EQ(target.CountLit(), 0) << c.what;
  }
  // The data range needs no Prepare. {2, 4} has span 2, which gives x 1.8 .. 4.2 and y fixed at 0
  // .. 3.
  BoxPlot b;
  AxisRecord x, y;
  EXPECT_FALSE(b.GetDataRange(x, y));
  Fill(b, {2, 4});
  ASSERT_TRUE(b.GetDataRange(x, y));
  EXPECT_DOUBLE_EQ(x.minimum, 1.8);
  EXPECT_DOUBLE_EQ(x.maximum, 4.2);
  EXPECT_EQ(y.minimum, 0);
  EXPECT_EQ(y.maximum, 3);
}

TEST(BoxPlot, PixelsOfTheBoxAndItsOutliers) {
  BoxPlot b;
  b.SetUseFrequency(false);
  b.SetModified(true);
  Fill(b, {1, 2, 3, 4, 5, 6, 7, 8, 60});
  b.Prepare();
  // The window is also 16 pixels a unit down, with y = 0 on row 160.
  const PlotWindow w{240, 320, -10.0, 70.0, -10.0, 10.0};  // 3 pixels a unit across
  w.Compute(b);
  // The stacking step is two units up, -2 * 16 pixels. The box is one unit (16 pixels) high, with
  // its top at row 128. The whiskers sit on row 136, half a unit below the top.
  EXPECT_EQ(b.GetStackingStep(), -32);
  EXPECT_EQ(b.GetMiddleRow(), 160 - 24);
  EXPECT_EQ(b.GetBoxTopRow(), 160 - 32);
  EXPECT_EQ(b.GetBoxHeight(), 16);
  // The only point is the outlier 60, at column (60 + 10) * 3 = 210 on the whisker row.
  ASSERT_EQ(b.GetPointCount(), 1);
  EXPECT_EQ(b.GetPoints()[0].x, 30 + 180);
  EXPECT_EQ(b.GetPoints()[0].y, 136);
}

// Only box plots before the index are counted; the function and scatter graphs are skipped. An
// index past the end counts all three.
TEST(BoxPlot, StackingIndexCountsTheBoxPlotsBefore) {
  BoxPlot a, b, c;
  FunctionGraph2D f;
  ScatterPlot s;
  const std::vector<Graph2D*> graphs{&a, &f, &b, &s, &c};
  EXPECT_EQ(BoxPlotStackingIndex(graphs, 0), 0);
  EXPECT_EQ(BoxPlotStackingIndex(graphs, 2), 1);
  EXPECT_EQ(BoxPlotStackingIndex(graphs, 4), 2);
  EXPECT_EQ(BoxPlotStackingIndex(graphs, 99), 3);
}

// Prepare with no data gives neither a range nor points.
TEST(NormalProbabilityPlot, SortedDataAgainstTheQuantilesOfTheirRanks) {
  NormalProbabilityPlot p;
  AxisRecord x, y;
  p.Prepare();
  EXPECT_FALSE(p.GetDataRange(x, y));  // no data, no range
  kStandard.Compute(p);
  EXPECT_EQ(p.GetPointCount(), 0);

  Fill(p, {4, 1, 3, 2});
  p.Prepare();
  EXPECT_EQ(p.GetXValues(), (RealVector{1, 2, 3, 4}));
  ASSERT_EQ(p.GetZScores().size(), 4u);
  // The rank of the i-th of n sorted values is (i + 0.5) / n, here with n = 4. Its z-score is the
  // inverse normal CDF of that rank, so the scores are symmetric about 0.
  const double ranks[] = {0.125, 0.375, 0.625, 0.875};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p.GetZScores()[i], InverseNormalCdf(ranks[i]));
  EXPECT_LT(p.GetZScores()[0], 0);
  EXPECT_EQ(p.GetZScores()[0], -p.GetZScores()[3]);

  // The x range is DataRange of 1 .. 4: span 3, widened by 0.3 on each side.
  ASSERT_TRUE(p.GetDataRange(x, y));
  EXPECT_DOUBLE_EQ(x.minimum, 0.7);
  EXPECT_DOUBLE_EQ(x.maximum, 4.3);
  EXPECT_LT(y.minimum, p.GetZScores()[0]);
  kStandard.Compute(p);
  ASSERT_EQ(p.GetPointCount(), 4);
  EXPECT_EQ(p.GetPoints()[0].x, 132);
  EXPECT_EQ(p.GetPoints()[0].y, PixelRow(160, p.GetZScores()[0], 16));

  // With the data on y, the largest value 4 goes to row 160 - 4 * 16 = 96.
  p.SetDataAxis(DataAxisY);
  ASSERT_TRUE(p.GetDataRange(x, y));
  EXPECT_DOUBLE_EQ(y.minimum, 0.7);
  kStandard.Compute(p);
  EXPECT_EQ(p.GetPoints()[3].y, 160 - 64);
  // An unknown axis number falls back to x, where 4 is at column 120 + 4 * 12.
  p.SetDataAxis(5);  // not an axis: back to x
  kStandard.Compute(p);
  EXPECT_EQ(p.GetDataAxis(), DataAxisX);
  EXPECT_EQ(p.GetPoints()[3].x, 120 + 48);
  // New values not yet prepared: only as far as both lists go.
  p.SetListValues({9, 8}, 0);
  kStandard.Compute(p);
  EXPECT_EQ(p.GetPointCount(), 2);
  EXPECT_FALSE(p.GetDataRange(x, y));
}

// Lists of unequal length give no points, no range, and a length-mismatch fit error.
TEST(ScatterPlot, ListsOfDifferentLengthsHaveNoPointsAndNoFit) {
  ScatterPlot s;
  EXPECT_TRUE(s.IsValid());
  EXPECT_FALSE(s.GetConnect());
  Fill(s, {1, 2, 3}, {1, 2});
  kStandard.Compute(s);
  EXPECT_EQ(s.GetPointCount(), 0);
  AxisRecord x, y;
  EXPECT_FALSE(s.GetDataRange(x, y));
  s.SetRegressionKind(RegressionKindLinear);
  EXPECT_EQ(s.FitRegression(), RegressionErrorLengthMismatch);

  // For y values 2 .. 7, the span of 5 widens to 1.5 .. 7.5. The point (3, 7) is at column 156,
  // row 160 - 7 * 16.
  Fill(s, {1, 2, 3}, {2, 4, 7});
  ASSERT_TRUE(s.GetDataRange(x, y));
  EXPECT_DOUBLE_EQ(y.minimum, 1.5);
  EXPECT_DOUBLE_EQ(y.maximum, 7.5);
  kStandard.Compute(s);
  ASSERT_EQ(s.GetPointCount(), 3);
  EXPECT_EQ(s.GetPoints()[2].x, 156);
  EXPECT_EQ(s.GetPoints()[2].y, 160 - 112);
  s.SetListValues({1}, 0);  // shorter than what was allocated
  kStandard.Compute(s);
  EXPECT_EQ(s.GetPointCount(), 0);
}

// A linear fit of y = 2x gives 20 at x = 10. This must still hold after the power fit fails.
TEST(ScatterPlot, AFailedFitKeepsTheEarlierCurve) {
  ScatterPlot s;
  Fill(s, {1, 2, 3, 4}, {2, 4, 6, 8});
  s.SetRegressionKind(RegressionKindLinear);
  ASSERT_EQ(s.FitRegression(), RegressionErrorNone);
  ASSERT_TRUE(s.GetFittedCurve().IsValid());
  double y = 0;
  ASSERT_TRUE(s.GetFittedCurve().EvaluateAt(10, 0, y));
  EXPECT_DOUBLE_EQ(y, 20);
  const RealVector fitted = s.GetRegressionResult().coefficients;

  s.SetListValues({0, 4, 6, 8}, 1);
  s.SetRegressionKind(RegressionKindPower);  // a y of 0 has no logarithm
  EXPECT_EQ(s.FitRegression(), RegressionErrorNonPositive);
  EXPECT_EQ(s.GetRegressionResult().coefficients, fitted);
  ASSERT_TRUE(s.GetFittedCurve().EvaluateAt(10, 0, y));
  EXPECT_DOUBLE_EQ(y, 20);

  // Out-of-range kinds fit nothing and report success, leaving the earlier curve in place.
  for (int kind : {-1, 11, 42}) {  // nothing to fit: success, nothing changes
    s.SetRegressionKind(kind);
    EXPECT_EQ(s.FitRegression(), RegressionErrorNone);
    EXPECT_TRUE(s.GetFittedCurve().IsValid());
  }
  s.ClearRegression();
  EXPECT_FALSE(s.GetFittedCurve().IsValid());
  EXPECT_TRUE(s.GetRegressionResult().coefficients.empty());
}

// The plot fits again only when the kind or a list changed; what it answers
// must be what a new fit would.
TEST(ScatterPlot, AFitAskedAgainAnswersAsANewFitWould) {
  ScatterPlot s;
  Fill(s, {1, 2, 3, 4}, {2, 4, 6, 8});
  s.SetRegressionKind(RegressionKindLinear);
  ASSERT_EQ(s.FitRegression(), RegressionErrorNone);
  const RealVector first = s.GetRegressionResult().coefficients;
  ASSERT_EQ(s.FitRegression(), RegressionErrorNone);
  EXPECT_EQ(s.GetRegressionResult().coefficients, first);

  // Cleared (the editor's "None"), the same question fits again.
  s.ClearRegression();
  ASSERT_EQ(s.FitRegression(), RegressionErrorNone);
  EXPECT_EQ(s.GetRegressionResult().coefficients, first);
  EXPECT_TRUE(s.GetFittedCurve().IsValid());

  // One changed value, then another kind: each a new fit.
  s.SetListValues({2, 4, 6, 9}, 1);
  ASSERT_EQ(s.FitRegression(), RegressionErrorNone);
  EXPECT_NE(s.GetRegressionResult().coefficients, first);
  s.SetRegressionKind(RegressionKindQuadratic);
  ASSERT_EQ(s.FitRegression(), RegressionErrorNone);
  EXPECT_EQ(s.GetRegressionResult().coefficients.size(), 3u);

  // A failure answers again as a failure, with or without a clear between,
  // and leaves the curve as it stood.
  s.SetListValues({0, 4, 6, 8}, 1);
  s.SetRegressionKind(RegressionKindPower);
  EXPECT_EQ(s.FitRegression(), RegressionErrorNonPositive);
  EXPECT_TRUE(s.GetFittedCurve().IsValid());
  // After a clear, the failed fit leaves no curve at all.
  s.ClearRegression();
  EXPECT_EQ(s.FitRegression(), RegressionErrorNonPositive);
  EXPECT_FALSE(s.GetFittedCurve().IsValid());
  // The data mended, the kept kind fits and the curve comes back.
  s.SetListValues({1, 4, 6, 8}, 1);
  EXPECT_EQ(s.FitRegression(), RegressionErrorNone);
  EXPECT_TRUE(s.GetFittedCurve().IsValid());
}

// Each kind's curve is its model at the fit's own coefficients.
TEST(ScatterPlot, TheCurveIsDrawnFromTheFullCoefficients) {
  // Years: the quartic's coefficients span twelve orders of magnitude, and
  // the curve must keep every digit of each.
  RealVector years, values;
  // Twenty-one years from 1990 with a wavy cubic trend. Here x^4 is near 1.6e13, so any lost digit
  // in a coefficient would show.
  for (int k = 0; k <= 20; ++k) {
    years.push_back(1990 + k);
    values.push_back(3 + 0.4 * k - 0.05 * k * k + 0.002 * k * k * k + std::sin(k));
  }
  struct Case {
    int kind;
    RealVector x, y;
  };
  const Case cases[] = {
      {RegressionKindQuartic, years, values},
      {RegressionKindCubic, {1, 2, 3, 4, 5, 7}, {1, 3, 2, 5, 8, 3}},
      {RegressionKindQuadratic, {1, 2, 3, 4, 5}, {1, 3, 2, 5, 8}},
      {RegressionKindLinear, {1, 2, 3, 4}, {1.5, 3.25, 3.5, 6}},
      {RegressionKindMedianMedian, {1, 2, 3, 4, 5, 6}, {1, 3, 2, 5, 8, 7}},
      {RegressionKindNaturalExponential, {1, 2, 3, 4}, {1, 2.5, 7.5, 19}},
      {RegressionKindExponential, {1, 2, 3, 4}, {1, 2.5, 7.5, 19}},
      {RegressionKindLogarithmic, {1, 2, 3, 4}, {1, 2.5, 3, 3.5}},
      {RegressionKindPower, {1, 2, 3, 4}, {1, 4.5, 8, 17}},
  };
  for (const Case& c : cases) {
    ScatterPlot s;
    Fill(s, c.x, c.y);
    s.SetRegressionKind(c.kind);
    ASSERT_EQ(s.FitRegression(), RegressionErrorNone) << c.kind;
    const RealVector& k = s.GetRegressionResult().coefficients;
    for (double x : c.x) {
      double model = 0;
      // Coefficients run from the highest power down. Median-median uses the default linear model
      // k0 x + k1. Natural exponential is a e^(bx), exponential is a b^x, logarithmic is a + b ln
      // x, and power is a x^b.
      switch (c.kind) {
        case RegressionKindQuartic:
          model = k[0] * std::pow(x, 4) + k[1] * std::pow(x, 3) + k[2] * x * x + k[3] * x + k[4];
          break;
        case RegressionKindCubic: model = k[0] * std::pow(x, 3) + k[1] * x * x + k[2] * x + k[3]; break;
        case RegressionKindQuadratic: model = k[0] * x * x + k[1] * x + k[2]; break;
        case RegressionKindNaturalExponential:
          model = k[0] * std::pow(2.718281828459045, k[1] * x);
          break;
        case RegressionKindExponential: model = k[0] * std::pow(k[1], x); break;
        case RegressionKindLogarithmic: model = k[0] + k[1] * std::log(x); break;
        case RegressionKindPower: model = k[0] * std::pow(x, k[1]); break;
        default: model = k[0] * x + k[1]; break;
      }
      double curve = 0;
      ASSERT_TRUE(s.GetFittedCurve().EvaluateAt(x, 0, curve)) << c.kind;
      // For the quartic the tolerance scales with its leading term, since the terms cancel to a
      // far smaller value.
      const double scale = c.kind == RegressionKindQuartic ? std::fabs(k[0]) * std::pow(x, 4) : 1.0;
      EXPECT_NEAR(curve, model, 1e-12 * std::max(scale, std::fabs(model))) << c.kind << " at " << x;
    }
  }
}

// Each coefficient goes in parentheses with all its digits, so 1e-7 is written as 0.0000001. Power
// uses only its first two coefficients. Too few coefficients, or kind None, give the empty text.
TEST(FittedCurveText, WritesEveryDigitAndNeedsEnoughCoefficients) {
  EXPECT_EQ(FittedCurveText(RegressionKindLinear, {0.1, -2.5}), u"(0.1)*x+(-2.5)");
  EXPECT_EQ(FittedCurveText(RegressionKindPower, {3, -0.5, 0.9}), u"(3)*x^(-0.5)");
  EXPECT_EQ(FittedCurveText(RegressionKindQuadratic, {1, 0, 1e-7}), u"(1)*x^2+(0)*x+(0.0000001)");
  EXPECT_EQ(FittedCurveText(RegressionKindSinusoidal, {1, 2, 3, 4}), u"(1)*sin((2)*x+(3))+(4)");
  EXPECT_EQ(FittedCurveText(RegressionKindLogistic, {1, 2, 3}),
            u"(3)/(1+(1)*\u00DC^(-(2)*x))");
  EXPECT_EQ(FittedCurveText(RegressionKindCubic, {1, 2}), u"");
  EXPECT_EQ(FittedCurveText(RegressionKindNone, {1, 2}), u"");
  FunctionGraph2D g;
  ASSERT_TRUE(g.SetExpression(FittedCurveText(RegressionKindLogistic, {1, 2, 3})));
  double y = 0;
  ASSERT_TRUE(g.EvaluateAt(0.5, 0, y));
  EXPECT_DOUBLE_EQ(y, 3 / (1 + std::pow(2.718281828459045, -1.0)));
  ASSERT_TRUE(g.SetExpression(FittedCurveText(RegressionKindSinusoidal, {1, 2, 3, 4})));
  ASSERT_TRUE(g.EvaluateAt(0.5, 0, y));
  // sin(2 * 0.5 + 3) + 4 = sin(4) + 4.
  EXPECT_DOUBLE_EQ(y, std::sin(4.0) + 4);
}

}  // namespace
}  // namespace qm
