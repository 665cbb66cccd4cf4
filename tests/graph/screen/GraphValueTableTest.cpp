// The value table on its own, in both skins' fonts: the columns of each
// graph type with their values and errors, the rows a page holds, the
// start's shifts and its refusals, and the tables of no graph, of a graph
// that does not compile and of a statistics plot.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "graph/plot2d/FunctionGraph2D.h"
#include "graph/plot2d/ParametricGraph2D.h"
#include "graph/plot2d/PolarGraph2D.h"
#include "graph/plot2d/ScatterPlot.h"
#include "graph/screen/GraphValueTable.h"
#include "math/Glyphs.h"
#include "math/format/FormatNumber.h"
#include "math/Settings.h"
#include "tests/graph/screen/GraphScreenFixture.h"
#include "ui/widget/UiSettings.h"

namespace qm::test {
namespace {

class GraphValueTableTest : public ::testing::TestWithParam<GraphSkinCase> {
protected:
  // A skin that fails to load ends the test here, before any table is built against missing fonts
  // or globals.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(skin.Load(GetParam().width, GetParam().height)); }
  void TearDown() override {
    // The focus is cleared before the skin's globals are reset, so that no text box stays
    // registered as focused once the skin is gone.
    SetFocusedTextBox(nullptr);
    InProcessSkin::ResetGlobals();
  }
  // The table as the Table tab sizes it: the screen's width, from 50 (100)
  // below the work area's top down to the strip at the screen's bottom.
  int32_t Vga() const { return GetParam().width >= 480 ? 1 : 0; }
  // Worked through: 18 + 50 = 68 on 240 x 320, and 36 + 100 = 136 on 480 x 640.
  int32_t TableTop() const { return (18 << Vga()) + (50 << Vga()); }
  // The strip at the bottom takes the same 18 (36) again: 320 - 18 - 68 = 234, and 640 - 36 - 136
  // = 468.
  int32_t TableHeight() const { return GetParam().height - (18 << Vga()) - TableTop(); }
  std::unique_ptr<GraphValueTable> MakeTable() {
    // The size is given at construction, so the first Fill already has rows to put values in.
    auto table = std::make_unique<GraphValueTable>(GetParam().width, TableHeight());
    table->SetPosition(0, TableTop());
    return table;
  }

  // The column is indexed directly, so the caller must pass a column the table has. Only the
  // captions are read, not the colours.
  static std::vector<std::u16string> Texts(const GraphValueTable& table, int32_t column) {
    std::vector<std::u16string> out;
    for (const TextBox& cell : table.columns[static_cast<size_t>(column)]) out.push_back(cell.caption);
    return out;
  }
  // Formats with the same global precision, zero and notation settings as the table does. Expected
  // texts then follow whatever those settings are.
  static std::u16string Text(double value) {
    std::u16string text;
    SetNumberTextWithNotation(text, value, gPrecision, gShowZeros, gNotation);
    return text;
  }

  InProcessSkin skin;
};

std::unique_ptr<Graph2D> Function(std::u16string_view text) {
  auto graph = std::make_unique<FunctionGraph2D>();
  graph->SetExpression(text);
  return graph;
}
std::unique_ptr<Graph2D> Parametric(std::u16string_view x, std::u16string_view y) {
  auto graph = std::make_unique<ParametricGraph2D>();
  graph->SetExpressions(x, y);
  return graph;
}
std::unique_ptr<Graph2D> Polar(std::u16string_view text) {
  auto graph = std::make_unique<PolarGraph2D>();
  graph->SetExpression(text);
  return graph;
}

TEST_P(GraphValueTableTest, EachGraphTypeGetsItsColumnsAndValues) {
  const std::u16string theta(1, kGlyphTheta);
  struct Case {
    const char* name;
    std::unique_ptr<Graph2D> graph;
    double start, step;
    std::vector<std::u16string> headers;
    // The first three rows of every column, "Error" where there is none.
    std::vector<std::vector<std::u16string>> rows;
  };
  // Each case traced: for 1/x from -1 by 1, x is -1, 0, 1 and 1/0 gives Error. The polar case runs
  // θ = 1, 3, 5, which gives r = 2, 6, 10. For sqrt from 1 by -1, x reaches -1 and its row errs.
  Case cases[] = {
      {"function 1/x from -1", Function(u"1/x"), -1, 1, {u"x", u"y"}, {{u"-1", u"0", u"1"}, {u"-1", u"Error", u"1"}}},
      {"parametric cos u, sin u", Parametric(u"cos(u)", u"sin(u)"), 0, 0.5, {u"u", u"x", u"y"},
       {{u"0", u"0.5", u"1"}, {u"1", Text(std::cos(0.5)), Text(std::cos(1.0))},
        {u"0", Text(std::sin(0.5)), Text(std::sin(1.0))}}},
      {"polar r = 2θ", Polar(u"2" + theta), 1, 2, {theta, u"r"}, {{u"1", u"3", u"5"}, {u"2", u"6", u"10"}}},
      {"a step of 0 repeats the start", Function(u"x^2"), 3, 0, {u"x", u"y"}, {{u"3", u"3", u"3"}, {u"9", u"9", u"9"}}},
      {"a negative step runs down", Function(u"sqrt(x)"), 1, -1, {u"x", u"y"},
       {{u"1", u"0", u"-1"}, {u"1", u"0", u"Error"}}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto table = MakeTable();
    table->SetStart(c.start);
    table->SetStep(c.step);
    table->Fill(c.graph.get());
    ASSERT_EQ(table->headers, c.headers);
    ASSERT_FALSE(table->IsUnavailable());
    for (size_t column = 0; column < c.rows.size(); ++column) {
      const std::vector<std::u16string> texts = Texts(*table, static_cast<int32_t>(column));
      ASSERT_GE(texts.size(), 3u);
      for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(texts[k], c.rows[column][k]) << "column " << column << " row " << k;
        // The colour check ties each Error text to kErrorColor and every other cell to
        // kValueColor.
        const bool error = c.rows[column][k] == u"Error";
        EXPECT_EQ(table->GetCell(static_cast<int32_t>(column), static_cast<int32_t>(k))->textColor,
                  error ? GraphValueTable::kErrorColor : GraphValueTable::kValueColor);
      }
    }
  }
}

TEST_P(GraphValueTableTest, AlwaysGraphInRadiansEvaluatesInRadiansAndPutsTheModeBack) {
  auto graph = Function(u"sin(x)");
  for (bool radians : {true, false}) {
    SCOPED_TRACE(radians);
    // Both modes are set to degrees on each pass, so the radians pass cannot leave the second pass
    // starting from another mode.
    gAngleMode = gEvalAngleMode = AngleDegrees;
    gAlwaysGraphInRadians = radians;
    auto table = MakeTable();
    table->SetStart(3.14159);
    table->Fill(graph.get());
    // About 0 in radians (sin of a little less than pi), not sin 3.14159°.
    EXPECT_EQ(Texts(*table, 1)[0], Text(radians ? std::sin(3.14159) : std::sin(3.14159 * std::numbers::pi / 180)));
    // Fill must put the evaluation mode back to degrees even when it switched to radians for the
    // table.
    EXPECT_EQ(gEvalAngleMode, AngleDegrees);
  }
}

TEST_P(GraphValueTableTest, APageHoldsTheRowsThatFitWithColumnsSharingTheWidth) {
  const bool vga = Vga() != 0;
  // These are the TableTop and TableHeight values worked out in the fixture.
  EXPECT_EQ(TableTop(), vga ? 136 : 68);
  EXPECT_EQ(TableHeight(), vga ? 468 : 234);
  // Each count is one less than the rows of that height the table's height holds: 234 / 15 gives
  // 15, and 468 / 27 gives 17.
  const int32_t rows = vga ? 16 : 14;
  auto function = Function(u"x");
  auto parametric = Parametric(u"u", u"u");
  for (Graph2D* graph : {function.get(), parametric.get()}) {
    auto table = MakeTable();
    table->Fill(graph);
    table->Layout(graph);
    EXPECT_EQ(table->GetRowHeight(), vga ? 27 : 15);
    EXPECT_EQ(table->GetRowsPerPage(), rows);
    // Integer division: at 240 wide the function's two columns get 120 each and the parametric
    // graph's three get 80.
    EXPECT_EQ(table->GetColumnWidth(), GetParam().width / table->GetColumnCount());
    for (int32_t c = 0; c < table->GetColumnCount(); ++c) EXPECT_EQ(table->GetCellCount(c), rows);
    // With the default start and step, the last row's x equals its row index, rows - 1.
    EXPECT_EQ(Texts(*table, 0)[rows - 1], Text(rows - 1));
  }
}

TEST_P(GraphValueTableTest, ATableBuiltBeforeItsSizeGetsItsRowsFromTheLayout) {
  auto graph = Function(u"x+1");
  // A table of size 0 x 0 gets its columns from Fill but no cells, since no row fits.
  GraphValueTable table(0, 0);
  table.Fill(graph.get());
  ASSERT_EQ(table.GetColumnCount(), 2);
  EXPECT_EQ(table.GetCellCount(0), 0);
  table.SetPosition(0, TableTop());
  table.SetSize(GetParam().width, TableHeight());
  table.Layout(graph.get());
  const int32_t rows = table.GetRowsPerPage();
  ASSERT_GT(rows, 0);
  EXPECT_EQ(table.GetCellCount(1), rows);
  // y = x + 1, so the last row, at x = rows - 1, reads rows.
  EXPECT_EQ(Texts(table, 1)[rows - 1], Text(rows));
  // Smaller again: every column gives up the rows that no longer fit.
  table.SetSize(GetParam().width, TableHeight() / 2);
  table.Layout(graph.get());
  EXPECT_LT(table.GetCellCount(0), rows);
  EXPECT_EQ(table.GetCellCount(0), table.GetRowsPerPage());
  EXPECT_EQ(table.GetCellCount(1), table.GetRowsPerPage());
}

TEST_P(GraphValueTableTest, NoGraphAStatisticsPlotOrAGraphThatDidNotCompileGiveNoColumns) {
  auto table = MakeTable();
  auto good = Function(u"x");
  auto bad = Function(u"x+*");
  ScatterPlot scatter;
  table->Fill(good.get());
  ASSERT_EQ(table->GetColumnCount(), 2);

  table->SetColumns(nullptr);
  EXPECT_EQ(table->GetColumnCount(), 0);
  table->Fill(nullptr);
  table->Layout(nullptr);
  EXPECT_EQ(table->GetColumnCount(), 0);

  // A scatter plot yields no columns, and Layout on it is only required to return.
  table->Fill(&scatter);
  EXPECT_EQ(table->GetColumnCount(), 0);
  table->Layout(&scatter);

  // "x+*" does not compile, so the table marks itself unavailable rather than showing Error cells.
  table->SetColumns(bad.get());
  EXPECT_TRUE(table->IsUnavailable());
  table->Fill(bad.get());
  EXPECT_EQ(table->GetColumnCount(), 0);
  // The next good graph is available again.
  table->SetColumns(good.get());
  EXPECT_FALSE(table->IsUnavailable());
  EXPECT_EQ(table->GetColumnCount(), 2);
}

TEST_P(GraphValueTableTest, ColumnsFollowTheGraphTheyAreSetFor) {
  auto table = MakeTable();
  auto parametric = Parametric(u"u", u"2u");
  auto function = Function(u"3x");
  table->SetColumns(parametric.get());
  table->Fill(parametric.get());
  ASSERT_EQ(table->GetColumnCount(), 3);
  table->SetColumns(function.get());
  table->Fill(function.get());
  EXPECT_EQ(table->headers, (std::vector<std::u16string>{u"x", u"y"}));
  EXPECT_EQ(Texts(*table, 1)[1], u"3");
  // Past four columns nothing is added.
  EXPECT_TRUE(table->AddValueColumn(u'a'));
  EXPECT_TRUE(table->AddValueColumn(u'b'));
  EXPECT_FALSE(table->AddValueColumn(u'c'));
  EXPECT_EQ(table->GetColumnCount(), GraphValueTable::kMostColumns);
}

TEST_P(GraphValueTableTest, TheStartNeverLeavesTheDoubles) {
  auto table = MakeTable();
  auto graph = Function(u"x");
  // Rows run 1e308, 1.5e308, 2e308 and so on; from row 2 on the sum passes the largest double, and
  // row 4 is 1e308 + 4 × 5e307 = 3e308.
  table->SetStart(1e308);
  table->SetStep(5e307);
  table->Fill(graph.get());
  table->Layout(graph.get());
  // Row 4 lies past the double range: the formatter's infinity and no value.
  EXPECT_EQ(Texts(*table, 0)[0], Text(1e308));
  EXPECT_NE(Texts(*table, 0)[4].find(kGlyphInfinity), std::u16string::npos);
  EXPECT_EQ(Texts(*table, 1)[4], u"Error");
  EXPECT_EQ(table->GetCell(1, 4)->textColor, GraphValueTable::kErrorColor);

  // One step up gives 1.5e308, which is still finite. A second step would give 2e308, which is
  // infinite, so it is refused and the start is left as it was.
  EXPECT_TRUE(table->ShiftStart(1));
  EXPECT_EQ(table->GetStart(), 1.5e308);
  EXPECT_FALSE(table->ShiftStart(1));
  EXPECT_EQ(table->GetStart(), 1.5e308);
  EXPECT_TRUE(table->ShiftStart(-1));
  EXPECT_EQ(table->GetStart(), 1e308);
}

// The skin's name from each case becomes the test's suffix, so a failure names the screen size it
// failed on.
INSTANTIATE_TEST_SUITE_P(Skins, GraphValueTableTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
