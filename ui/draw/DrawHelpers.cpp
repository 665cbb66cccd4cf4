#include "ui/draw/DrawHelpers.h"

#include <cstdlib>

namespace qm {

Rect MakeSquareAround(const Point& point, int32_t r) {
  return Rect{point.x - r, point.y - r, point.x + r, point.y + r};
}

bool RectEquals(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool LessUnsigned(int32_t a, int32_t b) { return static_cast<uint32_t>(a) < static_cast<uint32_t>(b); }

int32_t RandomInRange(int32_t a, int32_t b) {
  // In 64 bits, so that no pair of ints overflows the span.
  const int64_t span = static_cast<int64_t>(b) - a + 1;
  if (span == 0) return 0;
  return static_cast<int32_t>(a + std::rand() % span);
}

}  // namespace qm
