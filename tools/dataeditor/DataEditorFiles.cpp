// DataEditorScreen: "tables.dat" and "matrix.dat". Each holds its grid
// records, then the page, the three insert selections, the visible-columns
// position and its chooser's selection; the matrix file is read last, so
// its shared fields win. Every value read is taken only in range.

#include <string>

#include "tools/dataeditor/DataEditorScreen.h"
#include "ui/files/DataFile.h"
#include "ui/files/FileHelpers.h"
#include "ui/grid/CellGrid.h"

namespace qm {

namespace {

constexpr char16_t kDataFolder[] = u"\\My Documents\\Velmorant\\";
constexpr char16_t kListSetsFile[] = u"tables.dat";
constexpr char16_t kMatricesFile[] = u"matrix.dat";
constexpr int32_t kPageCount = 5;

// The file opens in the data folder; the folder the caller had is put back.
bool OpenInDataFolder(DataFile& file, const char16_t* name, int direction) {
  const std::u16string before = gDataDirectory;
  SetDataDirectory(kDataFolder);
  const bool opened = file.Open(name, direction);
  if (before.empty()) {
    ClearDataDirectory();
  } else {
    SetDataDirectory(before);
  }
  return opened;
}

bool ReadInRange(DataFile& file, int32_t low, int32_t high, int32_t& value) {
  int read = 0;
  if (!file.ReadInt(read) || read < low || read > high) return false;
  value = read;
  return true;
}

}  // namespace

void DataEditorScreen::LoadFiles() {
  LoadFile(kListSetsFile, listSets_, listSetChooser, false);
  LoadFile(kMatricesFile, matrices_, matrixChooser, true);
  RenameUntypableGrids();
  // What is held now is what the files hold: writing it back would only
  // change their layout fields (a tutorial's end reads them again).
  modified = false;
}

void DataEditorScreen::ReloadListSets() {
  tutorialRunning_ = false;
  // The tutorial's dialog goes with it.
  if (listSetDialog.IsOpen()) listSetDialog.Close();
  DeleteAllListSets();
  LoadFile(kListSetsFile, listSets_, listSetChooser, false);
  // Each set where the user had it: the file's page may be one that hides
  // the key pad only now.
  for (size_t i = 0; i < listSets_.size() && i < userListSetPlaces_.size(); ++i) {
    const Rect& place = userListSetPlaces_[i];
    PlaceGrid(*listSets_[i], Rect{place.left, place.top, place.right, place.bottom + 2});
  }
  // The tutorial's set, picked in the list chooser, cleared the matrix one.
  if (userMatrixSelection_ < static_cast<int32_t>(matrices_.size())) matrixChooser.SetSelection(userMatrixSelection_);
  RenameUntypableGrids();
  PublishVariables();
}

void DataEditorScreen::LoadFile(const char16_t* name, GridList& grids, MenuList& chooser, bool matrices) {
  DataFile file;
  if (!OpenInDataFolder(file, name, DataFileRead)) return;
  // A damaged count is bounded by the records the file holds: reading stops
  // at the first record that has no columns, or no name and counts that
  // broke off (one cut before them, or the fields after the last record),
  // and after any other one whose counts broke off, so the sets that were
  // saved are read and saved back. A whole record is kept whatever its name
  // (RenameUntypableGrids gives it one that can be typed).
  int count = 0;
  file.ReadInt(count);
  for (int i = 0; i < count; ++i) {
    auto grid = std::make_unique<CellGrid>();
    if (matrices) grid->entryCellMode = false;
    const bool whole = grid->Load(file);
    if (grid->GetColumnCount() == 0 || (grid->caption.empty() && !whole)) break;
    // The chooser's selection AppendGrid makes is replaced by the file's below.
    const std::u16string title = grid->caption;
    AppendGrid(grids, chooser, std::move(grid), title);
    if (!whole) break;
  }
  int reserved = 0;
  file.ReadInt(reserved);
  int32_t value = 0;
  if (ReadInRange(file, 0, kPageCount - 1, value)) pages.SetSelected(value);
  int32_t* const insertGlobals[3] = {&gInsertCellAfter, &gInsertRowAfter, &gInsertColumnAfter};
  for (int32_t g = 0; g < 3; ++g) {
    value = 0;
    const bool known = ReadInRange(file, 0, 1, value);
    insertGroups[g].Select(known ? value : 0);
    *insertGlobals[g] = insertGroups[g].GetSelected();
  }
  value = 3;
  ReadInRange(file, 0, columnsSlider.GetCount() - 1, value);
  columnsSlider.SetPosition(value);
  ApplyVisibleColumns();
  value = -1;
  ReadInRange(file, -1, static_cast<int32_t>(grids.size()) - 1, value);
  chooser.SetSelection(value);
}

bool DataEditorScreen::SaveFiles() {
  if (!entered && !modified) return true;
  // Both are tried: one that failed does not keep the other from the disk.
  const bool listSetsSaved = SaveFile(kListSetsFile, listSets_, listSetChooser);
  const bool matricesSaved = SaveFile(kMatricesFile, matrices_, matrixChooser);
  return listSetsSaved && matricesSaved;
}

void DataEditorScreen::FileSaveAll() {
  if (!SaveFiles()) ShowMessage(u"The list sets and matrices could not be saved.");
}

void DataEditorScreen::ShowMessage(std::u16string_view text) {
  messageBox.caption = text;
  messageBox.Show();
}

bool DataEditorScreen::SaveListSetsFile() { return SaveFile(kListSetsFile, listSets_, listSetChooser); }

bool DataEditorScreen::SaveFile(const char16_t* name, GridList& grids, MenuList& chooser) {
  DataFile file;
  if (!OpenInDataFolder(file, name, DataFileWrite)) return false;
  file.WriteInt(static_cast<int>(grids.size()));
  for (std::unique_ptr<CellGrid>& grid : grids) grid->Save(file);
  file.WriteInt(0);
  file.WriteInt(pages.GetSelected());
  for (RadioButtonGroup& group : insertGroups) file.WriteInt(group.GetSelected());
  file.WriteInt(columnsSlider.GetPosition());
  file.WriteInt(chooser.GetSelection());
  return file.Close();
}

}  // namespace qm
