/*
 * Maps each menu command, program by program, to the function that carries it out, and runs the
 * entry for a picked row. kMenuActions is a flat table that FindMenuAction scans in order.
 * RunMenuCommand first checks that a command was given, that the program index is valid and that
 * the program's screen exists, using the program table's exists. Only then does it run the entry's
 * action, if the entry has one. The data editor's cell, row and column commands go through
 * OnCurrentGrid to whatever gCurrentCellGrid points at.
 */
#include "app/shell/MenuCommands.h"

#include "app/shell/Application.h"
#include "app/shell/ProgramTable.h"
#include "ui/grid/CellGrid.h"
#include "ui/textbox/ClipboardCommands.h"

namespace qm {

namespace {

using enum MenuCommand;

// "Exit" saves the settings and ends the run.
void EndTheRun(Application& app) { app.CloseOrMinimize(false); }

// The Edit menu's cell, row and column commands act on the grid drawn last.
template <void (CellGrid::*command)()>
void OnCurrentGrid(Application&) {
  // When no grid has been drawn yet, the pointer is null and the command does nothing.
  if (gCurrentCellGrid != nullptr) (gCurrentCellGrid->*command)();
}

// These helpers dereference the screen without a check; they rely on RunMenuCommand having already
// confirmed, through the program's exists, that this screen was made.
CalculatorScreen& Calculator(Application& app) { return *app.Screens().calculator; }
GraphScreen& Grapher(Application& app) { return *app.Screens().grapher; }
DataEditorScreen& DataEditor(Application& app) { return *app.Screens().dataEditor; }

// FindMenuAction returns the first match, so the kEveryProgram rows at the top would win over any
// program-specific row for the same command. A command with two entries is therefore kept apart by
// program: InsertCell under kProgramDataEditor skips the calculator's row and reaches
// OnCurrentGrid<&CellGrid::InsertCell>.
const MenuAction kMenuActions[] = {
    // The Edit menu's first six rows act on the focused text box wherever
    // they are picked.
    {kEveryProgram, Undo, nullptr},
    {kEveryProgram, Redo, nullptr},
    {kEveryProgram, Cut, [](Application&) { CutFocusedText(); }},
    {kEveryProgram, Copy, [](Application&) { CopyFocusedText(); }},
    {kEveryProgram, Paste, [](Application&) { PasteIntoFocused(); }},
    {kEveryProgram, ClearText, [](Application&) { ClearFocusedText(); }},
    {kEveryProgram, Exit, EndTheRun},

    {kProgramCalculator, New, [](Application& app) { Calculator(app).FileNew(); }},
    {kProgramCalculator, Open, [](Application& app) { Calculator(app).FileOpen(); }},
    {kProgramCalculator, Save, [](Application& app) { Calculator(app).FileSave(); }},
    {kProgramCalculator, SaveAs, [](Application& app) { Calculator(app).FileSaveAs(); }},
    // A cell of the calculator is a line of its history.
    {kProgramCalculator, InsertCell, [](Application& app) { Calculator(app).InsertLine(); }},
    {kProgramCalculator, DeleteCell, [](Application& app) { Calculator(app).DeleteLine(); }},

    {kProgramGraphing, New, [](Application& app) { grapher::FileNew(Grapher(app)); }},
    {kProgramGraphing, Open, [](Application& app) { grapher::FileOpen(Grapher(app)); }},
    {kProgramGraphing, Save, [](Application& app) { grapher::FileSave(Grapher(app)); }},
    {kProgramGraphing, SaveAs, [](Application& app) { grapher::FileSaveAs(Grapher(app)); }},

    {kProgramDataEditor, NewListSet, [](Application& app) { DataEditor(app).NewListSet(); }},
    {kProgramDataEditor, NewMatrix, [](Application& app) { DataEditor(app).NewMatrix(); }},
    {kProgramDataEditor, SaveAll, [](Application& app) { DataEditor(app).FileSaveAll(); }},
    {kProgramDataEditor, InsertCell, OnCurrentGrid<&CellGrid::InsertCell>},
    {kProgramDataEditor, DeleteCell, OnCurrentGrid<&CellGrid::DeleteCell>},
    {kProgramDataEditor, InsertRow, OnCurrentGrid<&CellGrid::InsertRow>},
    {kProgramDataEditor, DeleteRow, OnCurrentGrid<&CellGrid::DeleteRow>},
    {kProgramDataEditor, InsertColumn, OnCurrentGrid<&CellGrid::InsertColumn>},
    {kProgramDataEditor, DeleteColumn, OnCurrentGrid<&CellGrid::DeleteColumn>},

    {kProgramFormulas, ClearInputs, [](Application& app) { app.Screens().formulas->ClearInputs(); }},
    {kProgramFinance, New, [](Application& app) { app.Screens().finance->ClearInputs(); }},
    // The screenshots have nothing to start anew.
    {kProgramScreenshots, New, nullptr},
};

}  // namespace

const MenuAction* FindMenuAction(int32_t program, MenuCommand command) {
  // This is a linear scan, and the first entry whose command matches and whose program is either
  // this one or kEveryProgram wins.
  for (const MenuAction& action : kMenuActions)
    if (action.command == command && (action.program == program || action.program == kEveryProgram)) return &action;
  // A command the program has no entry for, such as NewMatrix on the calculator, ends here.
  return nullptr;
}

// The span covers the whole table in its declared order, including entries whose run is null.
std::span<const MenuAction> MenuActions() { return kMenuActions; }

// The checks come in this order because ProgramRowOf indexes its array unchecked, so the index
// must be validated before the row is read.
void RunMenuCommand(Application& app, int32_t program, std::optional<MenuCommand> command) {
  // A screen that was never made is never called.
  if (!command || !IsProgramIndex(program) || !ProgramRowOf(program).exists(app)) return;
  const MenuAction* action = FindMenuAction(program, *command);
  // A found entry with a null run, such as Undo or Redo, is a row that exists but does nothing.
  if (action != nullptr && action->run != nullptr) action->run(app);
}

}  // namespace qm
