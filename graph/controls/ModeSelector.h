#pragma once
// A "Mode" button that opens a pop-up list, with the chosen item's text
// beside it, or the widget's caption as a placeholder while nothing is
// chosen (the list's selection is -1). The scatter plots pick their
// regression with it.
//
// The list is modal while open: it alone is drawn and takes the pen. The
// owner places and sizes it and fills its rows. Every pick reports a
// change, the same row picked again included, so the owner acts on each.

#include <cstdint>

#include "ui/controls/TextButton.h"
#include "ui/lists/MenuList.h"
#include "ui/widget/Widget.h"

namespace qm {

class ModeSelector : public Widget {
public:
  ModeSelector();

  bool OnPenDown(const Point& point) override;
  bool OnPenUp(const Point& point) override;
  // Whether a pick was made since the last call; clears the flag.
  bool TakeChanged();
  void Draw();

  bool IsOpen() const { return list_.IsOpen(); }
  MenuList& GetList() { return list_; }
  const MenuList& GetList() const { return list_; }
  // The "Mode" button at the selector's position.
  Rect GetButtonRect();

private:
  void PlaceButton();

  MenuList list_;
  TextButton button_;
  bool changed_ = false;
  // Never updated: a pick is compared with "none", so each one counts.
  int32_t lastSelection_ = -1;
};

}  // namespace qm
