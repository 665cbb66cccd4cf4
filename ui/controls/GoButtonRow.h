#pragma once
// One row of a tutorial launcher list: a "Go" button with a label beside
// it. The row takes the pen through its button; the owner reads the click
// from the button.

#include <cstdint>
#include <string>

#include "ui/controls/Label.h"
#include "ui/controls/TextButton.h"
#include "ui/widget/Widget.h"

namespace qm {

class GoButtonRow : public Widget {
public:
  // The row is the button's size.
  GoButtonRow();

  // The button says "Go", the label says text.
  void SetCaption(const std::u16string& text);
  // The button one pixel higher, the label to its right.
  void SetPosition(int32_t newX, int32_t newY) override;
  bool OnPenDown(const Point& point) override;
  bool OnPenUp(const Point& point) override;
  // The button, then the label.
  void Draw();

  TextButton button;
  Label label;
};

}  // namespace qm
