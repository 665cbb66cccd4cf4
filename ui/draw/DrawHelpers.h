#pragma once
// Small geometry and number helpers shared by the controls and the grapher.

#include <cstdint>

#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

// {x - r, y - r, x + r, y + r}: the hit box of a plot marker.
Rect MakeSquareAround(const Point& point, int32_t r);
bool RectEquals(const Rect& a, const Rect& b);
// a < b compared as unsigned values (a sort comparator).
bool LessUnsigned(int32_t a, int32_t b);
// a + rand() mod (b - a + 1), the remainder of signed division; 0 for the
// empty range b = a - 1.
int32_t RandomInRange(int32_t a, int32_t b);

}  // namespace qm
