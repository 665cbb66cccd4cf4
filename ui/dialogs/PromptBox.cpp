/*
 * Shows a message band that holds gPenCaptured while shown, so other controls refuse the pen. Draw
 * sizes the band from the message's wrapped line count and places one or two buttons under the
 * text. The pen handlers lift the capture only while the box's own buttons are offered the pen. A
 * pen-up on a button records the answer and hides the box.
 */
#include "ui/dialogs/PromptBox.h"

#include "ui/dialogs/DialogLayout.h"
#include "ui/draw/Draw.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/ScopedFlag.h"

namespace qm {

namespace {

constexpr uint32_t kBandBorderColor = 0x007FFF;  // orange
constexpr uint32_t kBandFillColor = 0x000000;

}  // namespace

PromptBox::PromptBox() {
  firstButton.caption = u"Yes";
  secondButton.caption = u"No";
}

// A box destroyed while shown must not leave every other control refusing
// the pen.
PromptBox::~PromptBox() {
  if (shown) Hide();
}

void PromptBox::Show() {
  shown = true;
  gPenCaptured = true;
}

void PromptBox::Hide() {
  shown = false;
  gPenCaptured = false;
}

void PromptBox::Draw() {
  // Without a renderer nothing is drawn, not even the band.
  if (!shown || gTextRenderer == nullptr) return;
  TextRenderer& text = *gTextRenderer;
  firstButton.FitToSkin();
  secondButton.FitToSkin();
  const int32_t targetWidth = GetTargetWidth();
  const int32_t lineHeight = text.GetLineHeight();
  const int32_t buttonHeight = firstButton.GetHeight();
  const int32_t messageX = 5;
  const int32_t messageY = y + DialogUnits(5);

  // Counted where the message is drawn, so that the band always holds the
  // lines it shows.
  const int32_t lines = text.CountLines(caption, messageX, messageY);
  // One blank line and one button height below the text; for example, 2 lines of 12 px with 20 px
  // buttons give f = 56, a band 82 px tall and buttons at y + 52.
  const int32_t f = lines * lineHeight + lineHeight + buttonHeight;
  DrawBox(-1, y, targetWidth + 1, f + buttonHeight + 6, kBandBorderColor, 1, kBandFillColor);

  text.SetColor(textColor);
  text.DrawMarkup(caption, messageX, messageY);
  text.ResetColor();

  const int32_t buttonY = y + f - 4;
  if (mode == kOk) {
    // The kOk branch overwrites the caption, so the Yes/No branch below sets "Yes" again on every
    // draw.
    firstButton.caption = u"OK";
    firstButton.SetPosition(targetWidth / 2 - firstButton.GetWidth() / 2, buttonY);
    firstButton.Draw();
    return;
  }
  firstButton.caption = u"Yes";
  // Equal buttons share the width evenly.
  const int32_t gap = (targetWidth - 2 * firstButton.GetWidth()) / 3;
  firstButton.SetPosition(gap, buttonY);
  secondButton.SetPosition(firstButton.x + secondButton.GetWidth() + gap, buttonY);
  firstButton.Draw();
  secondButton.Draw();
}

bool PromptBox::OnPenDown(const Point& point) {
  if (!shown) return false;
  ScopedFlag released(gPenCaptured, false, shown);
  if (firstButton.OnPenDown(point)) return true;
  // In OK mode the second button is never offered the pen.
  return mode == kYesNo && secondButton.OnPenDown(point);
}

bool PromptBox::OnPenUp(const Point& point) {
  if (!shown) return false;
  ScopedFlag released(gPenCaptured, false, shown);
  if (firstButton.OnPenUp(point)) {
    answer = true;
  } else if (mode == kYesNo && secondButton.OnPenUp(point)) {
    answer = false;
  } else {
    // A pen-up off the buttons leaves the box shown and unanswered.
    return false;
  }
  Hide();
  return true;
}

}  // namespace qm
