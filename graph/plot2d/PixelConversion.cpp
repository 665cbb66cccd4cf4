/*
 * Converts model values to pixel columns and rows, and picks the anchor of each axis of a
 * PixelMapping.
 */
#include "graph/plot2d/PixelConversion.h"

#include <cmath>

namespace qm {

int32_t PixelColumn(int32_t origin, double value, double scale) {
  return SaturatePixel(origin + TruncatedOffset(value * scale));
}

int32_t PixelRow(int32_t origin, double value, double scale) {
  return SaturatePixel(origin - TruncatedOffset(value * scale));
}

PixelMapping PixelMapping::AtOrigin(int32_t originX, int32_t originY, double xScale, double yScale) {
  return PixelMapping{AxisPixels{originX, 0.0, xScale}, AxisPixels{originY, 0.0, yScale}};
}

// A window from 1e9 to 1e9 + 1 at 100 pixels per unit puts the origin near -1e11 pixels, past the
// limit, so the window's edge becomes the anchor.
AxisPixels AnchorAxis(double exactOrigin, int32_t edgePixel, double minimum, double scale) {
  if (std::fabs(exactOrigin) <= kPixelLimit) {
    return AxisPixels{static_cast<int32_t>(TruncatedOffset(exactOrigin)), 0.0, scale};
  }
  return AxisPixels{edgePixel, minimum, scale};
}

}  // namespace qm
