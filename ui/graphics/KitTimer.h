#pragma once
// The kit's frame timer: paces the frame loop to a rate by sleeping out the
// rest of each frame's period on the program's clock.

#include <cstdint>

#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitStatus.h"

namespace qm {

class KitTimer {
public:
  explicit KitTimer(KitContext& context);

  // A rate of 0 leaves the loop unpaced.
  KitStatus Start(uint32_t framesPerSecond);
  // Sleeps until 1000 / rate ms have passed since the previous frame ended;
  // kKitLateFrame when the frame took longer than that.
  KitStatus PaceFrame();
  uint32_t GetFrameRate() const { return framesPerSecond_; }

private:
  KitContext& context_;
  uint32_t framesPerSecond_ = 0;
  uint32_t frameStart_ = 0;
};

}  // namespace qm
