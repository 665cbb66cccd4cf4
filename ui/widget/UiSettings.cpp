/*
 * Defines the screen-only settings with their first-start values. The reset function repeats the
 * same values, so a change to one list must be made to the other.
 */
#include "ui/widget/UiSettings.h"

#include "math/Settings.h"

namespace qm {

int gAngleMode = AngleRadians;
int gSettingsReserved1 = 10;
bool gSettingsReserved2 = true;
int gCalculatorMode = 0;
bool gAlwaysGraphInRadians = false;
bool gPlot2DRadians = false;
bool gPlot3DRadians = false;
bool gColorParentheses = true;
bool gWelcomeTourPending = true;
// In the 0x00BBGGRR layout only the red byte is set, so results start red.
std::uint32_t gResultColor = 0x0000FF;
bool gLargeFont = false;
bool gLargeGraphics = true;

void ResetUiSettingsToDefaults() {
  gAngleMode = AngleRadians;
  gSettingsReserved1 = 10;
  gSettingsReserved2 = true;
  gCalculatorMode = 0;
  gAlwaysGraphInRadians = false;
  gPlot2DRadians = false;
  gPlot3DRadians = false;
  gColorParentheses = true;
  gWelcomeTourPending = true;
  gResultColor = 0x0000FF;
  gLargeFont = false;
  gLargeGraphics = true;
}

}  // namespace qm
