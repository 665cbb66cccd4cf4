/*
 * Holds two lists of window rows, four for 2D and six for 3D, and picks the one to show, read and
 * change from the mode group it keeps by reference. The buttons rewrite the shown rows as texts:
 * fixed standard or trig windows, or every value scaled by a zoom factor once all rows evaluate.
 * Read2D and Read3D evaluate a list and check each min/max pair against the screen's larger side
 * in pixels; the write-back turns a plot's window into texts through WindowPairText. Draw places
 * the buttons first, since their top bounds the rows' height.
 */
#include "graph/screen/WindowTab.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "graph/screen/GraphEditorRows.h"
#include "graph/screen/GraphIniFields.h"
#include "graph/screen/GraphScreenConstants.h"
#include "graph/screen/SettingsTabs.h"
#include "graph/screen/WindowTexts.h"
#include "math/Glyphs.h"
#include "ui/controls/RadioButton.h"
#include "ui/draw/Draw.h"
#include "ui/textbox/TextBox.h"
#include "ui/widget/InputState.h"

namespace qm {

using namespace graphscreen;

namespace {

// In WindowRow order, so each pair's min sits at an even index with its max right after; the 2D
// list is the first four 3D rows.
constexpr EditorRowSpec kRows2D[] = {{u"Xmin=", u"-10"}, {u"Xmax=", u"10"}, {u"Ymin=", u"-10"}, {u"Ymax=", u"10"}};
constexpr EditorRowSpec kRows3D[] = {{u"Xmin=", u"-10"}, {u"Xmax=", u"10"}, {u"Ymin=", u"-10"},
                                     {u"Ymax=", u"10"},  {u"Zmin=", u"-10"}, {u"Zmax=", u"10"}};
constexpr int32_t kAboveYMin[] = {kRowYMin};
constexpr int32_t kAboveYMinAndZMin[] = {kRowYMin, kRowZMin};
const EditorRowsLayout kLayout2D{kRows2D, kAboveYMin};
const EditorRowsLayout kLayout3D{kRows3D, kAboveYMinAndZMin};

// The names in the messages, by row.
constexpr std::u16string_view kRowNames[kWindowRows3D] = {u"Xmin", u"Xmax", u"Ymin", u"Ymax", u"Zmin", u"Zmax"};
// Indexed by pair / 2, so the pairs at 0, 2 and 4 are named X, Y and Z.
constexpr char16_t kAxisLetters[] = {u'X', u'Y', u'Z'};

// "Trig": x from -(47/24)π to (47/24)π.
const std::u16string kTrigXMax = std::u16string(u"(47/24)") + kGlyphPi;
const std::u16string kTrigXMin = u"-" + kTrigXMax;

// The rule above the buttons when the small skin stands on a VGA screen.
constexpr uint32_t kLowResButtonRule = 0xDDAD7C;

void SetRowText(TextBox& row, std::u16string_view text) { row.SetTextKeepingCaretValid(text); }

}  // namespace

// The group is referenced, not copied, so it must outlive the tab.
WindowTab::WindowTab(const RadioButtonGroup& modeGroup) : modeGroup_(modeGroup) {}

bool WindowTab::Is3DMode() const { return modeGroup_.GetSelected() == kMode3D; }

void WindowTab::SetUp(int32_t screenWidth, int32_t screenHeight) {
  screenWidth_ = screenWidth;
  screenHeight_ = screenHeight;
  // Both lists are filled whatever the mode, so switching modes needs no further setup.
  FillEditorRows(controls_.rows2D, kLayout2D);
  FillEditorRows(controls_.rows3D, kLayout3D);
  for (int32_t k = 0; k < kWindowButtons; ++k)
    controls_.buttons[static_cast<size_t>(k)].caption = kWindowButtonCaptions[k];
}

void WindowTab::SetStandard2D() {
  for (int32_t row = 0; row < kWindowRows2D; ++row)
    SetRowText(controls_.rows2D.rows[static_cast<size_t>(row)], kRows2D[row].text);
}

void WindowTab::SetStandard3D() {
  for (int32_t row = 0; row < kWindowRows3D; ++row)
    SetRowText(controls_.rows3D.rows[static_cast<size_t>(row)], kRows3D[row].text);
}

void WindowTab::SetTrig2D() {
  std::vector<TextBox>& rows = controls_.rows2D.rows;
  SetRowText(rows[kRowXMin], kTrigXMin);
  SetRowText(rows[kRowXMax], kTrigXMax);
  SetRowText(rows[kRowYMin], u"-4");
  SetRowText(rows[kRowYMax], u"4");
}

void WindowTab::SetTrig3D() {
  std::vector<TextBox>& rows = controls_.rows3D.rows;
  SetRowText(rows[kRowXMin], kTrigXMin);
  SetRowText(rows[kRowXMax], kTrigXMax);
  SetRowText(rows[kRowYMin], u"-4");
  SetRowText(rows[kRowYMax], u"4");
  // The 3D trig window keeps Z at the standard -10 to 10.
  SetRowText(rows[kRowZMin], u"-10");
  SetRowText(rows[kRowZMax], u"10");
}

namespace {

// Every row's value, in order; false at the first that does not evaluate,
// whose index goes to failedRow.
bool EvaluateRows(const TextBoxList& list, std::span<double> values, int32_t& failedRow) {
  for (size_t row = 0; row < values.size(); ++row) {
    EvalError error = EvalErrorSyntax;
    // A list shorter than the span fails at its first missing row as if that row did not evaluate;
    // values before the failure are filled in, later ones untouched.
    if (row >= list.rows.size() || !list.rows[row].Evaluate(values[row], error)) {
      failedRow = static_cast<int32_t>(row);
      return false;
    }
  }
  return true;
}

// Pairs (min, max) of one list, in order.
void WriteWindowPairs(TextBoxList& list, std::span<const double> values) {
  // Stops when either the values or the rows lack a full pair; a pair with a non-finite end is
  // skipped alone, so with a NaN in Z the X and Y rows are still rewritten.
  for (size_t pair = 0; pair + 1 < values.size() && pair + 1 < list.rows.size(); pair += 2) {
    const double min = values[pair];
    const double max = values[pair + 1];
    if (!std::isfinite(min) || !std::isfinite(max)) continue;
    const WindowPairTexts texts = WindowPairText(min, max);
    SetRowText(list.rows[pair], texts.min);
    SetRowText(list.rows[pair + 1], texts.max);
  }
}

// The zoomed values, or false when one is not finite or an ordered pair
// would come out equal or inverted (as the tiniest windows do).
bool ZoomedValues(std::span<double> values, double factor) {
  // Every pair is checked before any value changes, so a refusal leaves the values as evaluated.
  for (size_t pair = 0; pair + 1 < values.size(); pair += 2) {
    const double min = values[pair] * factor;
    const double max = values[pair + 1] * factor;
    if (!std::isfinite(min) || !std::isfinite(max)) return false;
    // Only a pair that was ordered must stay ordered: halving -10 and 10 gives -5 and 5, but two
    // values so small that scaling rounds them together are refused; a pair already equal or
    // inverted passes.
    if (values[pair] < values[pair + 1] && !(min < max)) return false;
  }
  for (double& value : values) value *= factor;
  return true;
}

void ZoomWindowRows(TextBoxList& list, size_t count, double factor) {
  // Sized for the larger list; the span covers only count of them, 4 for 2D.
  std::array<double, kWindowRows3D> values{};
  const std::span<double> shown(values.data(), count);
  int32_t failedRow = 0;
  // One row that does not evaluate leaves the whole list as typed; failedRow is not used here.
  if (!EvaluateRows(list, shown, failedRow) || !ZoomedValues(shown, factor)) return;
  WriteWindowPairs(list, shown);
}

}  // namespace

void WindowTab::Zoom2D(double factor) { ZoomWindowRows(controls_.rows2D, kWindowRows2D, factor); }

void WindowTab::Zoom3D(double factor) { ZoomWindowRows(controls_.rows3D, kWindowRows3D, factor); }

namespace {

// The rows evaluated in order, then every pair checked; the message of the
// first failure, or empty.
std::u16string ReadWindowRows(const TextBoxList& list, std::span<double> values, bool mapped3D, int32_t pixels) {
  int32_t failedRow = 0;
  // The failing index names the row, e.g. a third row that does not evaluate gives "Error solving
  // Ymin".
  if (!EvaluateRows(list, values, failedRow))
    return u"Error solving " + std::u16string(kRowNames[failedRow]);
  for (size_t pair = 0; pair + 1 < values.size(); pair += 2) {
    const double min = values[pair];
    const double max = values[pair + 1];
    const WindowPairFault fault =
        mapped3D ? CheckWindowPair3D(min, max, pixels) : CheckWindowPair(min, max, pixels);
    // The pair's index halved picks its letter, e.g. pair 4 gives Z.
    if (fault != WindowPairFault::kNone) return WindowPairMessage(fault, kAxisLetters[pair / 2]);
  }
  return {};
}

}  // namespace

bool WindowTab::Read2D(double& xmin, double& xmax, double& ymin, double& ymax, std::u16string& message) const {
  std::array<double, kWindowRows2D> values{};
  // The larger side is the pixel count, e.g. 320 on a 320 by 240 screen; the outputs are written
  // only when every row and pair passes.
  const std::u16string failure = ReadWindowRows(controls_.rows2D, values, false, std::max(screenWidth_, screenHeight_));
  if (!failure.empty()) {
    message = failure;
    return false;
  }
  xmin = values[kRowXMin];
  xmax = values[kRowXMax];
  ymin = values[kRowYMin];
  ymax = values[kRowYMax];
  return true;
}

bool WindowTab::Read3D(double& xmin, double& xmax, double& ymin, double& ymax, double& zmin, double& zmax,
                       std::u16string& message) const {
  std::array<double, kWindowRows3D> values{};
  const std::u16string failure = ReadWindowRows(controls_.rows3D, values, true, std::max(screenWidth_, screenHeight_));
  if (!failure.empty()) {
    message = failure;
    return false;
  }
  xmin = values[kRowXMin];
  xmax = values[kRowXMax];
  ymin = values[kRowYMin];
  ymax = values[kRowYMax];
  zmin = values[kRowZMin];
  zmax = values[kRowZMax];
  return true;
}

void WindowTab::WriteRows2D(double xmin, double xmax, double ymin, double ymax) {
  const double values[] = {xmin, xmax, ymin, ymax};
  WriteWindowPairs(controls_.rows2D, values);
}

void WindowTab::WriteRows3D(double xmin, double xmax, double ymin, double ymax, double zmin, double zmax) {
  const double values[] = {xmin, xmax, ymin, ymax, zmin, zmax};
  WriteWindowPairs(controls_.rows3D, values);
}

TextBoxList& WindowTab::ShownRows() { return Is3DMode() ? controls_.rows3D : controls_.rows2D; }

const TextBoxList& WindowTab::ShownRows() const { return Is3DMode() ? controls_.rows3D : controls_.rows2D; }

void WindowTab::FocusRows() {
  TextBoxList& rows = ShownRows();
  rows.Select(std::max(rows.GetSelected(), 0));
}

int32_t WindowTab::PlaceButtons(const Rect& workArea) {
  TextButton& first = controls_.buttons[0];
  // Fitted before the loop because its height sets the buttons' top and its width the step between
  // them, e.g. a width of 60 puts them at x 0, 60, 120 and 180.
  first.FitToSkin();
  const int32_t buttonsTop = workArea.bottom - first.height;
  for (int32_t k = 0; k < kWindowButtons; ++k) {
    TextButton& button = controls_.buttons[static_cast<size_t>(k)];
    button.FitToSkin();
    button.SetPosition(k * first.width, buttonsTop);
  }
  return buttonsTop;
}

void WindowTab::Draw(const Rect& workArea, int32_t rowsTop) {
  // Buttons first: their top is where the rows must end.
  const int32_t buttonsTop = PlaceButtons(workArea);
  for (TextButton& button : controls_.buttons) button.Draw();
  if (gLowResSkinOnVga) DrawHLine(0, buttonsTop, screenWidth_, kLowResButtonRule);

  TextBoxList& rows = ShownRows();
  // A tutorial may switch the mode under the tab: the focus follows.
  TextBoxList& hidden = Is3DMode() ? controls_.rows2D : controls_.rows3D;
  // The focused box is compared by address with the hidden list's selected row; only then does
  // focus move to the shown list.
  if (gFocusedTextBox != nullptr && hidden.GetSelected() >= 0 &&
      gFocusedTextBox == &hidden.rows[static_cast<size_t>(hidden.GetSelected())])
    FocusRows();
  // Clamped so buttons reaching above rowsTop leave an empty list rather than a negative height.
  PlaceSettingsList(rows, rowsTop, std::max(0, buttonsTop - rowsTop), screenWidth_);
  rows.Draw();
}

bool WindowTab::OnPenDown(const Point& point) {
  // Rows first, then buttons in index order; any button hit returns true, even one whose index has
  // no action.
  if (ShownRows().OnPenDown(point)) return true;
  const bool threeD = Is3DMode();
  for (int32_t k = 0; k < kWindowButtons; ++k) {
    if (!controls_.buttons[static_cast<size_t>(k)].OnPenDown(point)) continue;
    switch (k) {
      case kButtonStandard: threeD ? SetStandard3D() : SetStandard2D(); break;
      case kButtonZoomIn: threeD ? Zoom3D(kZoomInFactor) : Zoom2D(kZoomInFactor); break;
      case kButtonZoomOut: threeD ? Zoom3D(kZoomOutFactor) : Zoom2D(kZoomOutFactor); break;
      case kButtonTrig: threeD ? SetTrig3D() : SetTrig2D(); break;
      default: break;
    }
    return true;
  }
  return false;
}

void WindowTab::OnKey(uint32_t key, const KeyList& keys) {
  if (key == keys.up || key == keys.down) ShownRows().OnKey(key, keys);
}

void WindowTab::WriteChangedRows3D(const std::array<double, kWindowRows3D>& window,
                                   const std::array<double, kWindowRows3D>& plotted) {
  TextBoxList& rows = controls_.rows3D;
  std::array<std::u16string, kWindowRows3D> texts;
  // Saved before WriteRows3D overwrites all six rows.
  for (size_t r = 0; r < texts.size(); ++r) texts[r] = rows.rows[r].GetText();
  WriteRows3D(window[0], window[1], window[2], window[3], window[4], window[5]);
  for (size_t pair = 0; pair + 1 < window.size(); pair += 2) {
    // A pair whose two ends both equal what the plot started from gets its saved texts back, e.g.
    // an X typed as -2π and left unzoomed; the comparison is exact, so a change in the last bit
    // counts.
    if (window[pair] != plotted[pair] || window[pair + 1] != plotted[pair + 1]) continue;
    for (size_t r = pair; r < pair + 2; ++r) rows.rows[r].SetTextKeepingCaretValid(texts[r]);
  }
}

void WindowTab::TransferSettings(DataFile& file) {
  // Unlike a graph's editor texts, without a count.
  TransferRowTexts(file, controls_.rows2D, kWindowRows2D);
  // The six 3D texts follow the four 2D ones in the file, so reading and writing must keep this
  // order.
  TransferRowTexts(file, controls_.rows3D, kWindowRows3D);
}

}  // namespace qm
