#include "ui/dialogs/FileBrowser.h"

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
// A stored name ends in "." and a three-letter extension.
constexpr size_t kExtensionCut = 4;

// A name no longer than what would be cut is shown whole rather than as
// nothing.
std::u16string ShownName(const std::u16string& fileName, bool keepExtension) {
  if (keepExtension || fileName.size() <= kExtensionCut) return fileName;
  return fileName.substr(0, fileName.size() - kExtensionCut);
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
  if (open) Close();
}

void FileBrowser::Open() {
  list.GetScrollBar().SetPosition(0);
  Refill();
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
  searchPattern = folder + u"\\*" + extension + u"*";
  std::u16string pattern;
  AppendProgramPath(pattern, searchPattern);
  for (const std::u16string& fileName : ListMatchingFiles(pattern))
    MenuList::AddItem(list.items, ShownName(fileName, keepExtension), kFileIcon);
  SortRows();
}

void FileBrowser::SortRows() {
  if (sortAscending) {
    MenuList::SortAscending(list.items);
  } else {
    MenuList::SortDescending(list.items);
  }
}

std::u16string FileBrowser::FilePathOf(const std::u16string& name) const {
  std::u16string path = folder + u"\\" + name;
  if (!keepExtension) path += u"." + extension;
  return path;
}

void FileBrowser::Layout() {
  const int32_t targetWidth = GetTargetWidth();
  const int32_t targetHeight = GetTargetHeight();
  TextButton* const bottomRow[] = {&openButton, &sortButton, &deleteButton, &cancelButton};
  for (TextButton* button : bottomRow) button->FitToSkin();
  exitButton.FitToSkin();
  exitButton.SetPosition(targetWidth / 2 - exitButton.GetWidth() / 2, DialogUnits(kExitY));
  const int32_t buttonsY = targetHeight - openButton.GetHeight();
  for (int32_t i = 0; i < 4; ++i) bottomRow[i]->SetPosition(DialogUnits(i * kButtonPitch), buttonsY);
  list.SetPosition(0, DialogUnits(kListY));
  list.SetSize(targetWidth, buttonsY - list.y);
}

void FileBrowser::Draw() {
  if (!open) return;
  Layout();
  if (list.items.empty()) {
    DrawEmptyState();
    return;
  }
  openButton.raised = !openMode;
  deleteButton.raised = openMode;
  list.Draw();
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
    gTextRenderer->DrawMarkup(kNoFiles, textX, exitButton.y - gTextRenderer->GetLineHeight() - 4);
  }
  exitButton.Draw();
}

bool FileBrowser::OnPenDown(const Point& point) {
  if (!open) return false;
  ScopedFlag lifted(gModalActive, false, open);
  if (deleteConfirmation.OnPenDown(point)) return false;
  if (list.items.empty()) {
    exitButton.OnPenDown(point);
    return false;
  }
  if (!list.OnPenDown(point) && !openButton.OnPenDown(point) && !sortButton.OnPenDown(point) &&
      !deleteButton.OnPenDown(point))
    cancelButton.OnPenDown(point);
  return false;
}

bool FileBrowser::OnPenUp(const Point& point) {
  if (!open) return false;
  ScopedFlag lifted(gModalActive, false, open);
  if (deleteConfirmation.OnPenUp(point)) {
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
    if (openMode) {
      resultPath = FilePathOf(name);
      Close();
      return true;
    }
    pendingDelete_ = name;
    deleteConfirmation.caption = u"Are you sure you want to delete [yellow]" + name + u"[/]?";
    deleteConfirmation.mode = PromptBox::kYesNo;
    deleteConfirmation.y = DialogUnits(kConfirmationY);
    deleteConfirmation.Show();
    return false;
  }
  if (openButton.OnPenUp(point)) {
    openMode = true;
  } else if (deleteButton.OnPenUp(point)) {
    openMode = false;
  } else if (sortButton.OnPenUp(point)) {
    sortAscending = !sortAscending;
    SortRows();
  } else if (cancelButton.OnPenUp(point)) {
    resultPath.clear();
    Close();
    return true;
  }
  return false;
}

void FileBrowser::AnswerDeleteConfirmation() {
  if (!deleteConfirmation.WasAccepted()) {
    list.Open();
    return;
  }
  DeleteProgramFile(FilePathOf(pendingDelete_));
  Open();
}

}  // namespace qm
