#pragma once
// The user's settings that the math engine reads: the display settings of the
// value formatters and the angle mode of the evaluators. The shell loads and
// saves them; the general-settings screen edits them. Initial values are those
// of a first start. The settings that only the screens read live with the GUI
// (ui/widget/UiSettings.h).

namespace qm {

enum AngleMode : int { AngleRadians = 0, AngleDegrees = 1, AngleGrads = 2 };

extern int gPrecision;       // decimals of answers; -1 "Float" (as many as fit)
extern int gEvalAngleMode;   // the AngleMode the evaluators and graph expressions use
extern int gNotation;        // 0 normal, 1 scientific, 2 engineering
extern int gComplexFormat;   // 1 rectangular
extern bool gShowZeros;      // keep trailing zeros of answers
extern bool gFractionAnswers;

// Puts every setting above back to its first-start value (tests and a missing
// settings file rely on this).
void ResetSettingsToDefaults();

}  // namespace qm
