// The grapher's files and its File menu: "graph.ini" (the tabs' settings)
// and "graphing.da2" read at start and written at the end, the documents of
// the "Graphing" folder, the new-file box, the file browser and the save
// dialog.

#include "graph/screen/GraphScreen.h"

#include "ui/dialogs/OpenPages.h"
#include "ui/files/DataFile.h"
#include "ui/files/FileHelpers.h"

namespace qm {

using namespace graphscreen;

namespace {

constexpr char16_t kFilesFolder[] = u"\\My Documents\\Velmorant\\";
constexpr char16_t kGraphFile[] = u"graphing.da2";
constexpr char16_t kDocumentFolder[] = u"Graphing";
constexpr char16_t kDocumentExtension[] = u"pq2";
constexpr char16_t kNewFileQuestion[] =
    u"Are you sure you to create a new file?\n\n[yellow]This will erase all your current 2D and 3D graphs.[/]";

// The data directory names the files' folder for one call and is empty
// again after it, as the dialogs need it.
class InFilesFolder {
public:
  InFilesFolder() { SetDataDirectory(kFilesFolder); }
  ~InFilesFolder() { ClearDataDirectory(); }
  InFilesFolder(const InFilesFolder&) = delete;
  InFilesFolder& operator=(const InFilesFolder&) = delete;
};

}  // namespace

void GraphScreen::SetUpFileDialogs() {
  newFileBox.mode = PromptBox::kYesNo;
  newFileBox.SetPosition(0, kBoxTop);
  newFileBox.caption = kNewFileQuestion;
  // An existing folder is no error.
  CreateDataDirectory(kDocumentFolder);
  fileBrowser.caption = u"Graphing Files";
  fileBrowser.folder = saveDialog.folder = kDocumentFolder;
  fileBrowser.extension = saveDialog.extension = kDocumentExtension;
}

void GraphScreen::ReadFilesAtStart() {
  // The settings first, so that they override the tabs' presets.
  TransferSettingsFile(DataFileRead);
  InFilesFolder folder;
  TransferGraphFile(kGraphFile, DataFileRead, GraphFileRules::kKeepWhatReads);
}

void GraphScreen::WriteFilesAtEnd() {
  TransferSettingsFile(DataFileWrite);
  // While a tutorial's graphs are shown the user's wait in the file; a file
  // read in part is cut down only for a user who has seen the graphs.
  if (userGraphsInFile || (graphFileReadInPart && !entered)) return;
  InFilesFolder folder;
  TransferGraphFile(kGraphFile, DataFileWrite, GraphFileRules::kKeepWhatReads);
}

void GraphScreen::ClosePagesAtEnd() {
  CloseOpenPages(saveDialog, fileBrowser, newFileBox, removeBox, messageBox);
}

bool GraphScreen::ReloadGraphFile() {
  userGraphsInFile = false;
  InFilesFolder folder;
  return TransferGraphFile(kGraphFile, DataFileRead, GraphFileRules::kKeepWhatReads);
}

bool GraphScreen::SaveGraphFileIfEntered() {
  userGraphsInFile = true;
  if (!entered) return false;
  InFilesFolder folder;
  return TransferGraphFile(kGraphFile, DataFileWrite, GraphFileRules::kKeepWhatReads);
}

bool GraphScreen::OpenDocument(const std::u16string& path) {
  if (!TransferGraphFile(path, DataFileRead, GraphFileRules::kWholeOrNothing)) return false;
  documentPath = path;
  // The document's graphs come with their selection, keys and focus as on
  // entry.
  if (entered) OnEnter();
  return true;
}

bool GraphScreen::SaveDocument(const std::u16string& path) {
  if (!TransferGraphFile(path, DataFileWrite, GraphFileRules::kWholeOrNothing)) return false;
  documentPath = path;
  return true;
}

// The File commands come from the menu bar, which also serves the tutorial
// menu; that menu gives way, so that the box or dialog opened is the one
// shown and answered.
void GraphScreen::FileNew() {
  tutorialMenuShown = false;
  newFileBox.Show();
}

void GraphScreen::FileOpen() {
  tutorialMenuShown = false;
  fileBrowser.Open();
}

void GraphScreen::FileSave() {
  if (documentPath.empty()) {
    FileSaveAs();
    return;
  }
  SaveDocument(documentPath);
}

void GraphScreen::FileSaveAs() {
  tutorialMenuShown = false;
  saveDialog.Open();
}

void GraphScreen::DrawFileDialogs() {
  saveDialog.Draw();
  fileBrowser.Draw();
}

void GraphScreen::DrawNewFileBox() { newFileBox.Draw(); }

bool GraphScreen::NewFileBoxPenDown(const Point& point) { return newFileBox.OnPenDown(point); }

bool GraphScreen::NewFileBoxPenUp(const Point& point) {
  if (!newFileBox.OnPenUp(point)) return false;
  if (newFileBox.WasAccepted()) {
    ClearAllGraphs();
    // The next Save must ask for a name, not write these graphs over the
    // last document.
    documentPath.clear();
  }
  return true;
}

bool GraphScreen::FileDialogsPenDown(const Point& point) {
  if (fileBrowser.IsOpen()) {
    fileBrowser.OnPenDown(point);
    return true;
  }
  if (saveDialog.IsOpen()) {
    saveDialog.OnPenDown(point);
    return true;
  }
  return false;
}

bool GraphScreen::FileDialogsPenUp(const Point& point) {
  if (fileBrowser.IsOpen()) {
    if (fileBrowser.OnPenUp(point) && !fileBrowser.resultPath.empty()) OpenDocument(fileBrowser.resultPath);
    return true;
  }
  if (saveDialog.IsOpen()) {
    saveDialog.OnPenUp(point);
    // Only a confirmed Save writes; a cancel writes nothing.
    if (!saveDialog.IsOpen() && saveDialog.WasAccepted() && !saveDialog.fullPath.empty())
      SaveDocument(saveDialog.fullPath);
    return true;
  }
  return false;
}

bool GraphScreen::FileDialogsPenMove(const Point& point) {
  if (fileBrowser.IsOpen()) {
    fileBrowser.OnPenMove(point);
    return true;
  }
  return saveDialog.IsOpen();
}

bool GraphScreen::IsSaveDialogOpen() const { return saveDialog.IsOpen(); }

bool GraphScreen::IsFileDialogOpen() const { return fileBrowser.IsOpen() || saveDialog.IsOpen(); }

}  // namespace qm
