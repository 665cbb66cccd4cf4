#pragma once
// Model coordinates to pixels: the origin plus or minus the scaled value
// truncated toward zero. A scaled value can be far beyond any int (1/x next
// to the origin is about 1e15 times the scale), so the offset is taken from
// a clamped double and every result saturates at kPixelLimit. The picture is
// the same, since the clip cuts long before that, and the sum or difference
// of two saturated values still fits an int32_t.

#include <cstdint>

namespace qm {

inline constexpr int32_t kPixelLimit = (1 << 30) - 1;

// trunc(scaled), saturated; a value that is not a number gives 0.
int64_t TruncatedOffset(double scaled);
// A 64-bit pixel position brought back into +-kPixelLimit.
int32_t SaturatePixel(int64_t position);
// origin + trunc(value * scale), saturated.
int32_t PixelColumn(int32_t origin, double value, double scale);
// origin - trunc(value * scale), saturated.
int32_t PixelRow(int32_t origin, double value, double scale);

}  // namespace qm
