/*
 * Keeps the Time tab's four T rows and its option controls, and hands their state to two clocks, a
 * 2D plot view and a 3D time controller, both held by pointer from SetUp on. The option boxes
 * become a TimeFlags snapshot (Flags), which PushFlags copies into both clocks on reset, on every
 * Draw and after settings are read. The rows stay text until Read evaluates them for a plot, and
 * WriteStepRow writes a step back. Draw and OnPenDown share one rule: Loop is shown and hit only
 * while Unbounded is off, and the play mode only while Loop is also on.
 */
#include "graph/screen/TimeTab.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "graph/plot2d/PlotView2D.h"
#include "graph/screen/GraphEditorRows.h"
#include "graph/screen/GraphIniFields.h"
#include "graph/screen/WindowTexts.h"
#include "graph/time/TimeController.h"
#include "graph/time/TimeStepping.h"
#include "ui/controls/ControlSkin.h"
#include "ui/draw/Draw.h"
#include "ui/files/DataFile.h"
#include "ui/skin/SkinScale.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

using namespace graphscreen;

namespace {

// Indexed by TimeRow; ResetDefaults copies these texts back, so a new default belongs here.
constexpr EditorRowSpec kTimeRowSpecs[kTimeRows] = {
    {u"Tmin=", u"0"}, {u"Tmax=", u"100"}, {u"Tstep=", u"0.5"}, {u"Time Controls Step=", u"0.05"}};
const EditorRowsLayout kTimeLayout{kTimeRowSpecs, {}};

constexpr uint32_t kWhite = 0xFFFFFF;

int32_t TextWidth(std::u16string_view text) { return gTextRenderer != nullptr ? gTextRenderer->GetTextWidth(text) : 0; }

// The row's value, or false with "Error solving <name>" as the message.
bool EvaluateTimeRow(const TextBox& row, std::u16string_view name, double& value, std::u16string& message) {
  EvalError error = EvalErrorSyntax;
  if (row.Evaluate(value, error)) return true;
  message = u"Error solving " + std::u16string(name);
  return false;
}

}  // namespace

void CopyTimeFlags(const TimeFlags& flags, PlotView2D& view) {
  view.unbounded = flags.unbounded;
  view.loop = flags.loop;
  view.playMode = flags.playMode;
}

void CopyTimeFlags(const TimeFlags& flags, TimeController& clock) {
  clock.unbounded = flags.unbounded;
  clock.repeat = flags.loop;
  clock.repeatMode = flags.playMode;
}

// Both clocks are kept by address, so they must outlive the tab; until this call PushFlags reaches
// neither.
void TimeTab::SetUp(int32_t screenWidth, int32_t rowsTop, PlotView2D& plotClock, TimeController& viewClock) {
  screenWidth_ = screenWidth;
  plotClock_ = &plotClock;
  viewClock_ = &viewClock;
  TimeTabControls& t = controls_;
  FillEditorRows(t.rows, kTimeLayout);
  t.rows.SetPosition(0, rowsTop);
  t.rows.SetSize(screenWidth, SkinScaled(65));

  t.unbounded.caption = u"Unbounded";
  t.unbounded.SetPosition(15, SkinScaled(125));
  t.loop.caption = u"Loop";
  t.loop.SetPosition(15, SkinScaled(145));
  t.options.caption = u"Options";
  t.options.SetPosition(5, SkinScaled(111));
  t.playModeLabel.caption = u"Play Mode";
  t.playModeLabel.SetPosition(SkinScaled(110), SkinScaled(111));
  t.playMode.AddButton(u"Start To End", 0, 0);
  t.playMode.AddButton(u"Back And Forth", 0, SkinScaled(20));
  t.playMode.SetPosition(SkinScaled(120), SkinScaled(125));
  // Last, after the clock pointers are set, so the default flags reach both clocks at once.
  ResetDefaults();
}

void TimeTab::ResetDefaults() {
  for (int32_t row = 0; row < kTimeRows; ++row)
    controls_.rows.rows[static_cast<size_t>(row)].SetTextKeepingCaretValid(kTimeRowSpecs[row].text);
  controls_.unbounded.checked = true;
  controls_.loop.checked = true;
  controls_.playMode.Select(TimeStartToEnd);
  PushFlags();
}

TimeFlags TimeTab::Flags() const {
  // Reads the boxes as they stand, so loop and play mode are reported even while Draw hides them.
  return TimeFlags{controls_.unbounded.checked, controls_.loop.checked, controls_.playMode.GetSelected()};
}

void TimeTab::PushFlags() {
  if (plotClock_ != nullptr) CopyTimeFlags(Flags(), *plotClock_);
  if (viewClock_ != nullptr) CopyTimeFlags(Flags(), *viewClock_);
}

bool TimeTab::Read(double& tmin, double& tmax, double& tstep, TimeFlags& flags, std::u16string& message) {
  const std::vector<TextBox>& rows = controls_.rows.rows;
  const TimeFlags shown = Flags();
  // end starts as the caller's tmax so an unbounded Read hands it back unchanged; errors are
  // reported in the order below, Tstep first.
  double start = 0.0, end = tmax, step = 0.0, controlsStep = 0.0;
  if (!EvaluateTimeRow(rows[kRowTStep], u"Tstep", step, message)) return false;
  if (!EvaluateTimeRow(rows[kRowTMin], u"Tmin", start, message)) return false;
  if (!EvaluateTimeRow(rows[kRowTimeControlsStep], u"Time Controls Step", controlsStep, message)) return false;
  // Stored before Tmax is looked at, so a Read that then fails on Tmax has still updated
  // ControlsStep while tmin, tmax and tstep stay as they were.
  controlsStep_ = controlsStep;
  if (!shown.unbounded) {
    if (!EvaluateTimeRow(rows[kRowTMax], u"Tmax", end, message)) return false;
    // A bounded run over an empty range would hop between Tmin and one
    // step above it, and the step cells would refuse every step.
    if (!(end > start)) {
      // The test refuses equal values too, e.g. Tmin=5 and Tmax=5, and a NaN in either row, since
      // any comparison with NaN is false.
      message = u"Tmax must be greater than Tmin.";
      return false;
    }
  }
  tmin = start;
  tmax = end;
  tstep = step;
  flags = shown;
  return true;
}

void TimeTab::WriteStepRow(double step) {
  // The whole row is replaced, so an expression typed there becomes a number; infinities and NaN
  // leave the row as typed.
  if (std::isfinite(step)) controls_.rows.rows[kRowTStep].SetTextKeepingCaretValid(FullPrecisionText(step));
}

void TimeTab::FocusRows() { controls_.rows.Select(std::max(controls_.rows.GetSelected(), 0)); }

void TimeTab::PlaceLandscape(const Rect& workArea, int32_t top) {
  // The rows on the left, as high as in portrait unless the pad or the
  // keyboard leaves less (the list scrolls then); the options in two
  // columns on the right, their portrait offsets kept.
  TimeTabControls& t = controls_;
  const int32_t boxWidth = FrameWidth(CheckBox::GetSkin()) + 4;
  const int32_t radioWidth = FrameWidth(RadioButton::GetImage()) + 4;
  const int32_t indent = SkinScaled(5);
  const int32_t playWidth =
      std::max({TextWidth(t.playModeLabel.caption),
                indent + radioWidth + TextWidth(t.playMode.items[TimeStartToEnd].caption),
                indent + radioWidth + TextWidth(t.playMode.items[TimeBackAndForth].caption)});
  const int32_t optionsWidth = std::max({TextWidth(t.options.caption), indent + boxWidth + TextWidth(t.unbounded.caption),
                                         indent + boxWidth + TextWidth(t.loop.caption)});
  // Both columns are packed from the right: the play mode column ends 4 scaled pixels short of the
  // edge, the options column 8 scaled pixels before it, and the rows get optionsX less 4 scaled
  // pixels as their width.
  const int32_t playX = screenWidth_ - playWidth - SkinScaled(4);
  const int32_t optionsX = playX - optionsWidth - SkinScaled(8);
  t.options.SetPosition(optionsX, top + SkinScaled(4));
  t.unbounded.SetPosition(optionsX + indent, top + SkinScaled(18));
  t.loop.SetPosition(optionsX + indent, top + SkinScaled(38));
  t.playModeLabel.SetPosition(playX, top + SkinScaled(4));
  t.playMode.SetPosition(playX + indent, top + SkinScaled(18));
  // Never negative, never above the portrait height: with the work area's bottom at 200 and top at
  // 180 the list gets 19 pixels and scrolls.
  const int32_t height = std::min(SkinScaled(65), std::max(0, workArea.bottom - top - 1));
  PlaceSettingsList(t.rows, top, height, optionsX - SkinScaled(4));
}

void TimeTab::Draw(const Rect& workArea, int32_t rowsTop) {
  TimeTabControls& t = controls_;
  TextBoxList& rows = t.rows;
  if (gLandscape) {
    PlaceLandscape(workArea, rowsTop);
  } else {
    PlaceSettingsList(rows, rowsTop, rows.height, screenWidth_);
  }
  t.options.Draw();
  t.unbounded.Draw();
  const bool unbounded = t.unbounded.checked;
  TextBox& tmax = rows.rows[kRowTMax];
  // While unbounded, Tmax is not read, so it is greyed and locked; its text stays for when
  // Unbounded is turned off.
  tmax.readOnly = unbounded;
  tmax.labelColor = tmax.textColor = unbounded ? kSettingsGrey : kWhite;
  if (!unbounded) {
    t.loop.Draw();
    if (t.loop.checked) {
      t.playModeLabel.Draw();
      t.playMode.Draw();
    }
  }
  // Every drawn frame pushes, so a box clicked since the last frame reaches both clocks here
  // rather than in OnPenDown.
  PushFlags();
  rows.Draw();
  DrawHLine(0, rows.y + rows.height, rows.width + rows.scrollBar.width, kSettingsGrey);
}

bool TimeTab::OnPenDown(const Point& point) {
  TimeTabControls& t = controls_;
  if (t.rows.OnPenDown(point)) return true;
  if (t.unbounded.OnPenDown(point)) return true;
  // Only what is drawn takes the pen.
  if (t.unbounded.checked) return false;
  if (t.loop.OnPenDown(point)) return true;
  return t.loop.checked && t.playMode.OnPenDown(point);
}

void TimeTab::OnKey(uint32_t key, const KeyList& keys) {
  if (key == keys.up || key == keys.down) controls_.rows.OnKey(key, keys);
}

void TimeTab::TransferSettings(DataFile& file) {
  TimeTabControls& t = controls_;
  // Unbounded, rows, loop, play mode is the block's layout in the file, so reading and writing
  // must keep this order.
  TransferChecked(file, t.unbounded);
  TransferRowTexts(file, t.rows, kTimeRows);
  TransferChecked(file, t.loop);
  TransferSelection(file, t.playMode);
  if (!file.IsWriting()) PushFlags();
}

}  // namespace qm
