// TextBoxList: drawing the rows in view and handing them the pen.

#include <limits>

#include "ui/controls/ControlSkin.h"
#include "ui/draw/Draw.h"
#include "ui/draw/Rect.h"
#include "ui/text/TextRenderer.h"
#include "ui/textbox/TextBoxList.h"
#include "ui/widget/InputState.h"
#include "ui/widget/UiSettings.h"

namespace qm {

namespace {

constexpr uint32_t kListFrameColor = 0xC8C8C8;

// The renderer's bottom limit for the rows, removed on every way out.
class RowClip {
public:
  explicit RowClip(const Rect& clip) {
    if (gTextRenderer != nullptr) gTextRenderer->SetClip(&clip);
  }
  ~RowClip() {
    if (gTextRenderer != nullptr) gTextRenderer->SetClip(nullptr);
  }
  RowClip(const RowClip&) = delete;
  RowClip& operator=(const RowClip&) = delete;
};

}  // namespace

bool TextBoxList::IsSeparatorRow(int32_t row, size_t& nextSeparator) const {
  if (separatorInterval >= 1) return row > 0 && row % separatorInterval == 0;
  while (nextSeparator < separatorRows.size() && separatorRows[nextSeparator] < row) ++nextSeparator;
  if (nextSeparator < separatorRows.size() && separatorRows[nextSeparator] == row) {
    ++nextSeparator;
    return true;
  }
  return false;
}

void TextBoxList::Draw() {
  if (gModalActive || rows.empty()) return;
  if (frame) DrawBox(x - 1, y - 1, scrollBar.width + width, height + 1, kListFrameColor, 1, kNoFill);
  const int32_t pitch = GetLineHeight() + 1;
  clipRect_ = Rect{x, y + topMargin + pitch, x + width, y + height + 2 + (IsVgaSkin() ? 0 : 1)};
  const RowClip clip(clipRect_);

  const bool atEnd = hasScrollBar && totalLines_ > 0 && scrollBar.GetPosition() == scrollBar.GetCount() - 1;
  int32_t previousTotal = totalLines_;
  if (revealRow_ >= 0 && static_cast<size_t>(revealRow_) < rows.size()) {
    // Texts may have changed since the selection: measured now, the rows
    // are laid out in this draw where the selected row shows, so that it is
    // active for the next key. The totals are then current, so following
    // new rows below cannot scroll the row away again.
    MeasureRows();
    ScrollToShowRow(revealRow_);
    previousTotal = totalLines_;
  }
  revealRow_ = -1;
  const int32_t position = scrollBar.GetPosition();
  const int32_t fontLineHeight = gTextRenderer != nullptr ? gTextRenderer->GetLineHeight() : 0;
  const bool imageShown = rowsShowImage && gTextBoxSkin != nullptr;
  int32_t total = 0;
  size_t nextSeparator = 0;
  {
    // A row scrolled partly out of view starts above the list: its lines up
    // there (and its image and caret) must not cover what stands above.
    constexpr int32_t kUnbounded = std::numeric_limits<int32_t>::max();
    const ScopedDrawClip rowsBelowTop(Rect{-kUnbounded, RowsTop(), kUnbounded, kUnbounded});
    for (size_t j = 0; j < rows.size(); ++j) {
      TextBox& row = rows[j];
      const int32_t rowY = (total - position) * pitch + topMargin + y + 2;
      const bool moved = row.x != x || row.y != rowY || row.width != width || !row.wrapped;
      row.x = x;
      row.y = rowY;
      row.width = width;
      row.wrapped = true;
      row.visible = rowsShowImage;
      // The height the row's draw gives it, so that a row never drawn yet is
      // measured as it will be.
      row.height = imageShown ? FrameHeight(gTextBoxSkin) : fontLineHeight + 2;
      row.active = false;
      row.colorParentheses = gColorParentheses;
      // Only the focused row has a caret to follow the scrolling.
      if (moved) row.UpdateCaret();
      const bool separator = IsSeparatorRow(static_cast<int32_t>(j), nextSeparator);
      const Rect rect = row.GetRect();
      if (rect.bottom > clipRect_.top && rect.top <= clipRect_.bottom - pitch) {
        row.active = true;
        row.Draw();
        if (separator) DrawHLine(x, row.y - 2, x + width, separatorColor);
      }
      if (row.HasFocus()) {
        selectedRow = static_cast<int32_t>(j);
        if (firstFocusMarker_) {
          scrollToEndPending_ = true;
          firstFocusMarker_ = false;
        }
      }
      total += row.GetLineCount();
    }
  }
  totalLines_ = total;

  if (hasScrollBar) {
    UpdateScrollRange();
    // Scrolled to the end, the list follows new rows.
    if (atEnd && totalLines_ != previousTotal) ScrollToLastPosition();
    scrollBar.Draw();
  }
  if (rows.back().HasFocus() && scrollToEndPending_) {
    ScrollToLastPosition();
    scrollToEndPending_ = false;
  }
}

bool TextBoxList::OnPenDown(const Point& point) {
  if (!AcceptsInput(point)) return false;
  if (hasScrollBar && scrollBar.OnPenDown(point)) {
    // The user's scrolling wins over a selection not yet shown.
    revealRow_ = -1;
    pressed = true;
    return true;
  }
  const int32_t lineHeight = gTextRenderer != nullptr ? gTextRenderer->GetLineHeight() : 0;
  const Rect penClip{x, y + topMargin + lineHeight, x + width, y + height + 2};
  // The part of a row above the list is not drawn, so it takes no pen.
  if (point.y >= RowsTop()) {
    const RowClip clip(penClip);
    for (size_t j = 0; j < rows.size(); ++j) {
      if (!rows[j].OnPenDown(point)) continue;
      const int32_t row = static_cast<int32_t>(j);
      if (selectedRow >= 0 && selectedRow != row) tapChanged = true;
      selectedRow = row;
      pressed = true;
      return true;
    }
  }
  // Below the last row: the last row takes the focus (the caret is placed
  // without the rows' clip).
  if (IsStrictlyInside(penClip, point) && !rows.empty()) {
    SetFocusedTextBox(&rows.back());
    pressed = true;
  }
  return false;
}

}  // namespace qm
