// DataEditorScreen: the layout, the pages and where the pen goes.

#include "tools/dataeditor/DataEditorScreen.h"

#include <string>

#include "math/format/FormatNumber.h"
#include "math/variables/VariableTable.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/bars/MenuBar.h"
#include "ui/dialogs/OpenPages.h"
#include "ui/draw/Draw.h"
#include "ui/skin/SkinScale.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

// The slider's 8 positions give 1 to 8 visible columns; starting at position 3 shows 4.
constexpr int32_t kColumnPositions = 8;
constexpr int32_t kInitialColumnPosition = 3;
constexpr uint32_t kBandLineColor = 0x7D7D7D;
// The captions and portrait y positions of the three insert groups, in small-skin units scaled by
// v.
constexpr const char16_t* kInsertCaptions[3] = {u"Insert Cells", u"Insert Rows", u"Insert Columns"};
constexpr int32_t kInsertRows[3] = {226, 251, 276};
// The trailing spaces come before the count that DrawOptionsPage appends.
constexpr char16_t kColumnsCaption[] = u"Visible Columns          ";
// The statistics selectors stand this far under the divider.
constexpr int32_t kStatSelectorDrop = 36;
// Landscape options (small-skin units, doubled with the VGA skin).
constexpr int32_t kLandscapeButtonTop = 58;
// One pitch separates both the landscape button rows and the insert rows.
constexpr int32_t kLandscapeRowPitch = 21;
constexpr int32_t kLandscapeSliderY = 136;
constexpr int32_t kLandscapeInsertTop = 156;

void Place(Label& label, const char16_t* text, int32_t x, int32_t y) {
  label.caption = text;
  label.SetPosition(x, y);
}

// Field-by-field equality, used by Draw to spot a new work area.
bool SameRect(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

DataEditorScreen::DataEditorScreen(int32_t workLeft, int32_t workTop, int32_t workRight, int32_t workBottom,
                                   int32_t screenHeight) {
  // The order matters: the widgets are built before the files fill the grids, and the loaded grids
  // are then published.
  Build(workLeft, workTop, workRight, workBottom, screenHeight);
  LoadFiles();
  PublishVariables();
}

DataEditorScreen::~DataEditorScreen() {
  // Saving runs before the pages close and before the published names are removed.
  SaveFiles();
  // The grids go with the members, before the dialogs declared ahead of
  // them: the pages close while the cell they give the focus back to exists.
  CloseOpenPages(listSetDialog, matrixDialog, deletePrompt, messageBox);
  // Only the two editor kinds are removed; other variables in the table stay.
  if (gComplexVariables) {
    gComplexVariables->RemoveKind(VariableKindEditorList);
    gComplexVariables->RemoveKind(VariableKindEditorMatrix);
  }
}

void DataEditorScreen::Build(int32_t workLeft, int32_t workTop, int32_t workRight, int32_t workBottom,
                             int32_t screenHeight) {
  // v_ scales small-skin units; the landscape comment above says it is doubled with the VGA skin.
  v_ = SkinScaled(1);
  const int32_t v = v_;
  screenWidth_ = GetTargetWidth();
  workWidth_ = workRight - workLeft;
  pages.captions = {u"List", u"Matrix", u"Editor", u"Stat", u"Options"};
  pages.SetPosition(0, workTop);
  pages.SetSelected(kPageList);
  const int32_t tabBottom = pages.y + pages.GetHeight();
  // This is relative to the height of the tabs, not to workTop, because labels are placed by this
  // offset.
  const int32_t y0 = pages.GetHeight() + gSkinSpacing + 8;
  // The +2 on the bottom matches Draw's layout rect, and PlaceGrid subtracts it again.
  layoutRect_ = Rect{workLeft, tabBottom, workRight, workBottom + 2};

  deletePrompt.caption = u"Are you sure you want to delete this list set?";
  deletePrompt.mode = PromptBox::kYesNo;
  deletePrompt.SetPosition(0, 100);
  messageBox.mode = PromptBox::kOk;
  messageBox.SetPosition(0, 100);

  Place(selectLabel_, u"Select a list set or a matrix to edit.", 5 * v, y0);
  Place(optionsSelectLabel_, u"Select a list set or a matrix to edit.", 5 * v, y0);
  Place(noListSetsLabel_,
        u"No list sets have been created.\n\n\nTo create a list set tap [yellow]File[/] and then "
        u"[yellow]New List Set...[/] and use the scroll bar to select the number of lists in the set.",
        5 * v, y0);
  Place(noMatricesLabel_,
        u"No matrices have been created.\n\n\nTo create a matrix tap [yellow]File[/] and then "
        u"[yellow]New List Set...[/] and use the scroll bars to select the rows and columns of the matrix.",
        5 * v, y0);
  struct ButtonPlace {
    TextButton* button;
    const char16_t* caption;
    Label* label;
    const char16_t* text;
    int32_t y;
  };
  const ButtonPlace buttons[] = {
      {&copyButton, u"Copy", &copyLabel_, u"Create a copy of the selected list set.", 72},
      {&renameButton, u"Rename", &renameLabel_, u"Rename the selected list set.", 117},
      {&deleteButton, u"Delete", &deleteLabel_, u"Delete the selected list set.", 162},
  };
  for (const ButtonPlace& b : buttons) {
    b.button->caption = b.caption;
    b.button->FitToSkin();
    b.button->SetPosition(5 * v, b.y * v);
    // Each label sits 14·v above its button, so Copy's button at 72·v gets its text at 58·v.
    Place(*b.label, b.text, 5 * v, b.y * v - 14 * v);
  }
  optionsTitle_.SetPosition(5 * v, tabBottom + 4);

  const int32_t menuHeight = gMenuBar ? gMenuBar->GetHeight() : 0;
  for (MenuList* chooser : {&listSetChooser, &matrixChooser}) {
    chooser->embedded = true;
    chooser->Open();
    chooser->SetPosition(0, tabBottom);
    // The choosers reach from the tab bottom down to the menu bar, which counts as 0 when there is
    // no menu bar.
    chooser->SetSize(workWidth_, screenHeight - pages.GetHeight() - menuHeight - workTop);
    chooser->SetSelection(-1);
  }

  for (int32_t g = 0; g < 3; ++g) {
    const int32_t y = kInsertRows[g] * v;
    insertGroups[g].AddButton(u"Before", 90 * v, y);
    insertGroups[g].AddButton(u"After", 170 * v, y);
    // Each group starts on Before (0), which matches the three insert globals reset just below.
    insertGroups[g].Select(0);
    Place(insertLabels_[g], kInsertCaptions[g], 5, y + 2);
  }
  gInsertCellAfter = gInsertRowAfter = gInsertColumnAfter = 0;

  columnsSlider.SetLength(screenWidth_);
  columnsSlider.SetCount(kColumnPositions);
  // This call sets the knob position; the two-argument call below places the slider on screen.
  columnsSlider.SetPosition(kInitialColumnPosition);
  columnsSlider.SetPosition(0, 205 * v);

  output.SetPosition(0, tabBottom);
  output.SetSize(workWidth_, 200 * v);
  AppendTextBoxes(output.rows, 1);
  output.rows[0].readOnly = true;
  divider.SetPosition(0, output.y + output.GetHeight());
  divider.SetSize(workWidth_, divider.GetHeight());
  const int32_t dividerY = divider.y;
  // The stats controls are placed relative to the divider, which sits under the 200·v output.
  statsMode.AddButton(u"1-Variable Stats", 6 * v, dividerY + 10 * v);
  statsMode.AddButton(u"2-Variable Stats", 126 * v, dividerY + 10 * v);
  statsMode.Select(0);
  xSelector.caption = u"X";
  ySelector.caption = u"Y";
  xSelector.SetSize(workWidth_ / 2, xSelector.GetHeight());
  ySelector.SetSize(workWidth_ / 2, ySelector.GetHeight());
  xSelector.SetPosition(5 * v, dividerY + kStatSelectorDrop * v);
  ySelector.SetPosition(125 * v, dividerY + kStatSelectorDrop * v);

  tutorialRow.SetCaption(u"Creating List Sets");
  tutorialRow.SetPosition(5, gSkinSpacing + 5);
  // Landscape moves the portrait places again, after they are all set.
  if (gLandscape) PlaceLandscapePages(tabBottom, screenHeight - menuHeight);
}

// The Stat and Options pages hide the pad: their room reaches the menu bar,
// which a landscape screen puts 80 (160) pixels higher than the portrait
// places assume, so the statistics controls and the insert options lay
// below the screen's foot. The statistics output gives up the height the
// controls need under it (it scrolls); the options' buttons take their
// texts beside them and the rows close up.
void DataEditorScreen::PlaceLandscapePages(int32_t tabBottom, int32_t roomBottom) {
  const int32_t v = v_;
  // Room for the divider, the selector drop, a selector, and 2·v of margin; the output gives up
  // exactly this much.
  const int32_t controlsHeight = divider.GetHeight() + kStatSelectorDrop * v + xSelector.GetHeight() + 2 * v;
  output.SetSize(workWidth_, roomBottom - tabBottom - controlsHeight);
  divider.SetPosition(0, output.y + output.GetHeight());
  const int32_t dividerY = divider.y;
  for (int32_t i = 0; i < statsMode.GetCount(); ++i)
    statsMode.items[static_cast<size_t>(i)].SetPosition(statsMode.items[static_cast<size_t>(i)].x, dividerY + 10 * v);
  xSelector.SetPosition(xSelector.x, dividerY + kStatSelectorDrop * v);
  ySelector.SetPosition(ySelector.x, dividerY + kStatSelectorDrop * v);

  const int32_t lineHeight = gTextRenderer != nullptr ? gTextRenderer->GetLineHeight() : 0;
  struct Row {
    TextButton* button;
    Label* label;
  };
  const Row rows[] = {{&copyButton, &copyLabel_}, {&renameButton, &renameLabel_}, {&deleteButton, &deleteLabel_}};
  for (int32_t r = 0; r < 3; ++r) {
    TextButton& button = *rows[r].button;
    // Rows at 58, 79 and 100 (times v), with each label to the right of its button, centred on the
    // button's height.
    button.SetPosition(5 * v, (kLandscapeButtonTop + r * kLandscapeRowPitch) * v);
    rows[r].label->SetPosition(button.x + button.GetWidth() + 8 * v, button.y + (button.GetHeight() - lineHeight) / 2);
  }
  columnsSlider.SetPosition(0, kLandscapeSliderY * v);
  for (int32_t g = 0; g < 3; ++g) {
    // The insert rows fall at 156, 177 and 198 (times v); only the y positions change.
    const int32_t y = (kLandscapeInsertTop + g * kLandscapeRowPitch) * v;
    for (RadioButton& item : insertGroups[g].items) item.SetPosition(item.x, y);
    insertLabels_[g].SetPosition(insertLabels_[g].x, y + 2);
  }
}

void DataEditorScreen::OnEnter() {
  if (gMenuBar) {
    // The menu mode follows whether a list set is selected; anything else, including no selection,
    // gets the matrix mode.
    gMenuBar->SetMode(ListSetSelected() ? MenuMode::ListSet : MenuMode::Matrix);
    gMenuBar->SetActionCaption(u"Enter");
  }
  // Setting entered makes the screen's files get written on the way out.
  entered = true;
  gInputPadHidden = false;
}

void DataEditorScreen::Draw(const Rect& workArea) {
  // The layout is recomputed every frame, so layoutChanged_ holds only for the frame after the
  // work area moved.
  const Rect layout{workArea.left, pages.y + pages.GetHeight(), workArea.right, workArea.bottom + 2};
  layoutChanged_ = !SameRect(layout, layoutRect_);
  layoutRect_ = layout;
  // While the tutorial list is shown, only it is drawn: no pages and no dialogs.
  if (tutorialListShown) {
    tutorialRow.Draw();
    return;
  }
  pages.Draw();
  switch (pages.GetSelected()) {
    case kPageList:
      gInputPadHidden = true;
      DrawChooserPage(listSetChooser, listSets_, noListSetsLabel_);
      break;
    case kPageMatrix:
      gInputPadHidden = true;
      DrawChooserPage(matrixChooser, matrices_, noMatricesLabel_);
      break;
    case kPageEditor:
      DrawSelectedGrid();
      // The chooser row's text is refreshed each frame, so a column count or shape follows edits
      // made in the grid.
      if (ListSetSelected()) {
        RefreshListSetItem(listSetChooser.GetSelection());
      } else {
        RefreshMatrixItem(matrixChooser.GetSelection());
      }
      break;
    case kPageStat:
      DrawStatPage();
      break;
    case kPageOptions:
      gInputPadHidden = true;
      DrawOptionsPage();
      break;
    default:
      break;
  }
  // Drawn last, over the page, while open.
  if (listSetDialog.IsOpen()) listSetDialog.Draw();
  if (matrixDialog.IsOpen()) matrixDialog.Draw();
  deletePrompt.Draw();
  messageBox.Draw();
  // Tutorial steps run after everything is drawn, and only while both this screen and the shell
  // report the tutorial running.
  if (tutorialRunning_ && ScreenTutorialRunning()) RunTutorialStep();
}

void DataEditorScreen::DrawChooserPage(MenuList& chooser, const GridList& grids, Label& emptyLabel) {
  // An open dialog covers the page; the chooser's rows would show through
  // its name line.
  if (listSetDialog.IsOpen() || matrixDialog.IsOpen()) return;
  // While a modal is active the chooser is drawn even when empty, in place of the empty-list text.
  if (!grids.empty() || IsModalActive()) {
    chooser.Draw();
  } else {
    emptyLabel.Draw();
  }
}

void DataEditorScreen::DrawSelectedGrid() {
  CellGrid* grid = SelectedGrid();
  if (grid == nullptr) {
    if (!IsModalActive()) selectLabel_.Draw();
    return;
  }
  // A grid made or loaded for another work area is laid out again.
  const Rect placed = grid->GetRect();
  // Any difference in the top, the width, or the height (the layout's height minus 2) lays the
  // grid out again.
  const bool misplaced = placed.top != layoutRect_.top ||
                         grid->GetTotalWidth() != layoutRect_.right - layoutRect_.left ||
                         grid->GetTotalHeight() != layoutRect_.bottom - layoutRect_.top - 2;
  if (layoutChanged_ || misplaced) PlaceGrid(*grid, layoutRect_);
  grid->Draw();
}

void DataEditorScreen::DrawStatPage() {
  output.Draw();
  divider.Draw();
  statsMode.Draw();
  xSelector.Draw();
  // The Y selector appears only in 2-variable mode, which is selection 1.
  if (statsMode.GetSelected() == 1) ySelector.Draw();
}

void DataEditorScreen::DrawOptionsPage() {
  CellGrid* grid = SelectedGrid();
  // Without a selected grid the three buttons are drawn inactive.
  for (TextButton* button : {&copyButton, &renameButton, &deleteButton}) button->active = grid != nullptr;
  if (grid == nullptr) {
    optionsSelectLabel_.Draw();
  } else if (!IsModalActive()) {
    optionsTitle_.caption = (ListSetSelected() ? u"List Set: [yellow]" : u"Matrix: [yellow]") + grid->caption + u"[/]";
    optionsTitle_.Draw();
    copyLabel_.Draw();
    renameLabel_.Draw();
    deleteLabel_.Draw();
  }
  copyButton.Draw();
  renameButton.Draw();
  deleteButton.Draw();

  columnsSlider.Draw();
  // Visible columns are pushed to every grid on each draw, so a slider move shows up at once.
  ApplyVisibleColumns();
  columnsLabel_.caption = kColumnsCaption;
  AppendInt(columnsLabel_.caption, GetVisibleColumns());
  columnsLabel_.SetPosition(5, columnsSlider.y - (gTextRenderer ? gTextRenderer->GetLineHeight() : 0) - 2);
  columnsLabel_.Draw();
  for (int32_t g = 0; g < 3; ++g) {
    const int32_t firstY = insertGroups[g].y + (insertGroups[g].items.empty() ? 0 : insertGroups[g].items[0].y);
    // A band line is drawn 5 pixels above each group's first button.
    DrawHLine(0, firstY - 5, screenWidth_, kBandLineColor);
    insertGroups[g].Draw();
    insertLabels_[g].Draw();
  }
  // The globals are read back from the groups every draw: 0 means Before, 1 means After.
  gInsertCellAfter = insertGroups[0].GetSelected();
  gInsertRowAfter = insertGroups[1].GetSelected();
  gInsertColumnAfter = insertGroups[2].GetSelected();
}

bool DataEditorScreen::OnPenDown(const Point& point) {
  // The tutorial list is all that is drawn: the tabs and the page under it
  // must not take a tap meant for its Go.
  if (tutorialListShown) return tutorialRow.OnPenDown(point);
  // An open dialog takes every pen-down.
  if (listSetDialog.IsOpen()) return listSetDialog.OnPenDown(point);
  if (matrixDialog.IsOpen()) return matrixDialog.OnPenDown(point);
  // The order decides priority: dialogs first, then the tabs, the prompts, and finally the page's
  // own controls.
  if (pages.OnPenDown(point)) return true;
  if (deletePrompt.OnPenDown(point)) return true;
  if (messageBox.OnPenDown(point)) return true;
  switch (pages.GetSelected()) {
    case kPageList:
      return listSetChooser.OnPenDown(point);
    case kPageMatrix:
      return matrixChooser.OnPenDown(point);
    case kPageEditor:
      if (CellGrid* grid = SelectedGrid()) return grid->OnPenDown(point);
      return false;
    case kPageStat:
      if (output.OnPenDown(point)) return true;
      if (statsMode.OnPenDown(point)) {
        RecomputeStats();
        return true;
      }
      if (xSelector.OnPenDown(point)) return true;
      // The hidden Y selector takes nothing.
      return statsMode.GetSelected() == 1 && ySelector.OnPenDown(point);
    case kPageOptions:
      return OnOptionsPenDown(point);
    default:
      return false;
  }
}

bool DataEditorScreen::OnOptionsPenDown(const Point& point) {
  // The buttons come first, then the insert groups, then the slider; the first control that takes
  // the tap ends the search.
  for (TextButton* button : {&copyButton, &renameButton, &deleteButton})
    if (button->OnPenDown(point)) return true;
  for (RadioButtonGroup& group : insertGroups)
    if (group.OnPenDown(point)) return true;
  return columnsSlider.OnPenDown(point);
}

bool DataEditorScreen::OnPenUp(const Point& point) {
  if (tutorialListShown) {
    if (!tutorialRow.OnPenUp(point)) return false;
    StartTutorial();
    return true;
  }
  if (messageBox.OnPenUp(point)) return true;
  if (deletePrompt.OnPenUp(point)) {
    // Accepting deletes the selected list set when there is one, and otherwise the matrix
    // chooser's selection. DeleteGrid ignores -1.
    if (deletePrompt.WasAccepted()) {
      if (ListSetSelected()) {
        DeleteListSet(listSetChooser.GetSelection());
      } else {
        DeleteMatrix(matrixChooser.GetSelection());
      }
    }
    return true;
  }
  if (OnDialogPenUp(point)) return true;
  switch (pages.GetSelected()) {
    case kPageList:
      return OnChooserPenUp(point, listSetChooser, matrixChooser);
    case kPageMatrix:
      return OnChooserPenUp(point, matrixChooser, listSetChooser);
    case kPageEditor:
      if (CellGrid* grid = SelectedGrid()) return grid->OnPenUp(point);
      return false;
    case kPageStat:
      return OnStatPenUp(point);
    case kPageOptions:
      // The Options page always reports the pen-up as taken.
      OnOptionsPenUp(point);
      return true;
    default:
      return false;
  }
}

// A pick opens the Editor on the picked grid and clears the other chooser.
bool DataEditorScreen::OnChooserPenUp(const Point& point, MenuList& chooser, MenuList& otherChooser) {
  if (!chooser.OnPenUp(point)) return false;
  // A pick closes a list; the chooser stays open on its page.
  chooser.Open();
  // Only a pick that yields a grid switches to the Editor and clears the other kind's selection.
  if (SelectedGrid() != nullptr) {
    pages.SetSelected(kPageEditor);
    otherChooser.SetSelection(-1);
  }
  return true;
}

bool DataEditorScreen::OnDialogPenUp(const Point& point) {
  for (NewDataDialog* dialog : {&listSetDialog, &matrixDialog}) {
    if (!dialog->IsOpen()) continue;
    // A change is applied only when the dialog has closed, was accepted, and has a non-empty name.
    // An open dialog takes the pen-up either way.
    if (dialog->OnPenUp(point) && !dialog->IsOpen() && dialog->WasAccepted() && !dialog->GetName().empty()) {
      if (dialog == &listSetDialog) {
        // For a list set, FirstValue is the column count; for a matrix it is the columns, with
        // Rows giving the rows.
        ApplyListSetDialog(dialog->purpose, dialog->GetName(), layoutRect_, dialog->FirstValue());
      } else {
        ApplyMatrixDialog(dialog->purpose, dialog->GetName(), layoutRect_, dialog->FirstValue(), dialog->Rows());
      }
    }
    return true;
  }
  return false;
}

bool DataEditorScreen::OnStatPenUp(const Point& point) {
  bool taken = false;
  if (xSelector.OnPenUp(point)) {
    taken = true;
    // Statistics are recomputed only when TakeChanged reports a new selection.
    if (xSelector.TakeChanged()) RecomputeStats();
  } else if (statsMode.GetSelected() == 1 && ySelector.OnPenUp(point)) {
    taken = true;
    if (ySelector.TakeChanged()) RecomputeStats();
  }
  return taken;
}

void DataEditorScreen::OnOptionsPenUp(const Point& point) {
  CellGrid* grid = SelectedGrid();
  // The list-set dialog is used when a list set is selected; otherwise the matrix dialog is.
  NewDataDialog& dialog = ListSetSelected() ? listSetDialog : matrixDialog;
  if (copyButton.OnPenUp(point)) {
    if (grid != nullptr) dialog.OpenFor(kDataCopy);
  } else if (renameButton.OnPenUp(point)) {
    if (grid != nullptr) dialog.OpenFor(kDataRename);
  } else if (deleteButton.OnPenUp(point) && grid != nullptr) {
    deletePrompt.Show();
  }
  // The slider always gets the pen-up, and the visible columns are applied after any button
  // handling.
  columnsSlider.OnPenUp(point);
  ApplyVisibleColumns();
}

bool DataEditorScreen::OnPenMove(const Point& point) {
  if (tutorialListShown) return false;
  if (pages.GetSelected() == kPageEditor) {
    if (CellGrid* grid = SelectedGrid()) return grid->OnPenMove(point);
    return false;
  }
  // On the Stat page a move goes to X first, and to Y only if X did not take it.
  if (pages.GetSelected() == kPageStat) return xSelector.OnPenMove(point) || ySelector.OnPenMove(point);
  if (pages.GetSelected() == kPageOptions) {
    // The columns are applied after every move, so the grids track the knob while it is dragged.
    const bool moved = columnsSlider.OnPenMove(point);
    ApplyVisibleColumns();
    return moved;
  }
  return false;
}

void DataEditorScreen::OnKeyDown(uint32_t key, const KeyList& keys) {
  // A move would hand a cell the focus from the open dialog's name box.
  if (IsModalActive()) return;
  // Keys go only to the grid that holds the current cell, if there is one.
  if (gCurrentCellGrid) gCurrentCellGrid->OnKey(key, keys);
}

void DataEditorScreen::NextCell() {
  if (gCurrentCellGrid == nullptr) return;
  // In a list set, entries run down a column; in a matrix, the next cell is to the right.
  if (ListSetSelected()) {
    gCurrentCellGrid->MoveDown();
  } else {
    gCurrentCellGrid->MoveRight();
  }
}

}  // namespace qm
