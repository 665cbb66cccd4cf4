/*
 * Paces a frame loop: Start stores the rate and the first frame's tick, and each PaceFrame sleeps
 * out what remains of the period, then restarts the frame clock.
 */
#include "ui/graphics/KitTimer.h"

#include "platform/Clock.h"

namespace qm {

KitTimer::KitTimer(KitContext& context) : context_(context) {}

KitStatus KitTimer::Start(uint32_t framesPerSecond) {
  if (!context_.IsReady()) return kKitFail;
  framesPerSecond_ = framesPerSecond;
  frameStart_ = platform::TickCount();
  return kKitOk;
}

KitStatus KitTimer::PaceFrame() {
  if (framesPerSecond_ == 0) return kKitOk;
  // Integer milliseconds: 30 fps gives a 33 ms period, and any rate above 1000 gives 0, so every
  // frame that takes any time is reported late.
  const uint32_t period = 1000 / framesPerSecond_;
  const uint32_t elapsed = platform::TickCount() - frameStart_;
  KitStatus status = kKitOk;
  if (elapsed < period)
    platform::SleepMilliseconds(period - elapsed);
  else if (elapsed > period)
    status = kKitLateFrame;
  frameStart_ = platform::TickCount();
  return status;
}

}  // namespace qm
