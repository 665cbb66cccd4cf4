// TextBox: the stylus and the hardware keys.

#include "ui/draw/Rect.h"
#include "ui/text/TextRenderer.h"
#include "ui/textbox/TextBox.h"
#include "ui/textbox/TextBoxKeys.h"
#include "ui/widget/InputState.h"

namespace qm {

bool TextBox::OnPenDown(const Point& point) {
  if (!AcceptsInput(point) || !IsStrictlyInside(GetRect(), point)) return false;
  SetFocusedTextBox(this);
  // The same page as the last draw: the text and the caret decide it.
  LayoutText();
  ScrollToCaret();
  const std::u16string_view shown = GetVisibleText();
  if (shown.empty() || gTextRenderer == nullptr) {
    caret_ = 0;
    RestartCaretBlink();
    UpdateCaret();
    return true;
  }
  Rect charRect{};
  int32_t index = -1;
  gTextRenderer->Layout(shown, textX_, textY_, false, &charRect, &index, &point, wrapped, RightMargin(),
                        colorParentheses, false);
  // The text ran below the renderer's bottom limit before the pen's place.
  if (charRect.left == -1) return false;
  if (index == -1) {
    const int32_t lineHeight = gTextRenderer->GetLineHeight();
    if (point.y <= textY_ || point.y >= textY_ + lineHeight) return true;
    caret_ = static_cast<uint32_t>(caption.size());
  } else {
    caret_ = static_cast<uint32_t>(index + firstVisible_);
  }
  UpdateCaret();
  return true;
}

void TextBox::OnKeyDown(uint32_t virtualKey, const KeyList& keys, bool forceLowerCase) {
  if (!HasFocus() || !active) return;
  RestartCaretBlink();
  const TextBoxKeyAction action = ResolveTextBoxKey(virtualKey, keys, ReadTextBoxModifiers(forceLowerCase));
  switch (action.kind) {
    case TextBoxKeyKind::Nothing: return;
    case TextBoxKeyKind::CaretRight: SetCaret(caret_ + 1); return;
    case TextBoxKeyKind::CaretLeft: SetCaret(caret_ - 1); return;
    case TextBoxKeyKind::Backspace: Backspace(); break;
    case TextBoxKeyKind::Delete: DeleteAtCaret(); break;
    case TextBoxKeyKind::Insert: InsertText(action.text); break;
  }
  UpdateCaret();
}

}  // namespace qm
