/*
 * Builds the keyboard screen: a full-width focused text box, a label that echoes its text, and a
 * keyboard published through gKeyboard. The pen goes to the keyboard first and reaches the box
 * only if the keyboard does not take it. TutorialScreen adds the singleton TutorialFrame: it is
 * started on construction, runs a three-step routine each frame while active, is drawn over
 * everything, and is stopped and its closed state taken on destruction.
 */
#include "KeyboardScreens.h"

#include "KeyboardLayout.h"
#include "ui/controls/Label.h"
#include "ui/keyboard/Keyboard.h"
#include "ui/skin/SkinScale.h"
#include "ui/textbox/TextBox.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/InputState.h"

namespace qm::gallery {

namespace {

using namespace keyboard;

class KeyboardScreen : public GalleryScreen {
public:
  KeyboardScreen(int32_t screenWidth, int32_t screenHeight) {
    box_.SetPosition(0, SkinScaled(kBoxY));
    // The box is widened to the full screen width but keeps its own height.
    box_.SetSize(screenWidth, box_.GetHeight());
    SetFocusedTextBox(&box_);
    echo_.centred = false;
    echo_.SetPosition(SkinScaled(kEchoX), SkinScaled(kEchoY));
    // The keyboard's bottom edge sits kMenuBarHeight above the screen's bottom: 18 pixels on the
    // small skin and 36 doubled.
    keyboard_.SetPosition(0, screenHeight - keyboard_.GetHeight() - SkinScaled(kMenuBarHeight));
    gKeyboard = &keyboard_;
  }
  ~KeyboardScreen() override {
    // The global is cleared only if it still points at this keyboard.
    if (gKeyboard == &keyboard_) gKeyboard = nullptr;
  }

  void Draw() override {
    box_.Draw();
    echo_.caption = box_.GetText();
    echo_.Draw();
    keyboard_.Draw();
  }
  void OnPenDown(const Point& point) override {
    if (!keyboard_.OnPenDown(point)) box_.OnPenDown(point);
  }
  void OnPenUp(const Point& point) override { keyboard_.OnPenUp(point); }

protected:
  TextBox box_;
  Label echo_;
  Keyboard keyboard_;
};

// The keyboard screen as a screen with a tutorial runs it: the step routine
// each frame, then the frame over everything; the frame gets the pen and
// the keys first.
class TutorialScreen : public KeyboardScreen {
public:
  static TutorialFrame& Frame() { return TutorialFrame::GetInstance(); }

  TutorialScreen(int32_t screenWidth, int32_t screenHeight) : KeyboardScreen(screenWidth, screenHeight) {
    Frame().Start();
  }
  ~TutorialScreen() override {
    if (Frame().IsActive()) Frame().Stop();
    Frame().TakeClosed();
  }

  void Draw() override {
    KeyboardScreen::Draw();
    // The step routine runs only while the frame is active; the frame is drawn either way.
    if (Frame().IsActive()) RunStep();
    Frame().Draw();
  }
  void OnPenDown(const Point& point) override {
    // The keyboard gets the pen first, then the frame, and the box only if neither takes it.
    if (!keyboard_.OnPenDown(point) && !Frame().OnPenDown(point)) box_.OnPenDown(point);
  }
  void OnPenUp(const Point& point) override {
    if (!keyboard_.OnPenUp(point)) Frame().OnPenUp(point);
  }
  // Every key goes to the frame, and the frame's answer says whether it was taken.
  bool OnKeyDown(uint32_t key, const KeyList& keys) override { return Frame().OnKey(key, keys); }

private:
  void RunStep() {
    Frame().stepCount = kStepCount;
    Frame().SetPosition(0, kBandY);
    // Step 0 explains, step 1 has the user type kExpression into the box, and any later step shows
    // the finished state.
    switch (Frame().currentStep) {
      case 0: Frame().SetStepText(kExplainText); break;
      case 1: Frame().TutorialTypeStep(kExpression, box_, true); break;
      default: Frame().ShowFinished(); break;
    }
  }
};

}  // namespace

std::unique_ptr<GalleryScreen> MakeKeyboardScreen(int32_t screenWidth, int32_t screenHeight) {
  return std::make_unique<KeyboardScreen>(screenWidth, screenHeight);
}

std::unique_ptr<GalleryScreen> MakeTutorialScreen(int32_t screenWidth, int32_t screenHeight) {
  return std::make_unique<TutorialScreen>(screenWidth, screenHeight);
}

}  // namespace qm::gallery
