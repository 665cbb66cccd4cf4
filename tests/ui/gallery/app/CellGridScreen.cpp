/*
 * Builds a screen of two cell grids from the layout constants: a list set filled column by column
 * and a 3 x 3 matrix, with a title and a status label. Each frame draws both grids, then rebuilds
 * the status text from the list's per-column cell counts and the current cell of whichever grid
 * has one. A pen down goes to the list first and reaches the matrix only if the list does not take
 * it, while a pen up goes to both. Keys reach the current grid only while a text box has the
 * focus.
 */
#include "CellGridScreen.h"

#include <vector>

#include "CellGridLayout.h"
#include "ui/controls/Label.h"
#include "ui/grid/CellGrid.h"
#include "ui/skin/SkinScale.h"
#include "ui/textbox/TextBox.h"
#include "ui/widget/InputState.h"

namespace qm::gallery {

namespace {

using namespace grid;

class CellGridScreen : public GalleryScreen {
public:
  CellGridScreen(int32_t screenWidth, int32_t) {
    title_.centred = true;
    title_.caption = kTitle;
    title_.SetPosition(0, SkinScaled(kTitleY));

    list_.Reset(screenWidth, SkinScaled(kListHeight));
    list_.caption = u"L";
    list_.AddColumns(static_cast<int32_t>(kListColumns.size()));
    // A whole column's cells are appended before any is captioned, so columns[c][r] always names a
    // cell that exists; the empty third column gets no cells.
    for (size_t c = 0; c < kListColumns.size(); ++c) {
      const int32_t column = static_cast<int32_t>(c);
      for (size_t r = 0; r < kListColumns[c].size(); ++r) list_.AppendCell(column);
      for (size_t r = 0; r < kListColumns[c].size(); ++r) list_.columns[c][r].caption = kListColumns[c][r];
    }
    list_.SetPosition(0, SkinScaled(kListY));

    matrix_.Reset(screenWidth, SkinScaled(kMatrixHeight));
    matrix_.caption = u"M";
    matrix_.entryCellMode = false;
    matrix_.AddColumns(kMatrixSize);
    matrix_.AddRows(kMatrixSize);
    // Column c, row r gets 3 r + c + 1; for example, column 1, row 2 shows 8.
    for (int32_t c = 0; c < kMatrixSize; ++c)
      for (int32_t r = 0; r < kMatrixSize; ++r) matrix_.columns[c][r].caption = MatrixText(c, r);
    matrix_.SetPosition(0, SkinScaled(kMatrixY));
    status_.SetPosition(SkinScaled(kStatusX), SkinScaled(kStatusY));
  }

  void Draw() override {
    title_.Draw();
    list_.Draw();
    matrix_.Draw();
    std::vector<int32_t> counts;
    // The counts are read from the grid on every frame, so any change to them shows on the next
    // frame; the starting data gives "3 2 0 1".
    for (int32_t c = 0; c < list_.GetColumnCount(); ++c) counts.push_back(list_.GetCellCount(c));
    const CellGrid* current = CurrentGrid();
    // With no current cell in either grid, both values are -1, and StatusText writes "-".
    status_.caption = StatusText(counts, current ? current->GetCurrentColumn() : -1,
                                 current ? current->GetCurrentRow() : -1);
    status_.Draw();
  }

  void OnPenDown(const Point& point) override {
    if (!list_.OnPenDown(point)) matrix_.OnPenDown(point);
  }
  void OnPenUp(const Point& point) override {
    // Both grids get the pen up, whichever one took the pen down, so neither is left waiting for
    // it.
    list_.OnPenUp(point);
    matrix_.OnPenUp(point);
  }

  // As on the data editor: the focused box edits, and the grid moves.
  bool OnKeyDown(uint32_t key, const KeyList& keys) override {
    // Without a focused box the key is left unhandled, so the program's own keys such as "q" still
    // work.
    if (GetFocusedTextBox() == nullptr) return false;
    FocusedKeyDown(key, keys, false);
    // The box handles the key first, and then the grid with the current cell gets the same key.
    if (CellGrid* current = CurrentGrid()) current->OnKey(key, keys);
    return true;
  }

private:
  // The grid whose cell has the focus: two grids are drawn, so the grid
  // drawn last is not always the one being edited.
  CellGrid* CurrentGrid() {
    // The list is checked first, so it wins if both grids report a current column.
    for (CellGrid* grid : {&list_, &matrix_})
      if (grid->GetCurrentColumn() >= 0) return grid;
    return nullptr;
  }

  Label title_;
  CellGrid list_;
  CellGrid matrix_;
  Label status_;
};

}  // namespace

// The constructor does not use the screen height.
std::unique_ptr<GalleryScreen> MakeCellGridScreen(int32_t screenWidth, int32_t screenHeight) {
  return std::make_unique<CellGridScreen>(screenWidth, screenHeight);
}

}  // namespace qm::gallery
