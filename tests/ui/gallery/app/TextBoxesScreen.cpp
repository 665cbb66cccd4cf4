/*
 * Shows a labelled entry, a read-only box, the entry's evaluated value, four clipboard buttons and
 * a scrolling history list. Each draw evaluates the entry's text again, so the value follows
 * typing. The buttons run their commands on whichever text box has the focus. Enter in the entry
 * adds its text to the history as a new row.
 */
#include "TextBoxesScreen.h"

#include <array>
#include <vector>

#include "TextBoxesLayout.h"
#include "math/format/FormatNumber.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextButton.h"
#include "ui/skin/SkinScale.h"
#include "ui/textbox/ClipboardCommands.h"
#include "ui/textbox/TextBox.h"
#include "ui/textbox/TextBoxList.h"
#include "ui/widget/InputState.h"
#include "ui/widget/UiSettings.h"

namespace qm::gallery {

namespace {

using namespace textboxes;

constexpr uint32_t kKeyEnter = 13;

class TextBoxesScreen : public GalleryScreen {
public:
  TextBoxesScreen(int32_t screenWidth, int32_t) {
    // Both the global switch and the entry's own flag are set for coloured parentheses.
    gColorParentheses = true;
    title_.centred = true;
    title_.caption = kTitle;
    title_.SetPosition(0, SkinScaled(kTitleY));

    entry_.SetPosition(0, SkinScaled(kEntryY));
    entry_.label = kEntryLabel;
    entry_.labelColor = 0x00FFFF;
    entry_.caption = kEntryText;
    entry_.colorParentheses = true;
    entry_.MoveCaretToEnd();
    readOnly_.SetPosition(0, SkinScaled(kReadOnlyY));
    readOnly_.caption = kReadOnlyText;
    readOnly_.readOnly = true;
    readOnly_.highlightFrame = true;
    readOnly_.textColor = 0xC8C8C8;
    value_.SetPosition(SkinScaled(kValueX), SkinScaled(kValueY));

    for (int32_t i = 0; i < kButtonCount; ++i) {
      // The buttons sit 0, 60, 120 and 180 small-skin pixels from the left.
      buttons_[static_cast<size_t>(i)].SetPosition(SkinScaled(kButtonPitch * i), SkinScaled(kButtonY));
      buttons_[static_cast<size_t>(i)].caption = kButtonCaptions[i];
    }

    history_.SetPosition(0, SkinScaled(kListY));
    history_.SetSize(screenWidth, SkinScaled(kListHeight));
    history_.separatorInterval = 2;
    AppendTextBoxes(history_.rows, kHistoryRows);
    // Row 0 reads "1*10", row 1 "10", and row 8, the fifth input, reads "5+" twelve times followed
    // by "5".
    for (int32_t i = 0; i < kHistoryRows; ++i) history_.rows[static_cast<size_t>(i)].caption = HistoryRow(i);
    // The entry was made first and holds the focus.
  }

  void Draw() override {
    title_.Draw();
    entry_.Draw();
    readOnly_.Draw();
    double value = 0;
    EvalError error{};
    std::u16string number = u"error";
    // 2*((3+4)-1) evaluates to 12; if evaluation fails, the label reads "Value error".
    if (entry_.Evaluate(value, error)) SetNumberText(number, value, 10, false);
    value_.caption = ValueText(number);
    value_.Draw();
    for (TextButton& button : buttons_) button.Draw();
    history_.Draw();
  }

  void OnPenDown(const Point& point) override {
    for (TextButton& button : buttons_)
      if (button.OnPenDown(point)) return;
    if (entry_.OnPenDown(point) || readOnly_.OnPenDown(point)) return;
    history_.OnPenDown(point);
  }

  void OnPenUp(const Point& point) override {
    // Indexed like kButtonCaptions, so button i runs command i on the focused box.
    void (*const commands[kButtonCount])() = {&CopyFocusedText, &CutFocusedText, &PasteIntoFocused,
                                              &ClearFocusedText};
    for (size_t i = 0; i < buttons_.size(); ++i)
      if (buttons_[i].OnPenUp(point)) commands[i]();
    // The history gets every pen-up, whatever the buttons did.
    history_.OnPenUp(point);
  }

  bool OnKeyDown(uint32_t key, const KeyList& keys) override {
    TextBox* focused = GetFocusedTextBox();
    // With nothing focused, the key is left unhandled for the caller.
    if (focused == nullptr) return false;
    if (key == kKeyEnter && focused == &entry_) {
      // The history grows under the list, which follows it when at its end.
      AppendTextBoxes(history_.rows, 1);
      // Enter is consumed here and never reaches the entry itself.
      history_.rows.back().caption = entry_.GetText();
      return true;
    }
    // A key in a history row goes to the list first, then to the focused box.
    if (InHistory(focused)) history_.OnKey(key, keys);
    FocusedKeyDown(key, keys, false);
    return true;
  }

private:
  bool InHistory(const TextBox* box) const {
    // Compares addresses with those of the first and last rows, so it holds only while the rows
    // are stored contiguously.
    return !history_.rows.empty() && box >= &history_.rows.front() && box <= &history_.rows.back();
  }

  Label title_;
  TextBox entry_;
  TextBox readOnly_;
  Label value_;
  std::array<TextButton, kButtonCount> buttons_;
  TextBoxList history_;
};

}  // namespace

std::unique_ptr<GalleryScreen> MakeTextBoxesScreen(int32_t screenWidth, int32_t screenHeight) {
  return std::make_unique<TextBoxesScreen>(screenWidth, screenHeight);
}

}  // namespace qm::gallery
