/*
 * Runs the Edit commands on whichever box GetFocusedTextBox returns at the moment of each call.
 */
#include "ui/textbox/ClipboardCommands.h"

#include "platform/Clipboard.h"
#include "ui/textbox/TextBox.h"

namespace qm {

void CopyFocusedText() {
  TextBox* box = GetFocusedTextBox();
  if (box != nullptr) platform::CopyTextToClipboard(box->GetText());
}

void CutFocusedText() {
  TextBox* box = GetFocusedTextBox();
  if (box == nullptr) return;
  // The focused box is fetched again inside CopyFocusedText, then this box is cleared.
  CopyFocusedText();
  box->Clear();
}

void PasteIntoFocused() {
  TextBox* box = GetFocusedTextBox();
  if (box == nullptr || box->readOnly) return;
  const std::u16string pasted = platform::PasteTextFromClipboard();
  // An empty paste returns before the box is touched.
  if (pasted.empty()) return;
  // The text is added to caption directly, with no insertion at the caret.
  box->caption += pasted;
  box->UpdateCaret();
}

void ClearFocusedText() {
  TextBox* box = GetFocusedTextBox();
  if (box != nullptr) box->Clear();
}

}  // namespace qm
