// TextBox: construction, the focus rules of copies and moves, and editing.

#include "ui/textbox/TextBox.h"

#include <algorithm>

#include "math/graph/GraphExpression.h"
#include "ui/controls/ControlSkin.h"
#include "ui/draw/Sprite.h"
#include "ui/textbox/FocusReturn.h"
#include "ui/widget/InputState.h"

namespace qm {

// Shared by every box and owned through SetSkin; while it is null, a box gets its frame size only
// when Draw finds its width and height both 0.
Sprite* gTextBoxSkin = nullptr;
Point gCaretPoint{};
int32_t gCaretOffsetX = 1;
uint32_t gCaretBlinkPeriod = 1000;

TextBox::TextBox() {
  if (gTextBoxSkin != nullptr) TakeFrameSize(*this, gTextBoxSkin);
  if (gFocusedTextBox == nullptr) gFocusedTextBox = this;
}

// A copy never takes the focus and no FocusReturn keeps it, so member-wise copying is all it
// needs.
TextBox::TextBox(const TextBox& other) = default;

TextBox::TextBox(TextBox&& other) noexcept
    : Widget(std::move(other)),
      label(std::move(other.label)),
      labelColor(other.labelColor),
      readOnly(other.readOnly),
      wrapped(other.wrapped),
      highlightFrame(other.highlightFrame),
      colorParentheses(other.colorParentheses),
      yOffset(other.yOffset),
      caretColor(other.caretColor),
      visibleFirst_(other.visibleFirst_),
      visibleLength_(other.visibleLength_),
      caret_(other.caret_),
      firstVisible_(other.firstVisible_),
      lineCount_(other.lineCount_),
      textX_(other.textX_),
      textY_(other.textY_),
      caretOnScreen_(other.caretOnScreen_),
      blinkTimer_(other.blinkTimer_) {
  // Without these, the focus and any FocusReturn would still name the moved-from object, and its
  // destructor would then drop them.
  if (gFocusedTextBox == &other) gFocusedTextBox = this;
  FocusReturn::Follow(&other, this);
}

// A focused box keeps the focus when it is given other contents by copy,
// as it would by any other edit.
TextBox& TextBox::operator=(const TextBox& other) = default;

TextBox& TextBox::operator=(TextBox&& other) noexcept {
  // A self-move must stop here, or the Forget below would drop every FocusReturn keeping this box
  // although its contents stay.
  if (this == &other) return *this;
  // The focused contents are overwritten: as if that box were destroyed,
  // unless the new contents bring the focus with them.
  const bool focusComes = gFocusedTextBox == &other;
  if (gFocusedTextBox == this) gFocusedTextBox = nullptr;
  // Forget must come before Follow: returns keeping the overwritten contents are dropped, then
  // those keeping the incoming ones move here; the other order would drop both.
  FocusReturn::Forget(this);
  FocusReturn::Follow(&other, this);
  Widget::operator=(std::move(other));
  label = std::move(other.label);
  labelColor = other.labelColor;
  readOnly = other.readOnly;
  wrapped = other.wrapped;
  highlightFrame = other.highlightFrame;
  colorParentheses = other.colorParentheses;
  yOffset = other.yOffset;
  caretColor = other.caretColor;
  visibleFirst_ = other.visibleFirst_;
  visibleLength_ = other.visibleLength_;
  caret_ = other.caret_;
  firstVisible_ = other.firstVisible_;
  lineCount_ = other.lineCount_;
  textX_ = other.textX_;
  textY_ = other.textY_;
  caretOnScreen_ = other.caretOnScreen_;
  blinkTimer_ = other.blinkTimer_;
  if (focusComes) gFocusedTextBox = this;
  return *this;
}

// A destroyed focused box leaves no box focused; no other box takes its place.
TextBox::~TextBox() {
  if (gFocusedTextBox == this) gFocusedTextBox = nullptr;
  FocusReturn::Forget(this);
}

// Passing the held image again keeps it; any other image, null included, releases the held one
// first.
void TextBox::SetSkin(Sprite* image) {
  if (image != gTextBoxSkin) DestroySprite(gTextBoxSkin);
  gTextBoxSkin = image;
}

void TextBox::FreeSkin() { DestroySprite(gTextBoxSkin); }

bool TextBox::HasFocus() const { return gFocusedTextBox == this; }

void TextBox::SetPosition(int32_t newX, int32_t newY) {
  Widget::SetPosition(newX, newY);
  UpdateCaret();
}

void TextBox::SetSize(int32_t newWidth, int32_t newHeight) {
  Widget::SetSize(newWidth, newHeight);
  UpdateCaret();
}

void TextBox::GetRect(Rect& out) const { out = GetRect(); }

// With height 20 and three wrapped lines, the rect spans y to y + 60; an unwrapped box spans one
// height whatever lineCount_ holds.
Rect TextBox::GetRect() const {
  const int32_t lines = wrapped ? lineCount_ : 1;
  return Rect{x, y, x + width, y + height * lines};
}

// substr clamps the length: caption "abc" with first 1 and length 10 gives "bc".
std::u16string_view TextBox::GetVisibleText() const {
  const std::u16string_view text = caption;
  if (visibleFirst_ >= text.size()) return {};
  return text.substr(visibleFirst_, visibleLength_);
}

// The blink restart and caret refresh go to the focused box, which may be another; a caret-left at
// 0 passes 0 minus 1 wrapped, which is refused but still refreshes.
void TextBox::SetCaret(uint32_t index) {
  if (index <= caption.size()) caret_ = index;
  if (gFocusedTextBox != nullptr) {
    gFocusedTextBox->RestartCaretBlink();
    gFocusedTextBox->UpdateCaret();
  }
}

void TextBox::MoveCaretToEnd() {
  caret_ = static_cast<uint32_t>(caption.size());
  RestartCaretBlink();
}

void TextBox::SetTextKeepingCaretValid(std::u16string_view text) {
  caption.assign(text);
  caret_ = static_cast<uint32_t>(caption.size());
  firstVisible_ = 0;
  RestartCaretBlink();
  if (HasFocus()) UpdateCaret();
}

void TextBox::Clear() {
  caret_ = 0;
  caption.clear();
  UpdateCaret();
}

// Places no caret point; callers run UpdateCaret. A caret left at 5 after "12345" became "12"
// makes inserting "x" give "x12" with caret 1.
void TextBox::InsertText(std::u16string_view text) {
  if (readOnly) return;
  // An owner shortened the text under the caret: the new text goes first.
  if (caret_ > caption.size()) caret_ = 0;
  caption.insert(caret_, text);
  caret_ += static_cast<uint32_t>(text.size());
  RestartCaretBlink();
}

void TextBox::InsertChar(char16_t c) { InsertText(std::u16string_view(&c, 1)); }

// A stale caret is clamped first: "ab" with caret 5 loses "b" and ends at caret 1.
void TextBox::Backspace() {
  if (readOnly) return;
  caret_ = std::min<uint32_t>(caret_, static_cast<uint32_t>(caption.size()));
  if (caret_ == 0) return;
  --caret_;
  caption.erase(caret_, 1);
}

void TextBox::DeleteAtCaret() {
  if (readOnly || caret_ >= caption.size()) return;
  caption.erase(caret_, 1);
}

void TextBox::RestartCaretBlink() { blinkTimer_.Restart(); }

// Evaluates the whole caption, not only the visible page.
bool TextBox::Evaluate(double& out, EvalError& error) const { return EvaluateRealText(caption, out, error); }

}  // namespace qm
