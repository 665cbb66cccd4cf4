/*
 * A widget made of a TextButton and a modal MenuList. The pen goes to the list while it is open,
 * and otherwise to the button placed at the widget's position. A pen-up on the button opens the
 * list. A pen-up the open list takes sets the flag that TakeChanged reads and clears.
 */
#include "graph/controls/ModeSelector.h"

#include <string>

#include "ui/skin/SkinScale.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

ModeSelector::ModeSelector() {
  button_.caption = u"Mode";
  list_.modal = true;
  // A selection of -1 makes Draw show the caption instead of an item's text.
  list_.SetSelection(-1);
}

// Sized for the skin and moved to the widget's position before every hit test and draw.
void ModeSelector::PlaceButton() {
  button_.FitToSkin();
  button_.SetPosition(x, y);
}

Rect ModeSelector::GetButtonRect() {
  PlaceButton();
  return button_.GetRect();
}

bool ModeSelector::OnPenDown(const Point& point) {
  if (list_.IsOpen()) return list_.OnPenDown(point);
  PlaceButton();
  return button_.OnPenDown(point);
}

bool ModeSelector::OnPenUp(const Point& point) {
  if (list_.IsOpen() && list_.OnPenUp(point)) {
    // lastSelection_ stays -1, so any row picked counts as a change; only a selection still at -1
    // does not.
    if (list_.GetSelection() != lastSelection_) changed_ = true;
    return true;
  }
  PlaceButton();
  if (!button_.OnPenUp(point)) return false;
  list_.Open();
  return true;
}

bool ModeSelector::TakeChanged() {
  const bool was = changed_;
  changed_ = false;
  return was;
}

void ModeSelector::Draw() {
  if (list_.IsOpen()) {
    list_.Draw();
    return;
  }
  if (IsModalActive()) return;
  PlaceButton();
  button_.Draw();
  if (gTextRenderer == nullptr) return;
  std::u16string shown;
  list_.GetSelectedText(shown);
  // A selection outside the rows also shows the caption; the text sits 5 pixels right of the
  // button.
  if (list_.GetSelection() < 0 || list_.GetSelection() >= static_cast<int32_t>(list_.items.size())) shown = caption;
  gTextRenderer->DrawMarkup(shown, x + button_.GetWidth() + 5, y + SkinPick(4, 9));
}

}  // namespace qm
