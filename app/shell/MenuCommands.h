#pragma once
// What each menu command does in each program: the one place that maps a
// command to its action. The menu bar knows which command each of its rows
// runs (ui/bars/MenuBarModes.h); the row picked gives its command, so the
// data editor's Edit row 6 is "Insert Cell" on a list set and "Insert Row"
// on a matrix by the rows its menu shows. The action button is the
// program table's (ProgramTable.h).

#include <cstdint>
#include <optional>
#include <span>

#include "ui/bars/MenuBarModes.h"

namespace qm {

class Application;

// A MenuAction's program for a command that does the same in every one.
inline constexpr int32_t kEveryProgram = -1;

struct MenuAction {
  // A ProgramIndex, or kEveryProgram.
  int32_t program;
  MenuCommand command;
  // Null: the row is there but does nothing (Undo, Redo, the screenshots'
  // "New").
  void (*run)(Application& app);
};

// Runs the command's action in the program, when the program's screen
// exists; no command (no row picked), a command the program has no entry
// for or one without an action does nothing.
void RunMenuCommand(Application& app, int32_t program, std::optional<MenuCommand> command);
// The program's entry for the command (its own, or the one for every
// program; a command has one or the other); null when it has none.
const MenuAction* FindMenuAction(int32_t program, MenuCommand command);
std::span<const MenuAction> MenuActions();

}  // namespace qm
