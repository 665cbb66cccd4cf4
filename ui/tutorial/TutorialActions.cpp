// The advance checks and the small actions of the tutorial tables. Each
// names its row or menu by index and does nothing (or never holds) when
// the screen has no such thing.

#include "ui/bars/MenuBar.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/textbox/TextBox.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/tutorial/TutorialRunner.h"
#include "ui/widget/InputState.h"

namespace qm::tutorial {

// Null without a host or for an index outside 0..RowCount()-1, so callers may pass any index.
// Otherwise it returns the host's own Row, which may itself be null.
TextBox* RowAt(TutorialContext& context, int32_t row) {
  if (context.host == nullptr || row < 0 || row >= context.host->RowCount()) return nullptr;
  return context.host->Row(row);
}

// Focuses only an existing row that lacks the focus. Called on every frame, it therefore does not
// select a focused row again. Returns the row, or null.
TextBox* FocusRowAt(TutorialContext& context, int32_t row) {
  TextBox* box = RowAt(context, row);
  if (box != nullptr && !box->HasFocus()) context.host->FocusRow(row);
  return box;
}

namespace {

// Null without a menu bar; any menu other than kFile means the Edit menu.
PopupMenu* MenuOf(Menu menu) {
  if (gMenuBar == nullptr) return nullptr;
  return menu == Menu::kFile ? &gMenuBar->GetFileMenu() : &gMenuBar->GetEditMenu();
}

// False without a menu bar, so kKeyboardHidden holds then.
bool KeyboardIsShown() { return gMenuBar != nullptr && gMenuBar->IsKeyboardShown(); }

// Keys other than the three pop-up keys open nothing, and nothing happens without a key pad.
void OpenPopupOf(PadKey key) {
  if (gKeyPad == nullptr) return;
  if (key == PadKey::kVars) gKeyPad->OpenVarsPopup();
  if (key == PadKey::kList) gKeyPad->OpenListPopup();
  if (key == PadKey::kMatrix) gKeyPad->OpenMatrixPopup();
}

// Switches the frame's view and sets the bar's flag too, so KeyboardIsShown agrees with what is on
// screen.
void ShowKeyboardInstead(bool on) {
  TutorialFrame::ShowKeyboard(on);
  // Without the keyboard the bar's own flag is what the bar shows.
  if (gMenuBar != nullptr) gMenuBar->keyboardShown = on;
}

}  // namespace

// Each check that needs a host, row, menu bar or key pad fails when that object is missing, so
// both checks of a pair (kMenuOpen/kMenuClosed, kRowEmpty/kRowNotEmpty) can be false at once. Of
// these, only kKeyboardHidden holds without its object.
bool ConditionHolds(const Condition& when, TutorialContext& context) {
  switch (when.check) {
    case Check::kNever:
      return false;
    case Check::kRowFocused:
    case Check::kRowNotFocused: {
      const TextBox* row = RowAt(context, when.index);
      // One case serves both checks: the row's focus must equal whether kRowFocused was asked.
      return row != nullptr && row->HasFocus() == (when.check == Check::kRowFocused);
    }
    case Check::kMenuOpen:
    case Check::kMenuClosed: {
      const PopupMenu* menu = MenuOf(when.menu);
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
    case Check::kRowCount:
      // Here index is the expected row count, not a row index.
      return context.host != nullptr && context.host->RowCount() == when.index;
    case Check::kRowEmpty:
    case Check::kRowNotEmpty: {
      const TextBox* row = RowAt(context, when.index);
      return row != nullptr && row->GetText().empty() == (when.check == Check::kRowEmpty);
    }
    case Check::kRowReads: {
      const TextBox* row = RowAt(context, when.index);
      return row != nullptr && row->GetText() == when.text;
    }
    case Check::kSecondCharacterIsNot: {
      const TextBox* row = RowAt(context, when.index);
      if (row == nullptr || when.text.empty()) return false;
      const std::u16string& text = row->GetText();
      // Holds when the text has fewer than two characters or its second character differs from
      // when.text's first. For example, "-5" against "-" holds, and "--" does not. An empty
      // when.text never holds.
      return text.size() < 2 || text[1] != when.text[0];
    }
    case Check::kTargetOpen:
      return context.host != nullptr && context.host->StateOf(when.target) == TutorialHost::TargetState::kOpen;
    case Check::kTargetClosed:
      return context.host != nullptr && context.host->StateOf(when.target) == TutorialHost::TargetState::kClosed;
    case Check::kCustom:
      return when.custom != nullptr && when.custom(context);
  }
  // Reached for any check value that no case above names.
  return false;
}

// An action whose host, row, menu bar or key pad is missing does nothing. kClearFocused and
// kTypeIntoFocused act on whichever box has the focus.
void RunAction(const Action& action, TutorialContext& context) {
  switch (action.what) {
    case Do::kSetRow:
      if (TextBox* row = RowAt(context, action.index)) SetTextCaretAtEnd(*row, action.text);
      break;
    case Do::kFocusRow:
      // Unlike FocusRowAt, this calls FocusRow even when the row already has the focus.
      if (RowAt(context, action.index) != nullptr) context.host->FocusRow(action.index);
      break;
    case Do::kFocusLastRow:
      if (context.host != nullptr) {
        // With no rows, last is -1; RowAt rejects it, so nothing is focused.
        const int32_t last = context.host->RowCount() - 1;
        if (RowAt(context, last) != nullptr) context.host->FocusRow(last);
      }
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
      for (Menu menu : {Menu::kFile, Menu::kEdit})
        if (PopupMenu* list = MenuOf(menu); list != nullptr && list->IsOpen()) list->Close();
      break;
    case Do::kOpenPadPopup:
      OpenPopupOf(action.key);
      break;
    case Do::kClosePopup:
      if (gKeyPad != nullptr) gKeyPad->ClosePopup();
      break;
    case Do::kShowKeyboard:
      ShowKeyboardInstead(true);
      break;
    case Do::kShowPad:
      ShowKeyboardInstead(false);
      break;
    case Do::kSetStep:
      // The index is stored as given, without checking it against the step count.
      context.frame.SetCurrentStep(action.index);
      break;
    case Do::kOpenTarget:
      if (context.host != nullptr) context.host->OpenTarget(action.target);
      break;
    case Do::kCloseTarget:
      if (context.host != nullptr) context.host->CloseTarget(action.target);
      break;
    case Do::kPickTargetRow:
      if (context.host != nullptr) context.host->PickTargetRow(action.target, action.index);
      break;
    case Do::kVerb:
      // The verb receives the action as well as the context, so it can read the action's index,
      // text and other fields.
      if (action.verb != nullptr) action.verb(action, context);
      break;
    case Do::kCustom:
      if (action.custom != nullptr) action.custom(context);
      break;
  }
}

// The caret is moved only after the caption is replaced, so it lands at the new text's end;
// UpdateCaret then refreshes it.
void SetTextCaretAtEnd(TextBox& box, std::u16string_view text) {
  box.caption.assign(text);
  box.MoveCaretToEnd();
  box.UpdateCaret();
}

// Runs in table order, so a later action sees what an earlier one did, such as a row focused
// before text is typed into it.
void RunActions(const std::vector<Action>& actions, TutorialContext& context) {
  for (const Action& action : actions) RunAction(action, context);
}

}  // namespace qm::tutorial
