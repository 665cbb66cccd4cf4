// The band: black box, orange rules, the step number and text, the arrows
// with their triangles, the close box and the red frame round the allowed
// rectangle.

#include <string>

#include "ui/draw/Draw.h"
#include "ui/skin/SkinScale.h"
#include "ui/text/TextRenderer.h"
#include "ui/textbox/TextBox.h"
#include "ui/tutorial/LandscapeBandPlace.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/InputState.h"
#include "ui/widget/ScopedFlag.h"

namespace qm {

namespace {

constexpr uint32_t kRuleColor = 0x007FFF;  // orange
constexpr uint32_t kStepColor = 0xC8C8C8;
constexpr uint32_t kTriangleColor = 0xFFFFFF;
constexpr uint32_t kAllowedFrameColor = 0x0000FF;  // red

// A filled triangle with a vertical base at baseX from midY - half to
// midY + half, its tip half away in direction (+1 right, -1 left).
void FillPointer(int32_t baseX, int32_t midY, int32_t half, int32_t direction) {
  for (int32_t d = 0; d <= half; ++d) {
    const int32_t tipX = baseX + direction * (half - d);
    DrawHLine(baseX, midY - d, tipX, kTriangleColor);
    DrawHLine(baseX, midY + d, tipX, kTriangleColor);
  }
}

// Two pixels wide, on the rectangle's edge and just outside it, so every
// point that takes a tap (strictly inside) stays visible.
void FrameAllowedRect(const Rect& r) {
  DrawFrame(r.left - 1, r.top - 1, r.right - r.left + 2, r.bottom - r.top + 2, kAllowedFrameColor, 2);
}

bool SameRect(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
bool IsEmptyRect(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

}  // namespace

int32_t TutorialFrame::TextLeft() { return SkinScaled(3); }

int32_t TutorialFrame::BandHeight(int32_t top) const {
  if (gTextRenderer == nullptr) return 0;
  const int32_t lines = gTextRenderer->CountLines(caption, TextLeft(), top + SkinScaled(23));
  return (lines + 2) * (gTextRenderer->GetLineHeight() + 1);
}

void TutorialFrame::DrawBand(int32_t top, int32_t bandHeight) const {
  DrawBox(0, top, GetTargetWidth(), bandHeight, 0, 0, 0x000000);
  for (int32_t rule : {top - 2, top + SkinScaled(18), top + bandHeight}) {
    DrawHLineAcross(rule, kRuleColor);
    DrawHLineAcross(rule + 1, kRuleColor);
  }
  if (gTextRenderer == nullptr) return;
  const std::string number = "Step " + std::to_string(currentStep + 1) + "/" + std::to_string(stepCount);
  const std::u16string step(number.begin(), number.end());
  gTextRenderer->SetColor(kStepColor);
  gTextRenderer->DrawMarkup(step, SkinScaled(45), top + SkinScaled(4));
  gTextRenderer->ResetColor();
  gTextRenderer->DrawMarkup(caption, TextLeft(), top + SkinScaled(23));
}

void TutorialFrame::DrawArrows() {
  previousArrow.raised = currentStep != 0;
  nextArrow.raised = !IsLastStep();
  nextArrow.Draw();
  FillPointer(nextArrow.x + SkinScaled(8), nextArrow.y + SkinScaled(9), SkinScaled(5), +1);
  previousArrow.Draw();
  FillPointer(nextArrow.x - SkinScaled(9), previousArrow.y + SkinScaled(9), SkinScaled(5), -1);
}

int32_t TutorialFrame::PlaceInLandscape(int32_t top, int32_t bandHeight) {
  const bool allowsNext = SameRect(gAllowedInputRect, nextArrow.GetRect());
  const bool allowsClose = SameRect(gAllowedInputRect, closeBox.GetRect());
  const Rect allowed = allowsNext || allowsClose ? Rect{} : gAllowedInputRect;
  const TextBox* typedInto = GetFocusedTextBox();
  Rect read{};
  if (typedInto != nullptr && typedInto->active) read = typedInto->GetRect();
  const Rect room = IsEmptyRect(room_) ? Rect{0, 0, GetTargetWidth(), GetTargetHeight()} : room_;
  // A focused box outside the work area is not one this screen shows.
  if (read.bottom <= room.top || read.top >= room.bottom) read = Rect{};
  const int32_t placed = PlaceLandscapeBand(top, bandHeight, room, GetTargetHeight(), allowed, read);
  PlaceButtons(0, placed);
  if (allowsNext) gAllowedInputRect = nextArrow.GetRect();
  else if (allowsClose) gAllowedInputRect = closeBox.GetRect();
  else gAllowedInputRect = AreaLeftInSight(allowed, BandRows(placed, bandHeight, GetTargetWidth()));
  return placed;
}

void TutorialFrame::Draw() {
  if (!running) return;
  ScopedFlag lifted(gModalActive, false);
  if (!TakeNext()) TakePrevious();
  int32_t top = SkinScaled(y);
  PlaceButtons(0, top);
  const int32_t bandHeight = BandHeight(top);
  if (gLandscape) top = PlaceInLandscape(top, bandHeight);
  drawnTop_ = top;
  bandRect_ = BandRows(top, bandHeight, GetTargetWidth());
  DrawBand(top, bandHeight);
  DrawArrows();
  if (CloseOffered()) closeBox.Draw();
  FrameAllowedRect(gAllowedInputRect);
}

}  // namespace qm
