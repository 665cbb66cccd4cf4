#pragma once
// What the screens' tutorial steps and the shell use of the tutorial frame,
// the one step band of the scripted tutorials: whether it runs, its step
// count and current step, where it stands, the text of the step, the arrows
// the user pressed, its drawing, and the pen and keys the shell hands it.
// The step's allowed rectangle is the input state's gAllowedInputRect,
// which the step sets itself.
//
// The steps read presses through TakeNext and TakePrevious, which also move
// the current step (next: one on unless on the last step; previous: one back
// unless on the first), so a step that asks the frame is the one that acts.

#include <cstdint>
#include <string_view>

#include "ui/graphics/KitInput.h"
#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

class TutorialStepFrame {
public:
  virtual ~TutorialStepFrame() = default;

  virtual bool IsActive() const = 0;
  virtual void SetStepCount(int32_t count) = 0;
  virtual int32_t GetCurrentStep() const = 0;
  virtual void SetCurrentStep(int32_t step) = 0;
  // The band's top in small-skin units (doubled at use with the VGA skin).
  virtual void SetPosition(int32_t x, int32_t y) = 0;
  // The work area of the frame being drawn (screen pixels), which a band
  // on a landscape screen keeps to where it can.
  virtual void SetRoom(const Rect& room) { (void)room; }
  // The step text exactly as given (mark-up allowed).
  virtual void SetText(std::u16string_view text) = 0;
  virtual bool TakeNext() = 0;
  virtual bool TakePrevious() = 0;
  virtual void Draw() = 0;

  virtual bool OnPenDown(const Point& point) = 0;
  virtual bool OnPenUp(const Point& point) = 0;
  // The right and left hardware keys press the arrows.
  virtual bool OnKey(uint32_t key, const KeyList& keys) = 0;
  // The user closed the frame since the last call.
  virtual bool TakeClosed() = 0;
};

// A step that is done at once shows the next one in the same frame, so the
// band's number, text and allowed area never lag a frame behind the step (a
// tap in that frame would land on the area of the step just done): runStep
// runs the current step again while it moves the step, at most count times.
template <typename RunStep>
void RunStepsOfThisFrame(const TutorialStepFrame& frame, int32_t count, RunStep&& runStep) {
  for (int32_t pass = 0; pass < count; ++pass) {
    const int32_t before = frame.GetCurrentStep();
    runStep();
    if (frame.GetCurrentStep() == before) break;
  }
}

}  // namespace qm
