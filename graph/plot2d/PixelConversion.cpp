#include "graph/plot2d/PixelConversion.h"

#include <cmath>

namespace qm {

int64_t TruncatedOffset(double scaled) {
  if (std::isnan(scaled)) return 0;
  constexpr double limit = 2.0 * kPixelLimit;
  if (scaled > limit) scaled = limit;
  if (scaled < -limit) scaled = -limit;
  return static_cast<int64_t>(scaled);
}

int32_t SaturatePixel(int64_t position) {
  if (position > kPixelLimit) return kPixelLimit;
  if (position < -kPixelLimit) return -kPixelLimit;
  return static_cast<int32_t>(position);
}

int32_t PixelColumn(int32_t origin, double value, double scale) {
  return SaturatePixel(origin + TruncatedOffset(value * scale));
}

int32_t PixelRow(int32_t origin, double value, double scale) {
  return SaturatePixel(origin - TruncatedOffset(value * scale));
}

PixelMapping PixelMapping::AtOrigin(int32_t originX, int32_t originY, double xScale, double yScale) {
  return PixelMapping{AxisPixels{originX, 0.0, xScale}, AxisPixels{originY, 0.0, yScale}};
}

AxisPixels AnchorAxis(double exactOrigin, int32_t edgePixel, double minimum, double scale) {
  if (std::fabs(exactOrigin) <= kPixelLimit) {
    return AxisPixels{static_cast<int32_t>(TruncatedOffset(exactOrigin)), 0.0, scale};
  }
  return AxisPixels{edgePixel, minimum, scale};
}

}  // namespace qm
