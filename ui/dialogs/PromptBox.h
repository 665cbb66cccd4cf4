#pragma once
// A band across the screen with a wrapped message and Yes/No or OK buttons.
//
// While shown it holds the pen (gPenCaptured), so the owner's other
// controls refuse input; the box lets its own buttons through by clearing
// the flag for the length of the call. The owner sets the message (the
// caption, mark-up allowed), the mode and the band's top (y) before Show,
// draws it last and reads WasAccepted after OnPenUp reports an answer.

#include <cstdint>

#include "ui/controls/TextButton.h"
#include "ui/widget/Widget.h"

namespace qm {

class PromptBox : public Widget {
public:
  enum Mode : int32_t { kYesNo = 0, kOk = 1 };

  void Show();
  void Hide();
  bool IsShown() const { return shown; }
  bool WasAccepted() const { return answer; }

  // Only while shown.
  void Draw();
  // False unless shown: true when a button took the pen.
  bool OnPenDown(const Point& point) override;
  // False unless shown: true when a button was clicked (the box then hides).
  bool OnPenUp(const Point& point) override;

  int32_t mode = kYesNo;
  TextButton firstButton;
  TextButton secondButton;
  bool shown = false;
  bool answer = false;

private:
  void PlaceButtons(int32_t buttonsY);
};

}  // namespace qm
