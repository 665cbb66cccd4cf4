// The grapher's graph files and File commands are not built yet: only the
// tabs' settings in "graph.ini" are read and written, and the File menu's
// rows do nothing.

#include "graph/screen/GraphScreen.h"
#include "ui/files/DataFile.h"

namespace qm {

void GraphScreen::ReadFilesAtStart() { TransferSettingsFile(DataFileRead); }

void GraphScreen::WriteFilesAtEnd() { TransferSettingsFile(DataFileWrite); }

void GraphScreen::FileNew() {}

void GraphScreen::FileOpen() {}

void GraphScreen::FileSave() {}

void GraphScreen::FileSaveAs() {}

void GraphScreen::DrawFileDialogs() {}

void GraphScreen::DrawNewFileBox() {}

bool GraphScreen::NewFileBoxPenDown(const Point&) { return false; }

bool GraphScreen::NewFileBoxPenUp(const Point&) { return false; }

bool GraphScreen::FileDialogsPenDown(const Point&) { return false; }

bool GraphScreen::FileDialogsPenUp(const Point&) { return false; }

bool GraphScreen::IsSaveDialogOpen() const { return false; }

}  // namespace qm
