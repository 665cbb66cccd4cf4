/*
 * Draws and drives a drop-down list: a box showing the selected item that, while open, shows a
 * panel of item rows below or above it. Draw passes the class-wide image to DrawWithSkin, which
 * clamps the selection, refreshes the listed range, sizes the box from the image, then draws the
 * panel and the box. The pen handlers open the list, pick rows through PickRowAt and close it.
 * GetRowRect gives the single row geometry that drawing and picking share. Every list shares
 * gBoxImage, and an open list sets gPenCaptured.
 */
#include "ui/popups/DropDownList.h"

#include <algorithm>

#include "ui/controls/ControlSkin.h"
#include "ui/draw/Draw.h"
#include "ui/draw/Rect.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

// One image for every DropDownList; SetSkin and FreeSkin change it for all lists at once.
ClassImage gBoxImage;

constexpr uint32_t kPanelBorderColor = 0x7D7D7D;
constexpr uint32_t kRowHighlightColor = 0x7D7D7D;
constexpr uint32_t kPanelFillColor = 0x000000;

}  // namespace

DropDownList::DropDownList() {
  // Called from the constructor, UsesImage reaches this class's own BoxImage, so the box takes the
  // shared image's frame size before its first draw.
  if (UsesImage()) TakeFrameSize(*this, BoxImage());
}

DropDownList::~DropDownList() = default;

Sprite* DropDownList::BoxImage() const { return gBoxImage.Get(); }

bool DropDownList::UsesImage() const { return visible && BoxImage() != nullptr; }

// A negative first row counts as 0.
int32_t DropDownList::ListedBegin() const { return rangeFixed ? std::max(firstListedRow, int32_t{0}) : 0; }

int32_t DropDownList::ListedEnd() const {
  // The items may have changed since the range was set.
  const int32_t count = static_cast<int32_t>(items.size());
  // For example, with a range of rows 0 to 9 fixed and the items cut to 4, the end is 4.
  return rangeFixed ? std::min(lastListedRow + 1, count) : count;
}

int32_t DropDownList::WidestListedText() const {
  // Without a renderer every text measures 0, so an imageless panel is 16 wide.
  if (gTextRenderer == nullptr) return 0;
  int32_t widest = 0;
  for (int32_t i = ListedBegin(); i < ListedEnd(); ++i)
    widest = std::max(widest, gTextRenderer->GetTextWidth(items[static_cast<size_t>(i)]));
  return widest;
}

int32_t DropDownList::PanelWidth() const {
  // For example, with no image and a widest item of 60 pixels, the panel is 76 wide.
  return UsesImage() ? FrameWidth(BoxImage()) - 3 : WidestListedText() + 16;
}

int32_t DropDownList::PanelShift(int32_t panelWidth) const {
  // For example, with x 200, a panel 50 wide and a target 240 wide, the overflow is 11 and the
  // panel moves left by 21.
  const int32_t overflow = x + panelWidth - GetTargetWidth() + 1;
  return overflow > 0 ? overflow + 10 : 0;
}

void DropDownList::ListAllRows() {
  firstListedRow = 0;
  // With no items this gives -1, so the listed range is empty.
  lastListedRow = static_cast<int32_t>(items.size()) - 1;
  rangeFixed = false;
}

void DropDownList::SetRowRange(int32_t first, int32_t last) {
  firstListedRow = std::max(first, int32_t{0});
  // Clamped to the item count at the time of the call; ListedEnd clamps again when items shrink
  // later.
  lastListedRow = std::min(last, static_cast<int32_t>(items.size()) - 1);
  rangeFixed = true;
}

Rect DropDownList::GetRowRect(int32_t i) const {
  const int32_t panelWidth = PanelWidth();
  const int32_t left = x + leftInset - PanelShift(panelWidth);
  // With an image the rows span the box's width less 2, otherwise the panel's width; both are
  // narrowed by the insets.
  const int32_t right = left + (UsesImage() ? width - 2 : panelWidth) - leftInset - rightInset;
  // Upward, the last listed row adjoins the box's top.
  const int32_t top = opensUpward ? y - height * (ListedEnd() - i) : y + height * (i + 1);
  return Rect{left + 2, top, right, top + height};
}

bool DropDownList::PickRowAt(const Point& point) {
  // Under restricted input, a point outside the allowed area picks nothing, even over a row.
  if (gInputRestricted && !IsStrictlyInside(gAllowedInputRect, point)) return false;
  for (int32_t i = ListedBegin(); i < ListedEnd(); ++i) {
    if (IsStrictlyInside(GetRowRect(i), point)) {
      selected = i;
      // Closing releases the pen capture along with the pick.
      Close();
      return true;
    }
  }
  return false;
}

void DropDownList::Open() {
  open = true;
  gPenCaptured = true;
}

void DropDownList::Close() {
  open = false;
  gPenCaptured = false;
}

void DropDownList::OnPress() { Open(); }

void DropDownList::OnClick() {}

bool DropDownList::OnPenDown(const Point& point) {
  if (IsModalActive()) return false;
  if (open) {
    if (PickRowAt(point)) return true;
    // A tap outside both the rows and the box leaves the list open and is not reported as handled.
    if (!IsStrictlyInside(GetRect(), point)) return false;
    Close();
    return true;
  }
  // While closed the base widget handles the press; OnPress here opens the list.
  return Widget::OnPenDown(point);
}

bool DropDownList::OnPenUp(const Point& point) {
  // The press that opened the list ends here, so the row under a later pen
  // is not lit.
  pressed = false;
  // A release over a row picks it, which completes a press, drag and release. The pen-up is never
  // reported as handled.
  if (!IsModalActive() && open) PickRowAt(point);
  return false;
}

void DropDownList::Draw() { DrawWithSkin(gBoxImage.Get()); }

void DropDownList::DrawPanel() {
  const int32_t panelWidth = PanelWidth();
  const int32_t shift = PanelShift(panelWidth);
  const int32_t first = ListedBegin();
  const int32_t end = ListedEnd();
  // Kept at 0 or more so that an empty range draws a zero-height panel.
  const int32_t rows = std::max(end - first, int32_t{0});
  // A shifted panel is pinned 10 pixels inside the target's right edge; otherwise it starts one
  // pixel right of the box.
  const int32_t panelX = (shift > 0 ? GetTargetWidth() - panelWidth - 10 : x + 1) + leftInset;
  const int32_t panelTop = opensUpward ? y - rows * height - 1 : y + height - 1;
  DrawBox(panelX, panelTop, panelWidth - leftInset - rightInset, rows * height, kPanelBorderColor, 1,
          kPanelFillColor);
  // Rows light only while the press that opened the list continues; OnPenUp clears pressed.
  const bool penOnList = pressed && !IsPenUp();
  for (int32_t i = first; i < end; ++i) {
    const Rect row = GetRowRect(i);
    if (penOnList && IsStrictlyInside(row, gLastPenPoint)) {
      DrawBox(row.left, row.top, row.right - row.left, row.bottom - row.top, 0, 0, kRowHighlightColor);
    }
    if (gTextRenderer) {
      gTextRenderer->DrawMarkup(items[static_cast<size_t>(i)], row.left + 3, row.top + (IsVgaSkin() ? 6 : 3));
    }
  }
}

void DropDownList::DrawWithSkin(Sprite* image) {
  if (!active || IsModalActive()) return;
  const int32_t count = static_cast<int32_t>(items.size());
  // For example, selected 7 with 5 items becomes 4, -1 with items becomes 0, and any value becomes
  // -1 with no items.
  selected = count == 0 ? -1 : std::clamp(selected, int32_t{0}, count - 1);
  // Refreshed on each draw so that items added since the last draw are listed.
  if (!rangeFixed) ListAllRows();
  const bool withImage = visible && image != nullptr;
  if (withImage) TakeFrameSize(*this, image);
  // The panel is drawn first, so the box frame lies over the row where the two meet.
  if (open) DrawPanel();
  if (withImage) {
    // A one-frame box shows the same frame open or closed.
    DrawImageFrame(image, x, y, open && image->GetFrameCount() > 1 ? 1 : 0);
    if (selected >= 0 && gTextRenderer) {
      const bool vga = IsVgaSkin();
      gTextRenderer->DrawMarkup(items[static_cast<size_t>(selected)], x + leftInset + (vga ? 10 : 5),
                                y + textYOffset + (vga ? 6 : 3));
    }
  } else {
    // Without the image, a bare box one pixel larger than the list on each side.
    DrawBox(x - 1, y - 1, width + 2, height + 2, kPanelBorderColor, 1, kPanelFillColor);
  }
}

void DropDownList::SetSkin(Sprite* image) { gBoxImage.Set(image); }

void DropDownList::FreeSkin() { gBoxImage.Free(); }

Sprite* DropDownList::GetSkin() { return gBoxImage.Get(); }

}  // namespace qm
