// Every mode's File and Edit rows as the menus show them: each row's
// caption and the command it runs, in order. A row put in or taken out
// shows here as every row it moved.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "ui/bars/MenuBarModes.h"

namespace qm {
namespace {

using enum MenuCommand;

struct Row {
  std::u16string_view caption;
  MenuCommand command;
};
using Rows = std::vector<Row>;

const Rows kDocumentFile = {{u"New", New}, {u"Open", Open}, {u"Save", Save}, {u"Save As...", SaveAs}, {u"Exit", Exit}};
const Rows kDataFile = {
    {u"New List Set...", NewListSet}, {u"New Matrix...", NewMatrix}, {u"Save All", SaveAll}, {u"Exit", Exit}};
const Rows kTextEdit = {{u"Undo", Undo},   {u"Redo", Redo},   {u"Cut", Cut},
                        {u"Copy", Copy},   {u"Paste", Paste}, {u"Clear", ClearText}};

Rows Then(Rows rows, const Rows& more) {
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

struct ModeRows {
  MenuMode mode;
  Rows file, edit;
};

void ExpectRows(std::span<const MenuRow> shown, const Rows& expected, const char* menu) {
  SCOPED_TRACE(menu);
  ASSERT_EQ(shown.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(std::u16string_view(shown[i].caption), expected[i].caption) << i;
    EXPECT_EQ(shown[i].command, expected[i].command) << i;
    EXPECT_EQ(CommandOfRow(shown, static_cast<int32_t>(i)), expected[i].command) << i;
  }
  EXPECT_EQ(CommandOfRow(shown, -1), std::nullopt);
  EXPECT_EQ(CommandOfRow(shown, static_cast<int32_t>(expected.size())), std::nullopt);
}

TEST(MenuBarModes, EveryModesRowsAndTheCommandEachRuns) {
  const ModeRows modes[] = {
      {MenuMode::Grapher, kDocumentFile, kTextEdit},
      {MenuMode::Calculator, kDocumentFile, Then(kTextEdit, {{u"Insert Cell", InsertCell}, {u"Delete Cell", DeleteCell}})},
      // The data editor's row 6 and on: a list set's cells, rows and
      // columns, a matrix's rows and columns.
      {MenuMode::ListSet, kDataFile,
       Then(kTextEdit, {{u"Insert Cell", InsertCell},
                        {u"Delete Cell", DeleteCell},
                        {u"Insert Row", InsertRow},
                        {u"Delete Row", DeleteRow},
                        {u"Insert Column", InsertColumn},
                        {u"Delete Column", DeleteColumn}})},
      {MenuMode::Matrix, kDataFile,
       Then(kTextEdit, {{u"Insert Row", InsertRow},
                        {u"Delete Row", DeleteRow},
                        {u"Insert Column", InsertColumn},
                        {u"Delete Column", DeleteColumn}})},
      {MenuMode::FinanceAndScreenshots, {{u"New", New}, {u"Exit", Exit}}, kTextEdit},
      {MenuMode::Formulas, {{u"Clear", ClearInputs}, {u"Exit", Exit}}, kTextEdit},
  };
  ASSERT_EQ(MenuBarModes().size(), std::size(modes));
  for (const ModeRows& expected : modes) {
    SCOPED_TRACE(static_cast<int32_t>(expected.mode));
    const MenuBarMode& mode = FindMenuBarMode(expected.mode);
    EXPECT_EQ(mode.mode, expected.mode);
    ExpectRows(mode.fileRows, expected.file, "File");
    ExpectRows(mode.editRows, expected.edit, "Edit");
  }
  // The modes keep their numbers.
  EXPECT_EQ(static_cast<int32_t>(MenuMode::Grapher), 0);
  EXPECT_EQ(static_cast<int32_t>(MenuMode::Calculator), 1);
  EXPECT_EQ(static_cast<int32_t>(MenuMode::ListSet), 2);
  EXPECT_EQ(static_cast<int32_t>(MenuMode::Matrix), 3);
  EXPECT_EQ(static_cast<int32_t>(MenuMode::FinanceAndScreenshots), 5);
  EXPECT_EQ(static_cast<int32_t>(MenuMode::Formulas), 8);
  // A mode the table lacks shows finance's and the screenshots' rows.
  EXPECT_EQ(FindMenuBarMode(MenuMode{4}).mode, MenuMode::FinanceAndScreenshots);
}

}  // namespace
}  // namespace qm
