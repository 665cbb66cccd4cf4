#pragma once
// A kit context with its display open, as every surface test needs.

#include <cstdint>

#include "ui/graphics/KitBlend.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitSurface.h"

namespace qm::test {

inline KitContext& OpenContext() {
  static KitContext context;
  context.SetDisplayOpen(true);
  return context;
}

inline uint16_t PixelAt(const KitSurface& surface, int32_t x, int32_t y) {
  return surface.PixelData()[static_cast<size_t>(y) * static_cast<size_t>(surface.GetWidth()) +
                             static_cast<size_t>(x)];
}

}  // namespace qm::test
