// The advance checks and the small actions of the tutorial tables. Each
// names its row or menu by index and does nothing (or never holds) when
// the screen has no such thing.

#include "tools/calculator/CalculatorScreen.h"
#include "tools/tutorial/TutorialRunner.h"
#include "ui/bars/MenuBar.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/textbox/TextBox.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/InputState.h"

namespace qm::tutorial {

// A negative row or one at or past the row count gives null, so a table may name a row the history
// does not have yet.
TextBox* HistoryRowAt(TutorialContext& context, int32_t row) {
  if (context.calculator == nullptr) return nullptr;
  std::vector<TextBox>& rows = context.calculator->History().rows;
  if (row < 0 || row >= static_cast<int32_t>(rows.size())) return nullptr;
  return &rows[static_cast<size_t>(row)];
}

// A non-null box means the calculator exists. A row that already has focus is not selected again.
TextBox* FocusHistoryRow(TutorialContext& context, int32_t row) {
  TextBox* box = HistoryRowAt(context, row);
  if (box != nullptr && !box->HasFocus()) context.calculator->History().Select(row);
  return box;
}

namespace {

// Any menu other than kFile gives the Edit menu.
PopupMenu* MenuOf(Menu menu) {
  if (gMenuBar == nullptr) return nullptr;
  return menu == Menu::kFile ? &gMenuBar->GetFileMenu() : &gMenuBar->GetEditMenu();
}

bool KeyboardIsShown() { return gMenuBar != nullptr && gMenuBar->IsKeyboardShown(); }

// A key other than these three opens nothing.
void OpenPopupOf(PadKey key) {
  if (gKeyPad == nullptr) return;
  if (key == PadKey::kVars) gKeyPad->OpenVarsPopup();
  if (key == PadKey::kList) gKeyPad->OpenListPopup();
  if (key == PadKey::kMatrix) gKeyPad->OpenMatrixPopup();
}

void ShowKeyboardInstead(bool on) {
  TutorialFrame::ShowKeyboard(on);
  // Without the keyboard the bar's own flag is what the bar shows.
  if (gMenuBar != nullptr) gMenuBar->keyboardShown = on;
}

}  // namespace

// A check that needs a missing row, menu or pad answers false, except kKeyboardHidden, which holds
// when there is no menu bar.
bool ConditionHolds(const Condition& when, TutorialContext& context) {
  switch (when.check) {
    case Check::kNever:
      return false;
    case Check::kRowFocused: {
      const TextBox* row = HistoryRowAt(context, when.index);
      return row != nullptr && row->HasFocus();
    }
    case Check::kMenuOpen:
    case Check::kMenuClosed: {
      const PopupMenu* menu = MenuOf(when.menu);
      // One case serves both checks: IsOpen is compared with whether the check asks for an open
      // menu.
      return menu != nullptr && menu->IsOpen() == (when.check == Check::kMenuOpen);
    }
    case Check::kKeyboardShown:
      return KeyboardIsShown();
    case Check::kKeyboardHidden:
      return !KeyboardIsShown();
    case Check::kPopupOpen:
      return gKeyPad != nullptr && gKeyPad->IsPopupOpen();
    case Check::kPopupClosed:
      return gKeyPad != nullptr && !gKeyPad->IsPopupOpen();
    // Here index is a row count: with index 3, the check holds only while the history has exactly
    // three rows.
    case Check::kHistoryRows:
      return context.calculator != nullptr &&
             static_cast<int32_t>(context.calculator->History().rows.size()) == when.index;
    case Check::kRowEmpty: {
      const TextBox* row = HistoryRowAt(context, when.index);
      return row != nullptr && row->GetText().empty();
    }
    case Check::kRowReads: {
      const TextBox* row = HistoryRowAt(context, when.index);
      return row != nullptr && row->GetText() == when.text;
    }
    // Holds when the row has fewer than two characters or its second differs from text's first.
    // With text "-", the row "3-" fails and "3+" holds; an empty text never holds.
    case Check::kSecondCharacterIsNot: {
      const TextBox* row = HistoryRowAt(context, when.index);
      if (row == nullptr || when.text.empty()) return false;
      const std::u16string& text = row->GetText();
      return text.size() < 2 || text[1] != when.text[0];
    }
    case Check::kCustom:
      return when.custom != nullptr && when.custom(context);
  }
  // Reached only for a check value outside the listed enumerators.
  return false;
}

// Each action that needs the calculator, a row, a menu or the pad does nothing when that is
// missing.
void RunAction(const Action& action, TutorialContext& context) {
  CalculatorScreen* calculator = context.calculator;
  switch (action.what) {
    case Do::kSetRow:
      if (TextBox* row = HistoryRowAt(context, action.index)) SetTextCaretAtEnd(*row, action.text);
      break;
    case Do::kFocusRow:
      // A non-null row means the calculator exists, so it is dereferenced only then.
      if (HistoryRowAt(context, action.index) != nullptr) calculator->History().Select(action.index);
      break;
    case Do::kFocusLastRow:
      if (calculator != nullptr)
        calculator->History().Select(static_cast<int32_t>(calculator->History().rows.size()) - 1);
      break;
    case Do::kClearFocused:
      FocusedClear();
      break;
    case Do::kTypeIntoFocused:
      FocusedInsertText(action.text);
      break;
    case Do::kOpenMenu:
      if (PopupMenu* menu = MenuOf(action.menu)) menu->Open();
      break;
    case Do::kCloseMenus:
      // Only the menus that are open are closed.
      for (Menu menu : {Menu::kFile, Menu::kEdit})
        if (PopupMenu* list = MenuOf(menu); list != nullptr && list->IsOpen()) list->Close();
      break;
    case Do::kOpenPadPopup:
      OpenPopupOf(action.key);
      break;
    case Do::kClosePopup:
      if (gKeyPad != nullptr) gKeyPad->ClosePopup();
      break;
    case Do::kInsertLine:
      if (calculator != nullptr) calculator->InsertLine();
      break;
    case Do::kDeleteLine:
      if (calculator != nullptr) calculator->DeleteLine();
      break;
    case Do::kClearAll:
      if (calculator != nullptr) calculator->ClearAll();
      break;
    case Do::kSolve:
      if (calculator != nullptr) {
        // SolveInput moves the step on for the user's own tap; here the
        // table decides the step.
        const int32_t step = context.frame.GetCurrentStep();
        calculator->SolveInput();
        context.frame.SetCurrentStep(step);
      }
      break;
    case Do::kUndoSolve:
      if (calculator != nullptr) TutorialUndoSolve(*calculator);
      break;
    case Do::kShowKeyboard:
      ShowKeyboardInstead(true);
      break;
    case Do::kShowPad:
      ShowKeyboardInstead(false);
      break;
    // Here index is the step number itself.
    case Do::kSetStep:
      context.frame.SetCurrentStep(action.index);
      break;
    case Do::kRpnEnter:
      if (calculator != nullptr) calculator->RpnEnter();
      break;
    case Do::kRpnDrop:
      if (calculator != nullptr) calculator->RpnDrop();
      break;
    case Do::kRpnCloseList:
      if (calculator != nullptr) calculator->RpnCloseList();
      break;
    case Do::kPadKey:
      if (calculator != nullptr) calculator->OnPadKey(action.text);
      break;
    case Do::kCustom:
      if (action.custom != nullptr) action.custom(context);
      break;
  }
}

// The caption is replaced first, so the caret moves to the end of the new text before it is
// updated.
void SetTextCaretAtEnd(TextBox& box, std::u16string_view text) {
  box.caption.assign(text);
  box.MoveCaretToEnd();
  box.UpdateCaret();
}

// The actions run in table order, each seeing what the ones before it did.
void RunActions(const std::vector<Action>& actions, TutorialContext& context) {
  for (const Action& action : actions) RunAction(action, context);
}

}  // namespace qm::tutorial
