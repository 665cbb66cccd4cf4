/*
 * Builds, at compile time, the constant table of menu modes: each mode points at fixed arrays of
 * caption-and-command rows for File and Edit and carries two offsets. TextRowsThen assembles the
 * Edit arrays with the six shared text rows first, so Edit rows 0-5 mean the same commands in
 * every mode. FindMenuBarMode scans the table and falls back to the FinanceAndScreenshots row.
 * CommandOfRow turns a picked row index back into its command, with a bounds check.
 */
#include "ui/bars/MenuBarModes.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace qm {

namespace {

using enum MenuCommand;

constexpr MenuRow kDocumentFile[] = {
    {u"New", New}, {u"Open", Open}, {u"Save", Save}, {u"Save As...", SaveAs}, {u"Exit", Exit},
};
constexpr MenuRow kDataFile[] = {
    {u"New List Set...", NewListSet}, {u"New Matrix...", NewMatrix}, {u"Save All", SaveAll}, {u"Exit", Exit},
};
constexpr MenuRow kNewFile[] = {{u"New", New}, {u"Exit", Exit}};
constexpr MenuRow kClearFile[] = {{u"Clear", ClearInputs}, {u"Exit", Exit}};

// Every mode's Edit menu opens with the six rows on the focused text box.
constexpr MenuRow kTextEdit[] = {
    {u"Undo", Undo}, {u"Redo", Redo}, {u"Cut", Cut}, {u"Copy", Copy}, {u"Paste", Paste}, {u"Clear", ClearText},
};

// The text rows, then the mode's own.
template <size_t N>
constexpr std::array<MenuRow, std::size(kTextEdit) + N> TextRowsThen(const MenuRow (&own)[N]) {
  // The array is 6 + N long: the text rows fill indices 0-5 and the mode's own rows start at 6.
  // kCellEdit, for example, has 8 rows, with Insert Cell at 6 and Delete Cell at 7.
  std::array<MenuRow, std::size(kTextEdit) + N> rows{};
  std::copy(std::begin(kTextEdit), std::end(kTextEdit), rows.begin());
  std::copy(std::begin(own), std::end(own), rows.begin() + std::size(kTextEdit));
  return rows;
}

constexpr auto kCellEdit = TextRowsThen({{u"Insert Cell", InsertCell}, {u"Delete Cell", DeleteCell}});
// A list set's rows and a matrix's differ from row 6 on: a matrix has no
// cell of its own to put in or take out.
constexpr auto kListSetEdit = TextRowsThen({
    {u"Insert Cell", InsertCell},
    {u"Delete Cell", DeleteCell},
    {u"Insert Row", InsertRow},
    {u"Delete Row", DeleteRow},
    {u"Insert Column", InsertColumn},
    {u"Delete Column", DeleteColumn},
});
constexpr auto kMatrixEdit = TextRowsThen({
    {u"Insert Row", InsertRow},
    {u"Delete Row", DeleteRow},
    {u"Insert Column", InsertColumn},
    {u"Delete Column", DeleteColumn},
});

// The last two numbers are editOffset, then fileOffset. For example, FinanceAndScreenshots'
// fileOffset of 6 raises its File list 6 pixels, and ListSet's editOffset of 23 lowers its Edit
// list 23 pixels.
constexpr MenuBarMode kModes[] = {
    {MenuMode::Grapher, kDocumentFile, kTextEdit, 12, 0},
    {MenuMode::Calculator, kDocumentFile, kCellEdit, 15, 0},
    {MenuMode::ListSet, kDataFile, kListSetEdit, 23, 0},
    {MenuMode::Matrix, kDataFile, kMatrixEdit, 20, 0},
    {MenuMode::FinanceAndScreenshots, kNewFile, kTextEdit, 12, 6},
    {MenuMode::Formulas, kClearFile, kTextEdit, 12, 0},
};

}  // namespace

// The table holds a FinanceAndScreenshots row, so fallback is set by the end of the scan whenever
// no row matches.
const MenuBarMode& FindMenuBarMode(MenuMode mode) {
  const MenuBarMode* fallback = nullptr;
  for (const MenuBarMode& row : kModes) {
    if (row.mode == mode) return row;
    if (row.mode == MenuMode::FinanceAndScreenshots) fallback = &row;
  }
  return *fallback;
}

std::span<const MenuBarMode> MenuBarModes() { return kModes; }

std::optional<MenuCommand> CommandOfRow(std::span<const MenuRow> rows, int32_t i) {
  // A negative index, such as -1 when nothing was picked, or one at or past the row count gives no
  // command.
  if (i < 0 || i >= static_cast<int32_t>(rows.size())) return std::nullopt;
  return rows[static_cast<size_t>(i)].command;
}

}  // namespace qm
