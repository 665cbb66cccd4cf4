#pragma once
// Vertical runs of one colour written straight into the draw target: the
// pixels DrawVLine draws, for callers that draw one run per pixel column
// (the grapher's curves and shades, hundreds a frame). The target is locked
// and its clip taken once, when the writer is made, and unlocked when it
// goes; draw nothing else in between. Without a target, or with one that is
// locked already, nothing is drawn, as a line would draw nothing.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

class KitSurface;

class ColumnRuns {
public:
  explicit ColumnRuns(uint32_t color);
  ~ColumnRuns();
  ColumnRuns(const ColumnRuns&) = delete;
  ColumnRuns& operator=(const ColumnRuns&) = delete;

  // Column x from row y1 to row y2, both ends drawn, in either order.
  void Draw(int32_t x, int32_t y1, int32_t y2) const {
    if (x < clip_.left || x >= clip_.right) return;
    const int32_t top = std::max(std::min(y1, y2), clip_.top);
    const int32_t bottom = std::min(std::max(y1, y2), clip_.bottom - 1);
    if (top > bottom) return;
    uint16_t* at = pixels_ + static_cast<ptrdiff_t>(top) * pitch_ + x;
    for (int32_t n = bottom - top; n >= 0; --n, at += pitch_) *at = pixel_;
  }

private:
  KitSurface* locked_ = nullptr;
  uint16_t* pixels_ = nullptr;
  ptrdiff_t pitch_ = 0;
  Rect clip_{};  // empty while nothing can be drawn
  uint16_t pixel_ = 0;
};

}  // namespace qm
