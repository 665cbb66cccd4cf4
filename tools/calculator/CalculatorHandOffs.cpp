// The hand-offs: the data editor owns every list and matrix variable, so
// the calculator's lists and matrices are stored there.

#include "tools/calculator/CalculatorHandOffs.h"

#include "tools/dataeditor/DataEditorScreen.h"
#include "tools/shell/ShellGlobals.h"

namespace qm {

// Returns gDataEditor, first calling the registered maker when there is no editor yet; the result
// can still be null when no maker is set or the maker leaves gDataEditor unset.
DataEditorScreen* EnsureDataEditor() {
  if (gDataEditor == nullptr && gMakeDataEditor != nullptr) gMakeDataEditor();
  return gDataEditor;
}

// Having no editor counts as success, since there is nothing to save; otherwise the editor's own
// SaveFiles result decides.
bool SaveDataEditorFiles() {
  DataEditorScreen* editor = EnsureDataEditor();
  return editor == nullptr || editor->SaveFiles();
}

void EmptyDataEditor() {
  DataEditorScreen* editor = EnsureDataEditor();
  if (editor == nullptr) return;
  editor->DeleteAllListSets();
  editor->DeleteAllMatrices();
}

// Emptying follows only a successful save, so a failed save leaves the editor's list sets and
// matrices exactly as they were.
bool SaveAndEmptyDataEditor() {
  if (!SaveDataEditorFiles()) return false;
  EmptyDataEditor();
  return true;
}

// Reads gDataEditor directly rather than through EnsureDataEditor, so no editor is made just to be
// reloaded; deleting first keeps the reloaded files from landing beside the tutorial's sets and
// matrices.
void ReloadDataEditor() {
  // Only an editor that exists has anything of the tutorial's.
  if (gDataEditor == nullptr) return;
  gDataEditor->DeleteAllListSets();
  gDataEditor->DeleteAllMatrices();
  gDataEditor->LoadFiles();
  gDataEditor->PublishVariables();
}

// Once an editor exists this reports success; the new set is placed in the editor's layout
// rectangle.
bool CreateEditorListSet(const std::u16string& name, const ComplexList& values) {
  DataEditorScreen* editor = EnsureDataEditor();
  if (editor == nullptr) return false;
  editor->CreateListSetFromValues(name, editor->GetLayoutRect(), values);
  return true;
}

bool CreateEditorMatrix(const std::u16string& name, const ComplexMatrix& values) {
  DataEditorScreen* editor = EnsureDataEditor();
  return editor != nullptr && editor->CreateMatrixFromValues(name, editor->GetLayoutRect(), values);
}

// False either when no editor can be made or when the editor's replace call refuses, for instance
// because no list has that name.
bool ReplaceEditorList(const std::u16string& name, const ComplexList& values) {
  DataEditorScreen* editor = EnsureDataEditor();
  return editor != nullptr && editor->ReplaceListValues(name, values);
}

bool ReplaceEditorMatrix(const std::u16string& name, const ComplexMatrix& values) {
  DataEditorScreen* editor = EnsureDataEditor();
  return editor != nullptr && editor->ReplaceMatrixValues(name, values);
}

}  // namespace qm
