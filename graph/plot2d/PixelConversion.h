#pragma once
// Model coordinates to pixels: the origin plus or minus the scaled value
// truncated toward zero. A scaled value can be far beyond any int (1/x next
// to the origin is about 1e15 times the scale), so the offset is taken from
// a clamped double and every result saturates at kPixelLimit. The picture is
// the same, since the clip cuts long before that, and the sum or difference
// of two saturated values still fits an int32_t. Plots convert through a
// PixelMapping (below), which keeps a narrow window far from 0 exact.

#include <cmath>
#include <cstdint>

namespace qm {

inline constexpr int32_t kPixelLimit = (1 << 30) - 1;

// trunc(scaled), saturated; a value that is not a number gives 0. Inline:
// every sample of every graph passes through it each frame.
inline int64_t TruncatedOffset(double scaled) {
  if (std::isnan(scaled)) return 0;
  constexpr double limit = 2.0 * kPixelLimit;
  if (scaled > limit) scaled = limit;
  if (scaled < -limit) scaled = -limit;
  return static_cast<int64_t>(scaled);
}
// A 64-bit pixel position brought back into +-kPixelLimit.
inline int32_t SaturatePixel(int64_t position) {
  if (position > kPixelLimit) return kPixelLimit;
  if (position < -kPixelLimit) return -kPixelLimit;
  return static_cast<int32_t>(position);
}
// origin + trunc(value * scale), saturated.
int32_t PixelColumn(int32_t origin, double value, double scale);
// origin - trunc(value * scale), saturated.
int32_t PixelRow(int32_t origin, double value, double scale);

// How one axis maps model values to pixels: the pixel of one model value
// (the anchor) and the pixels per unit. The anchor is the origin (value 0)
// wherever the origin's pixel is a number a pixel can hold, which gives the
// origin formulas above exactly. A narrow window far from 0 puts the origin
// beyond any pixel; it is then anchored at its own edge, so that a point's
// offset is measured from a nearby value and keeps every digit.
struct AxisPixels {
  int32_t pixel = 0;
  double value = 0.0;
  double scale = 1.0;

  // trunc((v - value) * scale), saturated like TruncatedOffset.
  int64_t OffsetOf(double v) const { return TruncatedOffset((v - value) * scale); }
};

struct PixelMapping {
  AxisPixels x;
  AxisPixels y;

  // Both axes anchored at the origin.
  static PixelMapping AtOrigin(int32_t originX, int32_t originY, double xScale, double yScale);

  // x.pixel + offset, saturated.
  int32_t Column(double v) const { return SaturatePixel(x.pixel + x.OffsetOf(v)); }
  // y.pixel - offset: rows grow downwards. RowOf leaves it unsaturated.
  int64_t RowOf(double v) const { return y.pixel - y.OffsetOf(v); }
  int32_t Row(double v) const { return SaturatePixel(RowOf(v)); }
};

// The anchor of one axis of a plot: the origin when its pixel (exact, as a
// double) lies within kPixelLimit, else the window's edge: its first pixel
// and minimum.
AxisPixels AnchorAxis(double exactOrigin, int32_t edgePixel, double minimum, double scale);

}  // namespace qm
