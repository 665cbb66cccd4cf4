#pragma once
// The step band of the scripted tutorials: a black band with the step
// number, the step's text, previous and next arrows and a close box, and a
// red frame round the one rectangle the current step lets the user tap.
//
// The scripts (one routine per tutorial, run from its screen's draw) set
// the step count, the position, the text (the widget caption) and
// gAllowedInputRect, and read and change the current step. While the frame
// runs, gInputRestricted and gPenCaptured are set, so every control takes
// only a tap strictly inside gAllowedInputRect; the frame lifts both flags,
// and the modal flag, only around its own arrows and close box, which stay
// usable over an open dialog.
//
// There is one frame (GetInstance), a static object built before the skin
// is loaded: the arrows and the close box take their sizes from their
// images whenever the frame is positioned or drawn, never at construction.
// The screens and the shell reach it through gTutorialFrame, the step-frame
// interface their steps need, which tests may point at a frame of their own.

#include <cstdint>
#include <string_view>

#include "ui/controls/CloseButton.h"
#include "ui/controls/IconButton.h"
#include "ui/graphics/KitInput.h"
#include "ui/widget/TutorialStepFrame.h"
#include "ui/widget/Widget.h"

namespace qm {

class TextBox;

// What TutorialTypeStep saw this frame.
enum TutorialTypeResult : int32_t {
  kTypeWaiting = 0,
  kTypeWentBack = 1,
  kTypeSkipped = 2,
  kTypeTyped = 3,
};

class TutorialFrame : public Widget, public TutorialStepFrame {
public:
  TutorialFrame() = default;
  TutorialFrame(const TutorialFrame&) = delete;
  TutorialFrame& operator=(const TutorialFrame&) = delete;

  // The one frame of the program.
  static TutorialFrame& GetInstance();

  bool OnPenDown(const Point& point) override;
  bool OnPenUp(const Point& point) override;

  // Also forgets a close left over from an earlier tutorial.
  void Start();
  void Stop();
  bool IsActive() const override { return running; }
  // Each consumes its press and moves the current step within the count.
  bool TakeNext() override;
  bool TakePrevious() override;
  // Whether the user closed the frame since the last call.
  bool TakeClosed() override;

  void SetStepCount(int32_t count) override { stepCount = count; }
  int32_t GetCurrentStep() const override { return currentStep; }
  void SetCurrentStep(int32_t step) override { currentStep = step; }
  // The step text exactly as given.
  void SetText(std::u16string_view text) override { caption.assign(text); }
  // Where the step text's lines start, in screen pixels.
  static int32_t TextLeft();

  // A step that only explains: the text with the closing line, and the
  // next arrow as the allowed rectangle.
  void SetStepText(std::u16string_view text);
  void ShowFinished();
  IconButton& GetNextButton() { return nextArrow; }
  // The band's top in small-skin units (doubled with the VGA skin).
  void SetPosition(int32_t newX, int32_t newY) override;
  void SetRoom(const Rect& newRoom) override { room_ = newRoom; }
  // The right key asks for the next step, the left key for the previous
  // one; only while the frame runs.
  bool OnKey(uint32_t key, const KeyList& keys) override;
  void Draw() override;

  // The shared typing step: the key pad's or the keyboard's hint for the
  // next key, a previous press empties the box, a next press types the
  // whole expression into it.
  TutorialTypeResult TutorialTypeStep(std::u16string_view expression, TextBox& box, bool useKeyboard);
  // Shows the on-screen keyboard in place of the key pad, or the pad again.
  static void ShowKeyboard(bool on);

  // The screen rectangle the band took when it was last drawn, its rules
  // included; empty before the tutorial's first draw.
  Rect GetBandRect() const { return bandRect_; }
  // The band's top as last drawn (screen pixels): y, doubled with the VGA
  // skin, unless a landscape screen moved it.
  int32_t GetDrawnTop() const { return drawnTop_; }

  bool IsLastStep() const { return currentStep >= stepCount - 1; }
  // The close box is offered now.
  bool CloseOffered() const { return closeAllowed || IsLastStep(); }

  int32_t stepCount = 0;
  // 0-based.
  int32_t currentStep = 0;
  // The close box is offered on every step, not only the last.
  bool closeAllowed = true;
  IconButton previousArrow;
  IconButton nextArrow;
  CloseButton closeBox;
  bool nextPressed = false;
  bool previousPressed = false;
  bool closedByUser = false;
  bool running = false;

private:
  // Places the arrows and the close box on a band whose top is at top
  // (screen pixels), sized from their images.
  void PlaceButtons(int32_t left, int32_t top);
  int32_t BandHeight(int32_t top) const;
  void DrawBand(int32_t top, int32_t bandHeight) const;
  void DrawArrows();
  // On a landscape screen: the band's top moved clear of the step's area
  // and the box typed into (LandscapeBandPlace.h), the arrows and the close
  // box with it, and an allowed arrow or close box followed.
  int32_t PlaceInLandscape(int32_t top, int32_t bandHeight);

  Rect room_{};
  Rect bandRect_{};
  int32_t drawnTop_ = 0;
};

// The tutorial frame the screens and the shell use: the one frame unless a
// test puts another in its place.
extern TutorialStepFrame* gTutorialFrame;

}  // namespace qm
