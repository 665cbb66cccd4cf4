#include "graph/controls/FillSample.h"

#include <cstddef>

#include "graph/engine3d/ColorStepper.h"

namespace qm {

namespace {

enum FillSampleStyle : int32_t {
  kFillNone = 0,
  kFillRandom = 1,
  kFillNormalGradient = 2,
  kFillDiagonalGradient = 3,
  kFillFourColorGradient = 4,
};

constexpr int32_t kChannelShifts[3] = {0, 8, 16};

uint32_t TopBits(uint32_t color) { return color & 0xF8F8F8u; }

// Each channel of the colour shifted right: 1 halves it, 2 quarters it.
uint32_t Dimmed(uint32_t color, int32_t shift) {
  uint32_t out = 0;
  for (int32_t s : kChannelShifts) out |= (((color >> s) & 0xFFu) >> shift) << s;
  return out;
}

// A colour as its three channels in 22.10.
struct FixedColor {
  int32_t channel[3] = {0, 0, 0};
};

FixedColor ToFixed(uint32_t color) {
  FixedColor out;
  for (int32_t c = 0; c < 3; ++c) out.channel[c] = static_cast<int32_t>((color >> kChannelShifts[c]) & 0xFFu) << 10;
  return out;
}

// One stepper per channel from one colour towards another in count steps.
class ColorSteppers {
public:
  void Start(const FixedColor& from, const FixedColor& to, int32_t count) {
    for (int32_t c = 0; c < 3; ++c) {
      channels_[c].start = from.channel[c];
      channels_[c].end = to.channel[c];
      channels_[c].Start(count);
    }
  }
  FixedColor Current() const {
    FixedColor out;
    for (int32_t c = 0; c < 3; ++c) out.channel[c] = channels_[c].current;
    return out;
  }
  // The whole part of each channel; the steps stay between the two
  // colours, so no channel goes below 0.
  uint32_t Color() const {
    uint32_t out = 0;
    for (int32_t c = 0; c < 3; ++c) out |= static_cast<uint32_t>(channels_[c].current >> 10) << kChannelShifts[c];
    return out;
  }
  void Step() {
    for (ColorStepper& s : channels_) s.Step();
  }

private:
  ColorStepper channels_[3];
};

// The checker square of a column or row: 0, 1 or 2.
int32_t Third(int32_t i, int32_t size) {
  if (i < size / 3) return 0;
  return i < 2 * size / 3 ? 1 : 2;
}

void FillChecker(FillSampleImage& image, uint32_t color) {
  for (int32_t row = 0; row < image.height; ++row)
    for (int32_t col = 0; col < image.width; ++col) {
      const int32_t outside = (Third(col, image.width) != 1 ? 1 : 0) + (Third(row, image.height) != 1 ? 1 : 0);
      image.pixels.push_back(Dimmed(color, outside));
    }
}

// Rows from the left edge's colour towards the right edge's, each edge
// stepping once a row from its top colour towards its bottom one.
void FillRamp(FillSampleImage& image, uint32_t leftTop, uint32_t leftBottom, uint32_t rightTop,
              uint32_t rightBottom) {
  ColorSteppers left, right, across;
  left.Start(ToFixed(leftTop), ToFixed(leftBottom), image.width);
  right.Start(ToFixed(rightTop), ToFixed(rightBottom), image.width);
  for (int32_t row = 0; row < image.height; ++row) {
    across.Start(left.Current(), right.Current(), image.width);
    for (int32_t col = 0; col < image.width; ++col) {
      image.pixels.push_back(across.Color());
      across.Step();
    }
    left.Step();
    right.Step();
  }
}

}  // namespace

FillSampleImage ComputeFillSample(int32_t style, int32_t w, int32_t h, const FillColors& colors) {
  FillSampleImage image;
  if (w <= 0 || h <= 0 || style < kFillNone || style > kFillFourColorGradient) return image;
  const uint32_t c1 = TopBits(colors[0]), c2 = TopBits(colors[1]);
  const uint32_t c3 = TopBits(colors[2]), c4 = TopBits(colors[3]);
  image.width = w;
  image.height = h;
  switch (style) {
    case kFillNone:
      image.width = w + 1;
      image.height = h + 1;
      image.pixels.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height), c1);
      break;
    case kFillRandom:
      FillChecker(image, c1);
      break;
    case kFillNormalGradient:
      FillRamp(image, c1, c1, c2, c2);
      break;
    case kFillDiagonalGradient:
      FillRamp(image, c1, c2, c2, c1);
      break;
    case kFillFourColorGradient:
      FillRamp(image, c1, c4, c2, c3);
      break;
  }
  return image;
}

}  // namespace qm
