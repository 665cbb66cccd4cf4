/*
 * Checks that ResetUiSettingsToDefaults sets each screen-side setting back to its first-start
 * value. It also checks that ResetSettingsToDefaults, the math engine's reset, changes gPrecision
 * but leaves the screen settings as they were.
 */
#include <gtest/gtest.h>

#include "math/Settings.h"
#include "ui/widget/UiSettings.h"

namespace qm {
namespace {

// The first-start values of the settings that only the screens read.
TEST(UiSettings, ResetGivesTheFirstStartValues) {
  // Each setting first gets a value other than its default, so each expectation below can pass
  // only if the reset wrote it.
  gAngleMode = AngleGrads;
  gSettingsReserved1 = 0;
  gSettingsReserved2 = false;
  gCalculatorMode = 1;
  gAlwaysGraphInRadians = true;
  gPlot2DRadians = true;
  gPlot3DRadians = true;
  gColorParentheses = false;
  gWelcomeTourPending = false;
  gResultColor = 0x123456;
  gLargeFont = true;
  gLargeGraphics = false;
  ResetUiSettingsToDefaults();
  EXPECT_EQ(gAngleMode, AngleRadians);
  EXPECT_EQ(gSettingsReserved1, 10);
  EXPECT_TRUE(gSettingsReserved2);
  EXPECT_EQ(gCalculatorMode, 0);
  EXPECT_FALSE(gAlwaysGraphInRadians);
  EXPECT_FALSE(gPlot2DRadians);
  EXPECT_FALSE(gPlot3DRadians);
  EXPECT_TRUE(gColorParentheses);
  EXPECT_TRUE(gWelcomeTourPending);
  EXPECT_EQ(gResultColor, 0x0000FFu);
  EXPECT_FALSE(gLargeFont);
  EXPECT_TRUE(gLargeGraphics);
}

// Resetting the math engine's settings leaves the screens' settings alone.
TEST(UiSettings, MathResetLeavesThemAlone) {
  ResetUiSettingsToDefaults();
  gLargeGraphics = false;
  gResultColor = 0xABCDEF;
  gPrecision = 3;
  // gPrecision belongs to the math settings, so its return to -1 shows this reset ran while the
  // two screen values set just above stay put.
  ResetSettingsToDefaults();
  EXPECT_EQ(gPrecision, -1);
  EXPECT_FALSE(gLargeGraphics);
  EXPECT_EQ(gResultColor, 0xABCDEFu);
  // These are process-wide globals, so the defaults are put back for the tests that run later.
  ResetUiSettingsToDefaults();
}

}  // namespace
}  // namespace qm
