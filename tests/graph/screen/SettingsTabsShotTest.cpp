// The three settings tabs drawn in both skins as the user gets them to
// through taps, each state saved as a shot (settings-*-Small.png and
// -Vga.png in the work folder) and probed where the layout puts things.
#include <gtest/gtest.h>

#include <string>

#include "SettingsTabsFixture.h"
#include "graph/screen/DisplayTab.h"
#include "graph/screen/TimeTab.h"
#include "graph/screen/WindowTab.h"
#include "ui/controls/ColorPalette.h"

namespace qm::test {
namespace {

using namespace graphscreen;
using SettingsTabsShot = SettingsTabsTest;

// The middle of a colour swatch, inside its frame.
Point SwatchMiddle(const ColorSelector& selector) { return Centre(selector); }

// ShowTab draws a frame before tapping, so the tab bar stands where that frame put it, then draws
// again so the shot shows the chosen tab.
TEST_P(SettingsTabsShot, TheWindowTabOnBothSides) {
  ShowTab(kTabWindow);
  Shot("settings-window-2d");
  const TextBoxList& rows2D = Screen().GetWindowTab().Rows2D();
  // The rows' labels and texts in white, the separator above "Ymin=" grey.
  EXPECT_TRUE(Shows(rows2D.rows[kRowXMin].GetRect(), 0xFFFFFF));
  // The probe sits 40 pixels in from the right edge and two pixels above the Ymin row's top, where
  // the grey separator rule runs.
  EXPECT_EQ(Pixel(Width() - 40, rows2D.rows[kRowYMin].y - 2), ReduceColor(kSettingsGrey));
  // Each frame starts from a black back buffer, so a zero just below a button's top edge, at its
  // middle, means the button was not drawn; the failure message names the caption, narrowing each
  // character.
  for (const TextButton& button : Screen().GetWindowTab().Controls().buttons)
    EXPECT_NE(Pixel(button.x + button.width / 2, button.y + 2), 0) << std::string(button.caption.begin(), button.caption.end());

  // A tap changes state but draws nothing, so a frame must follow before the shot.
  Tap(Screen().GetWindowTab().Controls().buttons[kButtonTrig]);
  Frame();
  Shot("settings-window-trig");

  // The mode is switched on the group directly; leaving for the Graphs tab and coming back shows
  // the Window tab again with the 3D rows.
  Screen().modeGroup.Select(kMode3D);
  ShowTab(kTabGraphs);
  ShowTab(kTabWindow);
  Shot("settings-window-3d");
  const TextBoxList& rows3D = Screen().GetWindowTab().Rows3D();
  EXPECT_EQ(Pixel(Width() - 40, rows3D.rows[kRowZMin].y - 2), ReduceColor(kSettingsGrey));
  EXPECT_TRUE(Shows(rows3D.rows[kRowZMax].GetRect(), 0xFFFFFF));
}

TEST_P(SettingsTabsShot, TheTimeTabShowsLoopAndPlayModeOnlyWhenTheyMatter) {
  const TimeTabControls& tab = Screen().GetTimeTab().Controls();
  // A check box counts as drawn when its centre pixel is not the black the frame clears to.
  const auto drawn = [&](const CheckBox& box) { return Pixel(box.x + box.width / 2, box.y + box.height / 2) != 0; };
  // The play mode items' coordinates are added to the group's origin: the box is as wide as the
  // first item and reaches the bottom of the second.
  const Rect playModeItems{tab.playMode.x, tab.playMode.y, tab.playMode.x + tab.playMode.items[0].width,
                           tab.playMode.y + tab.playMode.items[1].y + tab.playMode.items[1].height};
  const auto playModeDrawn = [&] {
    for (int32_t y = playModeItems.top; y < playModeItems.bottom; ++y)
      for (int32_t x = playModeItems.left; x < playModeItems.right; ++x)
        if (Pixel(x, y) != 0) return true;
    return false;
  };
  // With "unbounded" checked, neither loop nor play mode is drawn and the TMax row is grey.
  ShowTab(kTabTime);
  Shot("settings-time-unbounded");
  EXPECT_TRUE(drawn(tab.unbounded));
  EXPECT_FALSE(drawn(tab.loop));
  EXPECT_FALSE(playModeDrawn());
  EXPECT_TRUE(Shows(tab.rows.rows[kRowTMax].GetRect(), kSettingsGrey));

  // Unchecking "unbounded" brings loop and play mode in and turns the TMax row white.
  Tap(tab.unbounded);
  Frame();
  Shot("settings-time-loop");
  EXPECT_TRUE(drawn(tab.loop));
  EXPECT_TRUE(playModeDrawn());
  EXPECT_TRUE(Shows(tab.rows.rows[kRowTMax].GetRect(), 0xFFFFFF));

  // Tapping loop leaves its box drawn but takes play mode away.
  Tap(tab.loop);
  Frame();
  Shot("settings-time-no-loop");
  EXPECT_TRUE(drawn(tab.loop));
  EXPECT_FALSE(playModeDrawn());
}

TEST_P(SettingsTabsShot, TheDisplayTabsPagesAndAPalette) {
  DisplayTabControls& tab = Screen().GetDisplayTab().Controls();
  DisplayPage2D& page2D = tab.page2D;
  ShowTab(kTabDisplay);
  Shot("settings-display-2d-default");
  // ReduceColor turns each expected colour into the back buffer's 16-bit pixel value, so the
  // comparison holds in both skins.
  EXPECT_EQ(Pixel(SwatchMiddle(page2D.background).x, SwatchMiddle(page2D.background).y), ReduceColor(0x000000));
  EXPECT_EQ(Pixel(SwatchMiddle(page2D.gridColor).x, SwatchMiddle(page2D.gridColor).y), ReduceColor(0x404040));
  EXPECT_EQ(Pixel(SwatchMiddle(page2D.tracer).x, SwatchMiddle(page2D.tracer).y), ReduceColor(0x00FF00));
  // The swatch frame in the rule grey.
  EXPECT_EQ(Pixel(page2D.background.x - 1, page2D.background.y + 2), ReduceColor(kSettingsGrey));

  // The Bright preset changes background, grid and axis, but the tracer stays green.
  Tap(tab.brightButton);
  Frame();
  Shot("settings-display-2d-bright");
  EXPECT_EQ(Pixel(SwatchMiddle(page2D.background).x, SwatchMiddle(page2D.background).y), ReduceColor(0xFFFFFF));
  EXPECT_EQ(Pixel(SwatchMiddle(page2D.gridColor).x, SwatchMiddle(page2D.gridColor).y), ReduceColor(0xC8C8C8));
  EXPECT_EQ(Pixel(SwatchMiddle(page2D.axisColor).x, SwatchMiddle(page2D.axisColor).y), ReduceColor(0x000000));
  EXPECT_EQ(Pixel(SwatchMiddle(page2D.tracer).x, SwatchMiddle(page2D.tracer).y), ReduceColor(0x00FF00));

  // Tapping the zeros swatch opens the palette; the first cell, cell 40 and the last are probed at
  // their centres, and it is closed so it cannot cover the 3D page.
  Tap(page2D.zeros);
  Frame();
  Shot("settings-display-palette");
  const PaletteLayout layout = CurrentPaletteLayout();
  for (const int32_t cell : {0, 40, kPaletteCells - 1}) {
    const Point mid = Centre(PaletteCellRect(layout, cell));
    EXPECT_EQ(Pixel(mid.x, mid.y), ReduceColor(PaletteCellColor(cell))) << cell;
  }
  page2D.zeros.Close();

  // Unlike the Window tab, this page follows the mode within one frame, without leaving the tab.
  Screen().modeGroup.Select(kMode3D);
  Frame();
  Shot("settings-display-3d");
  DisplayPage3D& page3D = tab.page3D;
  EXPECT_EQ(Pixel(SwatchMiddle(page3D.xColor).x, SwatchMiddle(page3D.xColor).y), ReduceColor(0x0000FF));
  EXPECT_EQ(Pixel(SwatchMiddle(page3D.yColor).x, SwatchMiddle(page3D.yColor).y), ReduceColor(0x00FF00));
  EXPECT_EQ(Pixel(SwatchMiddle(page3D.zColor).x, SwatchMiddle(page3D.zColor).y), ReduceColor(0xFF0000));
  // The two rules around "Axis Mode", across the screen, and the label's
  // light grey between them.
  const int32_t labelY = page3D.axisModeLabel.y;
  // V doubles offsets on the 480-wide skin, so the rule is 2 pixels above the label on Small and 4
  // on Vga; the last and first columns show both rules span the screen.
  EXPECT_EQ(Pixel(Width() - 1, labelY - V(2)), ReduceColor(kSettingsGrey));
  EXPECT_EQ(Pixel(0, labelY + V(12)), ReduceColor(kSettingsGrey));
  EXPECT_TRUE(Shows(Rect{2, labelY, V(80), labelY + V(12)}, 0xC8C8C8));
}

INSTANTIATE_TEST_SUITE_P(Skins, SettingsTabsShot, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
