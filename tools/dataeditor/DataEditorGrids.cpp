// DataEditorScreen: making, copying, renaming, filling and deleting list
// sets and matrices, and publishing them in the variable table.

#include <set>
#include <string>
#include <vector>

#include "math/compiler/FunctionTable.h"
#include "math/format/FormatNumber.h"
#include "math/format/FormatValue.h"
#include "math/format/VariableName.h"
#include "math/variables/VariableTable.h"
#include "tools/dataeditor/DataEditorScreen.h"
#include "ui/grid/CellGridFocus.h"
#include "ui/textbox/TextBoxList.h"

namespace qm {

namespace {

// The name of column i of a set: the set's name, then name2, name3, ...
std::u16string ColumnName(const std::u16string& setName, int32_t column) {
  // Column 0 keeps the bare name and column c > 0 gets c + 1 appended, so a set "data" with three
  // columns publishes "data", "data2" and "data3".
  std::u16string name = setName;
  if (column > 0) AppendInt(name, column + 1);
  return name;
}

// Linear search by caption that returns the index of the first grid holding the name, so with
// duplicate captions the earliest wins; -1 when none matches.
int32_t FindGrid(const GridList& grids, const std::u16string& name) {
  for (size_t i = 0; i < grids.size(); ++i)
    if (grids[i]->caption == name) return static_cast<int32_t>(i);
  return -1;
}

bool HasRow(const MenuList& chooser, const GridList& grids) {
  // A selection of -1 (no row) or one past the end of the grids means no grid is chosen. Both
  // bounds are checked before any caller indexes the grids with it.
  const int32_t s = chooser.GetSelection();
  return s >= 0 && static_cast<size_t>(s) < grids.size();
}

// Published only when the name is free: a name that another grid already
// holds keeps its first owner, and one held by another kind is refused by
// the table.
void PublishOnce(ComplexVariableTable& table, const std::u16string& name, CellGridSource* owner, int kind,
                 int32_t column, std::vector<std::u16string>& published) {
  int existing = -1;
  // Any entry of any kind already under this name blocks publishing; the kind found through
  // existing is not looked at.
  if (table.Find(name, existing) >= 0) return;
  int index = column;
  // A refused add leaves the name out of published, so published only lists names the table really
  // took.
  if (!table.AddOrUpdate(name, owner, kind, index)) return;
  // AddOrUpdate stores the index it is given for a new name.
  published.push_back(name);
}

}  // namespace

bool DataEditorScreen::ListSetSelected() const { return HasRow(listSetChooser, listSets_); }
bool DataEditorScreen::MatrixSelected() const { return HasRow(matrixChooser, matrices_); }

CellGrid* DataEditorScreen::SelectedGrid() {
  if (ListSetSelected()) return listSets_[listSetChooser.GetSelection()].get();
  if (MatrixSelected()) return matrices_[matrixChooser.GetSelection()].get();
  return nullptr;
}

void DataEditorScreen::PlaceGrid(CellGrid& grid, const Rect& rect) {
  grid.SetPosition(0, pages.y + pages.GetHeight());
  grid.SetSize(rect.right - rect.left, rect.bottom - rect.top - 2);
}

void DataEditorScreen::PublishVariables() {
  // published_ is cleared even when there is no table, so it never lists names from an earlier
  // call.
  published_.clear();
  if (gComplexVariables == nullptr) return;
  ComplexVariableTable& table = *gComplexVariables;
  // Dropping both editor kinds first removes the names of deleted or renamed grids. What is left
  // are only other kinds, which then block an editor name of the same spelling through
  // PublishOnce.
  table.RemoveKind(VariableKindEditorList);
  table.RemoveKind(VariableKindEditorMatrix);
  // List sets go first, so a set column wins over a matrix spelled the same, and an earlier grid
  // wins over a later one.
  for (const std::unique_ptr<CellGrid>& set : listSets_)
    for (int32_t c = 0; c < set->GetColumnCount(); ++c)
      PublishOnce(table, ColumnName(set->caption, c), set->GetSource(), VariableKindEditorList, c, published_);
  for (const std::unique_ptr<CellGrid>& matrix : matrices_)
    PublishOnce(table, matrix->caption, matrix->GetSource(), VariableKindEditorMatrix, 0, published_);
}

namespace {

// Stems used by TypableNameFor when the kept characters cannot begin a name, giving "list1",
// "matrix1", and so on.
constexpr char16_t kListSetStem[] = u"list";
constexpr char16_t kMatrixStem[] = u"matrix";

// The message ValidateVariableName writes is not used; only the verdict counts.
bool IsTypableName(const std::u16string& name) {
  std::u16string ignored;
  return ValidateVariableName(name, ignored);
}

// Every name a grid called `name` publishes: a set's columns, or the matrix.
std::vector<std::u16string> NamesPublishedAs(const std::u16string& name, const CellGrid& grid, bool listSet) {
  // A matrix publishes only its own name; a set publishes one name per column, so a set's name is
  // free only when all of its column names are.
  if (!listSet) return {name};
  std::vector<std::u16string> names;
  for (int32_t c = 0; c < grid.GetColumnCount(); ++c) names.push_back(ColumnName(name, c));
  return names;
}

// The names the grids hold already, and those of the variable table.
class TakenNames {
public:
  void Add(const std::u16string& name, const CellGrid& grid, bool listSet) {
    // Every name the grid would publish is recorded, not just its caption, so later grids cannot
    // take "name2" of a two-column set.
    for (std::u16string& n : NamesPublishedAs(name, grid, listSet)) names_.insert(std::move(n));
  }
  bool Free(const std::u16string& name, const CellGrid& grid, bool listSet) const {
    for (const std::u16string& n : NamesPublishedAs(name, grid, listSet)) {
      int kind = -1;
      // A name counts as taken when an earlier grid recorded it here or when the global table
      // already holds it under any kind.
      if (names_.count(n) > 0 || (gComplexVariables != nullptr && gComplexVariables->Find(n, kind) >= 0)) return false;
    }
    return true;
  }

private:
  std::set<std::u16string> names_;
};

// A name the calculator can type for a grid a file named otherwise: the
// characters a name may hold when they make a free name, else the first
// free one of those characters (or the stem) followed by 1, 2, ...
std::u16string TypableNameFor(const std::u16string& read, const CellGrid& grid, bool listSet,
                              const TakenNames& taken) {
  // Characters IsNameChar rejects are dropped. If what is left is valid and free, it is used as it
  // stands.
  std::u16string kept;
  for (char16_t c : read)
    if (IsNameChar(c)) kept.push_back(c);
  if (IsTypableName(kept) && taken.Free(kept, grid, listSet)) return kept;
  // An empty result, or one whose first character cannot start a name, falls back to the stem of
  // the grid's kind.
  const std::u16string stem = !kept.empty() && IsNameStartChar(kept[0]) ? kept : (listSet ? kListSetStem : kMatrixStem);
  // The loop only ends on a free candidate. For example, with "data" taken it tries "data1", then
  // "data2", and so on; with an empty read name it tries "list1", "list2", and so on.
  for (int32_t n = 1;; ++n) {
    std::u16string candidate = stem;
    AppendInt(candidate, n);
    if (IsTypableName(candidate) && taken.Free(candidate, grid, listSet)) return candidate;
  }
}

}  // namespace

void DataEditorScreen::RenameUntypableGrids() {
  struct Kind {
    GridList& grids;
    MenuList& chooser;
    bool listSet;
  };
  // List sets are handled before matrices, so a renamed set gets the first pick of free names.
  const Kind kinds[] = {{listSets_, listSetChooser, true}, {matrices_, matrixChooser, false}};
  TakenNames taken;
  // The first pass records the names of every already typable grid of both kinds, so no rename can
  // take a name a grid further on still holds.
  for (const Kind& kind : kinds)
    for (const std::unique_ptr<CellGrid>& grid : kind.grids)
      if (IsTypableName(grid->caption)) taken.Add(grid->caption, *grid, kind.listSet);
  for (const Kind& kind : kinds) {
    for (size_t i = 0; i < kind.grids.size(); ++i) {
      CellGrid& grid = *kind.grids[i];
      if (IsTypableName(grid.caption)) continue;
      // Each new name is added to taken at once, so two grids renamed in the same run never end up
      // sharing a name.
      grid.caption = TypableNameFor(grid.caption, grid, kind.listSet, taken);
      // The chooser row is renamed only when it exists for this index.
      if (i < kind.chooser.items.size()) kind.chooser.items[i].text = grid.caption;
      taken.Add(grid.caption, grid, kind.listSet);
    }
  }
}

void DataEditorScreen::AppendGrid(GridList& grids, MenuList& chooser, std::unique_ptr<CellGrid> grid,
                                  const std::u16string& name) {
  // The caption is set before placing and before the chooser row is added, so the row and the
  // later published names match it.
  grid->caption = name;
  grid->SetVisibleColumns(GetVisibleColumns());
  PlaceGrid(*grid, layoutRect_);
  // The grid moves into the list as a unique_ptr, so the object itself keeps its address as the
  // header requires.
  grids.push_back(std::move(grid));
  MenuList::AddItemWithValue(chooser.items, name, u"", 1);
  // The new row is the last one, index grids.size() - 1. This relies on the chooser items staying
  // in step with the grids.
  chooser.SetSelection(static_cast<int32_t>(grids.size()) - 1);
  // The kind is told by comparing the list's address with listSets_, so the right-hand text
  // becomes a column count or a shape.
  if (&grids == &listSets_) {
    RefreshListSetItem(chooser.GetSelection());
  } else {
    RefreshMatrixItem(chooser.GetSelection());
  }
}

void DataEditorScreen::CopyOrRename(int32_t purpose, const std::u16string& name, GridList& grids, MenuList& chooser,
                                    MenuList& otherChooser) {
  // Callers check ListSetSelected or MatrixSelected first, so this index is valid.
  CellGrid& selected = *grids[chooser.GetSelection()];
  if (purpose == kDataCopy) {
    // The copy is built from the selected grid, and its headers are then assigned from the source.
    auto copy = std::make_unique<CellGrid>(selected);
    copy->headers = selected.headers;
    AppendGrid(grids, chooser, std::move(copy), name);
    // The other chooser is cleared because SelectedGrid looks at list sets first. Without this, a
    // copied matrix would not be the grid the Editor page opens while a list set is still
    // selected.
    otherChooser.SetSelection(-1);
    pages.SetSelected(kPageEditor);
  } else if (purpose == kDataRename) {
    selected.caption = name;
    // Renaming only changes the caption and the chooser text. The table's names follow from the
    // PublishVariables call the caller makes next.
    chooser.items[chooser.GetSelection()].text = name;
  }
}

void DataEditorScreen::ApplyListSetDialog(int32_t purpose, const std::u16string& name, const Rect& rect,
                                          int32_t count) {
  if (purpose == kDataCreate) {
    auto grid = std::make_unique<CellGrid>(rect.right - rect.left, rect.bottom - rect.top);
    // A count below 1, such as 0 or -2, still gives a set with one column.
    grid->AddColumns(count < 1 ? 1 : count);
    AppendGrid(listSets_, listSetChooser, std::move(grid), name);
    // Only the new set stays selected; the matrix chooser is cleared so the two kinds never both
    // hold a selection.
    matrixChooser.SetSelection(-1);
    pages.SetSelected(kPageEditor);
  } else if (ListSetSelected()) {
    CopyOrRename(purpose, name, listSets_, listSetChooser, matrixChooser);
  }
  // Both steps run for every purpose, even a copy or rename that found no selected set.
  modified = true;
  PublishVariables();
}

void DataEditorScreen::ApplyMatrixDialog(int32_t purpose, const std::u16string& name, const Rect& rect,
                                         int32_t columns, int32_t rows) {
  if (purpose == kDataCreate) {
    auto grid = std::make_unique<CellGrid>(rect.right - rect.left, rect.bottom - rect.top);
    // Without entry-cell mode the matrix has no trailing empty cell, so its shape stays exactly
    // columns × rows.
    grid->entryCellMode = false;
    // Both sizes are clamped to at least 1. For example, a 3-column, 2-row request adds 3 columns
    // and 2 rows; 0 rows becomes 1.
    grid->AddColumns(columns < 1 ? 1 : columns);
    grid->AddRows(rows < 1 ? 1 : rows);
    AppendGrid(matrices_, matrixChooser, std::move(grid), name);
    // The list-set selection is cleared, since SelectedGrid prefers a list set and would otherwise
    // hide the new matrix.
    listSetChooser.SetSelection(-1);
    pages.SetSelected(kPageEditor);
  } else if (MatrixSelected()) {
    CopyOrRename(purpose, name, matrices_, matrixChooser, listSetChooser);
  }
  modified = true;
  PublishVariables();
}

namespace {

// The column's cells become one per value, then the empty entry cell.
void FillListColumn(CellGrid& grid, const ComplexList& values) {
  // Only column 0 is filled. A set without columns gets one first, and any other columns are left
  // untouched.
  if (grid.GetColumnCount() == 0) grid.AddColumns(1);
  std::vector<TextBox>& column = grid.columns[0];
  // The keeper is built before the column is cleared, so the focus survives the boxes being
  // replaced.
  CellFocusKeeper keeper(grid.columns);
  column.clear();
  // One box per value plus the entry cell, so three values give four boxes with the last left
  // empty.
  AppendTextBoxes(column, values.size() + 1);
  for (size_t i = 0; i < values.size(); ++i) SetComplexText(column[i].caption, values[i]);
}

// The grid takes the value's shape: cells past it go, new ones come empty.
// The focus stays on its cell while that cell is kept.
void ReshapeMatrix(CellGrid& grid, size_t rows, size_t columns) {
  CellFocusKeeper keeper(grid.columns);
  // Columns and headers are resized together so each column keeps a header.
  grid.columns.resize(columns);
  grid.headers.resize(columns);
  // For example, turning a 2×2 grid into 3 rows and 1 column drops column 1 and adds an empty
  // third box to column 0.
  for (std::vector<TextBox>& column : grid.columns) column.resize(rows);
}

void FillMatrix(CellGrid& grid, const ComplexMatrix& values) {
  // values[i][j] is row i, column j, while GetCell takes the column first. Cells GetCell does not
  // return, such as those past a short grid, are skipped.
  for (size_t i = 0; i < values.size(); ++i)
    for (size_t j = 0; j < values[i].size(); ++j)
      if (TextBox* cell = grid.GetCell(static_cast<int32_t>(j), static_cast<int32_t>(i)))
        SetComplexText(cell->caption, values[i][j]);
}

}  // namespace

void DataEditorScreen::CreateListSetFromValues(const std::u16string& name, const Rect& rect,
                                               const ComplexList& values) {
  // Going through the dialog path makes the new set selected and published. It is the last grid
  // because AppendGrid pushes it to the back.
  ApplyListSetDialog(kDataCreate, name, rect, 1);
  FillListColumn(*listSets_.back(), values);
}

bool DataEditorScreen::ReplaceListValues(const std::u16string& name, const ComplexList& values) {
  // The first set with this caption is updated. Its names are unchanged, so there is no republish
  // here.
  const int32_t i = FindGrid(listSets_, name);
  if (i < 0) return false;
  FillListColumn(*listSets_[i], values);
  modified = true;
  return true;
}

bool DataEditorScreen::CreateMatrixFromValues(const std::u16string& name, const Rect& rect,
                                              const ComplexMatrix& values) {
  // An empty value or an empty first row is refused before anything is made.
  if (values.empty() || values[0].empty()) return false;
  // The columns come from the first row's length and the rows from the row count. Longer later
  // rows lose their extra values in FillMatrix.
  ApplyMatrixDialog(kDataCreate, name, rect, static_cast<int32_t>(values[0].size()),
                    static_cast<int32_t>(values.size()));
  FillMatrix(*matrices_.back(), values);
  return true;
}

// A value of another shape reshapes the matrix: what the calculator
// reports as stored is what the grid (and its file) then holds.
bool DataEditorScreen::ReplaceMatrixValues(const std::u16string& name, const ComplexMatrix& values) {
  const int32_t i = FindGrid(matrices_, name);
  if (i < 0 || values.empty() || values[0].empty()) return false;
  CellGrid& grid = *matrices_[i];
  // The shape comes from the value: values.size() rows and values[0].size() columns.
  ReshapeMatrix(grid, values.size(), values[0].size());
  FillMatrix(grid, values);
  // The chooser's rows×columns text is refreshed because the shape may have changed.
  RefreshMatrixItem(i);
  modified = true;
  return true;
}

void DataEditorScreen::DeleteGrid(int32_t index, GridList& grids, MenuList& chooser) {
  // An out-of-range index is ignored and does not set modified.
  if (index < 0 || static_cast<size_t>(index) >= grids.size()) return;
  grids.erase(grids.begin() + index);
  // The chooser row is erased only if one exists at this index.
  if (static_cast<size_t>(index) < chooser.items.size()) chooser.items.erase(chooser.items.begin() + index);
  const int32_t last = static_cast<int32_t>(chooser.items.size()) - 1;
  // The selection is clamped to the last row, and becomes -1 when the list is empty. For example,
  // with three grids and row 2 selected, deleting row 2 moves the selection to 1.
  if (chooser.GetSelection() > last) chooser.SetSelection(last);
  modified = true;
  // Nothing in the table may name the grid that went (PublishVariables
  // drops every published name first); the user's own variables that share
  // a published name's spelling stay.
  PublishVariables();
}

void DataEditorScreen::DeleteListSet(int32_t index) { DeleteGrid(index, listSets_, listSetChooser); }
void DataEditorScreen::DeleteMatrix(int32_t index) { DeleteGrid(index, matrices_, matrixChooser); }

void DataEditorScreen::DeleteAllListSets() {
  while (!listSets_.empty()) DeleteListSet(0);
}

void DataEditorScreen::DeleteAllMatrices() {
  while (!matrices_.empty()) DeleteMatrix(0);
}

void DataEditorScreen::RefreshListSetItem(int32_t i) {
  // Both the grid list and the chooser rows are bounds-checked, since the two are indexed
  // together.
  if (i < 0 || static_cast<size_t>(i) >= listSets_.size() || static_cast<size_t>(i) >= listSetChooser.items.size())
    return;
  SetIntText(listSetChooser.items[i].rightText, listSets_[i]->GetColumnCount());
}

void DataEditorScreen::RefreshMatrixItem(int32_t i) {
  if (i < 0 || static_cast<size_t>(i) >= matrices_.size() || static_cast<size_t>(i) >= matrixChooser.items.size())
    return;
  const CellGrid& grid = *matrices_[i];
  std::u16string& shape = matrixChooser.items[i].rightText;
  // The text reads rows, then columns, with the row count taken from column 0's cells. A 2-row,
  // 3-column matrix shows "2x3".
  SetIntText(shape, grid.GetCellCount(0));
  shape += u'x';
  AppendInt(shape, grid.GetColumnCount());
}

void DataEditorScreen::ApplyVisibleColumns() {
  // Every grid of both kinds gets the slider's count, which is its position plus 1.
  for (GridList* grids : {&listSets_, &matrices_})
    for (std::unique_ptr<CellGrid>& grid : *grids) grid->SetVisibleColumns(GetVisibleColumns());
}

}  // namespace qm
