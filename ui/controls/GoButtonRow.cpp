/*
 * Lays out a Go button and its label as one row. A new position is passed to both children, pen
 * events go only to the button, and the row's size is copied from the button.
 */
#include "ui/controls/GoButtonRow.h"

#include "ui/widget/InputState.h"

namespace qm {

GoButtonRow::GoButtonRow() {
  width = button.GetWidth();
  height = button.GetHeight();
}

void GoButtonRow::SetCaption(const std::u16string& text) {
  // The button caption is always "Go", whatever text is passed; only the label takes the text.
  button.caption = u"Go";
  label.caption = text;
}

void GoButtonRow::SetPosition(int32_t newX, int32_t newY) {
  Widget::SetPosition(newX, newY);
  button.SetPosition(newX, newY - 1);
  if (IsVgaSkin()) {
    // The label's offset from the row is doubled with the VGA skin: 136 and 6 there, against 68
    // and 3 on the small skin.
    label.SetPosition(newX + 136, newY + 6);
  } else {
    label.SetPosition(newX + 68, newY + 3);
  }
}

bool GoButtonRow::OnPenDown(const Point& point) { return button.OnPenDown(point); }

bool GoButtonRow::OnPenUp(const Point& point) { return button.OnPenUp(point); }

void GoButtonRow::Draw() {
  button.Draw();
  // A row built before the skin was loaded takes the size the button has now.
  if (width == 0 && height == 0) {
    width = button.GetWidth();
    height = button.GetHeight();
  }
  label.Draw();
}

}  // namespace qm
