#pragma once
// The screen a tutorial runs on, as the interpreter (TutorialRunner.h) sees
// it. The interpreter knows the frame, the bars, the key pad and pop-up,
// the numbered text rows a host lends it (the steps that type into a row,
// point at it or check it) and the targets it names (the controls its
// tutorials point at, check and work); whatever else a screen's tables
// name is a verb or hook of the screen's own folder, which finds its
// screen again through HostScreen.

#include <cstdint>

#include "ui/graphics/KitSurfaceTypes.h"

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

  // A target (the screen's own number) as it stands now. Absent: the
  // screen does not have it now (neither open nor closed holds).
  enum class TargetState : uint8_t { kAbsent, kOpen, kClosed };
  // The target's rectangle (row kWholeTarget) or its row n's: a menu's or
  // picker's row, a strip's cell, a palette's cell of colour n. Empty for
  // what the screen does not show now.
  virtual Rect TargetRect(int32_t /*target*/, int32_t /*row*/) { return {}; }
  virtual TargetState StateOf(int32_t /*target*/) { return TargetState::kAbsent; }
  // Each does what the user's tap on the target does, and nothing when the
  // screen does not have it now.
  virtual void OpenTarget(int32_t /*target*/) {}
  virtual void CloseTarget(int32_t /*target*/) {}
  virtual void PickTargetRow(int32_t /*target*/, int32_t /*row*/) {}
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
