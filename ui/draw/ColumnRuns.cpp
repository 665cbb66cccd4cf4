/*
 * Locks the target once and keeps the reduced pixel, the pitch in pixels and the clip. If there is
 * no target or the lock fails, the clip stays empty and Draw writes nothing.
 */
#include "ui/draw/ColumnRuns.h"

#include "ui/draw/Draw.h"
#include "ui/graphics/KitBlend.h"
#include "ui/graphics/KitSurface.h"

namespace qm {

ColumnRuns::ColumnRuns(uint32_t color) : pixel_(ReduceColor(color)) {
  if (gDrawTarget == nullptr) return;
  KitLockedPixels lock;
  if (KitFailed(gDrawTarget->LockPixels(lock))) return;
  locked_ = gDrawTarget;
  pixels_ = lock.pixels;
  pitch_ = lock.yPitch / static_cast<ptrdiff_t>(sizeof(uint16_t));
  clip_ = gDrawTarget->GetClipRect();
}

ColumnRuns::~ColumnRuns() {
  if (locked_ != nullptr) locked_->UnlockPixels();
}

}  // namespace qm
