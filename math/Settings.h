#pragma once
// The user's settings that the math engine reads. The shell loads and saves
// them; the general-settings screen edits them. Initial values are those of a
// first start.

#include <cstdint>

namespace qm {

enum AngleMode : int { AngleRadians = 0, AngleDegrees = 1, AngleGrads = 2 };

extern int gPrecision;          // decimals of answers; -1 "Float" (as many as fit)
extern int gAngleMode;          // the user's AngleMode
extern int gEvalAngleMode;      // the AngleMode the evaluators use
extern int gNotation;           // 0 normal, 1 scientific, 2 engineering
extern int gSettingsReserved1;  // kept in the settings file only
extern int gComplexFormat;      // 1 rectangular
extern bool gSettingsReserved2; // kept in the settings file only
extern int gCalculatorMode;     // 0 standard
extern bool gAlwaysGraphInRadians;
extern bool gPlot2DRadians;
extern bool gPlot3DRadians;
extern bool gShowZeros;
extern bool gFractionAnswers;
extern bool gColorParentheses;
extern bool gWelcomeTourPending;
extern std::uint32_t gResultColor;  // 0x00BBGGRR
extern bool gLargeFont;
extern bool gLargeGraphics;

// Puts every setting back to its first-start value (tests and a missing
// settings file rely on this).
void ResetSettingsToDefaults();

}  // namespace qm
