#pragma once
// The menu bar's modes: which rows the File and Edit menus hold for each
// program, the command each row runs, and how far each menu is moved from
// its title. A row's caption and its command stand together, so a row put
// in or taken out never shifts another row's command; the shell maps each
// command to what it does in the current program (app/shell/MenuCommands).

#include <cstdint>
#include <optional>
#include <span>

namespace qm {

// The modes by the programs that set them on entry; the numbers are the
// ones the programs have always used.
enum class MenuMode : int32_t {
  Grapher = 0,
  Calculator = 1,
  // The data editor: on a list set, and on a matrix.
  ListSet = 2,
  Matrix = 3,
  // Finance and screenshots; any mode the table lacks behaves like it.
  FinanceAndScreenshots = 5,
  Formulas = 8,
};

// What a row asks for, the same in every program that shows it; what that
// is in each program is the shell's.
enum class MenuCommand : int32_t {
  Undo,
  Redo,
  Cut,
  Copy,
  Paste,
  // Edit's "Clear": the focused text box's text.
  ClearText,
  New,
  Open,
  Save,
  SaveAs,
  Exit,
  NewListSet,
  NewMatrix,
  SaveAll,
  // The formulas' File "Clear": every input.
  ClearInputs,
  InsertCell,
  DeleteCell,
  InsertRow,
  DeleteRow,
  InsertColumn,
  DeleteColumn,
};

struct MenuRow {
  const char16_t* caption;
  MenuCommand command;
};

struct MenuBarMode {
  MenuMode mode;
  std::span<const MenuRow> fileRows;
  std::span<const MenuRow> editRows;
  // Added to the Edit menu's top and taken from the File menu's top.
  int32_t editOffset;
  int32_t fileOffset;
};

// The row of that mode; any mode the table lacks behaves like
// FinanceAndScreenshots.
const MenuBarMode& FindMenuBarMode(MenuMode mode);
std::span<const MenuBarMode> MenuBarModes();
// The command of row i of those rows; none for -1 (nothing picked) or a
// row the menu does not have.
std::optional<MenuCommand> CommandOfRow(std::span<const MenuRow> rows, int32_t i);

}  // namespace qm
