#pragma once
// What the settings tabs share (the Window tab's WindowTab.h and the Time
// tab's TimeTab.h), and the controls of the Display tab: the colours and
// drawing options of both views, which DisplayTab.cpp gives their behaviour.

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/controls/CheckBox.h"
#include "ui/controls/ColorSelector.h"
#include "ui/controls/Label.h"
#include "ui/controls/RadioButton.h"
#include "ui/controls/Slider.h"
#include "ui/controls/TextButton.h"
#include "ui/textbox/TextBoxList.h"

namespace qm::graphscreen {

// The grey of dimmed rows and of the tabs' rules.
inline constexpr uint32_t kSettingsGrey = 0x7D7D7D;

struct DisplayPage2D {
  ColorSelector background;
  CheckBox axis, grid, sideTicks, numbers;
  ColorSelector axisColor, gridColor, sideTicksColor, numbersColor;
  // 20 positions: a number at every (position + 1)th side tick.
  Slider numbersEvery;
  ColorSelector intersections, minima, maxima, zeros, tracer;
};

struct DisplayPage3D {
  ColorSelector background;
  CheckBox labelAxis;
  CheckBox xAxis, yAxis, zAxis;
  ColorSelector xColor, yColor, zColor;
  // "None" (0) and "Lines" (1).
  RadioButtonGroup axisMode;
  Label axisModeLabel;
};

struct DisplayTabControls {
  TextButton defaultButton;
  TextButton brightButton;
  DisplayPage2D page2D;
  DisplayPage3D page3D;
  // Kept in "graph.ini" only: nothing draws, taps or reads them.
  bool storedIntersections = false;
  bool storedMinima = false;
  bool storedMaxima = false;
  bool storedZeros = false;
};

}  // namespace qm::graphscreen

namespace qm {

// A settings tab's list at x 0, width wide; moved and sized only when that
// changes, since sizing scrolls a list back to its top.
void PlaceSettingsList(TextBoxList& list, int32_t top, int32_t height, int32_t width);

}  // namespace qm
