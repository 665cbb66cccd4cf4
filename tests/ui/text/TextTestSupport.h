#pragma once
// A renderer over the uniform test font (every text of n characters is
// 4n + 1 wide, lines 8 high) drawing on a black 100 x 60 target.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "tests/ui/font/FontFixture.h"
#include "ui/text/TextRenderer.h"
#include "ui/graphics/KitBlend.h"
#include "ui/graphics/KitSurface.h"

namespace qm::test {

class TextTest : public ::testing::Test {
protected:
  static constexpr int32_t kWidth = 100;
  static constexpr int32_t kHeight = 60;
  static constexpr int32_t kLine = 8;

  void SetUp() override {
    ASSERT_EQ(target.CreateSurface(kWidth, kHeight), kKitOk);
    renderer.SetTarget(&target);
  }

  uint16_t At(int32_t x, int32_t y) const {
    return target.PixelData()[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)];
  }
  // Any non-black pixel in the rectangle.
  bool InkIn(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
    for (int32_t y = top; y < bottom && y < kHeight; ++y) {
      for (int32_t x = left; x < right && x < kWidth; ++x) {
        if (At(x, y) != 0) return true;
      }
    }
    return false;
  }
  bool LineHasInk(int32_t line) const { return InkIn(0, line * kLine, kWidth, line * kLine + kLine); }
  void Clear() { target.FillArea(nullptr, 0); }
  std::vector<uint16_t> Pixels() const {
    return std::vector<uint16_t>(target.PixelData(), target.PixelData() + kWidth * kHeight);
  }
  // Draws with first and with second on a cleared target: the same pixels,
  // and not none?
  template <typename First, typename Second>
  bool DrawsAlike(First first, Second second) {
    Clear();
    first();
    const std::vector<uint16_t> drawn = Pixels();
    Clear();
    second();
    return drawn == Pixels() && InkIn(0, 0, kWidth, kHeight);
  }

  KitSurface target{&FontContext()};
  TextRenderer renderer{MakeUniformFont(), 0xFFFFFF};
};

}  // namespace qm::test
