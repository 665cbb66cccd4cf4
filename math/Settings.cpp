#include "math/Settings.h"

namespace qm {

int gPrecision = -1;
int gAngleMode = AngleRadians;
int gEvalAngleMode = AngleRadians;
int gNotation = 0;
int gSettingsReserved1 = 10;
int gComplexFormat = 1;
bool gSettingsReserved2 = true;
int gCalculatorMode = 0;
bool gAlwaysGraphInRadians = false;
bool gPlot2DRadians = false;
bool gPlot3DRadians = false;
bool gShowZeros = false;
bool gFractionAnswers = false;
bool gColorParentheses = true;
bool gWelcomeTourPending = true;
std::uint32_t gResultColor = 0x0000FF;
bool gLargeFont = false;
bool gLargeGraphics = true;

void ResetSettingsToDefaults() {
  gPrecision = -1;
  gAngleMode = AngleRadians;
  gEvalAngleMode = AngleRadians;
  gNotation = 0;
  gSettingsReserved1 = 10;
  gComplexFormat = 1;
  gSettingsReserved2 = true;
  gCalculatorMode = 0;
  gAlwaysGraphInRadians = false;
  gPlot2DRadians = false;
  gPlot3DRadians = false;
  gShowZeros = false;
  gFractionAnswers = false;
  gColorParentheses = true;
  gWelcomeTourPending = true;
  gResultColor = 0x0000FF;
  gLargeFont = false;
  gLargeGraphics = true;
}

}  // namespace qm
