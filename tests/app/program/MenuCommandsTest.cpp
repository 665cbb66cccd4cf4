// The File and Edit menus of every program with a menu bar, each row picked
// the two ways a user picks one: a tap on the title and a tap on the row,
// or a press on the title dragged to the row and released there. Each row
// runs its command once, by the rows the menu shows; "Exit" saves and ends
// the run wherever it is picked. The observed program logs the state each
// command changes.
#include <gtest/gtest.h>

#include <functional>

#include "tests/tools/calculator/CalculatorHostSupport.h"
#include "tests/tools/dataeditor/DataEditorHostSupport.h"
#include "tests/tools/TutorialHostSupport.h"

namespace qm::test {
namespace {

enum class Menu { File, Edit };
enum class Pick { TapTap, Drag };

constexpr MenuMode kCalculatorMode = MenuMode::Calculator, kListSetMode = MenuMode::ListSet,
                   kMatrixMode = MenuMode::Matrix, kNewMode = MenuMode::FinanceAndScreenshots,
                   kClearMode = MenuMode::Formulas;

// A list set of two lists of three cells, and a 2 x 2 matrix.
GridRecord TwoLists() { return GridRecord{"Set", 0, 0, 0, {{"1", "2", "3"}, {"4", "5", "6"}}}; }
GridRecord SquareMatrix() { return GridRecord{"M", 0, 0, 0, {{"1", "2"}, {"3", "4"}}}; }

class MenuCommands : public CalculatorHostTest {
public:
  void SetUp() override {
    CalculatorHostTest::SetUp();
    cell_ = &Image(u"/SmallButton.bmp", u"/vga/SmallButton.png", 3);
    tab_ = &Image(u"/TabControlButton.bmp", u"/vga/TabControlButton.png", 1);
    left_ = &Image(u"/TabControlLeft.bmp", u"/vga/TabControlLeft.png", 1);
    verticalTrack_ = &Image(u"/VerticalSlideBar.bmp", u"/vga/VerticalScrollBar.png", 1);
  }
  // tables and matrices: the data editor's files to start with (empty:
  // none); settings.dat names the information screen as the program last
  // shown, which every save writes over with the program current then.
  AppRun RunMenus(const std::string& name, const std::string& script, const std::string& tables = {},
                  const std::string& matrices = {}) {
    const std::filesystem::path dir = FreshDirectory(name + "-" + GetParam().screen);
    return RunProgramIn(dir, QM_OBSERVED_PROGRAM, script,
                        {{"QUENMORAL_SCREEN", std::string(GetParam().screen)},
                         {"QUENMORAL_STATE_LOG", (dir / "states.txt").string()}},
                        [&](const std::filesystem::path& root) {
                          std::filesystem::create_directories(SettingsFolder(root));
                          WriteText(SettingsFolder(root) / "settings.dat", "8" + ReturningUserSettings().substr(1));
                          if (!tables.empty()) WriteText(SettingsFolder(root) / "tables.dat", tables);
                          if (!matrices.empty()) WriteText(SettingsFolder(root) / "matrix.dat", matrices);
                        });
  }
  static HostState Last(const AppRun& run) {
    const std::vector<HostState> states = ReadHostStates(run.dir / "states.txt");
    return states.empty() ? HostState{} : states.back();
  }
  static bool EndedEarly(const AppRun& run) {
    return run.output.find("the program ended before this line ran") != std::string::npos;
  }
  static std::string ProgramSaved(const AppRun& run) {
    const std::string text = ReadText(SettingsFolder(run.dir / "root") / "settings.dat");
    return text.substr(0, text.find('\n'));
  }

  // A row of the menu as it stands in that mode.
  std::string PickRow(MenuMode mode, Menu menu, int32_t row, Pick how) {
    bar_->SetMode(mode);
    const Rect title = bar_->GetTitleRect(menu == Menu::File ? MenuBar::kHitFile : MenuBar::kHitEdit);
    const Rect rowRect = (menu == Menu::File ? bar_->GetFileMenu() : bar_->GetEditMenu()).GetRowRect(row);
    if (how == Pick::TapTap) return Tap(title) + Tap(rowRect);
    const std::string from = Point2((title.left + title.right) / 2, (title.top + title.bottom) / 2);
    const std::string to = Point2((rowRect.left + rowRect.right) / 2, (rowRect.top + rowRect.bottom) / 2);
    return "down " + from + "\nframes 1\nmove " + to + "\nframes 1\nup " + to + "\nframes 1\n";
  }
  std::string TapProgram(int32_t program) const {
    const int32_t w = cell_->GetFrameWidth();
    return "tap " + Point2(ProgramBar::ProgramCell(program) * w + w / 2, U(9)) + "\nframes 1\n";
  }
  // The data editor's tabs: 1 Matrix, 2 Editor.
  std::string TapTab(int32_t i) const {
    return "tap " +
           Point2(left_->GetFrameWidth() + i * tab_->GetFrameWidth() + tab_->GetFrameWidth() / 2,
                  U(18) + tab_->GetHeight() / 2) +
           "\nframes 1\n";
  }
  // A cell of the edited grid showing that many columns.
  std::string TapGridCell(int32_t column, int32_t row, int32_t shownColumns) const {
    const int32_t rowHeight = font_->GetLineHeight() + 2;
    const int32_t width = (Width() - verticalTrack_->GetFrameWidth()) / shownColumns;
    const int32_t top = U(18) + tab_->GetHeight();
    return "tap " + Point2(column * width + width / 2, top + (row + 1) * rowHeight + 2 + rowHeight / 2) +
           "\nframes 1\n";
  }
  // The new-file question's Yes.
  std::string TapYes() { return Tap(NewFileButton(true)); }
  // The first row of the list-set or matrix page's chooser.
  std::string TapFirstChooserRow() const {
    return "tap " + Point2(U(40), U(18) + tab_->GetHeight() + U(8)) + "\nframes 1\n";
  }
  // The data editor on its first set's (or matrix's) editor page, the
  // first cell current.
  std::string EditFirstGrid() { return TapProgram(kProgramDataEditor) + TapTab(2) + TapGridCell(0, 0, 2); }

  Sprite *cell_ = nullptr, *tab_ = nullptr, *left_ = nullptr, *verticalTrack_ = nullptr;
};

struct MenuCase {
  const char* name;
  // Where the pick is made, and what the tables start with.
  std::string (*prepare)(MenuCommands& t);
  MenuMode mode;
  Menu menu;
  int32_t row;
  bool listSet, matrix;
  // What the pick left (the last logged state, and the run).
  std::function<void(const HostState& state, const AppRun& run)> check;
  // Taps after the pick (a dialog's answer).
  std::string (*after)(MenuCommands& t) = nullptr;
};

std::string InCalculator(MenuCommands&) { return "frames 1\ntype 12\n"; }
// The first input box selected with the navigation pad, then typed in.
std::string InFormulas(MenuCommands& t) { return t.TapProgram(kProgramFormulas) + "press down\ntype 5\n"; }
std::string InFinance(MenuCommands& t) { return t.TapProgram(kProgramFinance) + "press down\ntype 5\n"; }
std::string AnswerYes(MenuCommands& t) { return t.TapYes(); }
std::string InScreenshots(MenuCommands& t) { return t.TapProgram(kProgramScreenshots); }
std::string InDataEditor(MenuCommands& t) { return t.EditFirstGrid(); }

void OpensADialog(const HostState& s, const AppRun&) { EXPECT_TRUE(s.modal) << s.text; }
void TextStays(const HostState& s, const AppRun&) { EXPECT_EQ(s.typed, "12") << s.text; }
void TextCleared(const HostState& s, const AppRun&) {
  EXPECT_EQ(s.typed, "") << s.text;
  EXPECT_FALSE(s.modal) << s.text;
}
std::function<void(const HostState&, const AppRun&)> ExitsIn(int program) {
  return [program](const HostState&, const AppRun& run) {
    EXPECT_TRUE(MenuCommands::EndedEarly(run)) << run.output;
    EXPECT_EQ(MenuCommands::ProgramSaved(run), std::to_string(program));
  };
}
std::function<void(const HostState&, const AppRun&)> GridIs(const char* cells) {
  return [cells](const HostState& s, const AppRun&) { EXPECT_EQ(s.grid, cells) << s.text; };
}

TEST_P(MenuCommands, EveryRowOfEveryProgramRunsItsCommandByTapsAndByADrag) {
  const std::vector<MenuCase> cases = {
      // The calculator (mode 1), its input row holding "12".
      // "New" asks first; Yes empties the history.
      {"calc-new", InCalculator, kCalculatorMode, Menu::File, 0, false, false, TextCleared, AnswerYes},
      {"calc-open", InCalculator, kCalculatorMode, Menu::File, 1, false, false, OpensADialog},
      {"calc-save", InCalculator, kCalculatorMode, Menu::File, 2, false, false, OpensADialog},
      {"calc-save-as", InCalculator, kCalculatorMode, Menu::File, 3, false, false, OpensADialog},
      {"calc-exit", InCalculator, kCalculatorMode, Menu::File, 4, false, false, ExitsIn(0)},
      {"calc-undo", InCalculator, kCalculatorMode, Menu::Edit, 0, false, false, TextStays},
      {"calc-redo", InCalculator, kCalculatorMode, Menu::Edit, 1, false, false, TextStays},
      {"calc-cut", InCalculator, kCalculatorMode, Menu::Edit, 2, false, false, TextCleared},
      {"calc-copy", InCalculator, kCalculatorMode, Menu::Edit, 3, false, false, TextStays},
      {"calc-clear", InCalculator, kCalculatorMode, Menu::Edit, 5, false, false, TextCleared},
      {"calc-insert-line", InCalculator, kCalculatorMode, Menu::Edit, 6, false, false,
       [](const HostState& s, const AppRun&) { EXPECT_EQ(s.rows.size(), 3u) << s.text; }},
      // The data editor on a list set (mode 2): the File rows, then the
      // cell, row and column commands on the grid (two columns of three
      // cells, the first cell current; inserts go before it).
      {"set-new-set", InDataEditor, kListSetMode, Menu::File, 0, true, false,
       [](const HostState& s, const AppRun&) { EXPECT_EQ(s.dialog.substr(0, 1), "1") << s.text; }},
      {"set-new-matrix", InDataEditor, kListSetMode, Menu::File, 1, true, false, OpensADialog},
      {"set-save-all", InDataEditor, kListSetMode, Menu::File, 2, true, false,
       [](const HostState&, const AppRun& run) {
         EXPECT_TRUE(std::filesystem::exists(SettingsFolder(run.dir / "root") / "tables.dat"));
         EXPECT_FALSE(MenuCommands::EndedEarly(run));
       }},
      {"set-exit", InDataEditor, kListSetMode, Menu::File, 3, true, false, ExitsIn(3)},
      {"set-insert-cell", InDataEditor, kListSetMode, Menu::Edit, 6, true, false, GridIs("4 3")},
      {"set-delete-cell", InDataEditor, kListSetMode, Menu::Edit, 7, true, false, GridIs("2 3")},
      {"set-insert-row", InDataEditor, kListSetMode, Menu::Edit, 8, true, false, GridIs("4 4")},
      {"set-delete-row", InDataEditor, kListSetMode, Menu::Edit, 9, true, false, GridIs("2 2")},
      {"set-insert-column", InDataEditor, kListSetMode, Menu::Edit, 10, true, false, GridIs("0 3 3")},
      {"set-delete-column", InDataEditor, kListSetMode, Menu::Edit, 11, true, false, GridIs("3")},
      // A matrix (mode 3, the editor entered with only a matrix): rows 6 up
      // are the row and column commands.
      {"matrix-exit", InDataEditor, kMatrixMode, Menu::File, 3, false, true, ExitsIn(3)},
      {"matrix-insert-row", InDataEditor, kMatrixMode, Menu::Edit, 6, false, true, GridIs("3 3")},
      {"matrix-delete-row", InDataEditor, kMatrixMode, Menu::Edit, 7, false, true, GridIs("1 1")},
      {"matrix-insert-column", InDataEditor, kMatrixMode, Menu::Edit, 8, false, true, GridIs("2 2 2")},
      {"matrix-delete-column", InDataEditor, kMatrixMode, Menu::Edit, 9, false, true, GridIs("2")},
      // Formulas (mode 8) and finance (mode 5) clear their inputs; the
      // screenshots' "New" (mode 5) has nothing to start.
      {"formulas-clear", InFormulas, kClearMode, Menu::File, 0, false, false, TextCleared},
      {"formulas-exit", InFormulas, kClearMode, Menu::File, 1, false, false, ExitsIn(4)},
      {"finance-new", InFinance, kNewMode, Menu::File, 0, false, false, TextCleared},
      {"finance-exit", InFinance, kNewMode, Menu::File, 1, false, false, ExitsIn(5)},
      {"shots-new", InScreenshots, kNewMode, Menu::File, 0, false, false,
       [](const HostState& s, const AppRun& run) {
         EXPECT_FALSE(s.modal) << s.text;
         EXPECT_EQ(s.program, kProgramScreenshots);
         EXPECT_FALSE(MenuCommands::EndedEarly(run));
       }},
      {"shots-exit", InScreenshots, kNewMode, Menu::File, 1, false, false, ExitsIn(6)},
  };
  for (const MenuCase& c : cases) {
    for (Pick how : {Pick::TapTap, Pick::Drag}) {
      const std::string name = std::string(c.name) + (how == Pick::Drag ? "-drag" : "-taps");
      const AppRun run = RunMenus(name,
                                  c.prepare(*this) + PickRow(c.mode, c.menu, c.row, how) +
                                      (c.after != nullptr ? c.after(*this) : std::string()) + "frames 1\n",
                                  c.listSet ? GridFile({TwoLists()}, 0, 0) : "",
                                  c.matrix ? GridFile({SquareMatrix()}, 0, 0) : "");
      SCOPED_TRACE(name);
      c.check(Last(run), run);
    }
  }
}

TEST_P(MenuCommands, CutThenPasteAndCopyThenPasteGiveTheTextBack) {
  const AppRun cut = RunMenus("cut-paste", InCalculator(*this) + PickRow(kCalculatorMode, Menu::Edit, 2, Pick::TapTap) +
                                               PickRow(kCalculatorMode, Menu::Edit, 4, Pick::Drag));
  EXPECT_EQ(Last(cut).typed, "12");
  const AppRun copy = RunMenus("copy-paste", InCalculator(*this) +
                                                 PickRow(kCalculatorMode, Menu::Edit, 3, Pick::Drag) +
                                                 PickRow(kCalculatorMode, Menu::Edit, 4, Pick::TapTap));
  EXPECT_EQ(Last(copy).typed, "1212");
}

TEST_P(MenuCommands, TheRowsTheMenuShowsDecideAfterAMatrixIsPicked) {
  // Entered on the list set, the menu shows mode 2; the matrix picked on
  // its page then gets mode 2's rows: "Insert Cell" (nothing on a matrix)
  // and "Insert Row".
  const std::string toMatrix = TapProgram(kProgramDataEditor) + TapTab(1) + TapFirstChooserRow() + TapTab(2) +
                               TapGridCell(0, 0, 2);
  const std::string tables = GridFile({TwoLists()}, 0, 0), matrices = GridFile({SquareMatrix()}, 0, 0);
  const AppRun cellRow = RunMenus("matrix-by-mode2-cell", toMatrix + PickRow(kListSetMode, Menu::Edit, 6, Pick::TapTap),
                                  tables, matrices);
  EXPECT_EQ(Last(cellRow).grid, "2 2") << Last(cellRow).text;
  const AppRun rowRow = RunMenus("matrix-by-mode2-row", toMatrix + PickRow(kListSetMode, Menu::Edit, 8, Pick::TapTap),
                                 tables, matrices);
  EXPECT_EQ(Last(rowRow).grid, "3 3") << Last(rowRow).text;
}

INSTANTIATE_TEST_SUITE_P(Skins, MenuCommands, ::testing::Values(kGallerySkins[0]),
                         [](const auto&) { return std::string("Small"); });

}  // namespace
}  // namespace qm::test
