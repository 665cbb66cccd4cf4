// The fill-style picker: the colours of each style's sample, computed in
// 22.10 as the 3D faces are, and the sample drawn into its bare box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphControlsFixture.h"
#include "graph/controls/FillSample.h"
#include "graph/controls/FillStylePicker.h"

namespace qm::test {
namespace {

// Colours pack red in the low byte and blue in the high byte, the layout Rgb builds, so kRed is
// 0x0000FF.
constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kBlack = 0;

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return b << 16 | g << 8 | r; }
constexpr uint32_t Grey(uint32_t v) { return Rgb(v, v, v); }

// Style numbers follow the order of the picker's items, with None first.
enum { kNone = 0, kRandom = 1, kNormal = 2, kDiagonal = 3, kFourColor = 4 };

// White masked to its top five bits is 248. Falling to black over 16 columns is 15.5 a column, so
// column 8 is 248 − 8 × 15.5 = 124, and column 15 truncates 15.5 to 15; every row is the same.
TEST(FillSample, NormalGradientStepsTheDifferenceIn2210) {
  const FillSampleImage image = ComputeFillSample(kNormal, 16, 16, {kWhite, kBlack, kBlack, kBlack});
  ASSERT_EQ(image.width, 16);
  ASSERT_EQ(image.height, 16);
  for (int32_t row : {0, 7, 15}) {
    EXPECT_EQ(image.At(0, row), Grey(248));
    EXPECT_EQ(image.At(8, row), Grey(124));
    EXPECT_EQ(image.At(15, row), Grey(15));  // one step short of black
  }
}

TEST(FillSample, DiagonalGradientStepsBothEdgesRowByRow) {
  const FillSampleImage image = ComputeFillSample(kDiagonal, 16, 16, {kWhite, kBlack, kBlack, kBlack});
  const FillSampleImage normal = ComputeFillSample(kNormal, 16, 16, {kWhite, kBlack, kBlack, kBlack});
  for (int32_t col = 0; col < 16; ++col) EXPECT_EQ(image.At(col, 0), normal.At(col, 0)) << col;
  // The left edge falls from white, the right one rises from black; the
  // last row runs from 15.5 towards 232.5 in sixteenths of their span.
  EXPECT_EQ(image.At(0, 15), Grey(15));
  // 15.5 + 15 × (232.5 − 15.5) / 16 ≈ 218.9, truncated to 218.
  EXPECT_EQ(image.At(15, 15), Grey(218));
}

TEST(FillSample, FourColorGradientCorners) {
  const FillSampleImage image = ComputeFillSample(kFourColor, 16, 16, {kRed, kGreen, kBlue, kWhite});
  EXPECT_EQ(image.At(0, 0), Rgb(248, 0, 0));       // colour 1
  // Along the top row red falls from 248 to 15 and green rises from 0 to 232.5, truncated to 232,
  // each by 15.5 a column.
  EXPECT_EQ(image.At(15, 0), Rgb(15, 232, 0));     // towards colour 2
  EXPECT_EQ(image.At(0, 15), Rgb(248, 232, 232));  // towards colour 4
  EXPECT_EQ(image.At(15, 15), Rgb(15, 29, 232));   // towards colour 3
}

TEST(FillSample, RandomIsAThreeByThreeCheckerOfColourOne) {
  const FillSampleImage image = ComputeFillSample(kRandom, 16, 16, {kWhite, kRed, kRed, kRed});
  // Cut at 16 / 3 = 5 and 32 / 3 = 10.
  struct Probe {
    int32_t col, row;
    uint32_t color;
  };
  // The centre cell keeps white's 248, the four side cells halve it to 124 and the four corner
  // cells quarter it to 62. (5,5) and (9,9) lie inside the centre cell, while (4,4) and (10,10)
  // lie in corner cells.
  const Probe probes[] = {{7, 7, Grey(248)}, {5, 5, Grey(248)},  {9, 9, Grey(248)},  {7, 0, Grey(124)},
                          {0, 7, Grey(124)}, {15, 7, Grey(124)}, {7, 15, Grey(124)}, {0, 0, Grey(62)},
                          {4, 4, Grey(62)},  {10, 10, Grey(62)}, {15, 0, Grey(62)},  {0, 15, Grey(62)}};
  for (const Probe& p : probes) EXPECT_EQ(image.At(p.col, p.row), p.color) << p.col << "," << p.row;
}

TEST(FillSample, NoneIsOneRowAndColumnLargerAndEveryStyleKeepsFiveBits) {
  // None fills a 17 by 17 image with colour one masked to five bits a channel: 0x123456 & 0xF8F8F8
  // = 0x103050.
  const FillSampleImage image = ComputeFillSample(kNone, 16, 16, {0x123456, kRed, kRed, kRed});
  ASSERT_EQ(image.width, 17);
  ASSERT_EQ(image.height, 17);
  for (uint32_t pixel : image.pixels) ASSERT_EQ(pixel, 0x103050u);
  // A style outside 0 to 4, or a zero size, gives no pixels at all.
  EXPECT_TRUE(ComputeFillSample(5, 16, 16, {}).pixels.empty());
  EXPECT_TRUE(ComputeFillSample(-1, 16, 16, {}).pixels.empty());
  EXPECT_TRUE(ComputeFillSample(kNormal, 0, 0, {}).pixels.empty());
}

class FillStylePickerTest : public GraphControlsTest {
protected:
  void SetUp() override {
    GraphControlsTest::SetUp();
    picker.SetPosition(U(40), U(40));
  }
  FillStylePicker picker;
};

TEST_P(FillStylePickerTest, FiveStylesWithNoneSelected) {
  const FillStylePicker picker;  // built with the skin loaded, as the screens build it
  EXPECT_EQ(picker.items, (std::vector<std::u16string>{u"None", u"Random", u"Normal Gradient", u"Diagonal Gradient",
                                                       u"Four Color Gradient"}));
  EXPECT_EQ(picker.selected, kNone);
  EXPECT_EQ(picker.GetWidth(), U(16));
  EXPECT_FALSE(picker.visible);
}

TEST_P(FillStylePickerTest, DrawsTheComputedSampleInItsBox) {
  // Each style's sample must match ComputeFillSample at the skin's box size, pixel for pixel, from
  // the picker's origin. The buffer is cleared between styles so that no sample leaks into the
  // next.
  for (int32_t style = kNone; style <= kFourColor; ++style) {
    picker.selected = style;
    Clear();
    picker.DrawSample(kRed, kGreen, kBlue, kWhite);
    const FillSampleImage image = ComputeFillSample(style, U(16), U(16), {kRed, kGreen, kBlue, kWhite});
    for (int32_t row = 0; row < image.height; ++row)
      for (int32_t col = 0; col < image.width; ++col)
        ASSERT_TRUE(Is(picker.x + col, picker.y + row, image.At(col, row))) << style << " at " << col << "," << row;
    // The box's grey outline sits one pixel up and to the left of the sample.
    EXPECT_TRUE(Is(picker.x - 1, picker.y - 1, 0x7D7D7D));
  }
}

TEST_P(FillStylePickerTest, NoSampleWhileModal) {
  // With a modal up, DrawSample draws nothing, so an all-white sample leaves no white pixel
  // anywhere on the screen.
  gModalActive = true;
  picker.DrawSample(kWhite, kWhite, kWhite, kWhite);
  EXPECT_EQ(Count(Rect{0, 0, Width(), Height()}, kWhite), 0);
}

INSTANTIATE_TEST_SUITE_P(Skins, FillStylePickerTest, ::testing::ValuesIn(kBothSkins), SkinCaseName);

}  // namespace
}  // namespace qm::test
