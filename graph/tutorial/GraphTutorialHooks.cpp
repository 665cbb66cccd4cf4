// The grapher's shared tutorial hooks. Every hook starts from the view of
// the context's graph screen (GraphTutorialView.h) and checks what it
// reaches (the selected graph, a row, an open plot) before it uses it.

#include "graph/tutorial/GraphTutorialHooks.h"

#include <algorithm>

#include "graph/plot2d/PlotView2D.h"
#include "graph/tutorial/GraphTutorialView.h"
#include "graph/view3d/PlotView3D.h"
#include "ui/controls/ColorPalette.h"
#include "ui/controls/ColorSelector.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/bars/MenuBar.h"
#include "ui/lists/MenuList.h"
#include "ui/popups/DropDownList.h"
#include "ui/skin/SkinScale.h"
#include "ui/textbox/TextBox.h"
#include "ui/textbox/TextBoxList.h"
#include "ui/widget/InputState.h"
#include "ui/widget/UiSettings.h"

namespace qm::tutorial {

namespace {

// The standard window both drag checks measure against.
constexpr double kStandardLow = -10.0;
// View2DStandard writes these exact values back, so the equality tests in WindowMoved2D count a
// window put back to standard as unmoved.
constexpr double kStandardHigh = 10.0;
// The rotation the 3D tutorials hold while the user plots.
constexpr int32_t kTutorialRotation = 20;

// The plot views of the context's graph screen; null without them.
PlotView2D* View2DOf(TutorialContext& context) {
  // Null without a view or without a 2D plot view; every hook that uses it checks.
  const auto view = ViewOf(context);
  return view ? view->View2D() : nullptr;
}

PlotView3D* View3DOf(TutorialContext& context) {
  const auto view = ViewOf(context);
  return view ? view->View3D() : nullptr;
}

// Null without an editor or without rows. Row 0 is selected only when it lacks focus, so repeated
// calls leave a focused row alone.
TextBox* FocusedRow0(TextBoxList* editor) {
  if (editor == nullptr || editor->rows.empty()) return nullptr;
  TextBox& row = editor->rows.front();
  if (!row.HasFocus()) editor->Select(0);
  return &row;
}

// Clears the text of row 0 but keeps the row and its graph, unlike RemoveGraph0Of2D and
// RemoveGraph0Of3D.
void EmptyRow0(TextBoxList* editor) {
  if (editor == nullptr || editor->rows.empty()) return;
  editor->rows.front().Clear();
}

}  // namespace

// ---- Areas ----------------------------------------------------------------

Rect MenuRowRect(const MenuList& menu, int32_t row) { return menu.IsOpen() ? menu.GetItemRect(row) : Rect{}; }

// A closed picker, or a row outside its items, gives an empty rect, so a step aimed there has no
// area.
Rect PickerRowRect(const DropDownList& picker, int32_t row) {
  if (!picker.IsOpen() || row < 0 || row >= static_cast<int32_t>(picker.items.size())) return Rect{};
  return picker.GetRowRect(row);
}

Rect PaletteCell(ColorSelector& selector, uint32_t color) {
  // The selector is asked for a cell only when one of the kPaletteCells cells holds the colour;
  // any other colour gives an empty rect.
  bool held = false;
  for (int32_t n = 0; n < kPaletteCells && !held; ++n) held = PaletteCellColor(n) == color;
  return held ? selector.GetCellRect(color) : Rect{};
}

// The overlap of the two rects, or Rect{} when they do not overlap: {0,0,100,100} cut to
// {50,50,200,200} gives {50,50,100,100}, and cut to {150,150,200,200} gives Rect{}.
Rect CutToRect(const Rect& area, const Rect& bound) {
  const Rect cut{std::max(area.left, bound.left), std::max(area.top, bound.top), std::min(area.right, bound.right),
                 std::min(area.bottom, bound.bottom)};
  return cut.left < cut.right && cut.top < cut.bottom ? cut : Rect{};
}

namespace {

// Small-skin units, doubled with the VGA skin like the bands and every
// other area: taken as pixels there, a drag step's rectangle would cover
// only the upper part of the plot.
Rect FixedArea(const GraphTutorialView& view, int32_t left, int32_t top, int32_t rightInset, int32_t bottom) {
  // Only the right edge follows the screen, as an inset from its width; left, top and bottom are
  // fixed.
  return Rect{SkinScaled(left), SkinScaled(top), view.ScreenWidth() - SkinScaled(rightInset), SkinScaled(bottom)};
}

}  // namespace

// Cut to the 2D plot's rect so the area never leaves the plot; empty without a view or a 2D plot.
Rect FixedPlotArea2D(TutorialContext& context, int32_t left, int32_t top, int32_t rightInset, int32_t bottom) {
  const auto view = ViewOf(context);
  if (!view || view->View2D() == nullptr) return Rect{};
  return CutToRect(FixedArea(*view, left, top, rightInset, bottom), view->View2D()->GetRect());
}

Rect FixedPlotArea3D(TutorialContext& context, int32_t left, int32_t top, int32_t rightInset, int32_t bottom) {
  const auto view = ViewOf(context);
  if (!view || view->View3D() == nullptr) return Rect{};
  return CutToRect(FixedArea(*view, left, top, rightInset, bottom), view->View3D()->GetRect());
}

// In small-skin units, 10 in from either side and 24 to 134 down; on the VGA skin, with the
// doubling, that is 20 in from either side and 48 to 268 down.
Rect DragArea2D(TutorialContext& context) { return FixedPlotArea2D(context, 10, 24, 10, 134); }

// ---- Band tops -------------------------------------------------------------

int32_t SmallSkinUnits(int32_t pixels) { return IsVgaSkin() ? pixels >> 1 : pixels; }

// The band top sits at the keypad's top, else at the menu bar's, else at 0. Both are screen
// pixels, so they are halved back to small-skin units on the VGA skin: a keypad at y 400 gives
// 200.
int32_t PadTop(TutorialContext&) {
  if (gKeyPad != nullptr) return SmallSkinUnits(gKeyPad->y);
  return gMenuBar != nullptr ? SmallSkinUnits(gMenuBar->y) : 0;
}

// ---- Typing boxes ----------------------------------------------------------

TextBox* SelectedRow0Of2D(TutorialContext& context) {
  const auto view = ViewOf(context);
  return view ? FocusedRow0(view->SelectedEditor2D()) : nullptr;
}

TextBox* SelectedRow0Of3D(TutorialContext& context) {
  const auto view = ViewOf(context);
  return view ? FocusedRow0(view->SelectedEditor3D()) : nullptr;
}

// ---- Actions ---------------------------------------------------------------

void StandardWindow2D(TutorialContext& context) {
  if (const auto view = ViewOf(context)) view->SetStandardWindow2D();
}

void StandardWindow3D(TutorialContext& context) {
  if (const auto view = ViewOf(context)) view->SetStandardWindow3D();
}

// Sets the first two angles and keeps the third as the view has it.
void Rotations20(TutorialContext& context) {
  PlotView3D* view = View3DOf(context);
  if (view == nullptr) return;
  view->SetRotation(kTutorialRotation, kTutorialRotation, view->GetRotation()[2]);
}

void View2DStandard(TutorialContext& context) {
  PlotView2D* view = View2DOf(context);
  if (view == nullptr) return;
  view->xAxis.minimum = view->yAxis.minimum = kStandardLow;
  view->xAxis.maximum = view->yAxis.maximum = kStandardHigh;
  // Called once both axes hold -10..10, so it works from the whole new window.
  view->RecomputeAll();
}

void View2DTakesStylus(TutorialContext& context) {
  // The 2D Finished step turns the stylus off every frame; its Previous action turns it back on.
  if (PlotView2D* view = View2DOf(context)) view->enabled = true;
}

void View2DIgnoresStylus(TutorialContext& context) {
  if (PlotView2D* view = View2DOf(context)) view->enabled = false;
}

void RemoveGraph0Of2D(TutorialContext& context) {
  if (const auto view = ViewOf(context)) view->RemoveGraph2D(0);
}

void RemoveGraph0Of3D(TutorialContext& context) {
  if (const auto view = ViewOf(context)) view->RemoveGraph3D(0);
}

void EmptyRow0Of2D(TutorialContext& context) {
  if (const auto view = ViewOf(context)) EmptyRow0(view->SelectedEditor2D());
}

void EmptyRow0Of3D(TutorialContext& context) {
  if (const auto view = ViewOf(context)) EmptyRow0(view->SelectedEditor3D());
}

// ---- Checks ----------------------------------------------------------------

bool WindowMoved2D(TutorialContext& context) {
  // False while the pen is down, so the step waits until the stylus lifts. Only the minimums are
  // compared, so a change to a maximum alone does not count.
  const PlotView2D* view = View2DOf(context);
  if (gPenDown || view == nullptr) return false;
  return view->xAxis.minimum != kStandardLow || view->yAxis.minimum != kStandardLow;
}

bool RotationChanged3D(TutorialContext& context) {
  const PlotView3D* view = View3DOf(context);
  // The pen must be up, as in WindowMoved2D; the third angle, which Rotations20 leaves alone, is
  // not compared.
  if (gPenDown || view == nullptr) return false;
  const auto& rotation = view->GetRotation();
  return rotation[0] != kTutorialRotation || rotation[1] != kTutorialRotation;
}

}  // namespace qm::tutorial
