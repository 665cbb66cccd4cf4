#pragma once
// The page that lists the documents of one folder of the program's own
// folder, for opening or for deleting. A document is a file whose name ends
// in "." and the extension; each row opens or deletes the very file it was
// listed for, and a delete that fails is reported in the band.
//
// Retained state on the frame loop like the other dialogs: the owner opens
// it, draws it every frame and offers it the pen first while it is open;
// OnPenUp answers true when the browser closed with a result, and the
// result path then names the picked file, or is empty after Cancel or Exit.
// The title stays in the caption for the owner; the browser does not draw
// it. Everything read from or removed on the disk goes through the
// platform's confined listing and deletion.
//
// While open the browser holds gModalActive; its list is a modal list that
// a pick closes (the delete question's No opens it again). The sort order
// persists between openings and every refill keeps it.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls/TextButton.h"
#include "ui/dialogs/PromptBox.h"
#include "ui/lists/MenuList.h"
#include "ui/widget/Widget.h"

namespace qm {

class FileBrowser : public Widget {
public:
  FileBrowser();
  ~FileBrowser() override;

  // Always in open mode, with the folder listed afresh.
  void Open();
  void Close();
  bool IsOpen() const { return open; }
  void Refill();

  void Draw();
  // Always false: the owner offers the pen-up next.
  bool OnPenDown(const Point& point) override;
  // True when the browser closed with a result.
  bool OnPenUp(const Point& point) override;

  // What a row's name becomes on the disk: folder "\" name, and "." and
  // the extension unless the list keeps the extension.
  std::u16string FilePathOf(const std::u16string& name) const;
  // The file a listed row stands for, as the folder holds it (the letters
  // of its extension in their own case); for a row the browser did not list
  // itself, FilePathOf its text.
  std::u16string FilePathOfRow(int32_t row) const;

  std::u16string resultPath;
  // Set by the owner: a folder of the program's own folder, and the
  // extension without its dot.
  std::u16string folder;
  std::u16string extension;
  // False: the list shows the names without their extension.
  bool keepExtension = false;
  MenuList list;
  std::u16string searchPattern;
  TextButton openButton;
  TextButton sortButton;
  TextButton deleteButton;
  TextButton cancelButton;
  TextButton exitButton;
  PromptBox deleteConfirmation;
  bool open = false;
  bool sortAscending = true;
  // True: a pick opens the file; false: it asks to delete it.
  bool openMode = true;

  // The file icon of the list's strip.
  static constexpr int32_t kFileIcon = 3;

private:
  void Layout();
  void SortRows();
  void DrawEmptyState();
  bool OnPenUpWithRows(const Point& point);
  void AnswerDeleteConfirmation();
  // The band with a message: the delete question, or a failure to report.
  void AskInBand(const std::u16string& message, int32_t mode);

  // The row the delete question names, and its file.
  std::u16string pendingDelete_;
  std::u16string pendingDeletePath_;
  // Row i's file name in the folder, in the rows' order.
  std::vector<std::u16string> rowFiles_;
};

}  // namespace qm
