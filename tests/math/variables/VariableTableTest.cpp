/*
 * Tests the named variable table. Each entry has a name, a kind and an index into a per-kind value
 * sequence, and entries are found by case-sensitive name. Numbers, lists and matrices are set
 * directly, while editor lists and matrices are tied to a CellGridSource owner whose cell texts
 * become their values. FakeGrid supplies those cell texts. The tests cover appending versus
 * overwriting, renumbering when a value is removed, refusing a set under a name held by another
 * kind, reads of the wrong kind or a bad entry, and the real-valued table form.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "math/variables/VariableTable.h"

namespace qm {
namespace {

// A data-editor grid as the table sees it: columns of cell texts, with the
// trailing empty entry cell of list sets when entry-cell mode is on.
class FakeGrid : public CellGridSource {
 public:
  // With the entry cell on, each column gets an extra empty cell at its end, which GetCellCount
  // then excludes from the count.
  FakeGrid(std::vector<std::vector<std::u16string>> columns, bool entryCell)
      : columns_(std::move(columns)), entryCell_(entryCell) {
    if (entryCell_)
      for (auto& column : columns_) column.push_back(u"");
  }
  int GetCellCount(int column) const override {
    // A column outside the grid reports 0 cells, so a list tied to it reads as empty.
    if (column < 0 || column >= GetColumnCount()) return 0;
    const int cells = static_cast<int>(columns_[column].size());
    return entryCell_ ? cells - 1 : cells;
  }
  int GetColumnCount() const override { return static_cast<int>(columns_.size()); }
  // No bounds check here: column must be below GetColumnCount and row below that column's stored
  // cells.
  std::u16string_view GetCellText(int column, int row) const override { return columns_[column][row]; }

 private:
  std::vector<std::vector<std::u16string>> columns_;
  bool entryCell_;
};

TEST(VariableTable, FindOnEmptyTableLeavesKindAndNamesAreCaseSensitive) {
  ComplexVariableTable table;
  int kind = 42;
  // Find returns −1 and leaves kind untouched when no entry matches. Then "a" and "A" become
  // separate entries, "A" being entry 1, and "aa" matches neither.
  EXPECT_EQ(table.Find(u"a", kind), -1);
  EXPECT_EQ(kind, 42);
  EXPECT_TRUE(table.SetNumber(u"a", {1, 0}));
  EXPECT_TRUE(table.SetNumber(u"A", {2, 0}));
  EXPECT_EQ(table.Find(u"A", kind), 1);
  EXPECT_EQ(kind, VariableKindNumber);
  EXPECT_EQ(table.Find(u"aa", kind), -1);
}

TEST(VariableTable, SetNumberAppendsThenOverwritesInPlace) {
  ComplexVariableTable table;
  EXPECT_TRUE(table.SetNumber(u"x1", {1, 0}));
  EXPECT_TRUE(table.SetNumber(u"x2", {2, 0}));
  // SetNumber returns true when it appends and false when it overwrites, so x1 keeps entry 0 and
  // the number count stays 2.
  EXPECT_FALSE(table.SetNumber(u"x1", {5, 6}));
  int kind = -1;
  const int entry = table.Find(u"x1", kind);
  EXPECT_EQ(entry, 0);
  Complex z;
  ASSERT_TRUE(table.GetNumber(entry, z));
  EXPECT_EQ(z, (Complex{5, 6}));
  EXPECT_EQ(table.NumberCount(), 2u);
}

TEST(VariableTable, RemovingAValueRenumbersOnlyItsKind) {
  ComplexVariableTable table;
  FakeGrid grid({{u"1"}}, true);
  table.SetNumber(u"n0", {0, 0});
  table.SetList(u"L", {{7, 0}});
  table.SetNumber(u"n1", {1, 0});
  int column = 0;
  table.AddOrUpdate(u"col", &grid, VariableKindEditorList, column);
  table.SetNumber(u"n2", {2, 0});
  // Entry order is n0, L, n1, col, n2. Removing n0 moves n1 and n2 down to number indexes 0 and 1,
  // while L and col keep list index 0. Removing an absent name then changes nothing, leaving four
  // entries.
  table.Remove(u"n0");
  int kind = -1;
  EXPECT_EQ(table.Entry(table.Find(u"n1", kind)).index, 0);
  EXPECT_EQ(table.Entry(table.Find(u"n2", kind)).index, 1);
  EXPECT_EQ(table.Entry(table.Find(u"L", kind)).index, 0);
  EXPECT_EQ(table.Entry(table.Find(u"col", kind)).index, 0);
  Complex z;
  ASSERT_TRUE(table.GetNumber(table.Find(u"n2", kind), z));
  EXPECT_EQ(z.re, 2);
  table.Remove(u"absent");
  EXPECT_EQ(table.Count(), 4);
}

TEST(VariableTable, RemoveKindTakesAdjacentEntries) {
  ComplexVariableTable table;
  FakeGrid grid({{u"1"}, {u"2"}}, true);
  int c0 = 0, c1 = 1;
  table.AddOrUpdate(u"L1", &grid, VariableKindEditorList, c0);
  table.AddOrUpdate(u"L2", &grid, VariableKindEditorList, c1);
  table.SetNumber(u"x", {1, 0});
  // The two editor lists are consecutive entries, and RemoveKind deletes both, leaving x as entry
  // 0.
  table.RemoveKind(VariableKindEditorList);
  ASSERT_EQ(table.Count(), 1);
  EXPECT_EQ(table.Name(0), u"x");
}

TEST(VariableTable, ReadsOfTheWrongKindOrNoEntryFail) {
  ComplexVariableTable table;
  table.SetNumber(u"n", {1, 0});
  table.SetList(u"L", {{1, 0}});
  table.SetMatrix(u"M", {{{1, 0}}});
  Complex z;
  ComplexList list;
  ComplexMatrix matrix;
  // Entries are n (0), L (1) and M (2). Each read checks the entry's kind, so entry 1 read as a
  // number or entry 0 read as a list fails, as do −1 and 3.
  EXPECT_FALSE(table.GetNumber(1, z));
  EXPECT_FALSE(table.GetList(0, list));
  EXPECT_FALSE(table.GetMatrix(1, matrix));
  EXPECT_FALSE(table.GetNumber(-1, z));
  EXPECT_FALSE(table.GetList(-1, list));
  EXPECT_FALSE(table.GetMatrix(-1, matrix));
  EXPECT_FALSE(table.GetNumber(3, z));  // past the end
  EXPECT_TRUE(table.GetMatrix(2, matrix));
}

// A set under a name of another kind would use the other sequence's index.
TEST(VariableTable, SettingANameOfAnotherKindIsRefused) {
  ComplexVariableTable table;
  table.SetList(u"v", {{1, 0}, {2, 0}});
  EXPECT_FALSE(table.SetNumber(u"v", {9, 0}));
  EXPECT_FALSE(table.SetMatrix(u"v", {{{9, 0}}}));
  EXPECT_EQ(table.NumberCount(), 0u);
  EXPECT_EQ(table.MatrixCount(), 0u);
  ComplexList list;
  ASSERT_TRUE(table.GetList(0, list));
  EXPECT_EQ(list.size(), 2u);

  FakeGrid grid({{u"1"}}, true);
  int column = 0;
  table.AddOrUpdate(u"col", &grid, VariableKindEditorList, column);
  // col is an editor list, so a plain SetList under its name is refused too and no list is added.
  EXPECT_FALSE(table.SetList(u"col", {{5, 0}}));
  EXPECT_EQ(table.ListCount(), 1u);

  // The list's index 0 is also a held number's index: that number stays.
  table.SetNumber(u"n", {3, 0});
  // v's list index is 0, the same as n's number index, so a refused SetNumber on v must leave n's
  // value 3 in place.
  EXPECT_FALSE(table.SetNumber(u"v", {9, 0}));
  int kind = -1;
  Complex n;
  ASSERT_TRUE(table.GetNumber(table.Find(u"n", kind), n));
  EXPECT_EQ(n, (Complex{3, 0}));
}

TEST(VariableTable, AddOrUpdateOfTheSameKindReplacesTheOwnerOnly) {
  ComplexVariableTable table;
  FakeGrid a({{u"1"}, {u"2"}}, true), b({{u"3"}, {u"4"}}, true);
  int index = 1;
  // AddOrUpdate returns true only when it adds an entry.
  EXPECT_TRUE(table.AddOrUpdate(u"L", &a, VariableKindEditorList, index));
  index = 0;
  // For the same name and kind it swaps the owner to b and writes the existing index 1 back into
  // index.
  EXPECT_FALSE(table.AddOrUpdate(u"L", &b, VariableKindEditorList, index));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(table.Entry(0).owner, &b);
  index = 7;
  // For a different kind it changes nothing, not even the index argument or the owner.
  EXPECT_FALSE(table.AddOrUpdate(u"L", nullptr, VariableKindNumber, index));
  EXPECT_EQ(index, 7);
  EXPECT_EQ(table.Entry(0).owner, &b);
}

TEST(VariableTable, EditorColumnEvaluatesItsCells) {
  ComplexVariableTable table;
  // Each cell text is evaluated as a complex expression. An unknown name gives 0, the glyph in the
  // fourth cell reads as the imaginary unit giving 2+3i, and 1/0 keeps its non-finite value.
  FakeGrid grid({{u"1", u"2.5", u"nowhere", u"2+3\u00DD", u"1/0"}, {}}, true);
  int column = 0;
  table.AddOrUpdate(u"L1", &grid, VariableKindEditorList, column);
  ComplexList list;
  ASSERT_TRUE(table.GetList(0, list));
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0], (Complex{1, 0}));
  EXPECT_EQ(list[1], (Complex{2.5, 0}));
  EXPECT_EQ(list[2], (Complex{}));  // unknown name
  EXPECT_EQ(list[3], (Complex{2, 3}));  // the imaginary unit reads as itself
  EXPECT_FALSE(std::isfinite(list[4].re));  // the overflowed value stays

  column = 1;
  table.AddOrUpdate(u"L2", &grid, VariableKindEditorList, column);
  ASSERT_TRUE(table.GetList(1, list));
  EXPECT_TRUE(list.empty());
  // Column 1 is empty and column 5 is past the grid. Both give lists that read successfully but
  // are empty.
  column = 5;  // past the grid's columns
  table.AddOrUpdate(u"L3", &grid, VariableKindEditorList, column);
  EXPECT_TRUE(table.GetList(2, list));
  EXPECT_TRUE(list.empty());
}

TEST(VariableTable, EditorMatrixReadsCellColumnRowIntoRowColumn) {
  ComplexVariableTable table;
  // The entry cell is off here, so all three cells of each column count. The grid's columns become
  // matrix columns: m[r][c] is cell r of column c, giving a 3×2 matrix.
  FakeGrid grid({{u"1", u"2", u"3"}, {u"4", u"5", u"6"}}, false);
  int zero = 0;
  table.AddOrUpdate(u"M", &grid, VariableKindEditorMatrix, zero);
  ComplexMatrix m;
  ASSERT_TRUE(table.GetMatrix(0, m));
  ASSERT_EQ(m.size(), 3u);
  for (int r = 0; r < 3; ++r) {
    ASSERT_EQ(m[r].size(), 2u);
    EXPECT_EQ(m[r][0].re, r + 1);
    EXPECT_EQ(m[r][1].re, r + 4);
  }
}

// The value index comes from the caller of AddOrUpdate; a wrong one is a
// missing value, not a read or write outside the numbers.
TEST(VariableTable, AWrongValueIndexIsNeverFollowed) {
  ComplexVariableTable table;
  int index = 5;
  // The entry points at number index 5 while no numbers exist, so reading and setting through it
  // fail. RemoveAt(0) drops the entry, and RemoveAt(3), past the end, leaves the table empty.
  ASSERT_TRUE(table.AddOrUpdate(u"n", nullptr, VariableKindNumber, index));
  Complex z;
  EXPECT_FALSE(table.GetNumber(0, z));
  EXPECT_FALSE(table.SetNumber(u"n", {1, 0}));
  table.RemoveAt(0);
  table.RemoveAt(3);
  EXPECT_EQ(table.Count(), 0);
}

TEST(VariableTable, RealFormHoldsDoubles) {
  RealVariableTable table;
  // The same interface over doubles: the first set appends and returns true, and the second
  // overwrites and returns false.
  EXPECT_TRUE(table.SetNumber(u"r", 2.5));
  EXPECT_FALSE(table.SetNumber(u"r", 3.5));
  double v = 0;
  int kind = -1;
  ASSERT_TRUE(table.GetNumber(table.Find(u"r", kind), v));
  EXPECT_EQ(v, 3.5);
  table.Clear();
  EXPECT_EQ(table.Count(), 0);
}

}  // namespace
}  // namespace qm
