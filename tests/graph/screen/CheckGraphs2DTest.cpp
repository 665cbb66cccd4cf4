// The graphs made ready before a 2D plot: the message naming the first
// graph that cannot be plotted, and statistics plots read from their named
// lists without touching the names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphScreenListsFixture.h"
#include "graph/plot2d/ParametricGraph2D.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/plot2d/PolarGraph2D.h"
#include "graph/plot2d/ScatterPlot.h"

namespace qm::test {
namespace {

class CheckGraphs2DTest : public GraphScreenListsTest {
protected:
  // A curve of that type with its rows from the first on.
  int32_t AddCurve(int type, std::vector<std::u16string> rows, bool visible = true) {
    EXPECT_TRUE(Screen().CreateGraph2D(type));
    const int32_t i = Screen().graphs2D.Count() - 1;
    for (size_t k = 0; k < rows.size(); ++k) Editor2D(i).rows[k].SetTextKeepingCaretValid(rows[k]);
    Screen().graphs2D.GetGraph(i)->SetVisible(visible);
    return i;
  }
  ScatterPlot& AddScatter(std::u16string x, std::u16string y, int kind) {
    EXPECT_TRUE(Screen().CreateStatPlot(graphscreen::kStatScatter));
    auto& plot = static_cast<ScatterPlot&>(*Screen().graphs2D.GetGraph(Screen().graphs2D.Count() - 1));
    plot.SetXListName(std::move(x));
    plot.SetYListName(std::move(y));
    plot.SetRegressionKind(kind);
    return plot;
  }
  static ComplexList Reals(std::initializer_list<double> values) {
    ComplexList list;
    for (double v : values) list.push_back(Complex{v, 0});
    return list;
  }
  const std::u16string& Message() { return Screen().messageBox.caption; }

};

TEST_P(CheckGraphs2DTest, TheFirstGraphThatCannotBePlottedIsNamed) {
  struct Case {
    const char* what;
    std::vector<std::vector<std::u16string>> graphs;  // type, then rows
    std::u16string message;
  };
  const Case cases[] = {
      // An invisible bad function is skipped; the visible bad polar graph
      // is number 3.
      {"edge case",
       {{u"0", u"x"}, {u"0*", u"1+"}, {u"2", u"1+"}},
       u"Polar #3 could not be graphed.\n[red]Syntax Error[/]"},
      {"empty function", {{u"0", u""}}, u"Function #1 could not be graphed.\n[red]No equation to solve.[/]"},
      {"empty polar", {{u"0", u"x"}, {u"2", u""}}, u"Polar #2 could not be graphed.\n[red]No equation to solve.[/]"},
      {"empty parametric x",
       {{u"1", u"", u"sin(u)"}},
       u"Parametric #1 could not be graphed.\n[red]No equation to solve.[/]"},
      {"empty parametric y",
       {{u"1", u"cos(u)", u""}},
       u"Parametric #1 could not be graphed.\n[red]No equation to solve.[/]"},
      {"bad parametric y",
       {{u"1", u"cos(u)", u"sin(u"}},
       u"Parametric #1 could not be graphed.\n[red]Not enough parenthesis found.[/]"},
      {"bad parametric x",
       {{u"1", u"1+", u"sin(u"}},
       u"Parametric #1 could not be graphed.\n[red]Syntax Error[/]"},
      {"parametric window",
       {{u"0", u"x"}, {u"1", u"cos(u)", u"sin(u)", u"0", u"2+"}},
       u"The parametric window for graph #2 could not be solved.\n[red]Syntax Error[/]"},
      {"polar window",
       {{u"2", u"1", u"0", u"1", u"1+"}},
       u"The polar window for graph #1 could not be solved.\n[red]Syntax Error[/]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen().DeleteGraphs2D();
    Screen().messageBox.caption.clear();
    for (const auto& g : c.graphs) {
      const bool hidden = g[0].back() == u'*';
      AddCurve(g[0][0] - u'0', std::vector<std::u16string>(g.begin() + 1, g.end()), !hidden);
    }
    EXPECT_FALSE(Screen().CheckGraphs2D());
    EXPECT_EQ(Message(), c.message);
  }
}

TEST_P(CheckGraphs2DTest, CurvesTakeTheirRowsAndRanges) {
  AddCurve(0, {u"x^2"});
  AddCurve(1, {u"cos(u)", u"sin(u)T", u"-1", u"1", u"5000"});
  AddCurve(2, {u"2", u"0", u"\u00ED", u"20"});
  ASSERT_TRUE(Screen().CheckGraphs2D());
  EXPECT_TRUE(Screen().graphs2D.GetGraph(0)->IsValid());
  auto& parametric = static_cast<ParametricGraph2D&>(*Screen().graphs2D.GetGraph(1));
  EXPECT_TRUE(parametric.UsesTime());
  EXPECT_EQ(parametric.GetStart(), -1.0);
  EXPECT_EQ(parametric.GetEnd(), 1.0);
  // The point count is held to 1000 and the row says so.
  EXPECT_EQ(parametric.GetStepCount(), 1000);
  EXPECT_EQ(Editor2D(1).rows[4].GetText(), u"1000");
  auto& polar = static_cast<PolarGraph2D&>(*Screen().graphs2D.GetGraph(2));
  EXPECT_DOUBLE_EQ(polar.GetEnd(), 3.141592653589793);
  EXPECT_EQ(polar.GetStepCount(), 20);
}

TEST_P(CheckGraphs2DTest, AnEmptyRowAfterAPlottedOneSaysNothingWasTyped) {
  // sqrt(x) sampled over the standard window fails at every negative x and
  // leaves "OverFlow" in the expression; the emptied row must not report it.
  const int32_t i = AddCurve(0, {u"sqrt(x)"});
  ASSERT_TRUE(Screen().CheckGraphs2D());
  PlotView2D& view = *Screen().plotView;
  view.SetSize(241, 241);
  view.RecomputeAll();
  ASSERT_EQ(Screen().graphs2D.GetGraph(i)->GetError(), EvalErrorOverflow);
  Editor2D(i).rows[0].SetTextKeepingCaretValid(u"");
  EXPECT_FALSE(Screen().CheckGraphs2D());
  EXPECT_EQ(Message(), u"Function #1 could not be graphed.\n[red]No equation to solve.[/]");
}

TEST_P(CheckGraphs2DTest, StatisticsPlotsReadTheirListsAndKeepTheirNames) {
  table.SetList(u"xs", Reals({1, 2, 3, 4}));
  table.SetList(u"ys", Reals({2, 4, 6, 8}));
  ScatterPlot& fitted = AddScatter(u"xs", u"ys", RegressionKindLinear);
  ScatterPlot& missing = AddScatter(u"nothing", u"ys", RegressionKindNone);
  ASSERT_TRUE(Screen().CheckGraphs2D());
  EXPECT_EQ(fitted.GetXValues(), (RealVector{1, 2, 3, 4}));
  EXPECT_TRUE(fitted.GetFittedCurve().IsValid());
  // A name that names nothing leaves the plot without data, and the name
  // (stored in the graph files) as it was.
  EXPECT_TRUE(missing.GetXValues().empty());
  EXPECT_EQ(missing.GetXListName(), u"nothing");
  EXPECT_EQ(missing.GetYValues(), (RealVector{2, 4, 6, 8}));
}

TEST_P(CheckGraphs2DTest, AFitThatFailsDrawsNoCurveUntilTheListsFitAgain) {
  table.SetList(u"xs", Reals({1, 2, 3, 4}));
  table.SetList(u"ys", Reals({2, 4, 6, 8}));
  ScatterPlot& plot = AddScatter(u"xs", u"ys", RegressionKindLinear);
  ASSERT_TRUE(Screen().CheckGraphs2D());
  ASSERT_TRUE(plot.GetFittedCurve().IsValid());
  // Lists of different lengths cannot be fitted: the earlier line would no
  // longer match the points.
  table.SetList(u"ys", Reals({2, 4, 6}));
  EXPECT_TRUE(Screen().CheckGraphs2D());
  EXPECT_FALSE(plot.GetFittedCurve().IsValid());
  EXPECT_EQ(plot.GetRegressionKind(), RegressionKindLinear);
  table.SetList(u"ys", Reals({3, 5, 7, 9}));
  EXPECT_TRUE(Screen().CheckGraphs2D());
  EXPECT_TRUE(plot.GetFittedCurve().IsValid());
  EXPECT_DOUBLE_EQ(plot.GetRegressionResult().coefficients[0], 2.0);
}

INSTANTIATE_TEST_SUITE_P(Skins, CheckGraphs2DTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
