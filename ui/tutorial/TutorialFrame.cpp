/*
 * Holds the program's one tutorial frame: starting and stopping it, turning arrow presses into
 * step moves, the step text, and placing its buttons. Pen and key handlers only record arrow
 * presses in nextPressed and previousPressed. The script consumes them later with TakeNext and
 * TakePrevious, which keep currentStep between 0 and stepCount - 1. Start raises gPenCaptured and
 * gInputRestricted and Stop lowers them. Around its own buttons the frame lowers them, and the
 * modal flag, through FrameInputScope, then raises the two again unless the close box stopped the
 * tutorial.
 */
#include "ui/tutorial/TutorialFrame.h"

#include "ui/controls/ControlSkin.h"
#include "ui/draw/Draw.h"
#include "ui/skin/SkinScale.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

TutorialFrame gTheTutorialFrame;

constexpr std::u16string_view kContinueLine = u"\n\n[green]Tap next or press right to continue.[/]";
constexpr std::u16string_view kFinishedText = u"You've finished this tutorial!\n\n[green]Tap the close button to exit.[/]";

// The frame's own buttons take the pen whatever the gates say: the pen
// capture and the restriction are the frame's own, and a modal dialog that
// a tutorial step opened must not lock the user inside the tutorial.
class FrameInputScope {
public:
  // Saves the modal flag, then clears all three gates so the buttons' own handlers accept the pen.
  FrameInputScope() : modal_(gModalActive) { gPenCaptured = gInputRestricted = gModalActive = false; }
  FrameInputScope(const FrameInputScope&) = delete;
  FrameInputScope& operator=(const FrameInputScope&) = delete;
  // The modal flag is restored, but the two tutorial gates are set to true rather than restored,
  // unless Stopped was called.
  ~FrameInputScope() {
    gModalActive = modal_;
    if (!stopped_) gPenCaptured = gInputRestricted = true;
  }
  // The frame was closed: its gates stay lifted.
  void Stopped() { stopped_ = true; }

private:
  bool modal_;
  bool stopped_ = false;
};

}  // namespace

TutorialStepFrame* gTutorialFrame = &gTheTutorialFrame;

TutorialFrame& TutorialFrame::GetInstance() { return gTheTutorialFrame; }

// Empties bandRect_, so GetBandRect stays empty until this tutorial's first draw.
void TutorialFrame::Start() {
  running = true;
  gPenCaptured = true;
  gInputRestricted = true;
  currentStep = 0;
  nextPressed = previousPressed = false;
  closedByUser = false;
  bandRect_ = Rect{};
}

void TutorialFrame::Stop() {
  running = false;
  gPenCaptured = false;
  gInputRestricted = false;
  closedByUser = true;
  nextPressed = previousPressed = false;
}

// On the last step the press is still consumed and true is returned, but the step stays. For
// example, with stepCount 3 the step stays at 2.
bool TutorialFrame::TakeNext() {
  if (!nextPressed) return false;
  nextPressed = false;
  if (!IsLastStep()) ++currentStep;
  return true;
}

// At step 0 the press is consumed and the step stays at 0.
bool TutorialFrame::TakePrevious() {
  if (!previousPressed) return false;
  previousPressed = false;
  if (currentStep != 0) --currentStep;
  return true;
}

bool TutorialFrame::TakeClosed() {
  const bool closed = closedByUser;
  closedByUser = false;
  return closed;
}

// The next arrow's rect is copied now, not tracked, so the arrow should already be placed.
void TutorialFrame::SetStepText(std::u16string_view text) {
  caption.assign(text);
  caption += kContinueLine;
  gAllowedInputRect = nextArrow.GetRect();
}

void TutorialFrame::ShowFinished() {
  gAllowedInputRect = closeBox.GetRect();
  caption.assign(kFinishedText);
}

// closeBox is placed at the top right first, and PlaceButtons then sets its x and y again. Only
// newY is skin-scaled.
void TutorialFrame::SetPosition(int32_t newX, int32_t newY) {
  closeBox.PlaceTopRight(GetTargetWidth());
  x = newX;
  y = newY;
  PlaceButtons(newX, SkinScaled(newY));
}

// Sizes come from the images on each call, since the frame is built before the skin loads. The
// next arrow sits right after the previous one, and the close box ends at left + GetTargetWidth()
// + 1.
void TutorialFrame::PlaceButtons(int32_t left, int32_t top) {
  for (IconButton* arrow : {&previousArrow, &nextArrow}) TakeFrameSize(*arrow, IconButton::GetFrameSkin());
  TakeFrameSize(closeBox, CloseButton::GetSkin());
  previousArrow.x = left;
  previousArrow.y = top;
  nextArrow.x = left + previousArrow.width;
  nextArrow.y = top;
  closeBox.x = GetTargetWidth() + left - closeBox.width + 1;
  closeBox.y = top;
}

bool TutorialFrame::OnKey(uint32_t key, const KeyList& keys) {
  if (!running) return false;
  if (key == keys.right) {
    nextPressed = true;
    return true;
  }
  if (key == keys.left) {
    previousPressed = true;
    return true;
  }
  return false;
}

// Acts only while the frame runs and input is restricted. The close box is tried only while
// CloseOffered holds.
bool TutorialFrame::OnPenDown(const Point& point) {
  if (!running || !gInputRestricted) return false;
  FrameInputScope scope;
  bool taken = previousArrow.OnPenDown(point) || nextArrow.OnPenDown(point);
  if (!taken && CloseOffered()) taken = closeBox.OnPenDown(point);
  return taken;
}

bool TutorialFrame::OnPenUp(const Point& point) {
  if (!running || !gInputRestricted) return false;
  FrameInputScope scope;
  if (previousArrow.OnPenUp(point)) {
    previousPressed = true;
    return true;
  }
  if (nextArrow.OnPenUp(point)) {
    nextPressed = true;
    return true;
  }
  if (CloseOffered() && closeBox.OnPenUp(point)) {
    Stop();
    // Tells the scope about the stop, so the gates that Stop lowered stay lowered.
    scope.Stopped();
    return true;
  }
  return false;
}

}  // namespace qm
