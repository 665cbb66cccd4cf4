// The Graphs tab in this process: adding, paging, removing and selecting on
// the strips, the add menus, the controls a graph brings, and the key pad's
// letters on each pad.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphScreenFixture.h"
#include "graph/graph3d/GraphTypes3D.h"
#include "graph/plot2d/PlotView2D.h"
#include "tests/tools/ScreenTapSupport.h"
#include "ui/bars/TabControl.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

using namespace graphscreen;

class GraphsTabTest : public GraphScreenTest {
protected:
  void SetUp() override {
    GraphScreenTest::SetUp();
    Screen().OnEnter();
    Frame();
  }
  Rect WorkArea() const { return Rect{0, gSkinSpacing, GetParam().width, gKeyPad->y}; }
  void Frame() { Screen().Draw(WorkArea()); }
  void Tap(const Point& at) {
    TapScreen(Screen(), at);
    Frame();
  }
  void TapCell(int32_t cell) { Tap(Centre(Screen().StripCellRect(cell))); }
  // "+", then the add menu's row (the menus are laid out by their draw).
  void Add2D(int32_t row, bool statistics) {
    TapCell(kCellAdd);
    MenuList& menu = statistics ? Screen().statMenu : Screen().equationMenu;
    ASSERT_TRUE(menu.IsOpen());
    Tap(Centre(menu.GetItemRect(row)));
  }
  void Add3D(int32_t row) {
    TapCell(kCellAdd);
    ASSERT_TRUE(Screen().menu3D.IsOpen());
    Tap(Centre(Screen().menu3D.GetItemRect(row)));
  }
  const ToolBar& Strip() { return Screen().strip2D; }
  int32_t Latched() {
    int32_t latched = -1;
    for (int32_t cell = kCellFirstGraph; cell <= kCellLastGraph; ++cell)
      if (!Screen().strip2D.cells[static_cast<size_t>(cell)].raised) latched = latched == -1 ? cell : -2;
    return latched;
  }
  std::vector<int32_t> GraphIcons() {
    std::vector<int32_t> icons;
    for (int32_t cell = kCellFirstGraph; cell <= kCellLastGraph; ++cell)
      icons.push_back(Screen().strip2D.cells[static_cast<size_t>(cell)].iconIndex);
    return icons;
  }
};

TEST_P(GraphsTabTest, AddingFillsThePagesOfEight) {
  struct Case {
    int32_t count;
    int32_t page, previousIcon, nextIcon;
    std::vector<int32_t> icons;
    int32_t latched;
  };
  // Functions (15) and parametric graphs (16) by turns.
  const std::vector<int32_t> firstPage = {15, 16, 15, 16, 15, 16, 15, 16};
  const Case cases[] = {
      {1, 0, -1, -1, {15, -1, -1, -1, -1, -1, -1, -1}, 1},
      {2, 0, -1, -1, {15, 16, -1, -1, -1, -1, -1, -1}, 2},
      {8, 0, -1, -1, firstPage, 8},
      {9, 1, kIconPreviousPage, -1, {15, -1, -1, -1, -1, -1, -1, -1}, 1},
      {16, 1, kIconPreviousPage, -1, firstPage, 8},
  };
  int32_t made = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    while (made < c.count) ASSERT_NO_FATAL_FAILURE(Add2D(made++ % 2, false));
    EXPECT_EQ(Screen().graphs2D.Count(), c.count);
    EXPECT_EQ(Screen().side2D.page, c.page);
    EXPECT_EQ(Screen().side2D.first, c.page * 8);
    EXPECT_EQ(Strip().cells[kCellPreviousPage].iconIndex, c.previousIcon);
    EXPECT_EQ(Strip().cells[kCellNextPage].iconIndex, c.nextIcon);
    EXPECT_EQ(GraphIcons(), c.icons);
    EXPECT_EQ(Latched(), c.latched);
    EXPECT_EQ(Screen().side2D.selected, c.count - 1);
    EXPECT_FALSE(Screen().side2D.addMenuOpen);
    EXPECT_FALSE(Screen().equationMenu.IsOpen());
    // The new graph's first row has the focus.
    EXPECT_TRUE(Editor2D(c.count - 1).rows[0].HasFocus());
  }
  // The 17th is refused with the limit message, and the menus close.
  ASSERT_NO_FATAL_FAILURE(Add2D(0, false));
  EXPECT_EQ(Screen().graphs2D.Count(), 16);
  EXPECT_TRUE(Screen().messageBox.IsShown());
  EXPECT_EQ(Screen().messageBox.caption, kLimitMessage);
  EXPECT_EQ(Screen().messageBox.textColor, 0xFFFFFFu);
  EXPECT_FALSE(Screen().equationMenu.IsOpen());
}

TEST_P(GraphsTabTest, ThePageArrowsActOnlyForMoreThanEight) {
  for (int32_t i = 0; i < 5; ++i) ASSERT_NO_FATAL_FAILURE(Add2D(0, false));
  Screen().SelectGraph2D(2);
  TapCell(kCellNextPage);
  EXPECT_EQ(Screen().side2D.page, 0);
  EXPECT_EQ(Screen().side2D.selected, 2);
  EXPECT_EQ(Latched(), 3);
  TapCell(kCellPreviousPage);
  EXPECT_EQ(Screen().side2D.page, 0);
  // The next add stays on page 0.
  ASSERT_NO_FATAL_FAILURE(Add2D(2, false));
  EXPECT_EQ(Screen().side2D.page, 0);
  EXPECT_EQ(Latched(), 6);

  for (int32_t i = 0; i < 4; ++i) ASSERT_NO_FATAL_FAILURE(Add2D(1, false));
  ASSERT_EQ(Screen().side2D.page, 1);
  TapCell(kCellPreviousPage);
  EXPECT_EQ(Screen().side2D.page, 0);
  EXPECT_EQ(Screen().side2D.selected, 0);
  EXPECT_EQ(Latched(), 1);
  EXPECT_EQ(Strip().cells[kCellNextPage].iconIndex, kIconNextPage);
  EXPECT_EQ(Strip().cells[kCellPreviousPage].iconIndex, -1);
  TapCell(kCellNextPage);
  EXPECT_EQ(Screen().side2D.page, 1);
  EXPECT_EQ(Screen().side2D.selected, 8);
  // A cell past the list selects nothing.
  TapCell(kCellFirstGraph + 3);
  EXPECT_EQ(Screen().side2D.selected, 8);
}

TEST_P(GraphsTabTest, RemovalSelectsTheGraphThatTakesThePlace) {
  struct Case {
    const char* name;
    int32_t graphs, selected;
    int32_t countAfter, selectedAfter, pageAfter;
  };
  const Case cases[] = {
      {"the 9th on page 1", 9, 8, 8, 7, 0},
      {"a middle graph", 5, 2, 4, 2, 0},
      {"the last graph", 5, 4, 4, 3, 0},
      {"the only graph", 1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen().ClearAllGraphs();
    for (int32_t i = 0; i < c.graphs; ++i) ASSERT_NO_FATAL_FAILURE(Add2D(i % 3, false));
    Screen().SelectGraph2D(c.selected);
    Graph2D* next = Screen().graphs2D.GetGraph(c.selected + 1);
    TapCell(kCellRemove);
    ASSERT_TRUE(Screen().removeBox.IsShown());
    EXPECT_EQ(Screen().removeBox.caption, kRemoveQuestion);
    Tap(Centre(Screen().removeBox.firstButton));
    EXPECT_FALSE(Screen().removeBox.IsShown());
    EXPECT_EQ(Screen().graphs2D.Count(), c.countAfter);
    EXPECT_EQ(Screen().side2D.selected, c.selectedAfter);
    EXPECT_EQ(Screen().side2D.page, c.pageAfter);
    EXPECT_EQ(Strip().cells[kCellPreviousPage].iconIndex, -1);
    EXPECT_EQ(Strip().cells[kCellNextPage].iconIndex, -1);
    if (c.countAfter > 0) {
      EXPECT_EQ(Latched(), c.selectedAfter + 1);
    }
    if (next != nullptr) {
      EXPECT_EQ(Screen().graphs2D.GetGraph(c.selected), next);
    }
  }
  // An empty 2D list still asks, and Yes does nothing.
  TapCell(kCellRemove);
  ASSERT_TRUE(Screen().removeBox.IsShown());
  Tap(Centre(Screen().removeBox.firstButton));
  EXPECT_EQ(Screen().graphs2D.Count(), 0);
  // An empty 3D list asks nothing.
  Screen().modeGroup.Select(kMode3D);
  Frame();
  TapCell(kCellRemove);
  EXPECT_FALSE(Screen().removeBox.IsShown());
  // No answers No.
  Screen().modeGroup.Select(kMode2D);
  ASSERT_NO_FATAL_FAILURE(Add2D(0, false));
  TapCell(kCellRemove);
  Tap(Centre(Screen().removeBox.secondButton));
  EXPECT_EQ(Screen().graphs2D.Count(), 1);
}

TEST_P(GraphsTabTest, TheThreeDSideAddsSelectsRemovesAndItsLimitTurnsTheMessageYellow) {
  Tap(Centre(Screen().ModeItemRect(kMode3D)));
  ASSERT_TRUE(Screen().Is3DMode());
  // Spherical, then cylindrical: their icons, the focus on row 0, and the
  // letters of each type on the pad.
  ASSERT_NO_FATAL_FAILURE(Add3D(GraphType3DSpherical));
  ASSERT_NO_FATAL_FAILURE(Add3D(GraphType3DCylindrical));
  ASSERT_EQ(Screen().Count3D(), 2);
  EXPECT_EQ(Screen().strip3D.cells[kCellFirstGraph].iconIndex, 20);
  EXPECT_EQ(Screen().strip3D.cells[kCellFirstGraph + 1].iconIndex, 21);
  EXPECT_EQ(Screen().side3D.selected, 1);
  EXPECT_TRUE(Screen().graphs3D.GetEditor(1)->rows[0].HasFocus());
  EXPECT_EQ(gKeyPad->GetKeyLabel(0, 1), u"\u00E5");
  EXPECT_EQ(gKeyPad->GetKeyLabel(0, 8), u"\u00F5");
  // The Plot box hides the selected 3D graph, and only that one.
  Tap(Centre(Screen().plotBox));
  EXPECT_FALSE(Screen().IsShown3D(1));
  EXPECT_TRUE(Screen().IsShown3D(0));
  TapCell(kCellFirstGraph);
  EXPECT_EQ(Screen().side3D.selected, 0);
  EXPECT_TRUE(Screen().plotBox.checked);
  EXPECT_EQ(gKeyPad->GetKeyLabel(0, 8), u"\u00F2");
  // The display options' swatch beside the Plot box opens the pop-up over
  // the pad; its draw mode goes into the selected graph, and a tap on the
  // editor closes it.
  RenderOptionsPopup& options = Screen().displayOptions;
  EXPECT_EQ(options.x, Screen().plotBox.x + (GetParam().width == 480 ? 110 : 55));
  EXPECT_EQ(options.y, Screen().plotBox.y);
  Tap(Centre(options.GetSwatchRect()));
  ASSERT_TRUE(Screen().IsDisplayOptionsOpen());
  EXPECT_TRUE(Screen().HidesInputPad());
  Tap(Centre(options.Modes().items[RenderModeLines].GetRect()));
  EXPECT_EQ(Screen().graphs3D.GetGraph(0)->GetDrawMode(), DrawMode3DLines);
  EXPECT_NE(Screen().graphs3D.GetGraph(1)->GetDrawMode(), DrawMode3DLines);
  Tap(Centre(Screen().graphs3D.GetEditor(0)->rows[0].GetRect()));
  EXPECT_FALSE(Screen().IsDisplayOptionsOpen());
  EXPECT_FALSE(Screen().HidesInputPad());
  // The mode switches keep both sides' selections.
  Tap(Centre(Screen().ModeItemRect(kMode2D)));
  Tap(Centre(Screen().ModeItemRect(kMode3D)));
  EXPECT_EQ(Screen().side3D.selected, 0);
  EXPECT_TRUE(Screen().graphs3D.GetEditor(0)->rows[0].HasFocus());
  // "-" asks; Yes removes the selected graph and the one after it moves in.
  TapCell(kCellRemove);
  ASSERT_TRUE(Screen().removeBox.IsShown());
  Tap(Centre(Screen().removeBox.firstButton));
  ASSERT_EQ(Screen().Count3D(), 1);
  EXPECT_EQ(Screen().TypeOf3D(0), GraphType3DCylindrical);
  EXPECT_EQ(Screen().side3D.selected, 0);
  // The 17th is refused, and the message box's text stays yellow after it,
  // on the 2D side too.
  while (Screen().Count3D() < 16) ASSERT_NO_FATAL_FAILURE(Add3D(GraphType3DFunction));
  EXPECT_EQ(Screen().side3D.page, 1);
  ASSERT_NO_FATAL_FAILURE(Add3D(GraphType3DParametric));
  EXPECT_EQ(Screen().Count3D(), 16);
  ASSERT_TRUE(Screen().messageBox.IsShown());
  EXPECT_EQ(Screen().messageBox.caption, kLimitMessage);
  EXPECT_EQ(Screen().messageBox.textColor, kYellow);
  Tap(Centre(Screen().messageBox.firstButton));
  Tap(Centre(Screen().ModeItemRect(kMode2D)));
  while (Screen().graphs2D.Count() < 16) ASSERT_NO_FATAL_FAILURE(Add2D(0, false));
  ASSERT_NO_FATAL_FAILURE(Add2D(0, false));
  ASSERT_TRUE(Screen().messageBox.IsShown());
  EXPECT_EQ(Screen().messageBox.textColor, kYellow);
}

TEST_P(GraphsTabTest, MinusWithTheMenusOpenOnlyClosesThem) {
  ASSERT_NO_FATAL_FAILURE(Add2D(0, false));
  TapCell(kCellAdd);
  ASSERT_TRUE(Screen().statMenu.IsOpen());
  TapCell(kCellRemove);
  EXPECT_FALSE(Screen().removeBox.IsShown());
  EXPECT_FALSE(Screen().side2D.addMenuOpen);
  EXPECT_FALSE(Screen().equationMenu.IsOpen());
  EXPECT_FALSE(Screen().statMenu.IsOpen());
  EXPECT_EQ(Screen().graphs2D.Count(), 1);
  // The shell closes them when the menu bar takes a tap.
  TapCell(kCellAdd);
  Screen().CloseMenus();
  EXPECT_FALSE(Screen().side2D.addMenuOpen);
  EXPECT_FALSE(Screen().equationMenu.IsOpen());
}

TEST_P(GraphsTabTest, SwitchingTheModeKeepsTheSelection) {
  for (int32_t i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(Add2D(i, false));
  Screen().SelectGraph2D(1);
  Tap(Centre(Screen().ModeItemRect(kMode3D)));
  EXPECT_TRUE(Screen().Is3DMode());
  Tap(Centre(Screen().ModeItemRect(kMode2D)));
  EXPECT_FALSE(Screen().Is3DMode());
  EXPECT_EQ(Screen().side2D.selected, 1);
  EXPECT_EQ(Latched(), 2);
  EXPECT_TRUE(Editor2D(1).rows[0].HasFocus());
  EXPECT_EQ(gKeyPad->GetKeyLabel(0, 1), u"u");
}

TEST_P(GraphsTabTest, TheControlsFollowTheSelectedGraph) {
  ASSERT_NO_FATAL_FAILURE(Add2D(0, false));
  ASSERT_NO_FATAL_FAILURE(Add2D(2, false));
  Graph2D& function = *Screen().graphs2D.GetGraph(0);
  Graph2D& polar = *Screen().graphs2D.GetGraph(1);
  // The colour and the "Plot" box go to the selected graph every frame.
  Screen().graphColor.selectedColor = 0x00FF00;
  Tap(Centre(Screen().plotBox));
  EXPECT_FALSE(polar.IsVisible());
  EXPECT_EQ(polar.GetColor(), 0x00FF00u);
  EXPECT_TRUE(function.IsVisible());
  EXPECT_EQ(function.GetColor(), 0xFFFFFFu);
  Screen().SelectGraph2D(0);
  EXPECT_TRUE(Screen().plotBox.checked);
  EXPECT_EQ(Screen().graphColor.selectedColor, 0xFFFFFFu);
  Screen().SelectGraph2D(1);
  EXPECT_FALSE(Screen().plotBox.checked);
  EXPECT_EQ(Screen().graphColor.selectedColor, 0x00FF00u);

  // A graph the controls were not loaded from keeps its own values.
  Screen().ClearAllGraphs();
  ASSERT_TRUE(Screen().CreateGraph2D(0));
  Screen().graphs2D.GetGraph(0)->SetColor(0x0000FF);
  Frame();
  EXPECT_EQ(Screen().graphs2D.GetGraph(0)->GetColor(), 0x0000FFu);
  // After a read, the first graph is selected without the focus.
  ASSERT_TRUE(Screen().CreateGraph2D(1));
  SetFocusedTextBox(nullptr);
  Screen().SelectFirstGraphs();
  EXPECT_EQ(Screen().side2D.selected, 0);
  EXPECT_EQ(Screen().graphColor.selectedColor, 0x0000FFu);
  EXPECT_EQ(gFocusedTextBox, nullptr);
  Screen().graphColor.selectedColor = 0xFF0000;
  Frame();
  EXPECT_EQ(Screen().graphs2D.GetGraph(0)->GetColor(), 0xFF0000u);
}

TEST_P(GraphsTabTest, TheStylePickerListsWhatTheTypeCanDraw) {
  struct Case {
    const char* name;
    bool statistics;
    int32_t row;
    bool shown;
    int32_t lastRow;
  };
  const Case cases[] = {
      {"function", false, 0, true, 4},  {"parametric", false, 1, true, 1}, {"polar", false, 2, true, 1},
      {"scatter", true, 0, true, 4},    {"histogram", true, 1, false, 0},  {"box", true, 2, false, 0},
      {"normal", true, 3, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen().ClearAllGraphs();
    ASSERT_NO_FATAL_FAILURE(Add2D(c.row, c.statistics));
    Frame();
    // Hidden, the picker takes no tap; shown, it opens on the rows the
    // type can draw.
    DropDownList& picker = Screen().stylePicker;
    Tap(Centre(picker));
    EXPECT_EQ(picker.IsOpen(), c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(picker.rangeFixed ? picker.lastListedRow : static_cast<int32_t>(picker.items.size()) - 1, c.lastRow);
    picker.Close();
  }
}

TEST_P(GraphsTabTest, AnEmptySideShowsItsText) {
  EXPECT_EQ(Screen().graphs2D.Count(), 0);
  EXPECT_FALSE(Screen().equationEditorShown);
  // The strip stays in its place while the "+" cell is also drawn alone.
  EXPECT_EQ(Strip().y, Screen().graphsLayout.stripY);
  EXPECT_EQ(Strip().cells[kCellAdd].y, Screen().graphsLayout.stripY);
}

TEST_P(GraphsTabTest, WithoutAKeyPadTheTabStandsOnTheMenuBar) {
  // A skin that could not make its pad: the places fall back to the menu
  // bar's top and no letters are set.
  CalculatorKeyPad* pad = gKeyPad;
  gKeyPad = nullptr;
  Make();
  const int32_t boxHeight = Screen().plotBox.GetHeight();
  EXPECT_EQ(Screen().plotBox.y, gMenuBar->y - (GetParam().width == 480 ? 1 : 0) - boxHeight - 5);
  ASSERT_TRUE(Screen().CreateGraph2D(1));
  Screen().OnEnter();
  Screen().SelectGraph2D(0);
  EXPECT_TRUE(Editor2D(0).rows[0].HasFocus());
  Screen().Draw(Rect{0, gSkinSpacing, GetParam().width, gMenuBar->y});
  gKeyPad = pad;
}

INSTANTIATE_TEST_SUITE_P(Skins, GraphsTabTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

// The key pad's letters for each type on the three pads.
struct PadCase {
  const char* name;
  int32_t width, height;
  bool largeGraphics;
  int32_t first, second, time;
};
class KeyPadLettersTest : public ::testing::TestWithParam<PadCase> {
protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(skin.Load(GetParam().width, GetParam().height, GetParam().largeGraphics)); }
  void TearDown() override {
    SetFocusedTextBox(nullptr);
    InProcessSkin::ResetGlobals();
  }
  InProcessSkin skin;
};

TEST_P(KeyPadLettersTest, EachTypePutsItsLettersOnThePad) {
  ASSERT_NE(gKeyPad, nullptr);
  gMenuBar = new MenuBar();
  {
    GraphScreen screen(GetParam().width, GetParam().height, 0, 0, gMenuBar->GetHeight() + 2, skin.skin.Renderer());
    struct Case {
      int type;
      std::u16string_view first, second;
    };
    const Case cases[] = {{0, u"x", u"y"}, {1, u"u", u"v"}, {2, u"\u00E5", u"\u00F2"}, {3, u"\u00E5", u"\u00F5"}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.type);
      screen.SetKeyPadVariables(c.type);
      EXPECT_EQ(gKeyPad->GetKeyLabel(0, GetParam().first), c.first);
      EXPECT_EQ(gKeyPad->GetKeyLabel(0, GetParam().second), c.second);
      EXPECT_EQ(gKeyPad->GetKeyLabel(0, GetParam().time), u"T");
    }
    // The statistics types leave the keys as they are.
    for (int type = 4; type <= 7; ++type) {
      screen.SetKeyPadVariables(type);
      EXPECT_EQ(gKeyPad->GetKeyLabel(0, GetParam().second), u"\u00F5");
    }
  }
  delete gMenuBar;
  gMenuBar = nullptr;
}

const PadCase kPads[] = {
    {"Standard", 240, 320, true, 1, 8, 15},
    {"Wide", 480, 640, false, 1, 15, 29},
    // Both landscape sizes: x, y and T in column 1, rows 1-3.
    {"Landscape", 640, 480, true, 10, 19, 28},
    {"SmallLandscape", 320, 240, true, 10, 19, 28},
};
INSTANTIATE_TEST_SUITE_P(Pads, KeyPadLettersTest, ::testing::ValuesIn(kPads),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
