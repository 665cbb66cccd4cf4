// The Display tab in this process: the presets of both pages, the
// numbers-every slider and its caption, the values the 2D plot takes, the
// background the shell clears with, and an open palette that takes the pen
// before the slider beneath it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "SettingsTabsFixture.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/screen/DisplayTab.h"
#include "graph/view3d/PlotView3D.h"
#include "ui/controls/ColorPalette.h"

namespace qm::test {
namespace {

using namespace graphscreen;
using DisplayTabTest = SettingsTabsTest;

struct Page2DState {
  uint32_t background, axis, grid, sideTicks, numbers, intersections, minima, maxima, zeros, tracer;
  bool axisOn, gridOn, sideTicksOn, numbersOn;
  int32_t every;
};

Page2DState Read(const DisplayPage2D& p) {
  return {p.background.selectedColor, p.axisColor.selectedColor, p.gridColor.selectedColor,
          p.sideTicksColor.selectedColor, p.numbersColor.selectedColor, p.intersections.selectedColor,
          p.minima.selectedColor, p.maxima.selectedColor, p.zeros.selectedColor, p.tracer.selectedColor,
          p.axis.checked, p.grid.checked, p.sideTicks.checked, p.numbers.checked, p.numbersEvery.GetPosition() + 1};
}

void ExpectPage(const Page2DState& got, const Page2DState& want) {
  EXPECT_EQ(got.background, want.background);
  EXPECT_EQ(got.axis, want.axis);
  EXPECT_EQ(got.grid, want.grid);
  EXPECT_EQ(got.sideTicks, want.sideTicks);
  EXPECT_EQ(got.numbers, want.numbers);
  EXPECT_EQ(got.intersections, want.intersections);
  EXPECT_EQ(got.minima, want.minima);
  EXPECT_EQ(got.maxima, want.maxima);
  EXPECT_EQ(got.zeros, want.zeros);
  EXPECT_EQ(got.tracer, want.tracer);
  EXPECT_EQ(got.axisOn, want.axisOn);
  EXPECT_EQ(got.gridOn, want.gridOn);
  EXPECT_EQ(got.sideTicksOn, want.sideTicksOn);
  EXPECT_EQ(got.numbersOn, want.numbersOn);
  EXPECT_EQ(got.every, want.every);
}

TEST_P(DisplayTabTest, ThePresetsOfThe2DPage) {
  DisplayTabControls& tab = Screen().GetDisplayTab().Controls();
  DisplayPage2D& page = tab.page2D;
  const Page2DState defaults{0x000000, 0xFFFFFF, 0x404040, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                             0xFFFFFF, 0xFFFFFF, 0x00FF00, true, true, true, true, 5};
  // Set up with the default preset, already in the plot.
  ExpectPage(Read(page), defaults);
  EXPECT_EQ(Screen().plotView->tracerColor, 0x00FF00u);
  EXPECT_EQ(Screen().plotView->numbersEvery, 5);

  ShowTab(kTabDisplay);
  EXPECT_EQ(page.numbers.caption, u"Numbers every 5 side-ticks");
  // Some options off and a tracer of the user's: "Bright" changes colours
  // only, and leaves the tracer.
  Tap(page.grid);
  Tap(page.numbers);
  page.tracer.selectedColor = 0x00FFFF;
  Tap(tab.brightButton);
  Frame();
  ExpectPage(Read(page), {0xFFFFFF, 0x000000, 0xC8C8C8, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000,
                          0x00FFFF, true, false, true, false, 5});
  const PlotView2D& view = *Screen().plotView;
  EXPECT_EQ(view.backgroundColor, 0xFFFFFFu);
  EXPECT_EQ(view.gridColor, 0xC8C8C8u);
  EXPECT_FALSE(view.showGrid);
  EXPECT_FALSE(view.showNumbers);
  EXPECT_EQ(view.tracerColor, 0x00FFFFu);
  EXPECT_EQ(Screen().GetBackgroundColor(), 0xFFFFFFu);

  Tap(tab.defaultButton);
  Frame();
  ExpectPage(Read(page), defaults);
  EXPECT_TRUE(view.showGrid);
  EXPECT_EQ(view.backgroundColor, 0x000000u);
}

TEST_P(DisplayTabTest, ThePresetsOfThe3DPage) {
  Screen().modeGroup.Select(kMode3D);
  ShowTab(kTabDisplay);
  DisplayTabControls& tab = Screen().GetDisplayTab().Controls();
  DisplayPage3D& page = tab.page3D;
  auto expectDefault3D = [&](uint32_t background) {
    EXPECT_EQ(page.background.selectedColor, background);
    EXPECT_TRUE(page.xAxis.checked && page.yAxis.checked && page.zAxis.checked);
    EXPECT_EQ(page.xColor.selectedColor, 0x0000FFu);
    EXPECT_EQ(page.yColor.selectedColor, 0x00FF00u);
    EXPECT_EQ(page.zColor.selectedColor, 0xFF0000u);
    EXPECT_EQ(page.axisMode.GetSelected(), 1);
    EXPECT_TRUE(page.labelAxis.checked);
  };
  expectDefault3D(0x000000);
  // "Bright" whitens the background only; "Default" brings everything back.
  Tap(page.yAxis);
  Tap(page.labelAxis);
  EXPECT_FALSE(page.yAxis.checked);
  Tap(tab.brightButton);
  EXPECT_EQ(page.background.selectedColor, 0xFFFFFFu);
  EXPECT_FALSE(page.yAxis.checked);
  EXPECT_FALSE(page.labelAxis.checked);
  EXPECT_EQ(Screen().GetBackgroundColor(), 0xFFFFFFu);
  // The 2D side keeps its own background.
  EXPECT_EQ(tab.page2D.background.selectedColor, 0x000000u);
  Frame();
  EXPECT_EQ(Screen().plotView->backgroundColor, 0x000000u);
  Tap(tab.defaultButton);
  expectDefault3D(0x000000);
  // "None" and back.
  const RadioButton& none = page.axisMode.items[0];
  Tap(Point{page.axisMode.x + none.x + none.width / 2, page.axisMode.y + none.y + none.height / 2});
  EXPECT_EQ(page.axisMode.GetSelected(), 0);

  // What the 3D plot command hands its view: each axis box with its own
  // colour, the axis mode and "Label Axis".
  Tap(page.yAxis);
  Tap(page.labelAxis);
  PlotView3D view;
  view.axisMode = AxisMode3DLines;
  DisplayTab::CopyPage3D(page, view);
  EXPECT_EQ(view.axisShown, (std::array<bool, 3>{true, false, true}));
  EXPECT_EQ(view.labelColors, (std::array<uint32_t, 3>{0x0000FF, 0x00FF00, 0xFF0000}));
  EXPECT_EQ(view.axisMode, AxisMode3DNone);
  EXPECT_FALSE(view.labelsShown);
}

TEST_P(DisplayTabTest, TheSliderSetsTheNumbersEvery) {
  ShowTab(kTabDisplay);
  DisplayPage2D& page = Screen().GetDisplayTab().Controls().page2D;
  Slider& slider = page.numbersEvery;
  const int32_t y = slider.y + slider.height / 2;
  // Taps beside the thumb step it one position; at the ends it stays.
  for (int i = 0; i < 25; ++i) Tap(Point{1, y});
  Frame();
  Frame();
  EXPECT_EQ(page.numbers.caption, u"Numbers every 1 side-ticks");
  EXPECT_EQ(Screen().plotView->numbersEvery, 1);
  for (int i = 0; i < 25; ++i) Tap(Point{Width() - 2, y});
  Frame();
  Frame();
  EXPECT_EQ(page.numbers.caption, u"Numbers every 20 side-ticks");
  EXPECT_EQ(Screen().plotView->numbersEvery, 20);
}

TEST_P(DisplayTabTest, AnOpenPaletteTakesThePenBeforeTheSlider) {
  ShowTab(kTabDisplay);
  DisplayPage2D& page = Screen().GetDisplayTab().Controls().page2D;
  Tap(page.tracer);
  ASSERT_TRUE(page.tracer.IsOpen());
  Frame();
  // A palette cell that lies over the slider's track.
  const PaletteLayout layout = CurrentPaletteLayout();
  const Rect track = page.numbersEvery.GetRect();
  const Rect thumb = page.numbersEvery.GetThumbRect();
  int32_t cell = -1;
  Point at{};
  for (int32_t n = 0; n < kPaletteCells && cell < 0; ++n) {
    const Rect r = PaletteCellRect(layout, n);
    const int32_t top = std::max(r.top, track.top), bottom = std::min(r.bottom, track.bottom);
    const int32_t x = (r.left + r.right) / 2;
    if (PaletteCellColor(n) == 0 || bottom - top < 3 || (x > thumb.left - 2 && x < thumb.right + 2)) continue;
    cell = n;
    at = Point{x, (top + bottom) / 2};
  }
  const int32_t before = page.numbersEvery.GetPosition();
  Tap(at);
  EXPECT_FALSE(page.tracer.IsOpen());
  EXPECT_EQ(page.tracer.selectedColor, PaletteCellColor(cell));
  EXPECT_EQ(page.numbersEvery.GetPosition(), before);
  Frame();
  EXPECT_EQ(Screen().plotView->tracerColor, PaletteCellColor(cell));
}

TEST_P(DisplayTabTest, TheDisplayTabHidesThePadAndHoldsNoFocus) {
  ShowTab(kTabWindow);
  ASSERT_NE(gFocusedTextBox, nullptr);
  ShowTab(kTabDisplay);
  EXPECT_TRUE(gInputPadHidden);
  EXPECT_EQ(gFocusedTextBox, nullptr);
  // Nothing typed or keyed lands anywhere.
  Screen().OnKeyDown(ArrowKeys().down, ArrowKeys());
  EXPECT_EQ(gFocusedTextBox, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Skins, DisplayTabTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
