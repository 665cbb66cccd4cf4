// The report under "Values": each kind's lines from a real fit, the
// display settings, and the results that give no report.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graph/screen/RegressionReport.h"
#include "math/Glyphs.h"

namespace qm::test {
namespace {

// Splits text at each '\n': "a\n\nb\n" gives "a", "" and "b"; a line left without its break fails
// the check below.
std::vector<std::u16string> Lines(const std::u16string& text) {
  std::vector<std::u16string> lines;
  std::u16string line;
  for (char16_t c : text) {
    if (c == u'\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  // Every line, the last included, ends in a line break.
  EXPECT_TRUE(line.empty());
  return lines;
}

// Narrows one char16_t to one char, which is enough for the ASCII digits that stod reads and for
// failure output.
std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// The name before " = " of a coefficient line.
std::u16string NameOf(const std::u16string& line) { return line.substr(0, line.find(u" = ")); }
// Reads the number after " = ": "r = 0.7745966692" gives 0.7745966692.
double ValueOf(const std::u16string& line) { return std::stod(Narrow(line.substr(line.find(u" = ") + 3))); }

TEST(RegressionReport, EachKindWritesItsFormulaEquationAndCoefficients) {
  const std::u16string naturalExponential = std::u16string(u"A") + kGlyphE + u"^Bx";
  struct Case {
    int kind;
    std::u16string formula;
    std::vector<std::u16string> names;
    RealVector xs, ys;
  };
  // The x values 1 to 6 shared by most of the cases.
  const RealVector six{1, 2, 3, 4, 5, 6};
  const Case cases[] = {
      {RegressionKindCubic, u"Ax^3+Bx^2+Cx+Dx", {u"A", u"B", u"C", u"D"}, six, {1, 9, 25, 70, 130, 220}},
      {RegressionKindNaturalExponential, naturalExponential, {u"A", u"B", u"r^2", u"r"}, six, {2, 4, 9, 15, 33, 60}},
      {RegressionKindExponential, u"A*B^x", {u"A", u"B", u"r^2", u"r"}, six, {2, 4, 9, 15, 33, 60}},
      {RegressionKindLinear, u"Ax+B", {u"A", u"B", u"r^2", u"r"}, {1, 2, 3, 4, 5}, {2, 4, 5, 4, 5}},
      {RegressionKindLogarithmic, u"A+B*ln(x)", {u"A", u"B", u"r^2", u"r"}, six, {1, 2.4, 3.1, 3.8, 4.1, 4.5}},
      {RegressionKindLogistic, u"C/(1+A*e^(-B*x))", {u"A", u"B", u"C"}, {1, 2, 3, 4, 5, 6, 7, 8},
       {1, 2, 4, 7.5, 11, 13.5, 14.6, 15}},
      {RegressionKindMedianMedian, u"Ax+B", {u"A", u"B"}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {2, 3, 5, 4, 6, 8, 7, 9, 11}},
      {RegressionKindQuadratic, u"Ax^2+Bx+C", {u"A", u"B", u"C"}, six, {3, 6, 11, 19, 27, 38}},
      {RegressionKindQuartic, u"Ax^4+Bx^3+Cx^2+Dx+E", {u"A", u"B", u"C", u"D", u"E"}, six, {1, 3, 2, 5, 4, 9}},
      {RegressionKindPower, u"Ax^B", {u"A", u"B", u"r^2", u"r"}, six, {2, 8.5, 17, 33, 49, 73}},
      {RegressionKindSinusoidal, u"Asin(Bx+C)+D", {u"A", u"B", u"C", u"D"}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       {3.8, 4.9, 4.1, 2.2, 0.5, 0.3, 1.8, 3.9, 5, 4.2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    RegressionResult fit;
    ASSERT_EQ(FitRegression(c.kind, fit, c.xs, c.ys), RegressionErrorNone);
    const std::vector<std::u16string> lines = Lines(RegressionReport(c.kind, fit, ReportSettings{}));
    // Three lines (the formula, the fitted equation and a blank line) come before one line per
    // named value.
    ASSERT_EQ(lines.size(), 3 + c.names.size());
    EXPECT_EQ(lines[0], u"y = " + c.formula);
    EXPECT_EQ(lines[1], u"y = " + fit.equation);
    EXPECT_EQ(lines[2], u"");
    for (size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(NameOf(lines[3 + i]), c.names[i]) << i;
    // The coefficients in the list's order, as the letters name them.
    for (size_t i = 0; i < c.names.size() && c.names[i].size() == 1 && c.names[i] != u"r"; ++i)
      EXPECT_NEAR(ValueOf(lines[3 + i]), fit.coefficients[i], 1e-9 * (1 + std::abs(fit.coefficients[i])));
    // For kinds that report r, coefficients[2] holds r, and the line before it must show r
    // squared.
    if (c.names.back() == u"r") {
      const double r = ValueOf(lines.back());
      EXPECT_NEAR(r, fit.coefficients[2], 1e-9);
      EXPECT_NEAR(ValueOf(lines[lines.size() - 2]), r * r, 1e-9);
    }
  }
}

TEST(RegressionReport, TheLinearExampleAndTheDisplaySettings) {
  RegressionResult fit;
  ASSERT_EQ(FitRegression(RegressionKindLinear, fit, {1, 2, 3, 4, 5}, {2, 4, 5, 4, 5}), RegressionErrorNone);
  // The default settings print up to ten decimals and drop the trailing zeros.
  EXPECT_EQ(RegressionReport(RegressionKindLinear, fit, ReportSettings{}),
            u"y = Ax+B\ny = " + fit.equation + u"\n\nA = 0.6\nB = 2.2\nr^2 = 0.6\nr = 0.7745966692\n");
  // Three decimals with their zeros.
  const std::vector<std::u16string> lines = Lines(RegressionReport(RegressionKindLinear, fit, {3, true}));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[3], u"A = 0.600");
  EXPECT_EQ(lines[4], u"B = 2.200");
  EXPECT_EQ(lines[5], u"r^2 = 0.600");
  EXPECT_EQ(lines[6], u"r = 0.775");
  // Normal notation: a huge coefficient in the exponent form.
  ASSERT_EQ(FitRegression(RegressionKindLinear, fit, {1, 2, 3}, {1e12, 3e12, 5.5e12}), RegressionErrorNone);
  const std::vector<std::u16string> huge = Lines(RegressionReport(RegressionKindLinear, fit, ReportSettings{}));
  ASSERT_EQ(huge.size(), 7u);
  EXPECT_NE(huge[3].find(kGlyphExponentMark), std::u16string::npos) << Narrow(huge[3]);
}

TEST(RegressionReport, AResultThatCannotGiveAReportGivesNothing) {
  RegressionResult fit;
  ASSERT_EQ(FitRegression(RegressionKindQuartic, fit, {1, 2, 3, 4, 5, 6}, {1, 3, 2, 5, 4, 9}), RegressionErrorNone);
  // Kind none, no kind and kinds outside the list.
  for (int kind : {int{RegressionKindNone}, -1, 12, 1000}) EXPECT_EQ(RegressionReport(kind, fit, {}), u"") << kind;
  // A list shorter than the kind prints: the five-parameter list read as a
  // quartic is whole, but two values are not a linear report (a, b and r).
  EXPECT_NE(RegressionReport(RegressionKindQuartic, fit, {}), u"");
  // Two coefficients are too few for linear (three values) and for cubic (four), but enough for
  // median-median's A and B.
  fit.coefficients.resize(2);
  EXPECT_EQ(RegressionReport(RegressionKindLinear, fit, {}), u"");
  EXPECT_EQ(RegressionReport(RegressionKindCubic, fit, {}), u"");
  EXPECT_NE(RegressionReport(RegressionKindMedianMedian, fit, {}), u"");
  fit.coefficients.clear();
  // With no coefficients, every kind from cubic up to none gives nothing.
  for (int kind = RegressionKindCubic; kind < RegressionKindNone; ++kind)
    EXPECT_EQ(RegressionReport(kind, fit, {}), u"") << kind;
  // The number of values each kind must have before it prints; logistic needs three, even though
  // it reports no r.
  EXPECT_EQ(ReportedValueCount(RegressionKindLinear), 3u);
  EXPECT_EQ(ReportedValueCount(RegressionKindLogistic), 3u);
  EXPECT_EQ(ReportedValueCount(RegressionKindQuartic), 5u);
  EXPECT_EQ(ReportedValueCount(RegressionKindNone), 0u);
}

}  // namespace
}  // namespace qm::test
