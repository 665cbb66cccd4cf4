#pragma once
// Program 3, the data editor: named list sets (grids whose columns end in an
// entry cell) and named matrices (grids of fixed shape), each column of a
// set and each matrix published in the complex variable table under its
// name, so that every other screen reads them by name. Five pages: the two
// choosers, the editor of the chosen grid, the statistics of lists and the
// options of the chosen grid.
//
// Grids are held by pointer: the variable table, the focus and
// gCurrentCellGrid point at them, so none may move when another is added
// or erased.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "math/values/Values.h"
#include "tools/dataeditor/NewDataDialog.h"
#include "ui/bars/TabControl.h"
#include "ui/controls/Divider.h"
#include "ui/controls/GoButtonRow.h"
#include "ui/controls/Label.h"
#include "ui/controls/RadioButton.h"
#include "ui/controls/Slider.h"
#include "ui/controls/TextButton.h"
#include "ui/dialogs/PromptBox.h"
#include "ui/graphics/KitInput.h"
#include "ui/grid/CellGrid.h"
#include "ui/lists/ListSelector.h"
#include "ui/lists/MenuList.h"
#include "ui/textbox/TextBoxList.h"

namespace qm {

class DataFile;

using GridList = std::vector<std::unique_ptr<CellGrid>>;

// Mean and deviations of a list: false for no values. With one value the
// sample deviation is NaN (there is no spread to estimate).
struct MeanAndDeviations {
  double n = 0, mean = 0, sum = 0, sumSquares = 0, sampleDeviation = 0, populationDeviation = 0;
};
bool ComputeMeanAndDeviations(const RealVector& values, MeanAndDeviations& out);

class DataEditorScreen {
public:
  static constexpr int32_t kPageList = 0, kPageMatrix = 1, kPageEditor = 2, kPageStat = 3, kPageOptions = 4;

  DataEditorScreen(int32_t workLeft, int32_t workTop, int32_t workRight, int32_t workBottom, int32_t screenHeight);
  DataEditorScreen(const DataEditorScreen&) = delete;
  DataEditorScreen& operator=(const DataEditorScreen&) = delete;
  // Saves both files first (when entered); the published variables go.
  ~DataEditorScreen();

  void OnEnter();
  void Draw(const Rect& workArea);
  bool OnPenDown(const Point& point);
  bool OnPenUp(const Point& point);
  bool OnPenMove(const Point& point);
  void OnKeyDown(uint32_t key, const KeyList& keys);
  bool IsEditorPage() const { return pages.GetSelected() == kPageEditor; }
  void NextCell();

  // The File menu.
  void NewListSet() { listSetDialog.OpenFor(kDataCreate); }
  void NewMatrix() { matrixDialog.OpenFor(kDataCreate); }
  // A file that could not be written is said in the message box; the sets
  // stay as they are in memory.
  void FileSaveAll();

  // For the calculator and the tutorials.
  void CreateListSetFromValues(const std::u16string& name, const Rect& rect, const ComplexList& values);
  bool ReplaceListValues(const std::u16string& name, const ComplexList& values);
  // False (nothing made) for a matrix without rows or columns.
  bool CreateMatrixFromValues(const std::u16string& name, const Rect& rect, const ComplexMatrix& values);
  bool ReplaceMatrixValues(const std::u16string& name, const ComplexMatrix& values);
  void DeleteAllListSets();
  void DeleteAllMatrices();
  // False when either file could not be written whole (the one there
  // before is then as it was). Nothing to write is no failure.
  bool SaveFiles();
  void LoadFiles();
  // The end of "Creating List Sets": its list sets go and the user's saved
  // ones come back.
  void ReloadListSets();
  void PublishVariables();

  // "Creating List Sets": started from the tutorial row; its steps run from
  // Draw while it runs.
  void StartTutorial();
  void RunTutorialStep();
  bool TutorialRunning() const { return tutorialRunning_; }
  // The shared Enter step: the action button moves on from cell (0, row) of
  // the first list set.
  void TutorialEnterStep(int32_t row);
  // Cell (column, row) of the first list set, null when there is none.
  TextBox* FirstListSetCell(int32_t column, int32_t row);

  // The dialogs' results: create, copy or rename by purpose.
  void ApplyListSetDialog(int32_t purpose, const std::u16string& name, const Rect& rect, int32_t count);
  void ApplyMatrixDialog(int32_t purpose, const std::u16string& name, const Rect& rect, int32_t columns,
                         int32_t rows);
  void DeleteListSet(int32_t index);
  void DeleteMatrix(int32_t index);

  // Statistics: the output is appended to.
  void ShowOneVariableStats(const ComplexList& x);
  bool ShowTwoVariableStats(const ComplexList& x, const ComplexList& y);
  void RecomputeStats();

  const GridList& ListSets() const { return listSets_; }
  const GridList& Matrices() const { return matrices_; }
  int32_t GetVisibleColumns() const { return columnsSlider.GetPosition() + 1; }
  const Rect& GetLayoutRect() const { return layoutRect_; }
  // The Options page's texts: each button's (copy, rename, delete), each
  // insert group's, and the visible columns' over the slider.
  const Label& ButtonText(int32_t i) const { return i == 0 ? copyLabel_ : i == 1 ? renameLabel_ : deleteLabel_; }
  const Label& InsertText(int32_t g) const { return insertLabels_[g]; }
  const Label& ColumnsText() const { return columnsLabel_; }
  // The grid the Editor and Options pages act on, null without one.
  CellGrid* SelectedGrid();
  bool ListSetSelected() const;
  bool MatrixSelected() const;

  bool tutorialListShown = false;
  // Both files are written when the screen was entered or its grids were
  // changed by another screen in this run.
  bool entered = false;
  bool modified = false;
  MenuList listSetChooser;
  MenuList matrixChooser;
  NewDataDialog listSetDialog{NewDataDialog::kListSetMode};
  NewDataDialog matrixDialog{NewDataDialog::kMatrixMode};
  TextButton copyButton, renameButton, deleteButton;
  TabControl pages;
  Slider columnsSlider;
  RadioButtonGroup insertGroups[3];
  PromptBox deletePrompt;
  // Why the list-set tutorial did not start, or that Save All failed, in
  // its OK form.
  PromptBox messageBox;
  ListSelector xSelector, ySelector;
  TextBoxList output;
  Divider divider;
  RadioButtonGroup statsMode;
  GoButtonRow tutorialRow;
  int32_t tutorialNumber = 0;

private:
  void Build(int32_t workLeft, int32_t workTop, int32_t workRight, int32_t workBottom, int32_t screenHeight);
  void PlaceLandscapePages(int32_t tabBottom, int32_t roomBottom);
  void LoadFile(const char16_t* name, GridList& grids, MenuList& chooser, bool matrices);
  bool SaveFile(const char16_t* name, GridList& grids, MenuList& chooser);
  // Grids a file named with a name the calculator cannot type are renamed
  // with one it can, free among the published names.
  void RenameUntypableGrids();
  // Whether "tables.dat" was written whole.
  bool SaveListSetsFile();
  void ShowMessage(std::u16string_view text);
  void PlaceGrid(CellGrid& grid, const Rect& rect);
  void AppendGrid(GridList& grids, MenuList& chooser, std::unique_ptr<CellGrid> grid, const std::u16string& name);
  void DeleteGrid(int32_t index, GridList& grids, MenuList& chooser);
  // On the chooser's selected grid, which exists.
  void CopyOrRename(int32_t purpose, const std::u16string& name, GridList& grids, MenuList& chooser,
                    MenuList& otherChooser);
  void ApplyVisibleColumns();
  void RefreshListSetItem(int32_t i);
  void RefreshMatrixItem(int32_t i);
  void AddStatLine(const std::u16string& label, double value);
  void DrawSelectedGrid();
  void DrawChooserPage(MenuList& chooser, const GridList& grids, Label& emptyLabel);
  void DrawStatPage();
  void DrawOptionsPage();
  bool OnOptionsPenDown(const Point& point);
  void OnOptionsPenUp(const Point& point);
  bool OnStatPenUp(const Point& point);
  bool OnDialogPenUp(const Point& point);
  bool OnChooserPenUp(const Point& point, MenuList& chooser, MenuList& otherChooser);

  GridList listSets_;
  GridList matrices_;
  Label selectLabel_, optionsSelectLabel_, noListSetsLabel_, noMatricesLabel_;
  Label copyLabel_, renameLabel_, deleteLabel_, optionsTitle_, columnsLabel_;
  Label insertLabels_[3];
  Rect layoutRect_{};
  bool layoutChanged_ = false;
  int32_t screenWidth_ = 0;
  int32_t workWidth_ = 0;
  int32_t v_ = 1;
  // The names PublishVariables gave, so that a deletion removes only those.
  std::vector<std::u16string> published_;
  bool tutorialRunning_ = false;
  // What "Creating List Sets" changes besides the list sets, as the user
  // had it: the matrix chooser's selection and where each list set was
  // laid out (the tutorial's pages hide the key pad, which gives another
  // work area).
  int32_t userMatrixSelection_ = -1;
  std::vector<Rect> userListSetPlaces_;
};

}  // namespace qm
