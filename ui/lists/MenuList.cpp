/*
 * Handles a list's state outside drawing: the shared skin images, opening and closing together
 * with the modal flag, finding a row, and the press and release that make a pick. OnPenDown
 * selects the row under the pen and marks it pressed. While the pen stays down, Draw moves the
 * selection to the row under the pen. OnPenUp takes the pick only if the release lies in the
 * selected row, and then closes the list. Every hit test uses the row rectangles of the last Draw.
 */
#include "ui/lists/MenuList.h"

#include "ui/draw/Rect.h"
#include "ui/draw/Sprite.h"
#include "ui/widget/InputState.h"

namespace qm {

ClassImage gMenuSelectorSkin;
ClassImage gMenuHeaderSkin;
ClassImage gMenuIconStrip;

MenuList::MenuList() { scrollBar.SetVertical(); }

// Without this, a modal list destroyed while open would leave gModalActive set.
MenuList::~MenuList() {
  if (open && modal) gModalActive = false;
}

void MenuList::SetSize(int32_t newWidth, int32_t newHeight) {
  Widget::SetSize(newWidth, newHeight);
  scrollBar.SetLength(newHeight);
}

void MenuList::GetSelectedText(std::u16string& out) const {
  if (HasRow(selection)) {
    out = items[static_cast<size_t>(selection)].text;
  } else {
    out.clear();
  }
}

Rect MenuList::GetItemRect(int32_t i) const { return HasRow(i) ? items[static_cast<size_t>(i)].rect : Rect{}; }

bool MenuList::IsRowVisible(int32_t i) const {
  if (!HasRow(i)) return false;
  const Rect& r = items[static_cast<size_t>(i)].rect;
  return r.top >= y && r.bottom <= y + height;
}

void MenuList::Open() {
  open = true;
  if (modal) gModalActive = true;
}

void MenuList::Close() {
  open = false;
  if (modal) gModalActive = false;
}

void MenuList::Clear() {
  selection = -1;
  items.clear();
}

void MenuList::AddItem(std::vector<MenuItem>& rows, std::u16string_view text, int32_t icon) {
  rows.push_back(MenuItem{std::u16string(text), std::u16string(), icon, Rect{}});
}

void MenuList::AddItemWithValue(std::vector<MenuItem>& rows, std::u16string_view text,
                                std::u16string_view rightText, int32_t icon) {
  rows.push_back(MenuItem{std::u16string(text), std::u16string(rightText), icon, Rect{}});
}

// A non-modal list ignores the pen while it is captured, unless a tutorial step restricts input.
bool MenuList::CaptureRefuses() const { return !modal && gPenCaptured && !gInputRestricted; }

int32_t MenuList::RowAt(const Point& point, int32_t extraBottom) const {
  for (size_t i = 0; i < items.size(); ++i) {
    const MenuItem& row = items[i];
    if (row.icon == MenuItem::kHeader) continue;
    Rect r = row.rect;
    // With the bottom reaching one pixel lower, a point on the edge two adjacent rows share falls
    // in the upper row instead of in neither; FollowPen uses this during a drag.
    r.bottom += extraBottom;
    if (IsStrictlyInside(r, point) && IsRowVisible(static_cast<int32_t>(i))) return static_cast<int32_t>(i);
  }
  return -1;
}

void MenuList::FollowPen() {
  // A pop-up drops its selection while the pen is over no row; an embedded list keeps the last
  // one.
  if (!embedded) selection = -1;
  const int32_t row = RowAt(gLastPenPoint, 1);
  if (row >= 0) selection = row;
}

bool MenuList::OnPenDown(const Point& point) {
  if ((!open && !embedded) || CaptureRefuses()) return false;
  if (Sprite* bar = gMenuSelectorSkin.Get()) bar->SetCropLeftRight(0, 0);
  if (!IsStrictlyInside(GetRect(), point)) return false;
  // A tutorial step's rectangle gates the press as it gates the pick, so a
  // tap it refuses cannot move an embedded list's lasting selection.
  if (gInputRestricted && !IsStrictlyInside(gAllowedInputRect, point)) return false;
  // A press on the scroll bar is taken but selects no row.
  if (hasScrollBar && scrollBar.OnPenDown(point)) return true;
  if (items.empty()) return false;
  if (!embedded) selection = -1;
  const int32_t row = RowAt(point, 0);
  if (row < 0) return false;
  selection = row;
  pressed = true;
  return true;
}

bool MenuList::OnPenUp(const Point& point) {
  if ((!open && !embedded) || CaptureRefuses()) return false;
  if (!IsStrictlyInside(GetRect(), point)) {
    pressed = false;
    return false;
  }
  // A release on the scroll bar ends a scroll and is not a pick.
  if (hasScrollBar && scrollBar.OnPenUp(point)) return false;
  if (!pressed) return false;
  pressed = false;
  if (!HasRow(selection)) return false;
  // The release must lie in the row the press selected, or the row the drag moved the selection
  // to.
  if (!IsStrictlyInside(items[static_cast<size_t>(selection)].rect, point)) return false;
  if (gInputRestricted && !IsStrictlyInside(gAllowedInputRect, point)) return false;
  Close();
  return true;
}

void MenuList::SetSkin(Sprite* selector, Sprite* header) {
  gMenuSelectorSkin.Set(selector);
  gMenuHeaderSkin.Set(header);
}

void MenuList::SetIconStrip(Sprite* strip) { gMenuIconStrip.Set(strip); }

void MenuList::FreeSkins() {
  gMenuSelectorSkin.Free();
  gMenuHeaderSkin.Free();
  gMenuIconStrip.Free();
}

}  // namespace qm
