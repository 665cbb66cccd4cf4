/*
 * Sets up, draws and routes pen taps for the Display settings tab, which has one page for 2D plots
 * and one for the 3D view, chosen by the mode radio group. SetUp lays out both pages, applies the
 * default presets and pushes the controls' states into the plot and view. After that, Draw pushes
 * the shown page on every frame, and Restore and a file read push both pages, so the controls stay
 * the single source of these settings. TransferSettings reads and writes the controls through the
 * data file in one fixed sequence.
 */
#include "graph/screen/DisplayTab.h"

#include <optional>
#include <string>

#include "graph/plot2d/PlotView2D.h"
#include "graph/screen/GraphIniFields.h"
#include "graph/screen/GraphScreenConstants.h"
#include "graph/screen/SettingsTabs.h"
#include "graph/view3d/PlotView3D.h"
#include "math/format/FormatNumber.h"
#include "ui/controls/ControlSkin.h"
#include "ui/draw/Draw.h"
#include "ui/files/DataFile.h"
#include "ui/skin/SkinScale.h"
#include "ui/widget/InputState.h"

namespace qm {

using namespace graphscreen;

namespace {

// The slider has 20 positions, 0 to 19, read as numbers every 1 to 20 side ticks.
constexpr int32_t kNumbersEveryPositions = 20;
constexpr uint32_t kAxisModeLabelColor = 0xC8C8C8;
// Radio button indices, in the order SetUp adds "None" and "Lines".
enum AxisMode : int32_t { kAxisModeNone = 0, kAxisModeLines = 1 };

// One column of the presets (colours 0x00BBGGRR). A preset without states
// changes only colours; one without a tracer colour leaves the tracer.
struct Preset2D {
  // Colours given to the four point-of-interest selectors all at once; the tracer has its own
  // field.
  uint32_t background, axis, grid, sideTicks, numbers, pointsOfInterest;
  std::optional<uint32_t> tracer;
  bool setsStates;
};
// The tracer is green and setsStates is true, so this preset also checks all four options and
// resets the slider.
constexpr Preset2D kDefault2D{0x000000, 0xFFFFFF, 0x404040, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x00FF00, true};
// Without a tracer colour or states, Bright recolours the page and leaves checks, slider and
// tracer as they are.
constexpr Preset2D kBright2D{0xFFFFFF, 0x000000, 0xC8C8C8, 0x000000, 0x000000, 0x000000, std::nullopt, false};
// The default numbers every 5 side ticks.
constexpr int32_t kDefaultNumbersPosition = 4;

// The 3D presets differ only in background; Bright 3D keeps the axis colours and states.
constexpr uint32_t kDefaultBackground3D = 0x000000;
constexpr uint32_t kBrightBackground3D = 0xFFFFFF;
constexpr uint32_t kDefaultXAxisColor = 0x0000FF;
constexpr uint32_t kDefaultYAxisColor = 0x00FF00;
constexpr uint32_t kDefaultZAxisColor = 0xFF0000;

// Each option of a page with its colour, in drawing order.
struct OptionRow {
  // Member pointers let one loop place, draw and route each check box together with its swatch.
  CheckBox DisplayPage2D::*box;
  ColorSelector DisplayPage2D::*color;
};
constexpr OptionRow kOptions2D[] = {{&DisplayPage2D::axis, &DisplayPage2D::axisColor},
                                    {&DisplayPage2D::grid, &DisplayPage2D::gridColor},
                                    {&DisplayPage2D::sideTicks, &DisplayPage2D::sideTicksColor},
                                    {&DisplayPage2D::numbers, &DisplayPage2D::numbersColor}};
// The order in which they take the pen.
constexpr OptionRow kOptions2DByPen[] = {kOptions2D[1], kOptions2D[0], kOptions2D[2], kOptions2D[3]};

struct AxisRow {
  CheckBox DisplayPage3D::*box;
  ColorSelector DisplayPage3D::*color;
};
constexpr AxisRow kAxes3D[] = {{&DisplayPage3D::xAxis, &DisplayPage3D::xColor},
                               {&DisplayPage3D::yAxis, &DisplayPage3D::yColor},
                               {&DisplayPage3D::zAxis, &DisplayPage3D::zColor}};

// The selectors below the slider, in the order they take the pen.
constexpr ColorSelector DisplayPage2D::*kMarkSelectorsByPen[] = {
    &DisplayPage2D::intersections, &DisplayPage2D::minima, &DisplayPage2D::maxima, &DisplayPage2D::tracer,
    &DisplayPage2D::zeros};

// For every = 5 this gives "Numbers every 5 side-ticks".
std::u16string NumbersCaption(int32_t every) {
  std::u16string caption = u"Numbers every ";
  AppendInt(caption, every);
  caption += u" side-ticks";
  return caption;
}

// Returns the first selector whose palette is open, or null; an open palette takes every tap.
ColorSelector* OpenSelector(DisplayPage2D& page) {
  for (ColorSelector* selector : {&page.background, &page.axisColor, &page.gridColor, &page.sideTicksColor,
                                  &page.numbersColor, &page.intersections, &page.minima, &page.maxima, &page.zeros,
                                  &page.tracer})
    if (selector->IsOpen()) return selector;
  return nullptr;
}

ColorSelector* OpenSelector(DisplayPage3D& page) {
  for (ColorSelector* selector : {&page.background, &page.xColor, &page.yColor, &page.zColor})
    if (selector->IsOpen()) return selector;
  return nullptr;
}

}  // namespace

// Keeps a reference to the mode group, so the group must outlive the tab.
DisplayTab::DisplayTab(const RadioButtonGroup& modeGroup) : modeGroup_(modeGroup) {}

bool DisplayTab::Is3DMode() const { return modeGroup_.GetSelected() == kMode3D; }

// Must run before the pushes have any effect, since it stores the plot and view they write to.
void DisplayTab::SetUp(int32_t screenWidth, int32_t tabBarHeight, PlotView2D& plot, PlotView3D& view) {
  screenWidth_ = screenWidth;
  plot_ = &plot;
  view_ = &view;
  // g is the swatch column, e the check box column and f the row pitch, all scaled by the skin.
  const int32_t g = SkinScaled(5);
  const int32_t e = SkinScaled(30);
  const int32_t f = SkinScaled(25);
  DisplayTabControls& tab = controls_;
  tab.defaultButton.caption = u"Default";
  tab.defaultButton.SetPosition(SkinScaled(170), SkinScaled(47));
  tab.brightButton.caption = u"Bright";
  tab.brightButton.SetPosition(SkinScaled(170), SkinScaled(47 + 25));

  DisplayPage2D& page2D = tab.page2D;
  // The 2D page starts below the tab bar, while the 3D page uses a fixed scaled y of 42.
  const int32_t backgroundY = tabBarHeight + gSkinSpacing + 8;
  page2D.background.caption = u"Background";
  page2D.background.SetPosition(g, backgroundY);
  const std::u16string_view captions2D[] = {u"Axis", u"Grid", u"Side-Ticks", u"Numbers"};
  int32_t y = backgroundY;
  // Rows follow at background + f, +2f, +3f and +4f, each swatch one pixel above its box.
  for (size_t k = 0; k < std::size(kOptions2D); ++k) {
    y += f;
    CheckBox& box = page2D.*kOptions2D[k].box;
    box.caption = captions2D[k];
    box.SetPosition(e, y);
    (page2D.*kOptions2D[k].color).SetPosition(g, y - 1);
  }
  // The slider takes the fifth row and spans the whole screen width until the landscape layout
  // shortens it.
  y += f;
  page2D.numbersEvery.SetCount(kNumbersEveryPositions);
  page2D.numbersEvery.SetPosition(0, y);
  page2D.numbersEvery.SetLength(screenWidth_);
  // After an extra scaled 8, the marks take one row each, starting with Intersections.
  y += f + SkinScaled(8);
  const int32_t intersectionsY = y;
  const std::u16string_view markCaptions[] = {u"Intersections", u"Minima", u"Maxima", u"Zeros"};
  ColorSelector* marks[] = {&page2D.intersections, &page2D.minima, &page2D.maxima, &page2D.zeros};
  for (size_t k = 0; k < std::size(marks); ++k) {
    marks[k]->caption = markCaptions[k];
    marks[k]->SetPosition(g, y);
    y += f;
  }
  page2D.tracer.caption = u"Tracer";
  // The tracer sits in a second column on the Intersections row, one pixel higher like the other
  // swatches.
  page2D.tracer.SetPosition(SkinScaled(120), intersectionsY - 1);

  DisplayPage3D& page3D = tab.page3D;
  page3D.background.caption = u"Background";
  page3D.background.SetPosition(g, SkinScaled(42));
  y = SkinScaled(42) + f;
  page3D.labelAxis.caption = u"Label Axis";
  page3D.labelAxis.SetPosition(e, y);
  const std::u16string_view captions3D[] = {u"X-Axis", u"Y-Axis", u"Z-Axis"};
  for (size_t k = 0; k < std::size(kAxes3D); ++k) {
    y += f;
    CheckBox& box = page3D.*kAxes3D[k].box;
    box.caption = captions3D[k];
    box.SetPosition(e, y);
    (page3D.*kAxes3D[k].color).SetPosition(g, y - 1);
  }
  // Axis Mode sits a scaled 55 below the Z-Axis row, with its label 16 above the buttons.
  const int32_t axisModeY = y + SkinScaled(55);
  page3D.axisMode.AddButton(u"None", 0, 0);
  // Buttons are added as None then Lines, so their indices match kAxisModeNone and kAxisModeLines.
  page3D.axisMode.AddButton(u"Lines", SkinScaled(75 - 10), 0);
  page3D.axisMode.SetPosition(SkinScaled(10), axisModeY);
  page3D.axisModeLabel.caption = u"Axis Mode";
  page3D.axisModeLabel.textColor = kAxisModeLabelColor;
  page3D.axisModeLabel.SetPosition(2, axisModeY - SkinScaled(16));

  // Comes after the portrait layout because PlaceLandscape reads the Bright button's y, and before
  // the presets, which change no positions.
  if (gLandscape) PlaceLandscape();

  // Both pages get their defaults, then both are pushed so the plot and view start out matching
  // the controls.
  ApplyDefault2D();
  ApplyDefault3D();
  Push2D();
  Push3D();
}

void DisplayTab::PlaceLandscape() {
  // The 2D page's marks would run under the menu bar below the slider: they
  // go to a right-hand column under the presets, the tracer last, and the
  // slider ends short of that column. The 3D page fits as it is, but for
  // the presets it shares.
  const int32_t right = SkinScaled(190);
  const int32_t f = SkinScaled(25);
  DisplayTabControls& tab = controls_;
  tab.defaultButton.SetPosition(right, SkinScaled(47));
  tab.brightButton.SetPosition(right, SkinScaled(47 + 25));
  DisplayPage2D& page2D = tab.page2D;
  page2D.numbersEvery.SetLength(right - SkinScaled(10));
  // The column starts a scaled 8 below the Bright button's frame, then takes one row pitch per
  // mark.
  int32_t y = tab.brightButton.y + FrameHeight(TextButton::GetSkin()) + SkinScaled(8);
  for (ColorSelector* mark : {&page2D.intersections, &page2D.minima, &page2D.maxima, &page2D.zeros, &page2D.tracer}) {
    mark->SetPosition(right, y);
    y += f;
  }
}

namespace {

// Always sets the colours; the tracer only when the preset has one, and checks and slider only
// when setsStates is true.
void ApplyPreset(DisplayPage2D& page, const Preset2D& preset) {
  page.background.selectedColor = preset.background;
  page.axisColor.selectedColor = preset.axis;
  page.gridColor.selectedColor = preset.grid;
  page.sideTicksColor.selectedColor = preset.sideTicks;
  page.numbersColor.selectedColor = preset.numbers;
  for (ColorSelector* mark : {&page.intersections, &page.minima, &page.maxima, &page.zeros})
    mark->selectedColor = preset.pointsOfInterest;
  if (preset.tracer) page.tracer.selectedColor = *preset.tracer;
  if (!preset.setsStates) return;
  for (const OptionRow& row : kOptions2D) (page.*row.box).checked = true;
  // Position 4 shows numbers every 5 side ticks.
  page.numbersEvery.SetPosition(kDefaultNumbersPosition);
}

}  // namespace

void DisplayTab::ApplyDefault2D() { ApplyPreset(controls_.page2D, kDefault2D); }

void DisplayTab::ApplyBright2D() { ApplyPreset(controls_.page2D, kBright2D); }

void DisplayTab::ApplyDefault3D() {
  DisplayPage3D& page = controls_.page3D;
  page.background.selectedColor = kDefaultBackground3D;
  for (const AxisRow& row : kAxes3D) (page.*row.box).checked = true;
  page.xColor.selectedColor = kDefaultXAxisColor;
  page.yColor.selectedColor = kDefaultYAxisColor;
  page.zColor.selectedColor = kDefaultZAxisColor;
  page.axisMode.Select(kAxisModeLines);
  page.labelAxis.checked = true;
}

// Only the background changes; axis checks, colours and mode keep their current values.
void DisplayTab::ApplyBright3D() { controls_.page3D.background.selectedColor = kBrightBackground3D; }

// Follows the selected mode, unlike Push2D, which always uses the 2D page's colour.
uint32_t DisplayTab::BackgroundColor() const {
  return Is3DMode() ? controls_.page3D.background.selectedColor : controls_.page2D.background.selectedColor;
}

void DisplayTab::Push2D() {
  // Before SetUp there is no plot, and the push does nothing.
  if (plot_ == nullptr) return;
  const DisplayPage2D& page = controls_.page2D;
  PlotView2D& view = *plot_;
  // The 2D page's own colour: a push while the 3D mode is chosen (a file
  // read) must not give the plot the 3D background.
  view.backgroundColor = page.background.selectedColor;
  view.showGrid = page.grid.checked;
  view.gridColor = page.gridColor.selectedColor;
  view.showAxis = page.axis.checked;
  view.axisColor = page.axisColor.selectedColor;
  view.showSideTicks = page.sideTicks.checked;
  view.sideTicksColor = page.sideTicksColor.selectedColor;
  view.showNumbers = page.numbers.checked;
  view.numbersColor = page.numbersColor.selectedColor;
  // The slider position starts at 0, so position 4 means every 5.
  view.numbersEvery = page.numbersEvery.GetPosition() + 1;
  view.intersectionsColor = page.intersections.selectedColor;
  view.minimaColor = page.minima.selectedColor;
  view.maximaColor = page.maxima.selectedColor;
  view.zerosColor = page.zeros.selectedColor;
  view.tracerColor = page.tracer.selectedColor;
}

// Index 0 to 2 follows kAxes3D, so x, y and z map to the view's arrays in that order.
void DisplayTab::CopyPage3D(const DisplayPage3D& page, PlotView3D& view) {
  for (size_t axis = 0; axis < std::size(kAxes3D); ++axis) {
    view.axisShown[axis] = (page.*kAxes3D[axis].box).checked;
    view.labelColors[axis] = (page.*kAxes3D[axis].color).selectedColor;
  }
  // The radio index goes through as it is; 0 is None and 1 is Lines.
  view.axisMode = page.axisMode.GetSelected();
  view.labelsShown = page.labelAxis.checked;
}

void DisplayTab::Push3D() {
  if (view_ != nullptr) CopyPage3D(controls_.page3D, *view_);
}

// Copies every control, then pushes both pages so the plot and view take on the saved state.
void DisplayTab::Restore(const DisplayTabControls& saved) {
  controls_ = saved;
  Push2D();
  Push3D();
}

void DisplayTab::Draw() {
  // Set on every draw, so the input pad stays hidden while this tab shows.
  gInputPadHidden = true;
  DisplayTabControls& tab = controls_;
  tab.brightButton.Draw();
  tab.defaultButton.Draw();
  // Only the page for the current mode is drawn and pushed; the other page's controls keep their
  // values.
  if (Is3DMode()) {
    DisplayPage3D& page = tab.page3D;
    page.background.Draw();
    for (const AxisRow& row : kAxes3D) {
      (page.*row.box).Draw();
      (page.*row.color).Draw();
    }
    // The axis mode heading and its rules are left out while a modal is active.
    if (!gModalActive) {
      const int32_t labelY = page.axisModeLabel.y;
      DrawHLine(0, labelY - SkinScaled(2), screenWidth_, kSettingsGrey);
      DrawHLine(0, labelY + SkinScaled(12), screenWidth_, kSettingsGrey);
      page.axisModeLabel.Draw();
    }
    page.axisMode.Draw();
    page.labelAxis.Draw();
    // Pushing each frame carries every tap's change to the view without per-control handlers.
    Push3D();
    return;
  }
  DisplayPage2D& page = tab.page2D;
  page.numbersEvery.Draw();
  // The caption is rebuilt after the slider draws, so it shows the slider's current position plus
  // one.
  page.numbers.caption = NumbersCaption(page.numbersEvery.GetPosition() + 1);
  page.background.Draw();
  for (const OptionRow& row : kOptions2D) {
    (page.*row.box).Draw();
    (page.*row.color).Draw();
  }
  for (ColorSelector* mark : {&page.intersections, &page.minima, &page.maxima, &page.zeros, &page.tracer})
    mark->Draw();
  // Like the 3D page, the 2D controls reach the plot on every frame.
  Push2D();
}

bool DisplayTab::OnPenDown(const Point& point) {
  DisplayTabControls& tab = controls_;
  if (Is3DMode()) {
    DisplayPage3D& page = tab.page3D;
    // An open palette is asked first and returns its answer, so no control under it gets the tap.
    if (ColorSelector* open = OpenSelector(page)) return open->OnPenDown(point);
    if (page.background.OnPenDown(point)) return true;
    for (const AxisRow& row : kAxes3D)
      if ((page.*row.box).OnPenDown(point) || (page.*row.color).OnPenDown(point)) return true;
    if (page.axisMode.OnPenDown(point) || page.labelAxis.OnPenDown(point)) return true;
    // The preset buttons are tested after the page's own controls and change only the page being
    // shown.
    if (tab.defaultButton.OnPenDown(point)) {
      ApplyDefault3D();
      return true;
    }
    if (tab.brightButton.OnPenDown(point)) {
      ApplyBright3D();
      return true;
    }
    return false;
  }
  DisplayPage2D& page = tab.page2D;
  // An open palette lies over everything, the slider included, which
  // would otherwise take the tap without asking the input gates.
  if (ColorSelector* open = OpenSelector(page)) return open->OnPenDown(point);
  if (page.background.OnPenDown(point)) return true;
  for (const OptionRow& row : kOptions2DByPen)
    if ((page.*row.box).OnPenDown(point) || (page.*row.color).OnPenDown(point)) return true;
  // The slider is asked only when its input gate accepts the point.
  if (page.numbersEvery.AcceptsInput(point) && page.numbersEvery.OnPenDown(point)) return true;
  // Selectors are tested in kMarkSelectorsByPen order, with the tracer before Zeros.
  for (ColorSelector DisplayPage2D::*mark : kMarkSelectorsByPen)
    if ((page.*mark).OnPenDown(point)) return true;
  if (tab.defaultButton.OnPenDown(point)) {
    ApplyDefault2D();
    return true;
  }
  if (tab.brightButton.OnPenDown(point)) {
    ApplyBright2D();
    return true;
  }
  return false;
}

// The same sequence is used for both writing and reading, so its order is the stored layout.
// Moving or adding a field changes which control each read value lands in.
void DisplayTab::TransferSettings(DataFile& file) {
  DisplayPage2D& page2D = controls_.page2D;
  DisplayPage3D& page3D = controls_.page3D;
  TransferColor(file, page2D.axisColor);
  TransferColor(file, page2D.gridColor);
  TransferColor(file, page2D.sideTicksColor);
  TransferColor(file, page2D.numbersColor);
  TransferChecked(file, page2D.grid);
  TransferChecked(file, page2D.axis);
  TransferChecked(file, page2D.sideTicks);
  TransferChecked(file, page2D.numbers);
  TransferSliderPosition(file, page2D.numbersEvery);
  // These four flags are stored in the controls only; nothing here shows them or pushes them.
  file.TransferBool(controls_.storedIntersections);
  file.TransferBool(controls_.storedMinima);
  file.TransferBool(controls_.storedMaxima);
  file.TransferBool(controls_.storedZeros);
  TransferColor(file, page2D.intersections);
  TransferColor(file, page2D.minima);
  TransferColor(file, page2D.maxima);
  TransferColor(file, page2D.zeros);
  TransferColor(file, page2D.tracer);
  TransferColor(file, page3D.xColor);
  TransferChecked(file, page3D.xAxis);
  TransferChecked(file, page3D.yAxis);
  TransferColor(file, page3D.yColor);
  TransferChecked(file, page3D.zAxis);
  TransferColor(file, page3D.zColor);
  TransferColor(file, page2D.background);
  TransferColor(file, page3D.background);
  // The 3D view's own axis mode, which its tool bar toggles, once there is
  // a view; until then the page's.
  TransferSelection(file, page3D.axisMode);
  // Writing ends here; a read goes on to push both pages, so the plot and view show what was
  // loaded.
  if (file.IsWriting()) return;
  Push2D();
  Push3D();
}

}  // namespace qm
