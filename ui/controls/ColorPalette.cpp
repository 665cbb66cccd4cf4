#include "ui/controls/ColorPalette.h"

#include "ui/widget/InputState.h"

namespace qm {

namespace {

// How one channel of a ramp follows the shade s.
enum class Channel { Full, Zero, Shade, Inverse, HalfShade, HalfInverse };

struct Ramp {
  Channel red, green, blue;
};

using enum Channel;

// From the first colour to the second as the shade grows.
constexpr Ramp kRamps[kPaletteRamps] = {
    {Full, Shade, Shade},              // red to white
    {Inverse, Zero, Zero},             // red to black
    {Full, Shade, Full},               // magenta to white
    {Inverse, Zero, Inverse},          // magenta to black
    {Shade, Shade, Full},              // blue to white
    {Zero, Zero, Inverse},             // blue to black
    {Shade, Full, Full},               // cyan to white
    {Zero, Inverse, Inverse},          // cyan to black
    {Shade, Full, Shade},              // green to white
    {Zero, Inverse, Zero},             // green to black
    {Full, Full, Shade},               // yellow to white
    {Inverse, Inverse, Zero},          // yellow to black
    {Full, HalfShade, Shade},          // orange to white
    {Inverse, HalfInverse, Zero},      // orange to black
    {Inverse, Inverse, Inverse},       // white to black
};

uint32_t ChannelValue(Channel channel, int32_t s) {
  switch (channel) {
    case Full: return 255;
    case Zero: return 0;
    case Shade: return static_cast<uint32_t>(s);
    case Inverse: return static_cast<uint32_t>(255 - s);
    case HalfShade: return static_cast<uint32_t>((s >> 1) + 127);
    case HalfInverse: return static_cast<uint32_t>((255 - s) >> 1);
  }
  return 0;
}

}  // namespace

int32_t PaletteShade(int32_t i) { return static_cast<int32_t>(i * 0.1 * 255); }

uint32_t PaletteCellColor(int32_t n) {
  const Ramp& ramp = kRamps[n / kPaletteShades];
  const int32_t s = PaletteShade(n % kPaletteShades);
  return ChannelValue(ramp.red, s) | ChannelValue(ramp.green, s) << 8 | ChannelValue(ramp.blue, s) << 16;
}

PaletteLayout CurrentPaletteLayout() {
  // Between the program bar and the menu bar, which are drawn over it.
  if (gLandscape && IsVgaSkin()) return PaletteLayout{Point{10, 44}, 42, 36, 32, true};
  if (gLandscape) return PaletteLayout{Point{5, 22}, 21, 18, 16, true};
  if (IsVgaSkin()) return PaletteLayout{Point{12, 56}, 42, 38, 32};
  if (IsLowResOnVga()) return PaletteLayout{Point{12, 40}, 42, 38, 32};
  return PaletteLayout{Point{6, 28}, 21, 19, 16};
}

Rect PaletteCellRect(const PaletteLayout& layout, int32_t n) {
  const int32_t ramp = n / kPaletteShades, shade = n % kPaletteShades;
  const int32_t column = layout.rampsInColumns ? ramp : shade, row = layout.rampsInColumns ? shade : ramp;
  const int32_t left = layout.origin.x + column * layout.pitchX;
  const int32_t top = layout.origin.y + row * layout.pitchY;
  return Rect{left, top, left + layout.cellSize, top + layout.cellSize};
}

}  // namespace qm
