// The shell's map from menu commands to actions against the rows each
// program's menus show: every row a program shows has its entry (a row
// without one would do nothing unnoticed), and no program has an entry
// that none of its rows runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/shell/MenuCommands.h"
#include "ui/bars/ProgramIndex.h"

namespace qm {
namespace {

struct ProgramModes {
  int32_t program;
  std::vector<MenuMode> modes;
};

// The modes each program sets on entry; the others have no menu bar.
const ProgramModes kProgramModes[] = {
    {kProgramCalculator, {MenuMode::Calculator}},
    {kProgramGraphing, {MenuMode::Grapher}},
    {kProgramDataEditor, {MenuMode::ListSet, MenuMode::Matrix}},
    {kProgramFormulas, {MenuMode::Formulas}},
    {kProgramFinance, {MenuMode::FinanceAndScreenshots}},
    {kProgramScreenshots, {MenuMode::FinanceAndScreenshots}},
    {kProgramGeneralSettings, {}},
    {kProgramButtonConfig, {}},
    {kProgramInformation, {}},
};

bool ProgramShows(const ProgramModes& program, MenuCommand command) {
  for (MenuMode mode : program.modes) {
    const MenuBarMode& rows = FindMenuBarMode(mode);
    for (std::span<const MenuRow> menu : {rows.fileRows, rows.editRows})
      if (std::any_of(menu.begin(), menu.end(), [&](const MenuRow& row) { return row.command == command; }))
        return true;
  }
  return false;
}

TEST(MenuActions, EveryRowAProgramShowsHasItsEntryAndEveryEntryARow) {
  for (const ProgramModes& program : kProgramModes) {
    SCOPED_TRACE(program.program);
    for (MenuMode mode : program.modes) {
      const MenuBarMode& rows = FindMenuBarMode(mode);
      for (std::span<const MenuRow> menu : {rows.fileRows, rows.editRows})
        for (const MenuRow& row : menu)
          EXPECT_NE(FindMenuAction(program.program, row.command), nullptr) << static_cast<int32_t>(mode);
    }
    for (const MenuAction& action : MenuActions()) {
      if (action.program != program.program) continue;
      EXPECT_TRUE(ProgramShows(program, action.command)) << static_cast<int32_t>(action.command);
    }
  }
}

}  // namespace
}  // namespace qm
