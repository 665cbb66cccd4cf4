// The math engine reads data-editor lists and matrices from real grids
// through their adapters: the variable table's reads, and an expression
// over such a list and matrix.

#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "math/Settings.h"
#include "math/evaluator/Evaluator.h"
#include "math/variables/VariableTable.h"

namespace qm::test {
namespace {

// Adds a variable table to the grid fixture and resets the math settings on both sides, so no test
// sees a setting that an earlier test changed.
class GridSourceTest : public GridTest {
protected:
  void SetUp() override {
    GridTest::SetUp();
    ResetSettingsToDefaults();
  }
  void TearDown() override {
    // One test points the evaluator's global variable table at this fixture's table, so the
    // pointer is cleared here before the table is destroyed.
    gEvalVariables = nullptr;
    ResetSettingsToDefaults();
    GridTest::TearDown();
  }
  // Registers the grid's source adapter under a name; for lists the index is the column to read,
  // so L, L2 and L3 below are columns 0, 1 and 2.
  void Publish(const char16_t* name, CellGrid& grid, int kind, int index) {
    EXPECT_TRUE(table.AddOrUpdate(name, grid.GetSource(), kind, index));
  }
  // A real value is one with an exact zero imaginary part, not just an equal real part.
  static void ExpectReal(const Complex& z, double re) {
    EXPECT_DOUBLE_EQ(z.re, re);
    EXPECT_DOUBLE_EQ(z.im, 0.0);
  }
  ComplexVariableTable table;
};

TEST_F(GridSourceTest, ListColumnsReadTheirDataCells) {
  CellGrid grid;
  // Glyph 221 is the imaginary unit: a cell reads as its complex value.
  FillListSet(grid, {{u"1", u"2.5"}, {u"q", u"2\u00DD", u"3*2"}, {}});
  Publish(u"L", grid, VariableKindEditorList, 0);
  Publish(u"L2", grid, VariableKindEditorList, 1);
  Publish(u"L3", grid, VariableKindEditorList, 2);
  // Find reports the variable's kind through this out parameter; only the returned handle is used
  // here.
  int kind = -1;
  ComplexList list;
  ASSERT_TRUE(table.GetList(table.Find(u"L", kind), list));
  // FillListSet also adds an empty entry cell after the texts, and it does not count: two texts
  // give a list of two.
  ASSERT_EQ(list.size(), 2u);
  ExpectReal(list[0], 1);
  ExpectReal(list[1], 2.5);
  ASSERT_TRUE(table.GetList(table.Find(u"L2", kind), list));
  ASSERT_EQ(list.size(), 3u);
  ExpectReal(list[0], 0);  // an unknown name
  EXPECT_EQ(list[1], (Complex{0, 2}));
  // A cell is evaluated as an expression, not only parsed as a number, so "3*2" reads 6.
  ExpectReal(list[2], 6);
  ASSERT_TRUE(table.GetList(table.Find(u"L3", kind), list));
  // A column with only its entry cell reads as an empty list, and the read still succeeds.
  EXPECT_TRUE(list.empty());

  // The values follow the cells.
  grid.columns[0][1].caption = u"-4";
  // The table holds the grid's source rather than a snapshot, so a changed caption shows on the
  // next read.
  ASSERT_TRUE(table.GetList(table.Find(u"L", kind), list));
  ExpectReal(list[1], -4);
}

TEST_F(GridSourceTest, MatrixReadsElementRowColumnFromCellColumnRow) {
  CellGrid grid;
  FillMatrix(grid, 2, 3);
  for (int32_t c = 0; c < 2; ++c)
    for (int32_t r = 0; r < 3; ++r) grid.columns[c][r].caption = std::u16string(1, u'1' + r) + (c ? u"0" : u"");
  Publish(u"M", grid, VariableKindEditorMatrix, 0);
  int kind = -1;
  ComplexMatrix matrix;
  ASSERT_TRUE(table.GetMatrix(table.Find(u"M", kind), matrix));
  // The matrix is transposed relative to the grid: it has one row per cell row (3) and one element
  // per cell column (2), so matrix[r][c] is columns[c][r].
  ASSERT_EQ(matrix.size(), 3u);
  for (size_t r = 0; r < 3; ++r) {
    ASSERT_EQ(matrix[r].size(), 2u);
    ExpectReal(matrix[r][0], static_cast<double>(r + 1));
    ExpectReal(matrix[r][1], static_cast<double>(10 * (r + 1)));
  }

  // A column shorter than the first (a damaged record) reads zeros, never
  // past its end.
  grid.columns[1].resize(1);
  ASSERT_TRUE(table.GetMatrix(table.Find(u"M", kind), matrix));
  ExpectReal(matrix[0][1], 10);
  ExpectReal(matrix[2][1], 0);
}

TEST_F(GridSourceTest, ExpressionsUseGridListsAndMatrices) {
  CellGrid list;
  FillListSet(list, {{u"1", u"2", u"3"}});
  CellGrid matrix;
  FillMatrix(matrix, 2, 2);
  matrix.columns[0][0].caption = u"1";
  matrix.columns[0][1].caption = u"3";
  matrix.columns[1][0].caption = u"2";
  matrix.columns[1][1].caption = u"4";
  Publish(u"data", list, VariableKindEditorList, 0);
  Publish(u"M", matrix, VariableKindEditorMatrix, 0);
  // The evaluator looks up names through this global, so it must be set before Parse and Run.
  gEvalVariables = &table;
  Evaluator evaluator;
  ASSERT_TRUE(evaluator.Parse(u"data*2") && evaluator.Run()) << evaluator.error;
  ASSERT_EQ(evaluator.resultKind, ValueKindList);
  ASSERT_EQ(evaluator.resultList.size(), 3u);
  ExpectReal(evaluator.resultList[2], 6);
  ASSERT_TRUE(evaluator.Parse(u"M*M") && evaluator.Run()) << evaluator.error;
  ASSERT_EQ(evaluator.resultKind, ValueKindMatrix);
  // Column 0 holds 1 and 3, so M is [[1,2],[3,4]]; M*M gives [0][0] = 1*1 + 2*3 = 7 and [1][1] =
  // 3*2 + 4*4 = 22.
  ExpectReal(evaluator.resultMatrix[0][0], 7);
  ExpectReal(evaluator.resultMatrix[1][1], 22);
}

TEST_F(GridSourceTest, CopiesAndMovesNameThemselves) {
  CellGrid grid;
  FillListSet(grid, {{u"5"}});
  // The grid is copied and then the copy is moved, so the adapter has to follow the grid through
  // both operations.
  CellGrid copy(grid);
  CellGrid moved(std::move(copy));
  EXPECT_EQ(moved.GetSource()->GetCellCount(0), 1);
  EXPECT_EQ(moved.GetSource()->GetCellText(0, 0), u"5");
  // Each grid has its own adapter: the moved grid does not report the original grid's source.
  EXPECT_NE(moved.GetSource(), grid.GetSource());
  // Column 3 does not exist, and reading it gives empty text rather than failing.
  EXPECT_EQ(moved.GetSource()->GetCellText(3, 0), u"");
  // A default-constructed adapter has no grid behind it and reports zero for every count.
  CellGridSourceAdapter none;
  EXPECT_EQ(none.GetColumnCount(), 0);
  EXPECT_EQ(none.GetCellCount(0), 0);
}

}  // namespace
}  // namespace qm::test
