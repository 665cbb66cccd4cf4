/*
 * Runs the menu that drops from a menu-bar title. A tap on the anchor opens it and captures the
 * pen. Pen moves then highlight rows through HitTestRow, and a release or tap on a row closes the
 * menu with that row left in highlightedRow. GetRowOrigin places rows in columns sized by
 * FitRowsIn, and both drawing and hit testing go through it. Every menu shares the row image,
 * whose frame size sets the row size.
 */
#include "ui/popups/PopupMenu.h"

#include <algorithm>

#include "ui/controls/ControlSkin.h"
#include "ui/draw/Rect.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

ClassImage gMenuRowImage;

constexpr int32_t kRowOverlap = 2;

}  // namespace

void PopupMenu::Open() {
  open = true;
  gPenCaptured = true;
}

void PopupMenu::Close() {
  open = false;
  gPenCaptured = false;
}

int32_t PopupMenu::GetListHeight() const {
  const int32_t rows = static_cast<int32_t>(items.size());
  // For example, 10 items with rowsPerColumn 4 give four image heights, with the overlap not
  // subtracted.
  return (rowsPerColumn > 0 ? std::min(rows, rowsPerColumn) : rows) * FrameHeight(gMenuRowImage.Get());
}

void PopupMenu::FitRowsIn(int32_t height) {
  rowsPerColumn = 0;
  const int32_t rowHeight = FrameHeight(gMenuRowImage.Get());
  const int32_t rows = static_cast<int32_t>(items.size());
  // With no image height, or when every row fits, one column remains.
  if (rowHeight <= 0 || rows * rowHeight <= height) return;
  const int32_t fit = std::max(1, height / rowHeight);
  const int32_t columns = (rows + fit - 1) / fit;
  // For example, 10 rows 20 pixels high in a height of 70 give 3 that fit, 4 columns and 3 rows
  // per column.
  rowsPerColumn = (rows + columns - 1) / columns;
}

Point PopupMenu::GetRowOrigin(int32_t i) const {
  const int32_t column = rowsPerColumn > 0 ? i / rowsPerColumn : 0;
  const int32_t row = rowsPerColumn > 0 ? i % rowsPerColumn : i;
  // Each row steps down its image height less the overlap.
  return Point{x + column * FrameWidth(gMenuRowImage.Get()), y + row * (FrameHeight(gMenuRowImage.Get()) - kRowOverlap)};
}

Rect PopupMenu::GetRowRect(int32_t i) const {
  const Point origin = GetRowOrigin(i);
  const Sprite* image = gMenuRowImage.Get();
  return Rect{origin.x, origin.y, origin.x + FrameWidth(image), origin.y + FrameHeight(image)};
}

bool PopupMenu::HitTestRow(const Point& point) {
  // Cleared first, so that a miss leaves no row highlighted.
  highlightedRow = -1;
  if (gInputRestricted && !IsStrictlyInside(gAllowedInputRect, point)) return false;
  for (int32_t i = 0; i < static_cast<int32_t>(items.size()); ++i) {
    if (IsStrictlyInside(GetRowRect(i), point)) {
      highlightedRow = i;
      return true;
    }
  }
  return false;
}

bool PopupMenu::OnPenDown(const Point& point) {
  if (open) {
    // Open: a hit closes the menu with that row picked, and a miss closes it with none. Under
    // restricted input a miss leaves it open and unhandled.
    if (HitTestRow(point) || !gInputRestricted) {
      Close();
      return true;
    }
    return false;
  }
  // Closed: only an accepted point inside the anchor opens the menu.
  if (!AcceptsInput(point) || !IsStrictlyInside(anchor, point)) return false;
  OnPress();
  Open();
  return true;
}

bool PopupMenu::OnPenMove(const Point& point) { return open && HitTestRow(point); }

bool PopupMenu::OnPenUp(const Point& point) {
  if (!open) return false;
  // The release of the tap that opened the menu, where the last row reaches
  // over its title, is not a pick.
  if (IsStrictlyInside(anchor, point)) {
    highlightedRow = -1;
    return false;
  }
  // A release off every row leaves the menu open.
  if (!HitTestRow(point)) return false;
  Close();
  return true;
}

void PopupMenu::Draw() {
  if (!open) {
    // A closed menu loses its pick at its next draw, so callers must read GetHighlightedRow before
    // that draw.
    highlightedRow = -1;
    return;
  }
  Sprite* image = gMenuRowImage.Get();
  for (int32_t i = 0; i < static_cast<int32_t>(items.size()); ++i) {
    const Point origin = GetRowOrigin(i);
    // Frame 1 is the highlighted row.
    DrawImageFrame(image, origin.x, origin.y, i == highlightedRow ? 1 : 0);
    if (gTextRenderer) {
      gTextRenderer->DrawMarkup(items[static_cast<size_t>(i)], origin.x + gMenuTextOffsetX,
                                origin.y + gMenuTextOffsetY);
    }
  }
}

void PopupMenu::SetSkin(Sprite* image) { gMenuRowImage.Set(image); }

void PopupMenu::FreeSkin() { gMenuRowImage.Free(); }

Sprite* PopupMenu::GetSkin() { return gMenuRowImage.Get(); }

}  // namespace qm
