#pragma once
// The Time tab: the rows of T ("Tmin=", "Tmax=", "Tstep=", "Time Controls
// Step="), "Unbounded", "Loop" and the play mode.
//
// What holds:
//  - The rows are typed expressions, evaluated only when a plot starts
//    (Read), which refuses what the clocks cannot use.
//  - The two clocks the tab was set up with (the 2D plot area's and the 3D
//    view's) take its flags every frame the tab is drawn, after a reset and
//    when "graph.ini" is read; the plot commands copy them from Read, so a
//    clock never runs on flags the tab no longer shows.
//  - Only what is drawn takes the pen: "Loop" only while bounded, the play
//    mode only while it loops, so the play mode matters only with "Loop"
//    on, and "Loop" only with "Unbounded" off.

#include <cstdint>
#include <string>

#include "graph/screen/SettingsTabs.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Label.h"
#include "ui/controls/RadioButton.h"
#include "ui/graphics/KitInput.h"
#include "ui/textbox/TextBoxList.h"

namespace qm {

namespace graphscreen {

enum TimeRow : int32_t { kRowTMin = 0, kRowTMax, kRowTStep, kRowTimeControlsStep, kTimeRows };

struct TimeTabControls {
  TextBoxList rows;
  CheckBox unbounded;
  CheckBox loop;
  Label options;
  Label playModeLabel;
  // "Start To End" (0) and "Back And Forth" (1).
  RadioButtonGroup playMode;
};

}  // namespace graphscreen

class DataFile;
class PlotView2D;
class TimeController;

// What the Time tab's boxes say; the clocks take them as they are.
struct TimeFlags {
  bool unbounded = true;
  bool loop = true;
  int32_t playMode = 0;  // TimePlayMode
};
void CopyTimeFlags(const TimeFlags& flags, PlotView2D& view);
void CopyTimeFlags(const TimeFlags& flags, TimeController& clock);

class TimeTab {
public:
  // The rows at (0, rowsTop), the screen's width wide; the tab's first
  // texts and boxes, pushed into both clocks at once.
  void SetUp(int32_t screenWidth, int32_t rowsTop, PlotView2D& plotClock, TimeController& viewClock);
  // The rows under the tab bar (whose bottom is rowsTop), or in landscape
  // beside the options.
  void Draw(const Rect& workArea, int32_t rowsTop);
  bool OnPenDown(const Point& point);
  void OnKey(uint32_t key, const KeyList& keys);
  // The rows focus their selected row (row 0 at first).
  void FocusRows();

  TimeFlags Flags() const;
  bool IsUnbounded() const { return controls_.unbounded.checked; }
  // Tstep, Tmin, "Time Controls Step=" (kept as ControlsStep) and, only
  // while "Unbounded" is off, Tmax, which must then lie above Tmin; the
  // first failure sets the message and returns false with the outputs
  // untouched. While "Unbounded" is on tmax keeps the caller's value.
  bool Read(double& tmin, double& tmax, double& tstep, TimeFlags& flags, std::u16string& message);
  // The step of the animation bar's step cells, from the last Read.
  double ControlsStep() const { return controlsStep_; }
  // The first texts and boxes, pushed into the clocks at once.
  void ResetDefaults();
  void PushFlags();
  // A plot's T step written back into "Tstep=" in full precision; a step
  // that is not finite keeps the row.
  void WriteStepRow(double step);
  // The time block of "graph.ini"; reading pushes the flags.
  void TransferSettings(DataFile& file);

  // The controls, for what is placed over them (a tutorial's area, a
  // test's tap). The rows are the user's to type into; the boxes change
  // only through the setters, which push nothing (the next draw does).
  const graphscreen::TimeTabControls& Controls() const { return controls_; }
  TextBoxList& Rows() { return controls_.rows; }
  void SetUnbounded(bool on) { controls_.unbounded.checked = on; }
  void SetLoop(bool on) { controls_.loop.checked = on; }
  void SetPlayMode(int32_t mode) { controls_.playMode.Select(mode); }

private:
  // The rows on the left, the options in two columns on the right.
  void PlaceLandscape(const Rect& workArea, int32_t top);

  graphscreen::TimeTabControls controls_;
  int32_t screenWidth_ = 0;
  double controlsStep_ = 1.0;
  PlotView2D* plotClock_ = nullptr;
  TimeController* viewClock_ = nullptr;
};

}  // namespace qm
