#pragma once
// The user's settings that only the screens read (the math engine's own are
// in math/Settings.h). The shell loads and saves them with the others in
// "settings.dat"; the general-settings screen edits them. Initial values are
// those of a first start.

#include <cstdint>

namespace qm {

extern int gAngleMode;           // the user's AngleMode; the screens copy it into gEvalAngleMode
extern int gSettingsReserved1;   // kept in the settings file only
extern bool gSettingsReserved2;  // kept in the settings file only
extern int gCalculatorMode;      // 0 standard, 1 RPN
extern bool gAlwaysGraphInRadians;
extern bool gPlot2DRadians;      // copies of gAlwaysGraphInRadians the grapher reads
extern bool gPlot3DRadians;
extern bool gColorParentheses;   // text boxes colour nested parentheses
extern bool gWelcomeTourPending;
extern std::uint32_t gResultColor;  // 0x00BBGGRR
extern bool gLargeFont;
extern bool gLargeGraphics;

// Puts every setting above back to its first-start value.
void ResetUiSettingsToDefaults();

}  // namespace qm
