// The Time tab: the rows of T, "Unbounded", "Loop" and the play mode, the
// read of the plot commands and the flags the views animate by.

#include <algorithm>
#include <string>

#include "graph/plot2d/PlotView2D.h"
#include "graph/plot2d/TimeStepping.h"
#include "graph/plot3d/TimeController.h"
#include "graph/screen/GraphEditorRows.h"
#include "graph/screen/GraphScreen.h"
#include "graph/view3d/PlotView3D.h"
#include "tools/common/SkinScale.h"
#include "ui/bars/TabControl.h"
#include "ui/controls/ControlSkin.h"
#include "ui/draw/Draw.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

using namespace graphscreen;

namespace {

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

void GraphScreen::SetUpTimeTab(int32_t screenWidth) {
  FillEditorRows(timeTab.rows, kTimeLayout);
  timeTab.rows.SetPosition(0, tabs->GetHeight() + gSkinSpacing);
  timeTab.rows.SetSize(screenWidth, SkinScaled(65));

  timeTab.unbounded.caption = u"Unbounded";
  timeTab.unbounded.SetPosition(15, SkinScaled(125));
  timeTab.loop.caption = u"Loop";
  timeTab.loop.SetPosition(15, SkinScaled(145));
  timeTab.options.caption = u"Options";
  timeTab.options.SetPosition(5, SkinScaled(111));
  timeTab.playModeLabel.caption = u"Play Mode";
  timeTab.playModeLabel.SetPosition(SkinScaled(110), SkinScaled(111));
  timeTab.playMode.AddButton(u"Start To End", 0, 0);
  timeTab.playMode.AddButton(u"Back And Forth", 0, SkinScaled(20));
  timeTab.playMode.SetPosition(SkinScaled(120), SkinScaled(125));
  ResetTimeDefaults();
}

void GraphScreen::ResetTimeDefaults() {
  for (int32_t row = 0; row < kTimeRows; ++row)
    timeTab.rows.rows[static_cast<size_t>(row)].SetTextKeepingCaretValid(kTimeRowSpecs[row].text);
  timeTab.unbounded.checked = true;
  timeTab.loop.checked = true;
  timeTab.playMode.Select(TimeStartToEnd);
  PushTimeFlags();
}

GraphScreen::TimeFlags GraphScreen::GetTimeFlags() const {
  return TimeFlags{timeTab.unbounded.checked, timeTab.loop.checked, timeTab.playMode.GetSelected()};
}

void GraphScreen::CopyTimeFlags(const TimeFlags& flags, PlotView2D& view) {
  view.unbounded = flags.unbounded;
  view.loop = flags.loop;
  view.playMode = flags.playMode;
}

void GraphScreen::CopyTimeFlags(const TimeFlags& flags, TimeController& clock) {
  clock.unbounded = flags.unbounded;
  clock.repeat = flags.loop;
  clock.repeatMode = flags.playMode;
}

void GraphScreen::PushTimeFlags() {
  if (plotView) CopyTimeFlags(GetTimeFlags(), *plotView);
  if (view3D) CopyTimeFlags(GetTimeFlags(), *view3D);
}

bool GraphScreen::ReadTimeSettings(double& tmin, double& tmax, double& tstep, TimeFlags& flags) {
  const std::vector<TextBox>& rows = timeTab.rows.rows;
  const TimeFlags shown = GetTimeFlags();
  double start = 0.0, end = tmax, step = 0.0, controlsStep = 0.0;
  std::u16string& message = messageBox.caption;
  if (!EvaluateTimeRow(rows[kRowTStep], u"Tstep", step, message)) return false;
  if (!EvaluateTimeRow(rows[kRowTMin], u"Tmin", start, message)) return false;
  if (!EvaluateTimeRow(rows[kRowTimeControlsStep], u"Time Controls Step", controlsStep, message)) return false;
  timeControlsStep = controlsStep;
  if (!shown.unbounded) {
    if (!EvaluateTimeRow(rows[kRowTMax], u"Tmax", end, message)) return false;
    // A bounded run over an empty range would hop between Tmin and one
    // step above it, and the step cells would refuse every step.
    if (!(end > start)) {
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

void GraphScreen::PlaceTimeTabLandscape(const Rect& workArea) {
  // The rows on the left, as high as in portrait unless the pad or the
  // keyboard leaves less (the list scrolls then); the options in two
  // columns on the right, their portrait offsets kept.
  TimeTabControls& t = timeTab;
  const int32_t top = tabs->y + tabs->GetHeight();
  const int32_t boxWidth = FrameWidth(CheckBox::GetSkin()) + 4;
  const int32_t radioWidth = FrameWidth(RadioButton::GetImage()) + 4;
  const int32_t indent = SkinScaled(5);
  const int32_t playWidth =
      std::max({TextWidth(t.playModeLabel.caption),
                indent + radioWidth + TextWidth(t.playMode.items[TimeStartToEnd].caption),
                indent + radioWidth + TextWidth(t.playMode.items[TimeBackAndForth].caption)});
  const int32_t optionsWidth = std::max({TextWidth(t.options.caption), indent + boxWidth + TextWidth(t.unbounded.caption),
                                         indent + boxWidth + TextWidth(t.loop.caption)});
  const int32_t playX = screenWidth_ - playWidth - SkinScaled(4);
  const int32_t optionsX = playX - optionsWidth - SkinScaled(8);
  t.options.SetPosition(optionsX, top + SkinScaled(4));
  t.unbounded.SetPosition(optionsX + indent, top + SkinScaled(18));
  t.loop.SetPosition(optionsX + indent, top + SkinScaled(38));
  t.playModeLabel.SetPosition(playX, top + SkinScaled(4));
  t.playMode.SetPosition(playX + indent, top + SkinScaled(18));
  const int32_t height = std::min(SkinScaled(65), std::max(0, workArea.bottom - top - 1));
  PlaceSettingsList(t.rows, top, height, optionsX - SkinScaled(4));
}

void GraphScreen::DrawTimeTab() {
  TextBoxList& rows = timeTab.rows;
  if (gLandscape) {
    PlaceTimeTabLandscape(workRect);
  } else {
    PlaceSettingsList(rows, tabs->y + tabs->GetHeight(), rows.height);
  }
  timeTab.options.Draw();
  timeTab.unbounded.Draw();
  const bool unbounded = timeTab.unbounded.checked;
  TextBox& tmax = rows.rows[kRowTMax];
  tmax.readOnly = unbounded;
  tmax.labelColor = tmax.textColor = unbounded ? kSettingsGrey : kWhite;
  if (!unbounded) {
    timeTab.loop.Draw();
    if (timeTab.loop.checked) {
      timeTab.playModeLabel.Draw();
      timeTab.playMode.Draw();
    }
  }
  PushTimeFlags();
  rows.Draw();
  DrawHLine(0, rows.y + rows.height, rows.width + rows.scrollBar.width, kSettingsGrey);
}

bool GraphScreen::TimeTabPenDown(const Point& point) {
  if (timeTab.rows.OnPenDown(point)) return true;
  if (timeTab.unbounded.OnPenDown(point)) return true;
  // Only what is drawn takes the pen.
  if (timeTab.unbounded.checked) return false;
  if (timeTab.loop.OnPenDown(point)) return true;
  return timeTab.loop.checked && timeTab.playMode.OnPenDown(point);
}

void GraphScreen::TimeTabKey(uint32_t key, const KeyList& keys) {
  if (key == keys.up || key == keys.down) timeTab.rows.OnKey(key, keys);
}

}  // namespace qm
