#include "ui/dialogs/PromptBox.h"

#include "ui/draw/Draw.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

constexpr uint32_t kBorderColor = 0x007FFF;  // orange

// Clears gPenCaptured for the length of a call into the buttons.
class PenReleased {
public:
  PenReleased() { gPenCaptured = false; }
  ~PenReleased() { gPenCaptured = true; }
  PenReleased(const PenReleased&) = delete;
  PenReleased& operator=(const PenReleased&) = delete;
};

}  // namespace

void PromptBox::Show() {
  shown = true;
  gPenCaptured = true;
}

void PromptBox::Hide() {
  shown = false;
  gPenCaptured = false;
}

void PromptBox::PlaceButtons(int32_t buttonsY) {
  const int32_t targetWidth = GetTargetWidth();
  firstButton.FitToSkin();
  secondButton.FitToSkin();
  if (mode == kOk) {
    firstButton.caption = u"OK";
    firstButton.SetPosition(targetWidth / 2 - firstButton.GetWidth() / 2, buttonsY);
    return;
  }
  firstButton.caption = u"Yes";
  secondButton.caption = u"No";
  // Equal buttons share the width evenly.
  const int32_t gap = (targetWidth - 2 * firstButton.GetWidth()) / 3;
  firstButton.SetPosition(gap, buttonsY);
  secondButton.SetPosition(firstButton.x + secondButton.GetWidth() + gap, buttonsY);
}

void PromptBox::Draw() {
  if (!shown || gTextRenderer == nullptr) return;
  firstButton.FitToSkin();
  const int32_t lineHeight = gTextRenderer->GetLineHeight();
  const int32_t buttonHeight = firstButton.GetHeight();
  const int32_t lines = gTextRenderer->CountLines(caption, x, y);
  const int32_t f = lines * lineHeight + lineHeight + buttonHeight;
  DrawBox(-1, y, GetTargetWidth() + 1, f + buttonHeight + 6, kBorderColor, 1, 0x000000);
  gTextRenderer->SetColor(textColor);
  gTextRenderer->DrawMarkup(caption, 5, y + (IsVgaSkin() ? 10 : 5));
  PlaceButtons(y + f - 4);
  firstButton.Draw();
  if (mode == kYesNo) secondButton.Draw();
}

bool PromptBox::OnPenDown(const Point& point) {
  if (!shown) return false;
  PenReleased released;
  if (firstButton.OnPenDown(point)) return true;
  return mode == kYesNo && secondButton.OnPenDown(point);
}

bool PromptBox::OnPenUp(const Point& point) {
  if (!shown) return false;
  {
    PenReleased released;
    if (firstButton.OnPenUp(point)) {
      answer = true;
    } else if (mode == kYesNo && secondButton.OnPenUp(point)) {
      answer = false;
    } else {
      return false;
    }
  }
  Hide();
  return true;
}

}  // namespace qm
