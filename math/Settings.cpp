/*
 * Defines the engine's settings with their first-start values, which ResetSettingsToDefaults
 * restores field by field.
 */
#include "math/Settings.h"

namespace qm {

int gPrecision = -1;
int gEvalAngleMode = AngleRadians;
int gNotation = 0;
int gComplexFormat = 1;
bool gShowZeros = false;
bool gFractionAnswers = false;

void ResetSettingsToDefaults() {
  gPrecision = -1;
  gEvalAngleMode = AngleRadians;
  gNotation = 0;
  gComplexFormat = 1;
  gShowZeros = false;
  gFractionAnswers = false;
}

}  // namespace qm
