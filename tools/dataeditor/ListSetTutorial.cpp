// The data editor's tutorial "Creating List Sets" as a table, and the
// areas, checks and actions on the data editor that its steps name.

#include "tools/dataeditor/ListSetTutorial.h"

#include "tools/dataeditor/DataEditorScreen.h"
#include "ui/grid/CellGrid.h"
#include "ui/textbox/TextBox.h"
#include "ui/tutorial/TutorialRunner.h"

namespace qm::tutorial {

namespace {

// The name the typing step asks for, and the one SaveListSet and ReopenDialog put in the dialog,
// so a step done by Next leaves the same name the user would have typed.
constexpr char16_t kListName[] = u"My_List";

// Each piece does nothing (or holds false, or allows nothing) without the
// data editor or the list set it names.
DataEditorScreen* Editor(TutorialContext& context) { return HostScreen<DataEditorScreen>(context); }

// The dialog's Save button, which the Save step highlights.
Rect SaveButtonArea(TutorialContext& context) {
  DataEditorScreen* editor = Editor(context);
  return editor != nullptr ? editor->listSetDialog.saveButton.GetRect() : Rect{};
}
Rect ListTabArea(TutorialContext& context) {
  DataEditorScreen* editor = Editor(context);
  return editor != nullptr ? editor->pages.GetTabRect(DataEditorScreen::kPageList) : Rect{};
}
// The chooser's first item, which the step text calls My_List.
Rect FirstChooserRowArea(TutorialContext& context) {
  DataEditorScreen* editor = Editor(context);
  return editor != nullptr ? editor->listSetChooser.GetItemRect(0) : Rect{};
}
// The cell at column 0, row 0 of the first list set, or an empty area until a set exists.
Rect FirstCellArea(TutorialContext& context) {
  DataEditorScreen* editor = Editor(context);
  const TextBox* cell = editor != nullptr ? editor->FirstListSetCell(0, 0) : nullptr;
  return cell != nullptr ? cell->GetRect() : Rect{};
}

bool DialogOpen(TutorialContext& context) {
  DataEditorScreen* editor = Editor(context);
  return editor != nullptr && editor->listSetDialog.IsOpen();
}
// This is not the negation of DialogOpen: without the editor both are false, so the Save step
// cannot advance.
bool DialogClosed(TutorialContext& context) {
  DataEditorScreen* editor = Editor(context);
  return editor != nullptr && !editor->listSetDialog.IsOpen();
}
bool ListPageShown(TutorialContext& context) {
  DataEditorScreen* editor = Editor(context);
  return editor != nullptr && editor->pages.GetSelected() == DataEditorScreen::kPageList;
}
bool EditorPageShown(TutorialContext& context) {
  DataEditorScreen* editor = Editor(context);
  return editor != nullptr && editor->pages.GetSelected() == DataEditorScreen::kPageEditor;
}
// Holds only while cell (0,0) of the first set has the focus; FirstCellArea and FocusFirstCell
// name the same cell.
bool FirstCellFocused(TutorialContext& context) {
  DataEditorScreen* editor = Editor(context);
  const TextBox* cell = editor != nullptr ? editor->FirstListSetCell(0, 0) : nullptr;
  return cell != nullptr && cell->HasFocus();
}

void ShowPage(TutorialContext& context, int32_t page) {
  if (DataEditorScreen* editor = Editor(context)) editor->pages.SetSelected(page);
}
void ShowListPage(TutorialContext& context) { ShowPage(context, DataEditorScreen::kPageList); }
void ShowEditorPage(TutorialContext& context) { ShowPage(context, DataEditorScreen::kPageEditor); }

// Opens the dialog through the editor's NewListSet rather than through the dialog itself.
void OpenDialog(TutorialContext& context) {
  if (DataEditorScreen* editor = Editor(context)) editor->NewListSet();
}
void CloseDialog(TutorialContext& context) {
  if (DataEditorScreen* editor = Editor(context)) editor->listSetDialog.Close();
}
// Replaces the name box text and leaves the caret after its last character.
void SetName(NewDataDialog& dialog, std::u16string_view name) { SetTextCaretAtEnd(dialog.nameBox, name); }
void ClearName(TutorialContext& context) {
  if (DataEditorScreen* editor = Editor(context)) SetName(editor->listSetDialog, u"");
}
// What Save does with the name the step asks for.
void SaveListSet(TutorialContext& context) {
  DataEditorScreen* editor = Editor(context);
  if (editor == nullptr) return;
  NewDataDialog& dialog = editor->listSetDialog;
  SetName(dialog, kListName);
  // The name is set first, so the created set takes kListName whatever was typed. The count is the
  // first slider's position plus one, and it is read before Close.
  const int32_t count = dialog.FirstValue();
  dialog.Close();
  editor->ApplyListSetDialog(kDataCreate, kListName, editor->GetLayoutRect(), count);
}
// Back to the dialog as step 4 showed it, over the List page, before the
// set was made.
void ReopenDialog(TutorialContext& context) {
  DataEditorScreen* editor = Editor(context);
  if (editor == nullptr) return;
  editor->NewListSet();
  SetName(editor->listSetDialog, kListName);
  // Deletes the set the Save step made; it is the first one, since StartTutorial emptied every set
  // before the tutorial began.
  editor->DeleteListSet(0);
  editor->pages.SetSelected(DataEditorScreen::kPageList);
}
void FocusCell(TutorialContext& context, int32_t row) {
  DataEditorScreen* editor = Editor(context);
  // Focuses column 0 of the given row of the first set; nothing happens when that cell does not
  // exist.
  if (TextBox* cell = editor != nullptr ? editor->FirstListSetCell(0, row) : nullptr) SetFocusedTextBox(cell);
}
void FocusFirstCell(TutorialContext& context) { FocusCell(context, 0); }
// Undoes FocusFirstCell when stepping back from the typing step, so the cell step waits for a tap
// again.
void FocusNothing(TutorialContext&) { SetFocusedTextBox(nullptr); }
void ClearSecondCell(TutorialContext& context) {
  DataEditorScreen* editor = Editor(context);
  // Row 1 is where the Enter step moves the focus, so this clears the "35" typed there when
  // stepping back over the closing text.
  if (TextBox* cell = editor != nullptr ? editor->FirstListSetCell(0, 1) : nullptr) cell->Clear();
}

void RunEnterStep(const Step& step, TutorialContext& context) {
  // The step's row tells TutorialEnterStep which cell of column 0 must lose the focus before the
  // step moves on.
  if (DataEditorScreen* editor = Editor(context)) editor->TutorialEnterStep(step.row);
}
// "Tap Enter": done once the first set's cell row loses the focus.
Step EnterStep(int32_t row) { return MakeStep(StepKind::kFrameText, {}, row).RunBy(&RunEnterStep); }

}  // namespace

const Script& CreatingListSets() {
  // Built once, on first use, as a function-local static. Steps run in order. Each OnNext does for
  // the user what its step asks, and each OnPrevious restores the screen the step before expects.
  // Going back from the name step closes the dialog and reopens the File menu. From the List tab
  // step, ReopenDialog removes the new set. From the text after "35", the second cell is cleared.
  // The Enter step sits between the two typing steps, so the second typing lands one row down.
  static const Script script{
      0, 120,
      {
          StepText(u"This tutorial will teach you how to use create list sets. These lists sets can be used in "
                   u"calculator and for statistical graphs."),
          FrameText(u"Tap [yellow]File[/] to open the File Menu.", BarItem(Area::kMenuFile))
              .AdvanceWhen(MenuOpen(Menu::kFile))
              .OnNext({OpenMenu(Menu::kFile)}),
          FrameText(u"Tap [yellow]New List Set...[/] to create a list set.", MenuRow(Menu::kFile, 0))
              .AdvanceWhen(CustomCondition(&DialogOpen))
              .OnNext({CloseMenus(), CustomAction(&OpenDialog)})
              .OnPrevious({CloseMenus()}),
          Type(kListName, -1)
              .WithKeyboard()
              .Showing(u"Enter the name [yellow]My_List[/].\n\nVariable names can only contain letters, numbers, "
                       u"greek letters, or an underscore.")
              .OnPrevious({CustomAction(&CloseDialog), OpenMenu(Menu::kFile)}),
          FrameText(u"Tap [yellow]Save[/] to create the list set.", CustomArea(&SaveButtonArea))
              .AtTop(160)
              .AdvanceWhen(CustomCondition(&DialogClosed))
              .OnNext({CustomAction(&SaveListSet)})
              .OnPrevious({CustomAction(&ClearName)}),
          FrameText(u"This is the [yellow]Data Designer[/].  Here you can edit each list in the set.\n\n"
                    u"[green]Tap the List tab.[/]",
                    CustomArea(&ListTabArea))
              .AdvanceWhen(CustomCondition(&ListPageShown))
              .OnNext({CustomAction(&ShowListPage)})
              .OnPrevious({CustomAction(&ReopenDialog)}),
          FrameText(u"The list sets that you create will appear in the [yellow]List Set Viewer[/]. The glowing "
                    u"[yellow]Item Selector[/] shows which list set is currently selected in the Data Designer."
                    u"\n\nTap My_List to return to the Data Designer.",
                    CustomArea(&FirstChooserRowArea))
              .AdvanceWhen(CustomCondition(&EditorPageShown))
              .OnNext({CustomAction(&ShowEditorPage)})
              .OnPrevious({CustomAction(&ShowEditorPage)}),
          FrameText(u"Select the first cell in the first list set.", CustomArea(&FirstCellArea))
              .AdvanceWhen(CustomCondition(&FirstCellFocused))
              .OnNext({CustomAction(&FocusFirstCell)})
              .OnPrevious({CustomAction(&ShowListPage)}),
          Type(u"9+3*2", -1).OnPrevious({CustomAction(&FocusNothing)}),
          EnterStep(0),
          Type(u"35", -1).OnPrevious({CustomAction(&FocusFirstCell)}),
          StepText(u"Lists can be accessed by tapping the [yellow]List Button[/] on the [yellow]Calculator "
                   u"Pad[/].")
              .OnPrevious({CustomAction(&ClearSecondCell)}),
          Finished(),
      }};
  // Returns a reference to the static script, which stays valid for the rest of the program.
  return script;
}

}  // namespace qm::tutorial
