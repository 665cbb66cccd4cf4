// The Table tab through the program itself, headless and scripted: graphs
// made by taps and typing on the Graphs tab, then their tables, the
// scrolling keys and cells, the "Setup" page with the pad and "Plot" on
// it, and every message in place of the table. Each shot is compared with
// the same state drawn in this process; the red of "Error" is probed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphProgramFixture.h"
#include "graph/screen/GraphValueTable.h"
#include "graph/screen/TableTab.h"
#include "ui/textbox/TextBox.h"
#include "ui/textbox/TextBoxList.h"

namespace qm::test {
namespace {

using namespace graphscreen;

// The two skins, and the small skin on 480 x 640 with its 24-cell strip.
const GraphSkinCase kTableSkins[] = {{"Small", 240, 320}, {"Vga", 480, 640}, {"SmallOnVga", 480, 640, false}};

class TableProgramTest : public GraphProgramTest {
protected:
  // "+" and the add menu's row on the Graphs tab, then the texts of the
  // graph's first rows typed (down moves to the next row); this process
  // makes the same graph.
  std::string AddGraph(int32_t row, bool statistics, const std::vector<std::string>& texts) {
    std::string script = TapBoth(Centre(Screen().tabs->GetTabRect(kTabGraphs)));
    script += TapBoth(Centre(Screen().StripCellRect(kCellAdd)));
    const MenuList& menu = statistics ? Screen().statMenu : Screen().equationMenu;
    script += TapBoth(Centre(menu.GetItemRect(row)));
    TextBoxList& editor = Editor2D(Screen().graphs2D.Count() - 1);
    for (size_t r = 0; r < texts.size(); ++r) {
      if (r > 0) script += "press down\n";
      script += "type " + texts[r] + "\nframes 1\n";
      editor.rows[r].SetTextKeepingCaretValid(std::u16string(texts[r].begin(), texts[r].end()));
    }
    return script;
  }
  std::string ShowTable() {
    const std::string script = TapBoth(Centre(Screen().tabs->GetTabRect(kTabTable)));
    DrawTable();
    return script;
  }
  // As the shell draws the tab: the pad and the menu bar on "Setup" only.
  void DrawTable() {
    gInputPadHidden = Screen().HidesInputPad();
    DrawHere(!gInputPadHidden, Screen().GetTableTab().IsSetupShown());
  }
  Rect PageItem(int32_t page) {
    const RadioButtonGroup& group = Screen().GetTableTab().Pages();
    const Rect item = group.items[static_cast<size_t>(page)].GetRect();
    return Rect{item.left + group.x, item.top + group.y, item.right + group.x, item.bottom + group.y};
  }
  std::string TapTableCell(int32_t cell) { return TapAt(Centre(Screen().strip2D.GetCellRect(cell))) + "frames 1\n"; }
  // Below the tab bar to the screen's bottom: the page group, the table
  // or its message, and the borrowed strip.
  Rect TablePageRect() {
    return Rect{0, gSkinSpacing + Screen().tabs->GetHeight(), GetParam().width, GetParam().height};
  }
  // The pixels of the red of "Error" (0x0000FF) in a rectangle of the shot.
  static int32_t RedPixels(const DecodedImage& shot, const Rect& r) {
    int32_t red = 0;
    for (int32_t y = r.top; y < r.bottom; ++y)
      for (int32_t x = r.left; x < r.right; ++x) red += shot.pixels[static_cast<size_t>(y * shot.width + x)] == 0xF800;
    return red;
  }
  GraphValueTable& Table() { return Screen().GetTableTab().Table(); }
};

TEST_P(TableProgramTest, AFunctionTableScrollsByKeysAndCells) {
  // Each step also moves this process's screen: one statement each.
  std::string script = EnterGrapher();
  script += AddGraph(0, false, {"1/x"});
  script += ShowTable() + "shot function.png\n";
  ASSERT_EQ(Table().GetColumnCount(), 2);
  // Row 0 holds x = 0, where 1/x has no value.
  ASSERT_EQ(Table().columns[1][0].caption, u"Error");
  const Rect errorCell = Table().columns[1][0].GetRect();

  script += "press down\nframes 1\nshot down.png\n";
  script += TapTableCell(kCellRemove) + "shot dn.png\n";
  script += TapTableCell(kCellAdd) + TapTableCell(kCellAdd) + "press up\nframes 1\nshot up.png\n";
  const AppRun run = Run("table-function", script);
  ASSERT_EQ(run.exit, 0) << run.output;

  const DecodedImage shot = Shot(run, "function.png");
  DrawTable();
  EXPECT_TRUE(SameAsHere(shot, TablePageRect()));
  EXPECT_GT(RedPixels(shot, errorCell), 10);
  EXPECT_EQ(RedPixels(shot, Table().columns[1][1].GetRect()), 0);
  EXPECT_FALSE(ShowsPad(shot));
  EXPECT_FALSE(ShowsMenuBar(shot));

  struct Step {
    const char* file;
    double start;
  };
  for (const Step& step : {Step{"down.png", 1}, Step{"dn.png", 2}, Step{"up.png", -1}}) {
    SCOPED_TRACE(step.file);
    Table().SetStart(step.start);
    Table().Fill(Screen().SelectedGraph2D());
    DrawTable();
    EXPECT_TRUE(SameAsHere(Shot(run, step.file), TablePageRect()));
  }
}

TEST_P(TableProgramTest, AParametricTableHasThreeColumns) {
  std::string script = EnterGrapher();
  script += AddGraph(1, false, {"cos(u)", "sin(u)"});
  script += ShowTable() + "shot parametric.png\n";
  ASSERT_EQ(Table().GetColumnCount(), 3);
  const AppRun run = Run("table-parametric", script);
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_TRUE(SameAsHere(Shot(run, "parametric.png"), TablePageRect()));
}

TEST_P(TableProgramTest, SetupShowsThePadAndPlotAppliesIt) {
  std::string script = EnterGrapher();
  script += AddGraph(0, false, {"x*x"});
  script += ShowTable();
  script += TapAt(Centre(PageItem(TableTab::kSetupPage))) + "frames 1\nshot setup.png\n";
  // The start box has the focus: its text replaced, then "Plot".
  script += "press backspace\ntype -2\nframes 1\n";
  script += TapAt(Centre(gMenuBar->GetTitleRect(MenuBar::kHitAction))) + "frames 1\nshot applied.png\n";
  const AppRun run = Run("table-setup", script);
  ASSERT_EQ(run.exit, 0) << run.output;

  TapScreen(Screen(), Centre(PageItem(TableTab::kSetupPage)));
  DrawTable();
  const DecodedImage setup = Shot(run, "setup.png");
  EXPECT_TRUE(ShowsPad(setup));
  EXPECT_TRUE(ShowsMenuBar(setup));
  // From the page group down to the pad, but the start box's caret, which
  // blinks.
  const Rect step = Screen().GetTableTab().StepBox().GetRect();
  const int32_t caretX = gCaretPoint.x - gCaretOffsetX;
  const Rect caret{caretX - 1, Screen().GetTableTab().StartBox().y, caretX + 3, step.top};
  EXPECT_TRUE(SameAs(setup, Here(), Rect{0, TablePageRect().top, GetParam().width, gKeyPad->y}, caret));

  Screen().GetTableTab().StartBox().SetTextKeepingCaretValid(u"-2");
  Screen().Plot();
  DrawTable();
  const DecodedImage applied = Shot(run, "applied.png");
  EXPECT_EQ(Table().GetStart(), -2);
  EXPECT_TRUE(SameAsHere(applied, TablePageRect()));
  EXPECT_FALSE(ShowsPad(applied));
}

TEST_P(TableProgramTest, EveryCaseWithoutATableShowsItsMessage) {
  // Step by step: no graphs, a graph that does not compile, a statistics
  // plot, then 3D mode.
  std::string script = EnterGrapher();
  script += ShowTable() + "shot none.png\n";
  std::vector<DecodedImage> here{Here()};
  script += AddGraph(0, false, {"x+*"});
  script += ShowTable() + "shot unsolved.png\n";
  here.push_back(Here());
  script += AddGraph(0, true, {});
  script += ShowTable() + "shot statistics.png\n";
  here.push_back(Here());
  script += TapBoth(Centre(Screen().tabs->GetTabRect(kTabGraphs)));
  script += TapBoth(Centre(ModeItem(kMode3D)));
  script += ShowTable() + "shot threeD.png\n";
  here.push_back(Here());
  const AppRun run = Run("table-messages", script);
  ASSERT_EQ(run.exit, 0) << run.output;

  const char* files[] = {"none.png", "unsolved.png", "statistics.png", "threeD.png"};
  for (size_t k = 0; k < std::size(files); ++k) {
    SCOPED_TRACE(files[k]);
    const DecodedImage shot = Shot(run, files[k]);
    EXPECT_TRUE(SameAs(shot, here[k], TablePageRect()));
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, TableProgramTest, ::testing::ValuesIn(kTableSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
