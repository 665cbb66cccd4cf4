#pragma once
// A band across the screen with a wrapped message and Yes/No or OK buttons.
//
// The owner sets the message (the caption, mark-up allowed), the mode and
// the band's top (y), then calls Show. While shown the box holds
// gPenCaptured, so no other control takes the pen; it lifts the gate only
// around its own buttons. The box is answered on the pen-up of a click on
// one of them, which hides it; the owner then reads WasAccepted.

#include <cstdint>

#include "ui/controls/TextButton.h"
#include "ui/widget/Widget.h"

namespace qm {

class PromptBox : public Widget {
public:
  enum Mode : int32_t { kYesNo = 0, kOk = 1 };

  PromptBox();
  ~PromptBox() override;

  void Show();
  void Hide();
  bool IsShown() const { return shown; }
  // 1 for Yes or OK, 0 for No.
  bool WasAccepted() const { return answer; }

  void Draw();
  bool OnPenDown(const Point& point) override;
  // True when the box was answered.
  bool OnPenUp(const Point& point) override;

  int32_t mode = kYesNo;
  TextButton firstButton;
  TextButton secondButton;
  bool shown = false;
  bool answer = false;
};

}  // namespace qm
