#include "app/shell/MenuCommands.h"

#include "app/shell/Application.h"
#include "app/shell/ProgramTable.h"
#include "ui/grid/CellGrid.h"
#include "ui/textbox/ClipboardCommands.h"

namespace qm {

namespace {

constexpr int32_t kAnyProgram = -1;
constexpr int32_t kAnyMode = -1;
// The action button has one "row".
constexpr int32_t kActionRow = 0;

struct MenuCommand {
  int32_t program;
  int32_t mode;
  MenuPart menu;
  int32_t row;
  // Null: the row exists but does nothing.
  void (*run)(Application& app);
};

void Exit(Application& app) { app.CloseOrMinimize(false); }

// The Edit menu's cell, row and column commands act on the grid drawn last.
template <void (CellGrid::*command)()>
void OnCurrentGrid(Application&) {
  if (gCurrentCellGrid != nullptr) (gCurrentCellGrid->*command)();
}

CalculatorScreen& Calculator(Application& app) { return *app.Screens().calculator; }
GraphScreen& Grapher(Application& app) { return *app.Screens().grapher; }
DataEditorScreen& DataEditor(Application& app) { return *app.Screens().dataEditor; }

constexpr int32_t kGrapherMode = 0, kCalculatorMode = 1, kListSetMode = 2, kMatrixMode = 3, kNewMode = 5,
                  kClearMode = 8;

const MenuCommand kMenuCommands[] = {
    // Every mode's Edit rows 0-5 act on the focused text box.
    {kAnyProgram, kAnyMode, MenuPart::Edit, 0, nullptr},  // Undo
    {kAnyProgram, kAnyMode, MenuPart::Edit, 1, nullptr},  // Redo
    {kAnyProgram, kAnyMode, MenuPart::Edit, 2, [](Application&) { CutFocusedText(); }},
    {kAnyProgram, kAnyMode, MenuPart::Edit, 3, [](Application&) { CopyFocusedText(); }},
    {kAnyProgram, kAnyMode, MenuPart::Edit, 4, [](Application&) { PasteIntoFocused(); }},
    {kAnyProgram, kAnyMode, MenuPart::Edit, 5, [](Application&) { ClearFocusedText(); }},

    {kProgramCalculator, kCalculatorMode, MenuPart::File, 0, [](Application& app) { Calculator(app).FileNew(); }},
    {kProgramCalculator, kCalculatorMode, MenuPart::File, 1, [](Application& app) { Calculator(app).FileOpen(); }},
    {kProgramCalculator, kCalculatorMode, MenuPart::File, 2, [](Application& app) { Calculator(app).FileSave(); }},
    {kProgramCalculator, kCalculatorMode, MenuPart::File, 3, [](Application& app) { Calculator(app).FileSaveAs(); }},
    {kProgramCalculator, kCalculatorMode, MenuPart::File, 4, Exit},
    {kProgramCalculator, kCalculatorMode, MenuPart::Edit, 6, [](Application& app) { Calculator(app).InsertLine(); }},
    {kProgramCalculator, kCalculatorMode, MenuPart::Edit, 7, [](Application& app) { Calculator(app).DeleteLine(); }},
    {kProgramCalculator, kCalculatorMode, MenuPart::Action, kActionRow,
     [](Application& app) { Calculator(app).SolveInput(); }},

    {kProgramGraphing, kGrapherMode, MenuPart::File, 0, [](Application& app) { grapher::FileNew(Grapher(app)); }},
    {kProgramGraphing, kGrapherMode, MenuPart::File, 1, [](Application& app) { grapher::FileOpen(Grapher(app)); }},
    {kProgramGraphing, kGrapherMode, MenuPart::File, 2, [](Application& app) { grapher::FileSave(Grapher(app)); }},
    {kProgramGraphing, kGrapherMode, MenuPart::File, 3, [](Application& app) { grapher::FileSaveAs(Grapher(app)); }},
    {kProgramGraphing, kGrapherMode, MenuPart::File, 4, Exit},
    {kProgramGraphing, kGrapherMode, MenuPart::Action, kActionRow,
     [](Application& app) { grapher::Plot(Grapher(app)); }},

    // The data editor: list sets (mode 2) and matrices (mode 3) share the
    // File menu; their Edit menus differ from row 6 on.
    {kProgramDataEditor, kListSetMode, MenuPart::File, 0, [](Application& app) { DataEditor(app).NewListSet(); }},
    {kProgramDataEditor, kListSetMode, MenuPart::File, 1, [](Application& app) { DataEditor(app).NewMatrix(); }},
    {kProgramDataEditor, kListSetMode, MenuPart::File, 2, [](Application& app) { DataEditor(app).FileSaveAll(); }},
    {kProgramDataEditor, kListSetMode, MenuPart::File, 3, Exit},
    {kProgramDataEditor, kListSetMode, MenuPart::Edit, 6, OnCurrentGrid<&CellGrid::InsertCell>},
    {kProgramDataEditor, kListSetMode, MenuPart::Edit, 7, OnCurrentGrid<&CellGrid::DeleteCell>},
    {kProgramDataEditor, kListSetMode, MenuPart::Edit, 8, OnCurrentGrid<&CellGrid::InsertRow>},
    {kProgramDataEditor, kListSetMode, MenuPart::Edit, 9, OnCurrentGrid<&CellGrid::DeleteRow>},
    {kProgramDataEditor, kListSetMode, MenuPart::Edit, 10, OnCurrentGrid<&CellGrid::InsertColumn>},
    {kProgramDataEditor, kListSetMode, MenuPart::Edit, 11, OnCurrentGrid<&CellGrid::DeleteColumn>},
    {kProgramDataEditor, kListSetMode, MenuPart::Action, kActionRow,
     [](Application& app) { DataEditor(app).NextCell(); }},
    {kProgramDataEditor, kMatrixMode, MenuPart::File, 0, [](Application& app) { DataEditor(app).NewListSet(); }},
    {kProgramDataEditor, kMatrixMode, MenuPart::File, 1, [](Application& app) { DataEditor(app).NewMatrix(); }},
    {kProgramDataEditor, kMatrixMode, MenuPart::File, 2, [](Application& app) { DataEditor(app).FileSaveAll(); }},
    {kProgramDataEditor, kMatrixMode, MenuPart::File, 3, Exit},
    {kProgramDataEditor, kMatrixMode, MenuPart::Edit, 6, OnCurrentGrid<&CellGrid::InsertRow>},
    {kProgramDataEditor, kMatrixMode, MenuPart::Edit, 7, OnCurrentGrid<&CellGrid::DeleteRow>},
    {kProgramDataEditor, kMatrixMode, MenuPart::Edit, 8, OnCurrentGrid<&CellGrid::InsertColumn>},
    {kProgramDataEditor, kMatrixMode, MenuPart::Edit, 9, OnCurrentGrid<&CellGrid::DeleteColumn>},
    {kProgramDataEditor, kMatrixMode, MenuPart::Action, kActionRow,
     [](Application& app) { DataEditor(app).NextCell(); }},

    {kProgramFormulas, kClearMode, MenuPart::File, 0,
     [](Application& app) { app.Screens().formulas->ClearInputs(); }},
    {kProgramFormulas, kClearMode, MenuPart::File, 1, Exit},
    {kProgramFormulas, kClearMode, MenuPart::Action, kActionRow,
     [](Application& app) { app.Screens().formulas->NextBox(); }},

    {kProgramFinance, kNewMode, MenuPart::File, 0, [](Application& app) { app.Screens().finance->ClearInputs(); }},
    {kProgramFinance, kNewMode, MenuPart::File, 1, Exit},
    {kProgramFinance, kNewMode, MenuPart::Action, kActionRow,
     [](Application& app) { app.Screens().finance->SolveFocused(); }},

    // Screenshots: "New" has nothing to start, and there is no action.
    {kProgramScreenshots, kNewMode, MenuPart::File, 0, nullptr},
    {kProgramScreenshots, kNewMode, MenuPart::File, 1, Exit},
};

bool Matches(const MenuCommand& command, int32_t program, int32_t mode, MenuPart menu, int32_t row) {
  return (command.program == kAnyProgram || command.program == program) &&
         (command.mode == kAnyMode || command.mode == mode) && command.menu == menu && command.row == row;
}

}  // namespace

void RunMenuCommand(Application& app, int32_t program, int32_t mode, MenuPart menu, int32_t row) {
  // A screen that was never made is never called.
  if (!IsProgramIndex(program) || !ProgramRowOf(program).exists(app)) return;
  for (const MenuCommand& command : kMenuCommands) {
    if (!Matches(command, program, mode, menu, row)) continue;
    if (command.run != nullptr) command.run(app);
    return;
  }
}

}  // namespace qm
