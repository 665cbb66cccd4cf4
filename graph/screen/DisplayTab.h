#pragma once
// The Display tab: the colours and drawing options of the 2D plot and of
// the 3D view, one page per mode, and the "Default" and "Bright" presets,
// which act on the page of the current mode.
//
// What holds:
//  - The pages reach the two views the tab was set up with every frame the
//    tab is drawn, after the set-up, and when "graph.ini" is read or a
//    tutorial's start is put back; the 3D plot command pushes the 3D page
//    again at every start.
//  - Each view takes its own page's background, whatever the mode.
//  - An open palette lies over the rest of its page and takes every tap.
//  - The four stored flags of "graph.ini" are neither drawn nor tapped.

#include <cstdint>

#include "ui/controls/CheckBox.h"
#include "ui/controls/ColorSelector.h"
#include "ui/controls/Label.h"
#include "ui/controls/RadioButton.h"
#include "ui/controls/Slider.h"
#include "ui/controls/TextButton.h"
#include "ui/graphics/KitInput.h"

namespace qm {

class DataFile;
class PlotView2D;
class PlotView3D;

namespace graphscreen {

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

}  // namespace graphscreen

class DisplayTab {
public:
  // The mode group decides which page shows and which the presets change.
  explicit DisplayTab(const RadioButtonGroup& modeGroup);
  DisplayTab(const DisplayTab&) = delete;
  DisplayTab& operator=(const DisplayTab&) = delete;

  // Captions, positions (the 2D page under the tab bar) and both "Default"
  // presets, pushed into the views at once.
  void SetUp(int32_t screenWidth, int32_t tabBarHeight, PlotView2D& plot, PlotView3D& view);
  // The current mode's page, then its push; the input pad stays away.
  void Draw();
  bool OnPenDown(const Point& point);

  void ApplyDefault2D();
  void ApplyDefault3D();
  void ApplyBright2D();
  void ApplyBright3D();
  void Push2D();
  void Push3D();
  // The 3D page's axis boxes, their colours (the label colours), the axis
  // mode and "Label Axis" into a 3D view.
  static void CopyPage3D(const graphscreen::DisplayPage3D& page, PlotView3D& view);
  // The 3D background in 3D mode, else the 2D one.
  uint32_t BackgroundColor() const;
  // The display block of "graph.ini"; reading pushes both pages.
  void TransferSettings(DataFile& file);

  // The controls, for what is placed over them (a tutorial's area, a
  // test's tap). Every value is the user's to set, as a tap would: the
  // next draw pushes it.
  const graphscreen::DisplayTabControls& Controls() const { return controls_; }
  graphscreen::DisplayTabControls& Controls() { return controls_; }
  // A tutorial's start put back: every control as it was, pushed at once.
  void Restore(const graphscreen::DisplayTabControls& saved);

private:
  bool Is3DMode() const;
  // The 2D page's marks in a column under the presets.
  void PlaceLandscape();

  const RadioButtonGroup& modeGroup_;
  graphscreen::DisplayTabControls controls_;
  int32_t screenWidth_ = 0;
  PlotView2D* plot_ = nullptr;
  PlotView3D* view_ = nullptr;
};

}  // namespace qm
