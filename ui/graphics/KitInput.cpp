/*
 * Records only whether hardware-key input is open, and reports which virtual keys serve as the
 * eight hardware keys, with the four directions swapped to follow the display's orientation.
 */
#include "ui/graphics/KitInput.h"

#include "platform/WindowMessages.h"
#include "ui/graphics/KitDisplay.h"

namespace qm {

KitInput::KitInput(KitContext& context, const KitDisplay* display) : context_(context), display_(display) {}

KitStatus KitInput::Open() {
  if (!context_.IsReady()) return kKitFail;
  open_ = true;
  return kKitOk;
}

KitStatus KitInput::Close() {
  open_ = false;
  return kKitOk;
}

KitStatus KitInput::HardwareKeys(KeyList& keys) const {
  using namespace platform;
  keys.start = kVkHardwareStart;
  keys.buttonA = kVkHardwareA;
  keys.buttonB = kVkHardwareB;
  keys.buttonC = kVkHardwareC;
  // The direction that points up on the back buffer, and so on round.
  uint32_t up = kVkUp, right = kVkRight, down = kVkDown, left = kVkLeft;
  // With no display the keys stay as in portrait. At 90 the physical right key is reported as up,
  // since TurnedForScreen puts the buffer's top row on the screen's right edge.
  switch (display_ ? display_->GetOrientation() : kOrientationPortrait) {
    case kOrientation90:  // the buffer's top lies at the screen's right
      up = kVkRight, right = kVkDown, down = kVkLeft, left = kVkUp;
      break;
    case kOrientation270:
      up = kVkLeft, right = kVkUp, down = kVkRight, left = kVkDown;
      break;
    case kOrientation180:
      up = kVkDown, right = kVkLeft, down = kVkUp, left = kVkRight;
      break;
    default: break;
  }
  keys.up = up;
  keys.right = right;
  keys.down = down;
  keys.left = left;
  return kKitOk;
}

}  // namespace qm
