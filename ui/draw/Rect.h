#pragma once
// The stylus hit test every control uses. A point on any of the four edges
// is outside: right and bottom already lie outside the rectangle, and the
// left and top edges are refused as well, so neighbouring controls that
// share an edge never both take a tap.

#include <cstdint>

#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

constexpr bool IsStrictlyInside(const Rect& rect, int32_t x, int32_t y) {
  return rect.left < x && x < rect.right && rect.top < y && y < rect.bottom;
}

constexpr bool IsStrictlyInside(const Rect& rect, const Point& point) {
  return IsStrictlyInside(rect, point.x, point.y);
}

}  // namespace qm
