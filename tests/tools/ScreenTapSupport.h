#pragma once
// Taps on a tool screen in this process, handed on as the shell does.

#include "ui/widget/InputState.h"
#include "ui/widget/Widget.h"

namespace qm::test {

inline Point Centre(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
inline Point Centre(const Widget& w) { return Centre(w.GetRect()); }

// Down, then up, with the pen state the controls read.
template <class Screen>
void TapScreen(Screen& screen, const Point& at) {
  SetPenDown(true);
  SetLastPenPoint(at.x, at.y);
  screen.OnPenDown(at);
  SetPenDown(false);
  screen.OnPenUp(at);
}

}  // namespace qm::test
