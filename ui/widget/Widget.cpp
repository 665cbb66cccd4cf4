/*
 * Gives every control its default stylus handling. AcceptsInput applies the input gates in order.
 * A pen-down that passes them and lands strictly inside the control marks it pressed, and the
 * matching pen-up inside fires OnClick.
 */
#include "ui/widget/Widget.h"

#include "ui/widget/InputState.h"
#include "ui/draw/Rect.h"

namespace qm {

Widget::~Widget() = default;

bool Widget::AcceptsInput(const Point& point) const {
  // Inside a restricted tutorial step only the allowed rectangle counts, so even a disabled or
  // inactive control accepts a tap there.
  if (gInputRestricted) return IsStrictlyInside(gAllowedInputRect, point);
  if (gPenCaptured) return false;
  if (gModalActive) return false;
  return enabled && active;
}

bool Widget::OnPenDown(const Point& point) {
  if (!AcceptsInput(point) || !IsStrictlyInside(GetRect(), point)) return false;
  pressed = true;
  OnPress();
  return true;
}

bool Widget::OnPenUp(const Point& point) {
  if (!pressed) return false;
  // Cleared before the gate check, so a refused pen-up still releases the press.
  pressed = false;
  if (!AcceptsInput(point) || !IsStrictlyInside(GetRect(), point)) return false;
  OnClick();
  return true;
}

bool Widget::OnPenMove(const Point&) { return true; }

void Widget::OnPress() {}

void Widget::OnClick() {}

void Widget::SetPosition(int32_t newX, int32_t newY) {
  x = newX;
  y = newY;
}

void Widget::SetSize(int32_t newWidth, int32_t newHeight) {
  width = newWidth;
  height = newHeight;
}

void Widget::GetRect(Rect& out) const { out = GetRect(); }

// Edges count as outside. For x = 0 and width = 10 the rect is {0, .., 10, ..}, and only x from 1
// to 9 can hit.
Rect Widget::GetRect() const { return Rect{x, y, x + width, y + height}; }

}  // namespace qm
