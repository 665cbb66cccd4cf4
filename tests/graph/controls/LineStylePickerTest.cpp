// The line-style picker: a bare box of its own size with the sample of the
// selected style drawn inside, pixel by pixel, in both skins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphControlsFixture.h"
#include "graph/controls/LineStylePicker.h"
#include "graph/plot2d/GraphTypes.h"

namespace qm::test {
namespace {

constexpr uint32_t kInk = 0x00FF00;
constexpr uint32_t kBoxBorder = 0x7D7D7D;

class LineStylePickerTest : public GraphControlsTest {
protected:
  void SetUp() override {
    GraphControlsTest::SetUp();
    picker.SetPosition(U(40), U(40));
  }
  void Sample(int32_t style) {
    picker.selected = style;
    Clear();
    picker.DrawSample(kInk);
  }
  // Whether the sample's pixel (a, b) from the box's corner is lit.
  bool Lit(int32_t a, int32_t b) const { return Is(picker.x + a, picker.y + b, kInk); }
  int32_t Side() const { return picker.GetWidth(); }
  // The box's inside, which its outline leaves one pixel wider and higher
  // than its size.
  Rect Inside() const { return Rect{picker.x, picker.y, picker.x + Side() + 1, picker.y + Side() + 1}; }

  LineStylePicker picker;
};

TEST_P(LineStylePickerTest, FiveStylesWithLineSelectedInABareBox) {
  EXPECT_EQ(LineStylePicker().GetWidth(), U(16));  // built with the skin loaded
  EXPECT_EQ(picker.items, (std::vector<std::u16string>{u"Dotted", u"Line", u"Bottom Shade", u"Top Shade",
                                                       u"Origin Shade"}));
  EXPECT_EQ(picker.selected, LineStyleLine);
  EXPECT_FALSE(picker.visible);
  Sample(LineStyleLine);
  EXPECT_EQ(picker.GetWidth(), U(16));
  EXPECT_EQ(picker.GetHeight(), U(16));
  EXPECT_TRUE(Is(picker.x - 1, picker.y - 1, kBoxBorder));
  EXPECT_TRUE(Is(picker.x + Side() + 1, picker.y + Side() + 1, kBoxBorder));
}

TEST_P(LineStylePickerTest, DottedLightsEveryOtherDiagonalPixel) {
  Sample(LineStyleDotted);
  for (int32_t i = 0; i <= Side(); ++i) EXPECT_EQ(Lit(i, i), i % 2 == 0) << i;
  EXPECT_EQ(Count(Inside(), kInk), Side() / 2 + 1);
}

TEST_P(LineStylePickerTest, LineAndShadesFillTheirTriangles) {
  struct Case {
    int32_t style;
    bool (*lit)(int32_t a, int32_t b);
  };
  const Case cases[] = {
      {LineStyleLine, [](int32_t a, int32_t b) { return a == b; }},
      {LineStyleBottomShade, [](int32_t a, int32_t b) { return b >= a; }},
      {LineStyleTopShade, [](int32_t a, int32_t b) { return a >= b; }},
  };
  for (const Case& c : cases) {
    Sample(c.style);
    for (int32_t b = 0; b <= Side(); ++b)
      for (int32_t a = 0; a <= Side(); ++a) ASSERT_EQ(Lit(a, b), c.lit(a, b)) << c.style << " at " << a << "," << b;
  }
}

TEST_P(LineStylePickerTest, OriginShadeIsTwoWedgesAcrossTheOrigin) {
  Sample(LineStyleOriginShade);
  const int32_t mid = Side() / 2, rows = U(6), inset = U(3);
  // Left: from the centre row up, ending at the middle column.
  EXPECT_TRUE(Lit(0, mid));
  EXPECT_TRUE(Lit(mid, mid));
  EXPECT_TRUE(Lit(mid, mid - rows + 1));
  EXPECT_TRUE(Lit(inset, mid - rows + 1));
  EXPECT_FALSE(Lit(inset - 1, mid - rows + 1));
  EXPECT_FALSE(Lit(mid, mid - rows));
  // Right: below the centre row, from just right of the middle column.
  EXPECT_TRUE(Lit(mid + 1, mid + 1));
  EXPECT_TRUE(Lit(Side(), mid + 1));
  EXPECT_TRUE(Lit(Side() - inset, mid + rows));
  EXPECT_FALSE(Lit(Side() - inset + 1, mid + rows));
  EXPECT_FALSE(Lit(mid + 1, mid + rows + 1));
  // Nothing in the other two quarters.
  for (int32_t b = 0; b <= Side(); ++b)
    for (int32_t a = 0; a <= Side(); ++a) {
      const bool otherQuarter = (a > mid) == (b <= mid);
      ASSERT_FALSE(otherQuarter && Lit(a, b)) << a << "," << b;
    }
}

TEST_P(LineStylePickerTest, NoSampleWhileModalOrInactive) {
  gModalActive = true;
  Sample(LineStyleLine);
  EXPECT_EQ(Count(Inside(), kInk), 0);
  gModalActive = false;
  picker.active = false;
  Sample(LineStyleLine);
  EXPECT_EQ(Count(Inside(), kInk), 0);
}

TEST_P(LineStylePickerTest, PicksAStyleFromItsPanel) {
  Sample(LineStyleLine);
  TapScreen(picker, Centre(picker));
  ASSERT_TRUE(picker.IsOpen());
  TapScreen(picker, Centre(picker.GetRowRect(LineStyleTopShade)));
  EXPECT_FALSE(picker.IsOpen());
  EXPECT_EQ(picker.selected, LineStyleTopShade);
}

INSTANTIATE_TEST_SUITE_P(Skins, LineStylePickerTest, ::testing::ValuesIn(kBothSkins), SkinCaseName);

}  // namespace
}  // namespace qm::test
