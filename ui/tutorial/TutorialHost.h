#pragma once
// The screen a tutorial runs on, as the interpreter (TutorialRunner.h) sees
// it. The interpreter knows the frame, the bars, the key pad and pop-up,
// and the numbered text rows a host lends it (the steps that type into a
// row, point at it or check it); whatever else a screen's tables name is a
// verb or hook of the screen's own folder, which finds its screen again
// through HostScreen.

#include <cstdint>

namespace qm {

class TextBox;
struct TutorialContext;

class TutorialHost {
public:
  virtual ~TutorialHost() = default;
  // Row row of the numbered rows; null for a row the screen does not have
  // (and on a screen without rows).
  virtual TextBox* Row(int32_t /*row*/) { return nullptr; }
  virtual int32_t RowCount() { return 0; }
  // Row row focused the way a tap on it focuses it (the calculator's
  // history moves its selection with the focus). Only called for a row
  // that Row gives.
  virtual void FocusRow(int32_t /*row*/) {}
};

// A host that also hands its screen to the screen's own verbs and hooks.
template <class Screen>
class ScreenTutorialHost : public TutorialHost {
public:
  explicit ScreenTutorialHost(Screen& screen) : screen_(screen) {}
  Screen& GetScreen() const { return screen_; }

private:
  Screen& screen_;
};

}  // namespace qm
