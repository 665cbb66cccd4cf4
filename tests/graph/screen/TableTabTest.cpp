// The Table tab in this process: the columns and values of the selected
// graph, the messages in place of the table, scrolling by the keys and the
// borrowed strip, the "Setup" page and the ways back from it, the focus on
// each page, and the graphs that change or go while the tab shows them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GraphScreenFixture.h"
#include "graph/screen/GraphValueTable.h"
#include "graph/screen/TableTab.h"
#include "math/Glyphs.h"
#include "math/Settings.h"
#include "math/format/FormatNumber.h"
#include "tests/tools/ScreenTapSupport.h"
#include "ui/bars/TabControl.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/textbox/TextBoxList.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

using namespace graphscreen;

constexpr KeyList kKeys{0x26, 0x28, 0x25, 0x27, 0xC4, 0xC1, 0xC2, 0xC3};

class TableTabTest : public GraphScreenTest {
protected:
  void SetUp() override {
    GraphScreenTest::SetUp();
    Screen().OnEnter();
    Frame();
  }
  void Frame() {
    const int32_t bottom = gInputPadHidden ? gMenuBar->y : gKeyPad->y;
    Screen().Draw(Rect{0, gSkinSpacing, GetParam().width, bottom});
  }
  void Tap(const Point& at) {
    TapScreen(Screen(), at);
    Frame();
  }
  // A graph of the type with its rows' texts, made and selected as the
  // Graphs tab's add menu does.
  void Add(int type, std::vector<std::u16string> rows) {
    Screen().AddGraph2D(type, false);
    TextBoxList& editor = Editor2D(Screen().graphs2D.Count() - 1);
    for (size_t r = 0; r < rows.size(); ++r) editor.rows[r].SetTextKeepingCaretValid(rows[r]);
  }
  void TapTab(int32_t tab) { Tap(Centre(Screen().tabs->GetTabRect(tab))); }
  void TapPage(int32_t page) {
    const RadioButtonGroup& group = Screen().GetTableTab().Pages();
    Rect item = group.items[static_cast<size_t>(page)].GetRect();
    Tap(Centre(Rect{item.left + group.x, item.top + group.y, item.right + group.x, item.bottom + group.y}));
  }
  // "Setup", the two texts typed over, and back to "Table".
  void ApplySetup(std::u16string_view start, std::u16string_view step) {
    TapPage(TableTab::kSetupPage);
    Screen().GetTableTab().StartBox().SetTextKeepingCaretValid(start);
    Screen().GetTableTab().StepBox().SetTextKeepingCaretValid(step);
    TapPage(TableTab::kTablePage);
  }
  void TapCell(int32_t cell) { Tap(Centre(Screen().strip2D.GetCellRect(cell))); }
  void Press(uint32_t key) {
    Screen().OnKeyDown(key, kKeys);
    Frame();
  }
  GraphValueTable& Table() { return Screen().GetTableTab().Table(); }
  std::vector<std::u16string> Column(int32_t c) {
    std::vector<std::u16string> out;
    for (const TextBox& cell : Table().columns[static_cast<size_t>(c)]) out.push_back(cell.caption);
    return out;
  }
  std::u16string Top(int32_t c) { return Column(c).at(0); }
};

TEST_P(TableTabTest, TheSelectedGraphsColumnsAndValuesFillAPage) {
  Add(GraphFunction, {u"1/x"});
  Add(GraphParametric, {u"cos(u)", u"sin(u)"});
  Add(GraphPolar, {u"2" + std::u16string(1, kGlyphTheta)});
  Screen().SelectGraph2D(0);
  TapTab(kTabTable);
  EXPECT_EQ(Screen().GetTableTab().Shows(), TableTab::View::kTable);
  EXPECT_EQ(Table().headers, (std::vector<std::u16string>{u"x", u"y"}));
  EXPECT_EQ(Table().GetCellCount(1), GetParam().width >= 480 ? 16 : 14);
  EXPECT_EQ(Column(1)[1], u"1");
  // The strip's graph cells switch graphs; each brings its own columns.
  TapCell(kCellFirstGraph + 1);
  EXPECT_EQ(Screen().side2D.selected, 1);
  EXPECT_EQ(Table().headers, (std::vector<std::u16string>{u"u", u"x", u"y"}));
  EXPECT_EQ(Column(1)[0], u"1");
  EXPECT_EQ(Column(2)[0], u"0");
  TapCell(kCellFirstGraph + 2);
  EXPECT_EQ(Table().headers, (std::vector<std::u16string>{std::u16string(1, kGlyphTheta), u"r"}));
  EXPECT_EQ(Column(1)[3], u"6");
  // Back on the function graph: two columns again, not a stale third.
  TapCell(kCellFirstGraph);
  EXPECT_EQ(Table().GetColumnCount(), 2);
  // A graph chosen on the Graphs tab is the one the tab shows next.
  TapTab(kTabGraphs);
  Screen().SelectGraph2D(1);
  TapTab(kTabTable);
  EXPECT_EQ(Table().GetColumnCount(), 3);
  // Selected by other means (as a file read does) while the tab shows.
  Screen().SelectGraph2D(2, false);
  Frame();
  EXPECT_EQ(Table().headers[0], std::u16string(1, kGlyphTheta));
}

TEST_P(TableTabTest, EachCaseWithoutATableShowsItsMessageAndScrollsNothing) {
  struct Case {
    const char* name;
    std::function<void()> make;
    TableTab::View view;
    std::u16string_view message;
  };
  const Case cases[] = {
      {"no 2D graphs", [] {}, TableTab::View::kNoGraphs, u"No 2d graphs have been created."},
      {"3D mode", [this] {
         Add(GraphFunction, {u"x"});
         Screen().modeGroup.Select(kMode3D);
       },
       TableTab::View::k3D, u"Table is not available for 3d graphs."},
      {"a statistics plot", [this] { Screen().AddGraph2D(kStatScatter, true); },
       TableTab::View::kStatistics, u"Table is not available for statistical graphs."},
      {"an equation that does not compile", [this] { Add(GraphFunction, {u"x+*"}); },
       TableTab::View::kUnavailable, u"The equation could not be solved."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make();
    Screen().OnEnter();
    c.make();
    TapTab(kTabTable);
    EXPECT_EQ(Screen().GetTableTab().Shows(), c.view);
    EXPECT_EQ(Screen().GetTableTab().Message().caption, c.message);
    const double start = Table().GetStart();
    Press(kKeys.down);
    if (Screen().GetTableTab().StripShown()) TapCell(kCellRemove);
    EXPECT_EQ(Table().GetStart(), start);
    // "Setup" copies nothing from a table without columns.
    TapPage(TableTab::kSetupPage);
    EXPECT_EQ(Screen().GetTableTab().StartBox().caption, u"0");
    EXPECT_EQ(Screen().GetTableTab().Message().caption.substr(0, 6), u"Press ");
    TapPage(TableTab::kTablePage);
  }
}

TEST_P(TableTabTest, KeysAndTheUpAndDnCellsMoveTheStartByOneStep) {
  Add(GraphFunction, {u"x^2"});
  TapTab(kTabTable);
  EXPECT_EQ(Screen().strip2D.cells[kCellAdd].caption, u"Up");
  EXPECT_EQ(Screen().strip2D.cells[kCellRemove].caption, u"Dn");
  Press(kKeys.down);
  EXPECT_EQ(Top(0), u"1");
  EXPECT_EQ(Top(1), u"1");
  TapCell(kCellRemove);
  EXPECT_EQ(Top(0), u"2");
  EXPECT_EQ(Top(1), u"4");
  TapCell(kCellAdd);
  Press(kKeys.up);
  Press(kKeys.up);
  EXPECT_EQ(Top(0), u"-1");
  // "Up" opened no add menu, and the Graphs tab gets its cells back.
  EXPECT_FALSE(Screen().side2D.addMenuOpen);
  TapTab(kTabGraphs);
  EXPECT_EQ(Screen().strip2D.cells[kCellAdd].caption, u"+");
  EXPECT_EQ(Screen().strip2D.cells[kCellRemove].caption, u"-");
}

TEST_P(TableTabTest, SetupTakesTheStartItselfAndAppliesOnTheWayBack) {
  Add(GraphFunction, {u"x"});
  TapTab(kTabTable);
  gPrecision = 0;
  ApplySetup(u"0.5", u"0.25");
  EXPECT_EQ(Table().GetStart(), 0.5);
  EXPECT_EQ(Table().GetStep(), 0.25);
  // With no decimals the top cell reads as a whole number; the box gets
  // the start itself, so Setup and back keep the table where it was.
  EXPECT_NE(Top(0), u"0.5");
  TapPage(TableTab::kSetupPage);
  EXPECT_EQ(Screen().GetTableTab().StartBox().caption, u"0.5");
  EXPECT_EQ(Screen().GetPage(), kPageTableSetup);
  EXPECT_FALSE(gInputPadHidden);
  TapPage(TableTab::kTablePage);
  EXPECT_EQ(Table().GetStart(), 0.5);

  // "Plot" on the Setup page applies and comes back without plotting; a
  // text that does not evaluate is refused silently.
  TapPage(TableTab::kSetupPage);
  Screen().GetTableTab().StartBox().SetTextKeepingCaretValid(u"-3");
  Screen().Plot();
  EXPECT_FALSE(Screen().IsPlotted());
  EXPECT_EQ(Screen().GetPage(), kTabTable);
  EXPECT_EQ(Table().GetStart(), -3);
  EXPECT_TRUE(gInputPadHidden);
  TapPage(TableTab::kSetupPage);
  Screen().GetTableTab().StepBox().SetTextKeepingCaretValid(u"1/");
  TapPage(TableTab::kTablePage);
  EXPECT_EQ(Table().GetStep(), 0.25);
  EXPECT_EQ(Screen().GetTableTab().StepBox().caption, u"1/");
}

TEST_P(TableTabTest, TheStartStaysFiniteWhateverTheKeys) {
  Add(GraphFunction, {u"x"});
  TapTab(kTabTable);
  ApplySetup(u"1\u0080308", u"1\u0080308");
  ASSERT_EQ(Table().GetStart(), 1e308);
  for (int i = 0; i < 5; ++i) Press(kKeys.down);
  EXPECT_EQ(Table().GetStart(), 1e308);
  EXPECT_EQ(Column(1)[1], u"Error");
  Press(kKeys.up);
  EXPECT_EQ(Table().GetStart(), 0);
}

TEST_P(TableTabTest, NoEditableBoxHasTheFocusOnTheTablePage) {
  Add(GraphFunction, {u"x"});
  ASSERT_TRUE(Editor2D(0).rows[0].HasFocus());
  TapTab(kTabTable);
  EXPECT_EQ(gFocusedTextBox, nullptr);
  FocusedInsertChar(u'7');
  EXPECT_EQ(Editor2D(0).rows[0].caption, u"x");
  // Entered again on the Table page: still no focus.
  Screen().OnEnter();
  EXPECT_EQ(gFocusedTextBox, nullptr);
  TapPage(TableTab::kSetupPage);
  EXPECT_EQ(gFocusedTextBox, &Screen().GetTableTab().StartBox());
  FocusedInsertChar(u'7');
  EXPECT_EQ(Editor2D(0).rows[0].caption, u"x");
  TapPage(TableTab::kTablePage);
  EXPECT_EQ(gFocusedTextBox, nullptr);
}

TEST_P(TableTabTest, TheTableCompilesItsGraphFromTheRowsItHasNow) {
  Add(GraphFunction, {u"x+1"});
  // Never plotted: the graph has not been compiled by anyone else.
  TapTab(kTabTable);
  EXPECT_EQ(Screen().GetTableTab().Shows(), TableTab::View::kTable);
  EXPECT_EQ(Column(1)[0], u"1");
  TapTab(kTabGraphs);
  Editor2D(0).rows[0].SetTextKeepingCaretValid(u"10x");
  TapTab(kTabTable);
  EXPECT_EQ(Column(1)[1], u"10");
  // Entering the program again refills from the rows too.
  Editor2D(0).rows[0].SetTextKeepingCaretValid(u"x+*");
  Screen().OnEnter();
  Frame();
  EXPECT_EQ(Screen().GetTableTab().Shows(), TableTab::View::kUnavailable);
}

TEST_P(TableTabTest, AGraphRemovedUnderTheTableIsNeverRead) {
  Add(GraphFunction, {u"x"});
  TapTab(kTabTable);
  ASSERT_EQ(Table().GetColumnCount(), 2);
  // The Graphs tab removes it; the Table tab comes back to an empty list
  // (the sanitizer build catches any read of the graph that went).
  TapTab(kTabGraphs);
  Screen().RemoveGraph2D(0);
  TapTab(kTabTable);
  EXPECT_EQ(Screen().GetTableTab().Shows(), TableTab::View::kNoGraphs);
  EXPECT_EQ(Table().GetColumnCount(), 0);
  Press(kKeys.down);
  Screen().OnEnter();
  Frame();
  TapPage(TableTab::kSetupPage);
  TapPage(TableTab::kTablePage);
}

TEST_P(TableTabTest, GraphIniKeepsTheTextsAndARestartedTableStartsAtZero) {
  // The shell makes the settings folder at start.
  std::filesystem::create_directories(dir_ / "root" / "My Documents" / "Velmorant");
  Add(GraphFunction, {u"x"});
  TapTab(kTabTable);
  ApplySetup(u"2", u"1/2");
  ASSERT_EQ(Table().GetStart(), 2);
  // Made again, the screen reads "graph.ini" back: the texts, not the table.
  Make();
  EXPECT_EQ(Screen().GetTableTab().StartBox().caption, u"2");
  EXPECT_EQ(Screen().GetTableTab().StepBox().caption, u"1/2");
  EXPECT_EQ(Table().GetStart(), 0);
  EXPECT_EQ(Table().GetStep(), 1);
  Screen().ApplyTableSetup();
  EXPECT_EQ(Table().GetStart(), 2);
  EXPECT_EQ(Table().GetStep(), 0.5);
}

TEST_P(TableTabTest, ThePageArrowsPageAndTheTableFollowsTheGraphTheyPick) {
  // Eight functions, then a parametric graph alone on page 1.
  for (int i = 0; i < 8; ++i) Add(GraphFunction, {u"x"});
  Add(GraphParametric, {u"u", u"u"});
  Screen().ShowPage(Screen().strip2D, Screen().graphs2D.Count(), 0);
  TapTab(kTabTable);
  ASSERT_EQ(Screen().side2D.selected, 0);
  EXPECT_EQ(Table().GetColumnCount(), 2);
  TapCell(kCellNextPage);
  EXPECT_EQ(Screen().side2D.page, 1);
  EXPECT_EQ(Screen().side2D.selected, 8);
  EXPECT_EQ(Table().GetColumnCount(), 3);
  EXPECT_EQ(gFocusedTextBox, nullptr);
  TapCell(kCellPreviousPage);
  EXPECT_EQ(Screen().side2D.selected, 0);
  EXPECT_EQ(Table().GetColumnCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Skins, TableTabTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
