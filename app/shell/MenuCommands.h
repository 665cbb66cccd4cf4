#pragma once
// What a picked row of the menu bar's File or Edit menu, or its action
// button, does: one table keyed by program, menu mode, menu and row. The
// mode is the one the menu shows, not only the program's: the data editor
// sets its mode on entry, and its Edit row 6 is "Insert Cell" for a list
// set (mode 2) but "Insert Row" for a matrix (mode 3).

#include <cstdint>

namespace qm {

class Application;

enum class MenuPart : int32_t { File, Edit, Action };

// Runs the row's command, if the table has one for the program, the menu
// bar's mode and the row; a row with no action (Undo, Redo) or none at all
// (-1, nothing picked) does nothing.
void RunMenuCommand(Application& app, int32_t program, int32_t mode, MenuPart menu, int32_t row);

}  // namespace qm
