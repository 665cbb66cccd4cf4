/*
 * Runs a modal file picker over the files of one extension in a folder under the program path. The
 * tapped row is opened or deleted depending on the mode. Open refills the list and sets
 * gModalActive; drawing and pen handling wrap their children in a ScopedFlag on that flag, since
 * the buttons skip drawing while it is set. The rows and the file names behind them are kept in
 * two parallel vectors, which SortRows keeps paired. A delete asks through an in-band prompt whose
 * answer is handled on the next pen up; a confirmed delete or a reported failure refills the list
 * from the folder.
 */
#include "ui/dialogs/FileBrowser.h"

#include <map>

#include "platform/Files.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/draw/Draw.h"
#include "ui/files/FileHelpers.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/ScopedFlag.h"

namespace qm {

namespace {

constexpr int32_t kListY = 18;
constexpr int32_t kExitY = 75;
constexpr int32_t kButtonPitch = 60;
constexpr int32_t kConfirmationY = 80;

// The listing's pattern finds the extension anywhere in a name; a document
// is a name that ends in "." and the extension (letters in either case, as
// the listing compares them).
bool IsDocumentName(std::u16string_view fileName, const std::u16string& extension) {
  // An empty extension accepts every name.
  return extension.empty() || platform::MatchesPattern(fileName, u"*." + extension);
}

// A name that would be cut to nothing is shown whole.
std::u16string ShownName(const std::u16string& fileName, std::u16string_view extension, bool keepExtension) {
  // Example: "notes.txt" with extension "txt" cuts 4 and shows "notes"; ".txt" is only 4 long and
  // is shown whole.
  const size_t cut = extension.empty() ? 0 : extension.size() + 1;
  if (keepExtension || fileName.size() <= cut) return fileName;
  return fileName.substr(0, fileName.size() - cut);
}

}  // namespace

FileBrowser::FileBrowser() {
  list.modal = true;
  openButton.caption = u"Open";
  sortButton.caption = u"Sort";
  deleteButton.caption = u"Delete";
  cancelButton.caption = u"Cancel";
  exitButton.caption = u"Exit";
}

FileBrowser::~FileBrowser() {
  // Close clears gModalActive, which would otherwise stay set after the browser is gone.
  if (open) Close();
}

void FileBrowser::Open() {
  // Each opening starts at the top of the list.
  list.GetScrollBar().SetPosition(0);
  Refill();
  // Cleared so that an earlier pick is not read as this run's answer.
  resultPath.clear();
  open = true;
  openMode = true;
  gModalActive = true;
  list.Open();
}

void FileBrowser::Close() {
  open = false;
  gModalActive = false;
  list.Close();
  deleteConfirmation.Hide();
}

void FileBrowser::Refill() {
  list.hasScrollBar = true;
  list.Clear();
  rowFiles_.clear();
  // The extension is wrapped in wildcards, so the listing can return names that merely contain it;
  // IsDocumentName filters them below.
  searchPattern = folder + u"\\*" + extension + u"*";
  std::u16string pattern;
  AppendProgramPath(pattern, searchPattern);
  for (const std::u16string& fileName : ListMatchingFiles(pattern)) {
    if (!IsDocumentName(fileName, extension)) continue;
    MenuList::AddItem(list.items, ShownName(fileName, extension, keepExtension), kFileIcon);
    // Pushed at the same index as its row, so the two vectors stay parallel until sorting.
    rowFiles_.push_back(fileName);
  }
  SortRows();
}

void FileBrowser::SortRows() {
  // Each row keeps its own file: the names are matched back to the sorted
  // rows by their shown text (rows that show alike are alike to the user,
  // so any pairing among them is right).
  std::multimap<std::u16string, std::u16string> filesByRow;
  for (size_t i = 0; i < list.items.size() && i < rowFiles_.size(); ++i)
    filesByRow.emplace(list.items[i].text, rowFiles_[i]);
  if (sortAscending) {
    MenuList::SortAscending(list.items);
  } else {
    MenuList::SortDescending(list.items);
  }
  rowFiles_.clear();
  for (const MenuItem& row : list.items) {
    const auto file = filesByRow.find(row.text);
    // Stops at the first row without a file, which leaves rowFiles_ shorter; FilePathOfRow then
    // rebuilds those paths from the row text.
    if (file == filesByRow.end()) break;
    rowFiles_.push_back(file->second);
    filesByRow.erase(file);
  }
}

std::u16string FileBrowser::FilePathOf(const std::u16string& name) const {
  std::u16string path = folder + u"\\" + name;
  // The shown name has lost its extension unless keepExtension is set, so the extension is added
  // back.
  if (!keepExtension) path += u"." + extension;
  return path;
}

std::u16string FileBrowser::FilePathOfRow(int32_t row) const {
  // The stored file name is preferred while the row has one, since the shown text may have been
  // cut.
  if (row >= 0 && static_cast<size_t>(row) < rowFiles_.size() && row < static_cast<int32_t>(list.items.size()))
    return folder + u"\\" + rowFiles_[static_cast<size_t>(row)];
  std::u16string name;
  if (row >= 0 && static_cast<size_t>(row) < list.items.size()) name = list.items[static_cast<size_t>(row)].text;
  return FilePathOf(name);
}

void FileBrowser::Layout() {
  const int32_t targetWidth = GetTargetWidth();
  const int32_t targetHeight = GetTargetHeight();
  TextButton* const bottomRow[] = {&openButton, &sortButton, &deleteButton, &cancelButton};
  for (TextButton* button : bottomRow) button->FitToSkin();
  exitButton.FitToSkin();
  exitButton.SetPosition(targetWidth / 2 - exitButton.GetWidth() / 2, DialogUnits(kExitY));
  // The bottom row of buttons sits against the target's lower edge.
  const int32_t buttonsY = targetHeight - openButton.GetHeight();
  // Example: the four buttons stand at x 0, 60, 120 and 180 on the small skin, and at 0, 120, 240
  // and 360 with VGA.
  for (int32_t i = 0; i < 4; ++i) bottomRow[i]->SetPosition(DialogUnits(i * kButtonPitch), buttonsY);
  list.SetPosition(0, DialogUnits(kListY));
  // The list fills the space from its top down to the button row.
  list.SetSize(targetWidth, buttonsY - list.y);
}

void FileBrowser::Draw() {
  if (!open) return;
  Layout();
  // With no rows, only the message and the Exit button are shown.
  if (list.items.empty()) {
    DrawEmptyState();
    return;
  }
  // The button of the current mode is latched and the other one is momentary, so the mode shows as
  // pressed.
  openButton.raised = !openMode;
  deleteButton.raised = openMode;
  // Drawn before the flag is lifted, unlike the buttons below.
  list.Draw();
  // TextButton::Draw returns at once while gModalActive is set, so the flag is lifted around these
  // draws.
  ScopedFlag lifted(gModalActive, false, open);
  openButton.Draw();
  sortButton.Draw();
  deleteButton.Draw();
  cancelButton.Draw();
  deleteConfirmation.Draw();
}

void FileBrowser::DrawEmptyState() {
  ScopedFlag lifted(gModalActive, false, open);
  if (gTextRenderer != nullptr) {
    constexpr std::u16string_view kNoFiles = u"No files found.";
    const int32_t textX = GetTargetWidth() / 2 - gTextRenderer->GetTextWidth(kNoFiles) / 2;
    // The message sits one line plus 4 pixels above the Exit button.
    gTextRenderer->DrawMarkup(kNoFiles, textX, exitButton.y - gTextRenderer->GetLineHeight() - 4);
  }
  exitButton.Draw();
}

bool FileBrowser::OnPenDown(const Point& point) {
  if (!open) return false;
  ScopedFlag lifted(gModalActive, false, open);
  // Every path here returns false; the outcome is acted on at pen up.
  if (deleteConfirmation.OnPenDown(point)) return false;
  if (list.items.empty()) {
    exitButton.OnPenDown(point);
    return false;
  }
  // The chain stops at the first control that takes the pen.
  if (!list.OnPenDown(point) && !openButton.OnPenDown(point) && !sortButton.OnPenDown(point) &&
      !deleteButton.OnPenDown(point))
    cancelButton.OnPenDown(point);
  return false;
}

bool FileBrowser::OnPenUp(const Point& point) {
  if (!open) return false;
  ScopedFlag lifted(gModalActive, false, open);
  if (deleteConfirmation.OnPenUp(point)) {
    // The prompt took the pen; its answer decides what follows.
    AnswerDeleteConfirmation();
    return false;
  }
  if (!list.items.empty()) return OnPenUpWithRows(point);
  if (exitButton.OnPenUp(point)) {
    // An earlier pick must not come back as this run's answer.
    resultPath.clear();
    Close();
    return true;
  }
  return false;
}

bool FileBrowser::OnPenUpWithRows(const Point& point) {
  if (list.OnPenUp(point)) {
    std::u16string name;
    list.GetSelectedText(name);
    // The path is taken from the selected row index, not from the name, so rows that look alike
    // keep their own files.
    const std::u16string path = FilePathOfRow(list.GetSelection());
    if (openMode) {
      resultPath = path;
      Close();
      return true;
    }
    // Kept for the prompt's answer, which arrives on a later pen up.
    pendingDelete_ = name;
    pendingDeletePath_ = path;
    AskInBand(u"Are you sure you want to delete [yellow]" + name + u"[/]?", PromptBox::kYesNo);
    return false;
  }
  if (openButton.OnPenUp(point)) {
    openMode = true;
  } else if (deleteButton.OnPenUp(point)) {
    openMode = false;
  } else if (sortButton.OnPenUp(point)) {
    sortAscending = !sortAscending;
    // Sorted again with the names re-paired, so each row still opens its own file.
    SortRows();
  } else if (cancelButton.OnPenUp(point)) {
    // Cancel returns an empty path.
    resultPath.clear();
    Close();
    return true;
  }
  return false;
}

void FileBrowser::AskInBand(const std::u16string& message, int32_t mode) {
  deleteConfirmation.caption = message;
  deleteConfirmation.mode = mode;
  deleteConfirmation.y = DialogUnits(kConfirmationY);
  deleteConfirmation.Show();
}

void FileBrowser::AnswerDeleteConfirmation() {
  if (deleteConfirmation.mode == PromptBox::kOk) {
    // The failure was seen; the list comes back as the folder now is.
    Open();
    return;
  }
  if (!deleteConfirmation.WasAccepted()) {
    // A refusal reopens the list without refilling it, so rows and scroll position stay as they
    // were.
    list.Open();
    return;
  }
  if (!DeleteProgramFile(pendingDeletePath_)) {
    // The OK prompt's answer comes back through the first branch above, which refills the list.
    AskInBand(u"[yellow]" + pendingDelete_ + u"[/] could not be deleted.", PromptBox::kOk);
    return;
  }
  // Open refills the list from the folder, so the deleted file's row disappears and the scroll
  // returns to the top.
  Open();
}

}  // namespace qm
