/*
 * Builds three list screens from the lists layout: a sorted file list that names the picked file
 * under it, a framed catalogue of headed groups, and two list selectors that read a small variable
 * table. While the picker screen lives, its table is the global variable source for evaluation.
 * The table holds n as a number and the three grid columns as editor lists, and it is set up
 * before the selectors look up their starting lists.
 */
#include "ListsScreens.h"

#include "ListsLayout.h"
#include "math/variables/CellGridSource.h"
#include "math/variables/VariableTable.h"
#include "ui/controls/Label.h"
#include "ui/lists/ListSelector.h"
#include "ui/lists/MenuList.h"
#include "ui/skin/SkinScale.h"
#include "ui/widget/InputState.h"

namespace qm::gallery {

namespace {

using namespace lists;

class FileListScreen : public GalleryScreen {
public:
  FileListScreen(int32_t screenWidth, int32_t) {
    title_.caption = kFilesTitle;
    title_.centred = true;
    title_.SetPosition(0, SkinScaled(kFilesTitleY));
    files_.embedded = true;
    files_.SetPosition(0, SkinScaled(kFilesY));
    files_.SetSize(screenWidth, SkinScaled(kFilesHeight));
    // Every name gets icon 3, and the list is sorted once all the names are in. SetSelection is
    // then given -1 rather than a row index.
    for (const std::u16string& name : kFileNames) MenuList::AddItem(files_.items, name, kFileIcon);
    MenuList::SortAscending(files_.items);
    files_.SetSelection(-1);
    picked_.SetPosition(SkinScaled(4), SkinScaled(kPickedY));
  }
  void Draw() override {
    title_.Draw();
    files_.Draw();
    picked_.Draw();
  }
  void OnPenDown(const Point& point) override { files_.OnPenDown(point); }
  void OnPenUp(const Point& point) override {
    // The label changes only when OnPenUp reports a pick. Otherwise it keeps the last name, or
    // stays empty before the first pick.
    if (!files_.OnPenUp(point)) return;
    std::u16string name;
    files_.GetSelectedText(name);
    picked_.caption = PickedText(name);
  }

private:
  Label title_;
  MenuList files_;
  Label picked_;
};

class CatalogueScreen : public GalleryScreen {
public:
  CatalogueScreen(int32_t screenWidth, int32_t) {
    catalogue_.embedded = true;
    catalogue_.frame = true;
    catalogue_.iconFrame = true;
    catalogue_.SetPosition(0, SkinScaled(kCatalogueY));
    catalogue_.SetSize(screenWidth, SkinScaled(kCatalogueHeight));
    // Header rows, icon -2, go through the same call as the other rows, each with its right text,
    // which may hold colour markup as it does for r.
    for (const CatalogueRow& row : kCatalogue)
      MenuList::AddItemWithValue(catalogue_.items, row.text, row.rightText, row.icon);
    // kCatalogueSelection is 2; counting from the header Trigonometry at 0, that is the row cos.
    catalogue_.SetSelection(kCatalogueSelection);
  }
  void Draw() override { catalogue_.Draw(); }
  void OnPenDown(const Point& point) override { catalogue_.OnPenDown(point); }
  void OnPenUp(const Point& point) override { catalogue_.OnPenUp(point); }

private:
  MenuList catalogue_;
};

// The data editor's list set as the variable table reads it.
class PickerColumns : public CellGridSource {
public:
  // A column out of range has no cells, so callers get 0 instead of an index past the array.
  int GetCellCount(int column) const override {
    return column >= 0 && column < GetColumnCount()
               ? static_cast<int>(kPickerColumns[static_cast<size_t>(column)].cells.size())
               : 0;
  }
  int GetColumnCount() const override { return static_cast<int>(kPickerColumns.size()); }
  std::u16string_view GetCellText(int column, int row) const override {
    return kPickerColumns[static_cast<size_t>(column)].cells[static_cast<size_t>(row)];
  }
};

class ListPickerScreen : public GalleryScreen {
public:
  ListPickerScreen(int32_t, int32_t) {
    // The table is filled and made global before SelectList runs below, so the starting names L1
    // and n can resolve.
    table_.SetNumber(u"n", Complex{2, 0});
    for (int column = 0; column < static_cast<int>(kPickerColumns.size()); ++column) {
      int index = column;
      table_.AddOrUpdate(kPickerColumns[static_cast<size_t>(column)].name, &columns_, VariableKindEditorList, index);
    }
    gComplexVariables = gEvalVariables = &table_;
    for (int i = 0; i < 2; ++i) {
      selectors_[i].caption = kSelectorCaptions[i];
      selectors_[i].SetPosition(SkinScaled(kSelectorX), SkinScaled(kSelectorY[i]));
      selectors_[i].width = SkinScaled(kSelectorWidth);
      selectors_[i].SelectList(kSelectorStart[i]);
    }
    values_.SetPosition(SkinScaled(kSelectorX), SkinScaled(kValuesY));
  }
  // The globals are cleared in the destructor body, which runs before table_ is destroyed, so they
  // are null by the time the table goes.
  ~ListPickerScreen() override { gComplexVariables = gEvalVariables = nullptr; }

  void Draw() override {
    for (ListSelector& selector : selectors_) selector.Draw();
    // While a modal is up, the values label is skipped and only the selectors draw.
    if (gModalActive) return;
    // Only the X selector is reported; with L1 it reads "X: 1 2 3".
    values_.caption = ValuesText(selectors_[0].GetValues(), selectors_[0].HasValues());
    values_.Draw();
  }
  void OnPenDown(const Point& point) override {
    // The first selector that takes the pen ends the search, as it does on pen-up; pen-move goes
    // to both selectors.
    for (ListSelector& selector : selectors_)
      if (selector.OnPenDown(point)) return;
  }
  void OnPenUp(const Point& point) override {
    for (ListSelector& selector : selectors_)
      if (selector.OnPenUp(point)) return;
  }
  void OnPenMove(const Point& point) override {
    for (ListSelector& selector : selectors_) selector.OnPenMove(point);
  }

private:
  ComplexVariableTable table_;
  PickerColumns columns_;
  ListSelector selectors_[2];
  Label values_;
};

}  // namespace

std::unique_ptr<GalleryScreen> MakeFileListScreen(int32_t screenWidth, int32_t screenHeight) {
  return std::make_unique<FileListScreen>(screenWidth, screenHeight);
}

std::unique_ptr<GalleryScreen> MakeCatalogueScreen(int32_t screenWidth, int32_t screenHeight) {
  return std::make_unique<CatalogueScreen>(screenWidth, screenHeight);
}

std::unique_ptr<GalleryScreen> MakeListPickerScreen(int32_t screenWidth, int32_t screenHeight) {
  return std::make_unique<ListPickerScreen>(screenWidth, screenHeight);
}

}  // namespace qm::gallery
