/*
 * Tab bars share one set of file-scope images and one tab count, so each bar carries only its
 * captions, its selection and its place. Each bar takes its size from those images when built, or
 * at its first tap or draw if the images arrive later. Tabs run left to right after the left end
 * piece. A tap goes through the tab rectangles in turn and selects the one hit. Draw lays every
 * tab out the same way, then puts the right end piece after the last one.
 */
#include "ui/bars/TabControl.h"

#include <algorithm>

#include "ui/controls/ControlSkin.h"
#include "ui/draw/Draw.h"
#include "ui/draw/Rect.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

ClassImage gLeftImage;
ClassImage gSelectedTabImage;
ClassImage gTabImage;
ClassImage gRightImage;
// Used until SetImages is called; SetImages turns a negative count into 0.
int32_t gTabCount = 5;

constexpr uint32_t kLowResLineColor = 0xDDAD7C;

}  // namespace

TabControl::TabControl() { TakeClassSize(); }

void TabControl::TakeClassSize() {
  // The size is taken only while both sides are still zero, so a size already set is kept.
  if (width != 0 || height != 0) return;
  width = GetTotalWidth();
  height = FrameHeight(gTabImage.Get());
}

void TabControl::SetSelected(int32_t i) {
  if (i >= 0 && i < static_cast<int32_t>(captions.size())) SetSelectionUnchecked(i);
}

void TabControl::SetSelectionUnchecked(int32_t i) {
  previousSelection = selected;
  selected = i;
}

Rect TabControl::GetTabRect(int32_t i) const {
  // With a left piece 10 wide and tabs 40 wide, tab 2 starts at x + 10 + 80 = x + 90.
  const int32_t left = x + GetLeftWidth() + i * GetTabWidth();
  return Rect{left, y, left + GetTabWidth(), y + height};
}

int32_t TabControl::TabsWithCaptions() const {
  return std::min(gTabCount, static_cast<int32_t>(captions.size()));
}

bool TabControl::OnPenDown(const Point& point) {
  TakeClassSize();
  if (!AcceptsInput(point)) return false;
  for (int32_t i = 0; i < TabsWithCaptions(); ++i) {
    if (!IsStrictlyInside(GetTabRect(i), point)) continue;
    if (captions[static_cast<size_t>(i)].empty()) continue;
    // Tapping the tab already selected refuses the pen and leaves previousSelection as it is.
    if (i == selected) return false;
    SetSelectionUnchecked(i);
    return true;
  }
  return false;
}

void TabControl::Draw() {
  TakeClassSize();
  if (IsModalActive()) return;
  if (gLowResOnVga) DrawHLineAcross(y + height - 1, kLowResLineColor);
  DrawImageFrame(gLeftImage.Get(), x, y, 0);
  const int32_t lineHeight = gTextRenderer ? gTextRenderer->GetLineHeight() : 0;
  // The loop runs to the class count, not the caption count, so extra tabs still get their image
  // but no caption.
  for (int32_t i = 0; i < gTabCount; ++i) {
    const Rect tab = GetTabRect(i);
    DrawImageFrame(i == selected ? gSelectedTabImage.Get() : gTabImage.Get(), tab.left, tab.top, 0);
    if (gTextRenderer == nullptr || i >= static_cast<int32_t>(captions.size())) continue;
    const std::u16string& caption = captions[static_cast<size_t>(i)];
    // Centred in the tab: a tab 40 wide and a caption 20 wide give textX = left + 20 - 10 = left +
    // 10.
    const int32_t textX = tab.left + GetTabWidth() / 2 - gTextRenderer->GetTextWidth(caption) / 2;
    const int32_t textY = y + height / 2 - lineHeight / 2 + (IsVgaSkin() ? 4 : 1);
    gTextRenderer->DrawMarkup(caption, textX, textY);
  }
  // The right piece starts where a tab of index gTabCount would, right after the last tab.
  DrawImageFrame(gRightImage.Get(), GetTabRect(gTabCount).left, y, 0);
}

void TabControl::SetImages(Sprite* left, Sprite* selectedTab, Sprite* tab, Sprite* right, int32_t /*screenWidth*/,
                           int32_t count) {
  gLeftImage.Set(left);
  gSelectedTabImage.Set(selectedTab);
  gTabImage.Set(tab);
  gRightImage.Set(right);
  gTabCount = std::max(count, int32_t{0});
}

void TabControl::FreeImages() {
  gLeftImage.Free();
  gSelectedTabImage.Free();
  gTabImage.Free();
  gRightImage.Free();
}

int32_t TabControl::GetTabCount() { return gTabCount; }

int32_t TabControl::GetTabWidth() { return FrameWidth(gTabImage.Get()); }

int32_t TabControl::GetLeftWidth() { return FrameWidth(gLeftImage.Get()); }

// With a left piece 10 wide, 5 tabs 40 wide and a right piece 10 wide, the total is 10 + 200 + 10
// = 220.
int32_t TabControl::GetTotalWidth() {
  return GetLeftWidth() + gTabCount * GetTabWidth() + FrameWidth(gRightImage.Get());
}

}  // namespace qm
