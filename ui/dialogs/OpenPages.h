#pragma once
// A screen's end with its pages still open: each open dialog, browser and
// question closes while the rows it gives the focus back to still exist,
// that is before the screen's members go (a member is freed before those
// declared ahead of it, and a page may stand ahead of its rows). Pages that
// are closed stay untouched, so one page's close never lifts another's
// modal state.

#include "ui/dialogs/FileBrowser.h"
#include "ui/dialogs/PromptBox.h"
#include "ui/dialogs/SaveDialog.h"

namespace qm {

inline void CloseIfOpen(SaveDialog& dialog) {
  if (dialog.IsOpen()) dialog.Close();
}
inline void CloseIfOpen(FileBrowser& browser) {
  if (browser.IsOpen()) browser.Close();
}
inline void CloseIfOpen(PromptBox& box) {
  if (box.IsShown()) box.Hide();
}

template <class... Pages>
void CloseOpenPages(Pages&... pages) {
  (CloseIfOpen(pages), ...);
}

}  // namespace qm
