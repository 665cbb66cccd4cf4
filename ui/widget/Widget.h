#pragma once
// The base of every control: position, size, caption, text colour, four
// state flags and the standard stylus behaviour.
//
// A control takes a pen-down only when the point lies strictly inside it
// (never on an edge) and the input gates allow it (see InputState.h), and
// fires OnClick only when the pen that went down on it comes up inside it.
// Every pen-up that reaches a pressed control releases it, even one the
// gates refuse, so a stale press can never turn a later pen-up into a click.

#include <cstdint>
#include <string>

#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

class Widget {
public:
  Widget() = default;
  // Controls are held by value in vectors: moves are plain member moves.
  Widget(const Widget&) = default;
  Widget(Widget&&) noexcept = default;
  Widget& operator=(const Widget&) = default;
  Widget& operator=(Widget&&) noexcept = default;
  virtual ~Widget();

  virtual bool OnPenDown(const Point& point);
  virtual bool OnPenUp(const Point& point);
  // The base takes every move.
  virtual bool OnPenMove(const Point& point);
  // Called by the base OnPenDown on a hit.
  virtual void OnPress();
  // Called by the base OnPenUp when the pen is released inside.
  virtual void OnClick();

  // Virtual so that controls made of parts (text boxes, lists, button rows)
  // move and size their parts too when layout code works through Widget&.
  virtual void SetPosition(int32_t newX, int32_t newY);
  virtual void SetSize(int32_t newWidth, int32_t newHeight);
  // {x, y, x + width, y + height}.
  void GetRect(Rect& out) const;
  Rect GetRect() const;
  int32_t GetWidth() const { return width; }
  int32_t GetHeight() const { return height; }
  bool IsPressed() const { return pressed; }
  void ClearPressed() { pressed = false; }

  bool AcceptsInput(const Point& point) const;

  int32_t x = 0;
  int32_t y = 0;
  bool visible = true;
  // False makes tool-bar cells draw latched down.
  bool raised = true;
  bool active = true;
  bool enabled = true;
  std::u16string caption;
  uint32_t textColor = 0xFFFFFF;  // 0x00BBGGRR
  int32_t width = 0;
  int32_t height = 0;
  // The pen went down on this control and has not come up yet.
  bool pressed = false;
};

}  // namespace qm
