// TextBox: layout, paging, drawing and the caret.

#include <algorithm>

#include "ui/controls/ControlSkin.h"
#include "ui/draw/Draw.h"
#include "ui/draw/Sprite.h"
#include "ui/text/TextRenderer.h"
#include "ui/textbox/TextBox.h"
#include "ui/textbox/TextPaging.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

constexpr uint32_t kHighlightFrameColor = 0xC8C8C8;

// Sets the renderer's colour for one drawing and puts the old one back.
class RendererColor {
public:
  RendererColor(TextRenderer& renderer, uint32_t color) : renderer_(renderer), saved_(renderer.GetColor()) {
    renderer_.SetColor(color);
  }
  ~RendererColor() { renderer_.SetColor(saved_); }
  RendererColor(const RendererColor&) = delete;
  RendererColor& operator=(const RendererColor&) = delete;

private:
  TextRenderer& renderer_;
  uint32_t saved_;
};

}  // namespace

int32_t TextBox::ImageHeight() const { return FrameHeight(gTextBoxSkin); }

// Before the skin is loaded there is no image to show or to centre on.
bool TextBox::ImageShown() const { return visible && gTextBoxSkin != nullptr; }

// Wrapped text breaks at the box's right edge.
int32_t TextBox::RightMargin() const { return wrapped ? GetTargetWidth() - (x + width) : 0; }

void TextBox::LayoutText() {
  textX_ = x + 2;
  if (!label.empty() && gTextRenderer != nullptr) textX_ += gTextRenderer->GetTextWidth(label) + 2;
  textY_ = y + yOffset;
  if (ImageShown()) {
    const int32_t lineHeight = gTextRenderer != nullptr ? gTextRenderer->GetLineHeight() : 0;
    textY_ += (ImageHeight() >> 1) - (lineHeight >> 1);
    if (IsVgaSkin()) textY_ += 2;
  }
}

// Where an unlabelled box's page ends (text x + width - 4, the text
// starting 2 into the box), whatever the label takes of the box: the page
// ends inside the box. And never past the screen's edge, where the renderer
// would break the line: a one-line box draws one line.
int32_t TextBox::PageLimit() const {
  const int32_t limit = x + width - 2;
  const KitSurface* target = gTextRenderer != nullptr ? gTextRenderer->GetTarget() : nullptr;
  if (target != nullptr && target->GetWidth() > 0) return std::min(limit, target->GetWidth());
  return limit;
}

void TextBox::ScrollToCaret() {
  // From the front every time: after the text shrank, an old page start
  // would lie past its end.
  firstVisible_ = 0;
  visibleFirst_ = 0;
  visibleLength_ = caption.size();
  if (wrapped) return;
  const GlyphFont* font = gTextRenderer != nullptr ? gTextRenderer->GetFont() : nullptr;
  const TextPage page = FindCaretPage(caption, caret_, font, textX_, PageLimit(), colorParentheses);
  visibleFirst_ = page.first;
  visibleLength_ = page.length;
  firstVisible_ = static_cast<int32_t>(page.first);
}

void TextBox::Draw() {
  if (width == 0 && height == 0) TakeFrameSize(*this, gTextBoxSkin);
  if (ImageShown()) {
    DrawImageFrame(gTextBoxSkin, x, y, 0);
    // The small image is half as wide as the 480-pixel screen.
    if (IsLowResOnVga() && x == 0) DrawImageFrame(gTextBoxSkin, GetTargetWidth() / 2, y, 0);
  }
  TextRenderer* renderer = gTextRenderer;
  const int32_t lineHeight = renderer != nullptr ? renderer->GetLineHeight() : 0;
  height = ImageShown() ? ImageHeight() : lineHeight + 2;
  LayoutText();
  if (renderer != nullptr && !label.empty()) {
    RendererColor color(*renderer, labelColor);
    renderer->DrawMarkup(label, x + 2 + (ImageShown() ? 1 : 0), textY_);
  }
  if (highlightFrame) DrawBox(x - 1, y - 1, width + 1, height * lineCount_ + 1, kHighlightFrameColor, 1, kNoFill);
  ScrollToCaret();
  if (renderer != nullptr) {
    RendererColor color(*renderer, textColor);
    lineCount_ = renderer->DrawTypedTextEx(GetVisibleText(), textX_, textY_, wrapped, RightMargin(), colorParentheses);
  }
  if (HasFocus()) {
    // The caret point is this box's as drawn now: the text or the caret may
    // have been set directly since the last UpdateCaret, which may also have
    // been another box's.
    UpdateCaret();
    DrawCaret();
  }
}

int32_t TextBox::MeasureWrappedLines(int32_t atX, int32_t atWidth) {
  TextRenderer* renderer = gTextRenderer;
  if (renderer == nullptr) return lineCount_;
  int32_t textX = atX + 2;
  if (!label.empty()) textX += renderer->GetTextWidth(label) + 2;
  // Line breaks do not depend on y; 0 keeps the renderer's bottom limit
  // (a text starting below it would lift it).
  const int32_t rightMargin = GetTargetWidth() - (atX + atWidth);
  lineCount_ = renderer->CountTypedLinesEx(caption, textX, 0, true, rightMargin, colorParentheses);
  return lineCount_;
}

void TextBox::UpdateCaret() {
  if (!HasFocus() || gTextRenderer == nullptr) return;
  if (caption.empty()) {
    caret_ = 0;
    return;
  }
  LayoutText();
  ScrollToCaret();
  const std::u16string_view shown = GetVisibleText();
  Rect charRect{};
  int32_t index = static_cast<int32_t>(caret_) - firstVisible_;
  gTextRenderer->Layout(shown, textX_, textY_, false, &charRect, &index, nullptr, wrapped, RightMargin(),
                        colorParentheses, false);
  if (charRect.left == -1 && charRect.top == -1) {
    caretOnScreen_ = false;
    return;
  }
  caretOnScreen_ = true;
  const bool atEnd = caret_ >= caption.size();
  gCaretPoint = Point{atEnd ? charRect.right : charRect.left, charRect.top};
}

void TextBox::DrawCaret() {
  if (gTextRenderer == nullptr) return;
  if (caret_ != 0 && !caretOnScreen_) return;
  const Point point = caret_ == 0 ? Point{textX_, textY_} : gCaretPoint;
  blinkTimer_.RestartIfElapsed(gCaretBlinkPeriod);
  if (blinkTimer_.GetElapsed() >= gCaretBlinkPeriod / 2) return;
  const int32_t lineHeight = gTextRenderer->GetLineHeight();
  const int32_t caretX = point.x - gCaretOffsetX;
  DrawVLine(caretX, point.y + lineHeight - 2, point.y - 1, caretColor);
  if (IsVgaSkin()) DrawVLine(caretX + 1, point.y + lineHeight - 2, point.y - 1, caretColor);
}

}  // namespace qm
