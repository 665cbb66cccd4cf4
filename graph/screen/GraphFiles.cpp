// The grapher's files and File commands are not built yet: nothing is read
// or written, and the File menu's rows do nothing.

#include "graph/screen/GraphScreen.h"

namespace qm {

void GraphScreen::ReadFilesAtStart() {}

void GraphScreen::WriteFilesAtEnd() {}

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
