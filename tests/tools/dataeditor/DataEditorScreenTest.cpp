// The data editor in this process: what it publishes in the variable table,
// the calculator's operations, its two files (damaged ones too), the names
// it refuses and the statistics lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "math/Settings.h"
#include "math/variables/VariableTable.h"
#include "tests/platform/paths/TempDeviceRoot.h"
#include "tools/dataeditor/DataEditorScreen.h"
#include "tools/dataeditor/NewDataDialog.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

// The work area every screen, dialog and Draw call in this file receives: left 0, top 40, right
// 240, bottom 280.
constexpr Rect kWork{0, 40, 240, 280};
// Paths relative to the temporary device root, read and written with Get, Put and Real; list sets
// go to the first file and matrices to the second.
constexpr char kTables[] = "My Documents/Velmorant/tables.dat";
constexpr char kMatrices[] = "My Documents/Velmorant/matrix.dat";

// Each test gets a fresh temporary root, default settings and its own variable table, set as both
// global tables, so the names the editor publishes land in table and can be read back with KindOf,
// ListOf and MatrixOf.
class DataEditorTest : public TempDeviceRoot {
protected:
  void SetUp() override {
    TempDeviceRoot::SetUp();
    ResetSettingsToDefaults();
    Put("My Documents/Velmorant/.keep", "");
    // TearDown nulls both pointers only after the screen is gone, so no later test sees this
    // fixture's table.
    gComplexVariables = gEvalVariables = &table;
  }
  void TearDown() override {
    // The screen goes first, while the globals and the root still exist: destroying a screen is
    // what writes the files in several tests.
    screen.reset();
    gComplexVariables = gEvalVariables = nullptr;
    TempDeviceRoot::TearDown();
  }
  // The old screen is destroyed before the new one is built, so its files are on disk when the new
  // one reads them; a reload test calls Make twice for this.
  DataEditorScreen& Make() {
    screen.reset();
    screen = std::make_unique<DataEditorScreen>(kWork.left, kWork.top, kWork.right, kWork.bottom, 320);
    return *screen;
  }
  // Gives -1 when Find returns a negative index, so -1 means the name is not in the table at all,
  // whatever its kind.
  int KindOf(const std::u16string& name) const {
    int kind = -1;
    return table.Find(name, kind) >= 0 ? kind : -1;
  }
  // Fails the test, naming the variable, when GetList cannot read the index Find gives; each
  // char16_t is narrowed only to print the name.
  ComplexList ListOf(const std::u16string& name) const {
    int kind = -1;
    ComplexList out;
    EXPECT_TRUE(table.GetList(table.Find(name, kind), out)) << std::string(name.begin(), name.end());
    return out;
  }
  ComplexMatrix MatrixOf(const std::u16string& name) const {
    int kind = -1;
    ComplexMatrix out;
    EXPECT_TRUE(table.GetMatrix(table.Find(name, kind), out)) << std::string(name.begin(), name.end());
    return out;
  }
  static std::u16string Cell(const CellGrid& grid, int32_t column, int32_t row) {
    const TextBox* cell = grid.GetCell(column, row);
    return cell ? cell->caption : u"<none>";
  }
  // Writes the caption directly, with no key events; ASSERT_NE returns from this helper only, so
  // the caller goes on after reporting the missing cell.
  static void Type(CellGrid& grid, int32_t column, int32_t row, const std::u16string& text) {
    ASSERT_NE(grid.GetCell(column, row), nullptr);
    grid.GetCell(column, row)->caption = text;
  }

  // Declared before screen, so when members are destroyed the screen goes before the table it
  // publishes into.
  ComplexVariableTable table;
  std::unique_ptr<DataEditorScreen> screen;
};

// Real values as complex numbers with zero imaginary parts, the form ListOf and MatrixOf return
// for real cells.
ComplexList Reals(std::initializer_list<double> xs) {
  ComplexList out;
  for (double x : xs) out.push_back(Complex{x, 0});
  return out;
}

// A set of 3 columns publishes data, data2 and data3, and the chooser's right text is that count;
// a rename moves all three names, and a caption typed into column 1 is read back from temp2 with
// no further call.
TEST_F(DataEditorTest, ASetPublishesEachColumnAndFollowsARename) {
  DataEditorScreen& s = Make();
  s.ApplyListSetDialog(kDataCreate, u"data", kWork, 3);
  for (const char16_t* name : {u"data", u"data2", u"data3"}) EXPECT_EQ(KindOf(name), VariableKindEditorList);
  EXPECT_EQ(s.listSetChooser.items.at(0).rightText, u"3");
  EXPECT_EQ(s.pages.GetSelected(), DataEditorScreen::kPageEditor);
  s.ApplyListSetDialog(kDataRename, u"temp", kWork, 0);
  for (const char16_t* name : {u"data", u"data2", u"data3"}) EXPECT_EQ(KindOf(name), -1);
  for (const char16_t* name : {u"temp", u"temp2", u"temp3"}) EXPECT_EQ(KindOf(name), VariableKindEditorList);
  EXPECT_EQ(s.listSetChooser.items.at(0).text, u"temp");
  Type(*s.ListSets()[0], 1, 0, u"7");
  EXPECT_EQ(ListOf(u"temp2"), Reals({7}));
}

TEST_F(DataEditorTest, DeletingASetLeavesTheUsersVariablesAndTheOtherSets) {
  // A number named x2 is there before set x claims column names; it stays a number through both
  // the create and the delete.
  table.SetNumber(u"x2", Complex{5, 0});
  DataEditorScreen& s = Make();
  s.ApplyListSetDialog(kDataCreate, u"x", kWork, 2);
  s.ApplyListSetDialog(kDataCreate, u"y", kWork, 1);
  EXPECT_EQ(KindOf(u"x2"), VariableKindNumber) << "a name of another kind is not taken";
  // The raw pointer checks that deleting the earlier set leaves the later grid object in place,
  // now at index 0.
  CellGrid* kept = s.ListSets()[1].get();
  Type(*kept, 0, 0, u"42");
  s.listSetChooser.SetSelection(0);
  s.DeleteListSet(0);
  EXPECT_EQ(KindOf(u"x"), -1);
  EXPECT_EQ(KindOf(u"x2"), VariableKindNumber);
  ASSERT_EQ(s.ListSets().size(), 1u);
  EXPECT_EQ(s.ListSets()[0].get(), kept) << "grids stay where they are";
  EXPECT_EQ(ListOf(u"y"), Reals({42}));
}

// Set a owns a and a2, so the later set a2 and the matrix a cannot take them: a2 reads the 1 typed
// into a's second column, not the 2 in the other set.
TEST_F(DataEditorTest, ANameAlreadyPublishedKeepsItsFirstOwner) {
  DataEditorScreen& s = Make();
  s.ApplyListSetDialog(kDataCreate, u"a", kWork, 2);
  s.ApplyListSetDialog(kDataCreate, u"a2", kWork, 1);
  s.ApplyMatrixDialog(kDataCreate, u"a", kWork, 1, 1);
  Type(*s.ListSets()[0], 1, 0, u"1");
  Type(*s.ListSets()[1], 0, 0, u"2");
  EXPECT_EQ(ListOf(u"a2"), Reals({1}));
  EXPECT_EQ(KindOf(u"a"), VariableKindEditorList);
}

// Deleting the set that was drawn must clear the global current grid and the chooser selection, so
// the next Draw finds nothing selected.
TEST_F(DataEditorTest, DeletingTheDrawnGridClearsTheCurrentGrid) {
  DataEditorScreen& s = Make();
  s.ApplyListSetDialog(kDataCreate, u"data", kWork, 1);
  s.Draw(kWork);
  s.DeleteListSet(0);
  EXPECT_EQ(gCurrentCellGrid, nullptr);
  EXPECT_EQ(s.listSetChooser.GetSelection(), -1);
  s.Draw(kWork);
  EXPECT_EQ(s.SelectedGrid(), nullptr);
}

// Three values give four cells, the last empty as the entry cell; replacing with two values leaves
// three cells, and an unknown name returns false.
TEST_F(DataEditorTest, TheCalculatorsListsFillTheFirstColumnBeforeTheEntryCell) {
  DataEditorScreen& s = Make();
  s.CreateListSetFromValues(u"L", kWork, Reals({1, 2, 3}));
  const CellGrid& grid = *s.ListSets().at(0);
  EXPECT_EQ(grid.caption, u"L");
  ASSERT_EQ(grid.columns.at(0).size(), 4u);
  EXPECT_EQ(Cell(grid, 0, 0), u"1");
  EXPECT_EQ(Cell(grid, 0, 2), u"3");
  EXPECT_EQ(Cell(grid, 0, 3), u"");
  EXPECT_TRUE(s.ReplaceListValues(u"L", Reals({4, 5})));
  ASSERT_EQ(grid.columns.at(0).size(), 3u);
  EXPECT_EQ(ListOf(u"L"), Reals({4, 5}));
  EXPECT_FALSE(s.ReplaceListValues(u"M", Reals({1})));
}

// A matrix assigned again in another shape takes that shape: the grid holds
// exactly the value the calculator reports as stored.
TEST_F(DataEditorTest, TheCalculatorsMatricesTakeTheShapeOfTheirValue) {
  // An empty matrix and one empty row are both refused and create no grid.
  DataEditorScreen& s = Make();
  EXPECT_FALSE(s.CreateMatrixFromValues(u"E", kWork, ComplexMatrix{}));
  EXPECT_FALSE(s.CreateMatrixFromValues(u"E", kWork, ComplexMatrix{ComplexList{}}));
  EXPECT_TRUE(s.Matrices().empty());
  // Two rows of three show as "2x3": rows first, then columns.
  ASSERT_TRUE(s.CreateMatrixFromValues(u"M", kWork, ComplexMatrix{Reals({1, 2, 3}), Reals({4, 5, 6})}));
  EXPECT_EQ(s.matrixChooser.items.at(0).rightText, u"2x3");
  EXPECT_EQ(KindOf(u"M"), VariableKindEditorMatrix);
  const CellGrid& grid = *s.Matrices()[0];
  const struct {
    ComplexMatrix value;
    const char16_t* shape;
  } cases[] = {
      {ComplexMatrix{Reals({9, 9, 9}), Reals({9, 9, 9}), Reals({9, 9, 9})}, u"3x3"},
      {ComplexMatrix{Reals({5})}, u"1x1"},
      {ComplexMatrix{Reals({1, 2}), Reals({3, 4})}, u"2x2"},
  };
  // For each value the grid has one column per entry of a row and one cell per row in each column,
  // with no entry cell: 3x3 gives three columns of three cells.
  for (const auto& c : cases) {
    EXPECT_TRUE(s.ReplaceMatrixValues(u"M", c.value));
    EXPECT_EQ(s.matrixChooser.items.at(0).rightText, c.shape);
    EXPECT_EQ(MatrixOf(u"M"), c.value);
    ASSERT_EQ(grid.GetColumnCount(), static_cast<int32_t>(c.value[0].size()));
    for (int32_t column = 0; column < grid.GetColumnCount(); ++column)
      EXPECT_EQ(grid.GetCellCount(column), static_cast<int32_t>(c.value.size()));
  }
  // A refused replacement keeps the last stored value, the 2x2 from the final case.
  EXPECT_FALSE(s.ReplaceMatrixValues(u"M", ComplexMatrix{}));
  EXPECT_EQ(MatrixOf(u"M"), (ComplexMatrix{Reals({1, 2}), Reals({3, 4})}));
  EXPECT_FALSE(s.ReplaceMatrixValues(u"N", ComplexMatrix{Reals({1})}));
}

TEST_F(DataEditorTest, BothFilesKeepTheGridsAndTheSharedFields) {
  {
    // Destroyed inside the block by screen.reset, so the reference s never outlives its screen and
    // both files are written before they are read.
    DataEditorScreen& s = Make();
    s.OnEnter();
    s.ApplyListSetDialog(kDataCreate, u"data", kWork, 2);
    // The caption "1+1" is published as the value 2, as ListOf(u"data") checks after the reload.
    Type(*s.ListSets()[0], 0, 0, u"1+1");
    // Given 3 then 2, the matrix reloads as "2x3", two rows of three columns.
    s.ApplyMatrixDialog(kDataCreate, u"M", kWork, 3, 2);
    // Slider position 5 reloads as 6 visible columns, for the screen and for the list set's grid
    // alike.
    s.columnsSlider.SetPosition(5);
    s.insertGroups[1].Select(1);
    s.pages.SetSelected(DataEditorScreen::kPageStat);
    screen.reset();
  }
  const std::string tables = Get(kTables);
  ASSERT_FALSE(tables.empty());
  EXPECT_EQ(tables.substr(0, 9), "1\n4\ndata\n");
  // Reserved, page, the three insert groups, the slider, the selection.
  // A new matrix takes the selection from the list sets.
  EXPECT_EQ(tables.substr(tables.size() - 15), "0\n3\n0\n1\n0\n5\n-1\n");
  const std::string matrices = Get(kMatrices);
  EXPECT_EQ(matrices.substr(0, 6), "1\n1\nM\n");
  // The same shared fields close the matrix file, but with selection 0, one character shorter than
  // -1, hence 14 rather than 15.
  EXPECT_EQ(matrices.substr(matrices.size() - 14), "0\n3\n0\n1\n0\n5\n0\n");

  DataEditorScreen& s = Make();
  ASSERT_EQ(s.ListSets().size(), 1u);
  ASSERT_EQ(s.Matrices().size(), 1u);
  EXPECT_EQ(ListOf(u"data"), Reals({2}));
  EXPECT_EQ(KindOf(u"data2"), VariableKindEditorList);
  EXPECT_EQ(s.matrixChooser.items.at(0).rightText, u"2x3");
  EXPECT_EQ(s.GetVisibleColumns(), 6);
  EXPECT_EQ(s.ListSets()[0]->GetVisibleColumns(), 6);
  EXPECT_EQ(s.insertGroups[1].GetSelected(), 1);
  // The reloaded insert group also sets the global gInsertRowAfter.
  EXPECT_EQ(gInsertRowAfter, 1);
  EXPECT_EQ(s.pages.GetSelected(), DataEditorScreen::kPageStat);
  EXPECT_EQ(s.matrixChooser.GetSelection(), 0);
}

TEST_F(DataEditorTest, FilesAreWrittenOnlyWhenEnteredOrChanged) {
  // A screen made and destroyed without entry or change writes nothing; one that only receives a
  // list from values writes on destruction, and the next screen loads it.
  Make();
  screen.reset();
  EXPECT_FALSE(std::filesystem::exists(Real(kTables)));
  // A list the calculator made in a run that never showed the editor.
  Make().CreateListSetFromValues(u"L", kWork, Reals({1}));
  screen.reset();
  EXPECT_EQ(Get(kTables).substr(0, 6), "1\n1\nL\n");
  EXPECT_EQ(Make().ListSets().size(), 1u);
}

// A tutorial starts only when the save held, so SaveFiles must say when a
// file could not be replaced (a folder stands in its place); the other file
// is written all the same.
TEST_F(DataEditorTest, SaveFilesReportsAFileThatCouldNotBeWritten) {
  // With no grids and no entry, SaveFiles reports success and creates no tables file.
  EXPECT_TRUE(Make().SaveFiles()) << "nothing to write";
  EXPECT_FALSE(std::filesystem::exists(Real(kTables)));
  struct Case {
    const char* blocked;  // null: both can be written
    const char* written;
  } cases[] = {{nullptr, kTables}, {kTables, kMatrices}, {kMatrices, kTables}};
  // Each case starts with neither file; a folder with a child stands in place of the blocked one,
  // so it cannot be replaced. SaveFiles is false exactly when one is blocked, the other still
  // becomes a regular file and the folder survives.
  for (const Case& c : cases) {
    std::filesystem::remove_all(Real(kTables));
    std::filesystem::remove_all(Real(kMatrices));
    if (c.blocked != nullptr) std::filesystem::create_directories(Real(c.blocked) / "kept");
    DataEditorScreen& s = Make();
    s.CreateListSetFromValues(u"L", kWork, Reals({1}));
    EXPECT_EQ(s.SaveFiles(), c.blocked == nullptr) << (c.blocked ? c.blocked : "none blocked");
    EXPECT_TRUE(std::filesystem::is_regular_file(Real(c.written))) << c.written;
    if (c.blocked != nullptr) {
      EXPECT_TRUE(std::filesystem::is_directory(Real(c.blocked)));
    }
  }
  screen.reset();
}

struct DamagedCase {
  const char* name;
  std::string bytes;
};

// The same bytes go into both files; the screen must load with at most one set, 4 visible columns,
// every insert group at 0, a page from 0 to 4 and selections below the grid counts, then draw.
TEST_F(DataEditorTest, DamagedFilesFallBackToTheDefaults) {
  const DamagedCase cases[] = {
      {"huge count", "999999999\n"},
      {"negative count", "-4\n0\n2\n0\n0\n0\n3\n-1\n"},
      {"fields out of range", "0\n0\n9\n7\n-1\n2\n42\n5\n"},
      {"record cut short", "1\n1\nx\n0\n0\n100\n"},
      {"text", "abc\ndef\n"},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Put(kTables, c.bytes);
    Put(kMatrices, c.bytes);
    DataEditorScreen& s = Make();
    EXPECT_LE(s.ListSets().size(), 1u);
    EXPECT_EQ(s.GetVisibleColumns(), 4);
    for (RadioButtonGroup& g : s.insertGroups) EXPECT_EQ(g.GetSelected(), 0);
    EXPECT_GE(s.pages.GetSelected(), 0);
    EXPECT_LE(s.pages.GetSelected(), 4);
    EXPECT_LT(s.listSetChooser.GetSelection(), static_cast<int32_t>(s.ListSets().size()));
    EXPECT_LT(s.matrixChooser.GetSelection(), static_cast<int32_t>(s.Matrices().size()));
    s.Draw(kWork);
    screen.reset();
  }
}

struct RefusalCase {
  const char16_t* name;
  bool refused;
  const char16_t* message;
};

TEST_F(DataEditorTest, NamesInUseOrUntypableAreRefused) {
  // L1 is set in the table directly, not through the editor, and is still refused as a list; data2
  // is refused as a published column of data.
  table.SetNumber(u"Ans", Complex{1, 0});
  table.SetList(u"L1", Reals({1}));
  DataEditorScreen& s = Make();
  s.ApplyListSetDialog(kDataCreate, u"data", kWork, 2);
  s.ApplyMatrixDialog(kDataCreate, u"M", kWork, 1, 1);
  const RefusalCase cases[] = {
      {u"Ans", true, u"This is already the name of a variable."},
      {u"data", true, u"This is already the name of a list."},
      {u"data2", true, u"This is already the name of a list."},
      {u"L1", true, u"This is already the name of a list."},
      {u"M", true, u"This is already the name of a matrix."},
      {u"sin", true, u"sin is the name of a function."},
      {u"1a", true, u"The name of a variable cannot start with 1"},
      {u"", true, u""},
      {u"fresh", false, u""},
  };
  for (const RefusalCase& c : cases) {
    std::u16string message;
    EXPECT_EQ(RefuseDataName(c.name, message), c.refused) << std::string(c.name, c.name + 3);
    // The message is compared for accepted names too, so an acceptance must leave it empty.
    EXPECT_EQ(message, c.message);
  }
}

// CheckOverwrite returns true for a refused name, sets ask to false and puts the reason on the
// message line; an unused name returns false.
TEST_F(DataEditorTest, TheDialogKeepsARefusedNameOpenWithItsReason) {
  table.SetNumber(u"Ans", Complex{1, 0});
  DataEditorScreen& s = Make();
  NewDataDialog& dialog = s.listSetDialog;
  dialog.OpenFor(kDataCreate);
  bool ask = true;
  dialog.nameBox.caption = u"Ans";
  EXPECT_TRUE(dialog.CheckOverwrite(ask));
  EXPECT_FALSE(ask) << "a refusal asks nothing";
  EXPECT_EQ(dialog.message.caption, u"This is already the name of a variable.");
  dialog.nameBox.caption = u"data";
  EXPECT_FALSE(dialog.CheckOverwrite(ask));
  // The list dialog's first value and the matrix dialog's rows both start at 2.
  EXPECT_EQ(dialog.FirstValue(), 2);
  EXPECT_EQ(s.matrixDialog.Rows(), 2);
  dialog.Close();
}

TEST_F(DataEditorTest, ACopyTakesTheVisibleColumnsAndItsOwnCells) {
  DataEditorScreen& s = Make();
  s.ApplyListSetDialog(kDataCreate, u"a", kWork, 2);
  Type(*s.ListSets()[0], 0, 0, u"3");
  // Slider position 0 means one visible column, which the copy takes, while it keeps both of the
  // original's columns.
  s.columnsSlider.SetPosition(0);
  s.ApplyListSetDialog(kDataCopy, u"b", kWork, 0);
  ASSERT_EQ(s.ListSets().size(), 2u);
  const CellGrid& copy = *s.ListSets()[1];
  EXPECT_EQ(copy.GetVisibleColumns(), 1);
  EXPECT_EQ(copy.GetColumnCount(), 2);
  EXPECT_EQ(ListOf(u"b"), Reals({3}));
  // Typing into the copy leaves a at {3}: the copy has its own cells, and the chooser selects the
  // copy at index 1.
  Type(*s.ListSets()[1], 0, 0, u"4");
  EXPECT_EQ(ListOf(u"a"), Reals({3}));
  EXPECT_EQ(s.listSetChooser.GetSelection(), 1);
}

struct Line {
  const char16_t* label;
  const char16_t* text;
};

// The row count is asserted first so every index below is in range; each row must also be read
// only.
void ExpectLines(const TextBoxList& output, std::initializer_list<Line> lines) {
  ASSERT_EQ(output.rows.size(), lines.size());
  size_t i = 0;
  for (const Line& line : lines) {
    EXPECT_EQ(output.rows[i].label, line.label) << i;
    EXPECT_EQ(output.rows[i].caption, line.text) << i;
    EXPECT_TRUE(output.rows[i].readOnly);
    ++i;
  }
}

TEST_F(DataEditorTest, OneVariableStatistics) {
  DataEditorScreen& s = Make();
  s.output.Clear();
  // For 1, 2, 3, 4: the sum is 10, the squares sum to 30, the squared deviations from 2.5 sum to
  // 5, so the sample deviation is sqrt(5/3) and the population one sqrt(5/4); Q1 is the median of
  // 1 and 2, 1.5.
  s.ShowOneVariableStats(Reals({1, 2, 3, 4}));
  ExpectLines(s.output, {{u"n=", u"4"},
                         {u"MeanX=", u"2.5"},
                         {u"\u00fcx=", u"10"},
                         {u"\u00fcx^2=", u"30"},
                         {u"Sx=", u"1.2909944487"},
                         {u"\u00efx=", u"1.1180339887"},
                         {u"minX=", u"1"},
                         {u"Q1x=", u"1.5"},
                         {u"MedianX=", u"2.5"},
                         {u"Q3x=", u"3.5"},
                         {u"maxX=", u"4"}});
  s.output.Clear();
  // An empty list adds no rows, so the 10 rows counted after the single value are all its own;
  // with no sample deviation, the population deviation, 0, moves up to index 4.
  s.ShowOneVariableStats(ComplexList{});
  EXPECT_TRUE(s.output.rows.empty());
  s.ShowOneVariableStats(Reals({7}));
  ASSERT_EQ(s.output.rows.size(), 10u) << "no sample deviation of one value";
  EXPECT_EQ(s.output.rows[4].label, u"\u00efx=");
  EXPECT_EQ(s.output.rows[4].caption, u"0");
}

TEST_F(DataEditorTest, TwoVariableStatistics) {
  DataEditorScreen& s = Make();
  s.output.Clear();
  // Lists of different lengths return false and add no rows.
  EXPECT_FALSE(s.ShowTwoVariableStats(Reals({1, 2}), Reals({1})));
  EXPECT_TRUE(s.output.rows.empty());
  // For x 1, 2, 3 and y 2, 4, 9: MeanY is 15/3 = 5 and xy is 2 + 8 + 27 = 37.
  EXPECT_TRUE(s.ShowTwoVariableStats(Reals({1, 2, 3}), Reals({2, 4, 9})));
  ASSERT_EQ(s.output.rows.size(), 11u);
  EXPECT_EQ(s.output.rows[0].label, u"MeanY=");
  EXPECT_EQ(s.output.rows[0].caption, u"5");
  EXPECT_EQ(s.output.rows[9].label, u"maxY=");
  EXPECT_EQ(s.output.rows[10].label, u"xy=");
  EXPECT_EQ(s.output.rows[10].caption, u"37");
}

TEST_F(DataEditorTest, TheStatPageReadsTheSelectedListsByName) {
  DataEditorScreen& s = Make();
  s.CreateListSetFromValues(u"xs", kWork, Reals({1, 2, 3, 4}));
  s.CreateListSetFromValues(u"ys", kWork, Reals({2, 2, 2, 2}));
  s.CreateListSetFromValues(u"short", kWork, Reals({1}));
  s.xSelector.SelectList(u"xs");
  s.ySelector.SelectList(u"ys");
  // The lists are found by name in the table; one-variable mode reads only the x list, giving 11
  // rows with mean 2.5 at row 1.
  s.RecomputeStats();
  ASSERT_EQ(s.output.rows.size(), 11u) << "one list while in 1-variable mode";
  EXPECT_EQ(s.output.rows[1].caption, u"2.5");
  s.statsMode.Select(1);
  // Two-variable mode gives x's 11 rows, then y's 11; xy is 2 times 1 + 2 + 3 + 4, or 20, and the
  // output selection goes back to row 0.
  s.RecomputeStats();
  ASSERT_EQ(s.output.rows.size(), 22u);
  EXPECT_EQ(s.output.rows[11].label, u"MeanY=");
  EXPECT_EQ(s.output.rows[21].label, u"xy=");
  EXPECT_EQ(s.output.rows[21].caption, u"20");
  EXPECT_EQ(s.output.GetSelected(), 0);
  // A y list of one value against four x values yields no rows at all.
  s.ySelector.SelectList(u"short");
  s.RecomputeStats();
  EXPECT_TRUE(s.output.rows.empty()) << "lists of different lengths";
}

}  // namespace
}  // namespace qm::test
