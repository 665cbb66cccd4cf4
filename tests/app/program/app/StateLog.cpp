/*
 * Turns the running program's state after a frame into "key value" lines and appends them to the
 * file named by QUENMORAL_STATE_LOG. RecordFrameState calls DescribeState, which writes the
 * tutorial step and band, the program, the calculator mode, the menus, the keypad pop-up and the
 * calculator history. It then adds each screen it was given: the data editor, the grapher (through
 * DescribeGrapher), finance and formulas. Last come the shared modal, focus and grid globals. A
 * screen passed as null is left out entirely. A snapshot equal to the previous one is not written,
 * and each one that is written ends with an "end" line.
 */
#include "StateLog.h"

#include "GraphStateLog.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/Utf8.h"
#include "math/variables/VariableTable.h"
#include "tools/calculator/CalculatorScreen.h"
#include "tools/dataeditor/DataEditorScreen.h"
#include "tools/finance/FinanceScreen.h"
#include "tools/formulas/FormulasScreen.h"
#include "ui/grid/CellGrid.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/bars/MenuBar.h"
#include "ui/bars/ProgramIndex.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/TutorialStepFrame.h"
#include "ui/widget/InputState.h"
#include "ui/widget/UiSettings.h"

namespace qm::test {

namespace {

// Text that cannot be encoded becomes "?".
std::string Utf8(const std::u16string& text) { return platform::EncodeUtf8(text).value_or("?"); }

// A message box while shown: its text and the centre of its OK button.
std::string DescribeMessage(const PromptBox& message) {
  // A hidden box adds nothing, so the message and messageok keys appear only while the box is
  // shown.
  if (!message.IsShown()) return "";
  const Rect ok = message.firstButton.GetRect();
  // The centre is an integer midpoint: left 10 and right 31 give 20.
  return "message " + Utf8(message.caption) + "\n" + "messageok " + std::to_string((ok.left + ok.right) / 2) + " " +
         std::to_string((ok.top + ok.bottom) / 2) + "\n";
}

// The page, the list-set dialog, the sets, and the first set's cells with
// the one that has the focus; then the variable table's data-editor names.
std::string DescribeDataEditor(DataEditorScreen& editor) {
  std::string state = "page " + std::to_string(editor.pages.GetSelected()) + "\n";
  state += "choosers " + std::to_string(editor.listSetChooser.GetSelection()) + " " +
           std::to_string(editor.matrixChooser.GetSelection()) + "\n";
  state += "toollist " + std::to_string(editor.tutorialListShown) + "\n";
  state += "dialog " + std::to_string(editor.listSetDialog.IsOpen()) + " " + Utf8(editor.listSetDialog.GetName()) + "\n";
  // One "set" line per list set, in the editor's order.
  for (const auto& set : editor.ListSets()) state += "set " + Utf8(set->caption) + "\n";
  std::string focus = "none";
  // Only the first set's cells are listed, column by column. The focus stays "none" when there are
  // no sets or no cell is focused; if more than one cell is focused, the last one scanned wins.
  if (!editor.ListSets().empty()) {
    const CellGrid& first = *editor.ListSets().front();
    for (size_t c = 0; c < first.columns.size(); ++c)
      for (size_t r = 0; r < first.columns[c].size(); ++r) {
        const TextBox& cell = first.columns[c][r];
        state += "cell " + std::to_string(c) + " " + std::to_string(r) + " " + Utf8(cell.GetText()) + "\n";
        if (cell.HasFocus()) focus = std::to_string(c) + " " + std::to_string(r);
      }
  }
  state += "cellfocus " + focus + "\n";
  state += DescribeMessage(editor.messageBox);
  // Only the variable table's entries of the two data-editor kinds are listed, as kind number then
  // name.
  if (gComplexVariables != nullptr)
    for (int i = 0; i < gComplexVariables->Count(); ++i)
      if (gComplexVariables->Entry(i).kind == VariableKindEditorList ||
          gComplexVariables->Entry(i).kind == VariableKindEditorMatrix)
        state += "var " + std::to_string(gComplexVariables->Entry(i).kind) + " " + Utf8(gComplexVariables->Name(i)) +
                 "\n";
  return state;
}

// A list's rows as "tool" lines ("| text"), then the row with the focus.
std::string DescribeToolRows(const TextBoxList& list) {
  std::string state;
  // -1 means no row has the focus.
  int focused = -1;
  for (size_t i = 0; i < list.rows.size(); ++i) {
    state += "tool | " + Utf8(list.rows[i].GetText()) + "\n";
    if (list.rows[i].HasFocus()) focused = static_cast<int>(i);
  }
  return state + "toolfocus " + std::to_string(focused) + "\n";
}

std::string DescribeFinance(FinanceScreen& finance) {
  return "toollist " + std::to_string(finance.TutorialListShown()) + "\n" + DescribeToolRows(finance.Inputs());
}

std::string DescribeFormulas(FormulasScreen& formulas) {
  // Only the rows of the currently chosen formula are listed.
  const int32_t shown = formulas.Chooser().selected;
  std::string state = "toollist " + std::to_string(formulas.tutorialListShown) + "\n";
  state += "formula " + std::to_string(shown) + "\n";
  return state + DescribeToolRows(formulas.List(shown));
}

std::string DescribeState(CalculatorScreen* calculator, DataEditorScreen* dataEditor, int program,
                          const GraphScreen* grapher, FinanceScreen* finance, FormulasScreen* formulas) {
  std::string state;
  // The step is -1 when there is no tutorial frame or it is inactive.
  const bool active = gTutorialFrame != nullptr && gTutorialFrame->IsActive();
  state += "step " + std::to_string(active ? gTutorialFrame->GetCurrentStep() : -1) + "\n";
  // The band's position and text are written only when the active frame is the TutorialFrame
  // instance. The text's line breaks are escaped as \n so it stays on one line.
  if (active && gTutorialFrame == &TutorialFrame::GetInstance()) {
    const TutorialFrame& frame = TutorialFrame::GetInstance();
    std::string text = Utf8(frame.caption);
    for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 2)) text.replace(i, 1, "\\n");
    state += "band " + std::to_string(frame.x) + " " + std::to_string(frame.y) + "\n";
    state += "text " + text + "\n";
  }
  state += "program " + std::to_string(program) + "\n";
  state += "mode " + std::to_string(gCalculatorMode) + "\n";
  // Each flag comes from to_string on a bool, so "menus 10" means the File menu is open and the
  // Edit menu is closed.
  if (gMenuBar != nullptr) {
    state += "menus " + std::to_string(gMenuBar->GetFileMenu().IsOpen()) +
             std::to_string(gMenuBar->GetEditMenu().IsOpen()) + "\n";
    state += "keyboard " + std::to_string(gMenuBar->IsKeyboardShown()) + "\n";
  }
  if (gKeyPad != nullptr) state += "popup " + std::to_string(gKeyPad->GetPopupKind()) + "\n";
  if (calculator != nullptr) {
    const std::vector<TextBox>& rows = calculator->History().rows;
    // The focus is -1 when no history row is focused.
    int focused = -1;
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].HasFocus()) focused = static_cast<int>(i);
    state += "focus " + std::to_string(focused) + "\n";
    state += "list " + std::to_string(calculator->tutorialListShown) + "\n";
    state += "rows " + std::to_string(rows.size()) + "\n";
    // Written only while the calculator is the program shown: the history's top and bottom, its
    // scroll position, its visible lines and its total lines.
    if (program == kProgramCalculator) {
      // Where the history stands and how far it is scrolled, in lines.
      const TextBoxList& history = calculator->History();
      state += "historyview " + std::to_string(history.y) + " " + std::to_string(history.y + history.GetHeight()) +
               " " + std::to_string(history.GetScrollPosition()) + " " + std::to_string(history.GetVisibleLineCount()) +
               " " + std::to_string(history.GetTotalLines()) + "\n";
    }
    for (const TextBox& row : rows) state += "| " + Utf8(row.GetText()) + "\n";
    state += DescribeMessage(calculator->Rpn().errorPrompt);
  }
  if (dataEditor != nullptr) state += DescribeDataEditor(*dataEditor);
  if (grapher != nullptr) state += DescribeGrapher(*grapher);
  if (finance != nullptr) state += DescribeFinance(*finance);
  if (formulas != nullptr) state += DescribeFormulas(*formulas);
  // What the menus act on: a modal dialog open, the focused box's text and
  // the cells of each column of the grid drawn last.
  state += "modal " + std::to_string(gModalActive) + "\n";
  // "-" when no text box has the focus.
  state += "typed " + (gFocusedTextBox != nullptr ? Utf8(gFocusedTextBox->GetText()) : std::string("-")) + "\n";
  // Writes one cell count per column of the grid drawn last.
  if (gCurrentCellGrid != nullptr) {
    state += "grid";
    for (int32_t c = 0; c < gCurrentCellGrid->GetColumnCount(); ++c)
      state += " " + std::to_string(gCurrentCellGrid->GetCellCount(c));
    state += "\n";
  }
  return state;
}

}  // namespace

void RecordFrameState(CalculatorScreen* calculator, DataEditorScreen* dataEditor, int program,
                      const GraphScreen* grapher, FinanceScreen* finance, FormulasScreen* formulas) {
  // The environment is read once, on the first call, so the path stays the same for the whole run.
  static const char* const path = std::getenv("QUENMORAL_STATE_LOG");
  // Holds the last snapshot across calls, so a screen that stays still for many frames writes a
  // single entry.
  static std::string last;
  // An unset or empty variable turns logging off.
  if (path == nullptr || *path == 0) return;
  std::string state = DescribeState(calculator, dataEditor, program, grapher, finance, formulas);
  if (state == last) return;
  last = state;
  // The file is opened in append mode on each write, so entries from the whole run build up.
  // Binary mode writes "\n" exactly as given.
  std::ofstream out(path, std::ios::app | std::ios::binary);
  out << state << "end\n";
}

}  // namespace qm::test
