#pragma once
// The Edit menu's Cut, Copy, Paste and Clear on the focused text box. Each
// does nothing without a focused box. Text leaves and enters as Unicode
// through the platform's clipboard, which also drops what pasted text must
// not hold (control characters, characters the data files cannot store)
// and caps its length.

namespace qm {

// The focused box's whole text to the clipboard.
void CopyFocusedText();
// Copy, then clear the box (a read-only box too: the command clears it).
void CutFocusedText();
// Appends the clipboard's text to the end of the text, not at the caret;
// the caret stays. Nothing on a read-only box.
void PasteIntoFocused();
void ClearFocusedText();

}  // namespace qm
