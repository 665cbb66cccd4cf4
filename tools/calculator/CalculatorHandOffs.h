#pragma once
// The calculator's calls into the data editor, which owns every list and
// matrix variable. Each call is one function here, so the calculator does
// not depend on how the editor is built.

#include <string>

#include "math/values/Values.h"

namespace qm {

class DataEditorScreen;

// The data editor, made first when it does not exist yet (null when
// nothing can make it).
DataEditorScreen* EnsureDataEditor();

// The list and matrix tutorials work on an empty data editor: its files
// are saved first (the editor is made when missing), and at the end its
// sets and matrices are read back from them and published again. A
// tutorial starts only when the save holds, since the end reads the files
// back in place of what is held now: SaveAndEmptyDataEditor empties
// nothing when a file could not be written whole, and answers false.
// Without an editor there is nothing to save, which is no failure.
bool SaveDataEditorFiles();
void EmptyDataEditor();
bool SaveAndEmptyDataEditor();
void ReloadDataEditor();

// False when nothing was stored (no data editor can be made, or no list
// set or matrix has that name).
bool CreateEditorListSet(const std::u16string& name, const ComplexList& values);
bool CreateEditorMatrix(const std::u16string& name, const ComplexMatrix& values);
bool ReplaceEditorList(const std::u16string& name, const ComplexList& values);
bool ReplaceEditorMatrix(const std::u16string& name, const ComplexMatrix& values);

}  // namespace qm
