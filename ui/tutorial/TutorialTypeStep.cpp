// The typing step every tutorial shares, and the switch between the key
// pad and the keyboard.

#include "ui/keyboard/Keyboard.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/textbox/TextBox.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/InputState.h"

namespace qm {

// Hints the next key of the expression on the on-screen keyboard when useKeyboard is set,
// otherwise on the key pad, skipping whichever is not built. A true return from the hint call
// moves the step on and reports typed. Only after that are the arrows read: previous clears the
// box, and next fills it with the whole expression with the caret at the end, so a skipped step
// leaves the result a typed one would. TakeNext and TakePrevious move the step themselves, so only
// the typed case increments currentStep here.
TutorialTypeResult TutorialFrame::TutorialTypeStep(std::u16string_view expression, TextBox& box, bool useKeyboard) {
  bool typed = false;
  if (useKeyboard) {
    if (const Keyboard* keyboard = Keyboard::GetInstance())
      typed = keyboard->HintNextKey(caption, gAllowedInputRect, expression);
  } else if (gKeyPad != nullptr) {
    typed = gKeyPad->HintNextKey(caption, gAllowedInputRect, expression);
  }
  if (typed) {
    ++currentStep;
    return kTypeTyped;
  }
  if (TakePrevious()) {
    box.Clear();
    return kTypeWentBack;
  }
  if (TakeNext()) {
    box.caption.assign(expression);
    box.MoveCaretToEnd();
    box.UpdateCaret();
    return kTypeSkipped;
  }
  return kTypeWaiting;
}

void TutorialFrame::ShowKeyboard(bool on) {
  if (Keyboard* keyboard = Keyboard::GetInstance()) keyboard->active = on;
  // The key pad always takes the opposite of the keyboard's flag, so one of them shows in place of
  // the other.
  if (gKeyPad != nullptr) gKeyPad->active = !on;
}

}  // namespace qm
