// The focus operations: everything that types goes through these to the
// one focused box.

#include "ui/textbox/TextBox.h"
#include "ui/widget/InputState.h"

namespace qm {

// Any pointer is accepted, and null clears the focus; a new focus restarts the blink so the caret
// shows at once. Always returns true.
bool SetFocusedTextBox(TextBox* box) {
  gFocusedTextBox = box;
  if (box != nullptr) {
    box->RestartCaretBlink();
    box->UpdateCaret();
  }
  return true;
}

TextBox* GetFocusedTextBox() { return gFocusedTextBox; }

// Editing a box does not place its caret point, so each of these runs UpdateCaret after the edit.
void FocusedInsertChar(char16_t c) {
  if (gFocusedTextBox == nullptr) return;
  gFocusedTextBox->InsertChar(c);
  gFocusedTextBox->UpdateCaret();
}

void FocusedInsertText(std::u16string_view text) {
  if (gFocusedTextBox == nullptr) return;
  gFocusedTextBox->InsertText(text);
  gFocusedTextBox->UpdateCaret();
}

// Backspace and Clear do not restart the blink themselves, so it is done here.
void FocusedBackspace() {
  if (gFocusedTextBox == nullptr) return;
  gFocusedTextBox->Backspace();
  gFocusedTextBox->RestartCaretBlink();
  gFocusedTextBox->UpdateCaret();
}

void FocusedClear() {
  if (gFocusedTextBox == nullptr) return;
  gFocusedTextBox->Clear();
  gFocusedTextBox->RestartCaretBlink();
  gFocusedTextBox->UpdateCaret();
}

void FocusedKeyDown(uint32_t virtualKey, const KeyList& keys, bool forceLowerCase) {
  if (gFocusedTextBox != nullptr) gFocusedTextBox->OnKeyDown(virtualKey, keys, forceLowerCase);
}

}  // namespace qm
