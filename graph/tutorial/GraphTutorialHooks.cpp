// The grapher's shared tutorial hooks. Every hook starts from the context's
// graph screen and checks what it reaches (the selected graph, a row, an
// open plot) before it uses it.

#include "graph/tutorial/GraphTutorialHooks.h"

#include <algorithm>

#include "graph/plot2d/GraphTypes.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/screen/GraphScreen.h"
#include "graph/view3d/PlotView3D.h"
#include "ui/controls/ColorPalette.h"
#include "ui/controls/ColorSelector.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/bars/MenuBar.h"
#include "ui/bars/TabControl.h"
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
constexpr double kStandardHigh = 10.0;
// The rotation the 3D tutorials hold while the user plots.
constexpr int32_t kTutorialRotation = 20;

int32_t ScreenWidth(const GraphScreen& screen) { return screen.screenWidth_; }

TextBox* FocusedRow0(TextBoxList* editor) {
  if (editor == nullptr || editor->rows.empty()) return nullptr;
  TextBox& row = editor->rows.front();
  if (!row.HasFocus()) editor->Select(0);
  return &row;
}

void EmptyRow0(TextBoxList* editor) {
  if (editor == nullptr || editor->rows.empty()) return;
  editor->rows.front().Clear();
}

}  // namespace

// ---- Areas ----------------------------------------------------------------

Rect MenuRowRect(const MenuList& menu, int32_t row) { return menu.IsOpen() ? menu.GetItemRect(row) : Rect{}; }

Rect PickerRowRect(const DropDownList& picker, int32_t row) {
  if (!picker.IsOpen() || row < 0 || row >= static_cast<int32_t>(picker.items.size())) return Rect{};
  return picker.GetRowRect(row);
}

Rect PaletteCell(ColorSelector& selector, uint32_t color) {
  bool held = false;
  for (int32_t n = 0; n < kPaletteCells && !held; ++n) held = PaletteCellColor(n) == color;
  return held ? selector.GetCellRect(color) : Rect{};
}

Rect CutToRect(const Rect& area, const Rect& bound) {
  const Rect cut{std::max(area.left, bound.left), std::max(area.top, bound.top), std::min(area.right, bound.right),
                 std::min(area.bottom, bound.bottom)};
  return cut.left < cut.right && cut.top < cut.bottom ? cut : Rect{};
}

namespace {

// Small-skin units, doubled with the VGA skin like the bands and every
// other area: taken as pixels there, a drag step's rectangle would cover
// only the upper part of the plot.
Rect FixedArea(const GraphScreen& graph, int32_t left, int32_t top, int32_t rightInset, int32_t bottom) {
  return Rect{SkinScaled(left), SkinScaled(top), ScreenWidth(graph) - SkinScaled(rightInset), SkinScaled(bottom)};
}

}  // namespace

Rect FixedPlotArea2D(TutorialContext& context, int32_t left, int32_t top, int32_t rightInset, int32_t bottom) {
  if (GraphOf(context) == nullptr || GraphOf(context)->plotView == nullptr) return Rect{};
  return CutToRect(FixedArea(*GraphOf(context), left, top, rightInset, bottom), GraphOf(context)->plotView->GetRect());
}

Rect FixedPlotArea3D(TutorialContext& context, int32_t left, int32_t top, int32_t rightInset, int32_t bottom) {
  if (GraphOf(context) == nullptr || GraphOf(context)->view3D == nullptr) return Rect{};
  return CutToRect(FixedArea(*GraphOf(context), left, top, rightInset, bottom), GraphOf(context)->view3D->GetRect());
}

Rect DragArea2D(TutorialContext& context) { return FixedPlotArea2D(context, 10, 24, 10, 134); }

// ---- The line-style picker -------------------------------------------------

bool StyleControlsShown(const GraphScreen& graph) {
  if (graph.plotted || graph.Is3DMode() || graph.tabs->GetSelected() != graphscreen::kTabGraphs) return false;
  const Graph2D* selected = graph.SelectedGraph2D();
  if (selected == nullptr) return false;
  const int kind = selected->GetKind();
  return kind != GraphHistogram && kind != GraphBoxPlot && kind != GraphNormalProbability;
}

void SetPickedStyle(GraphScreen& graph, int32_t style) {
  graph.stylePicker.selected = style;
  if (Graph2D* selected = graph.SelectedGraph2D(); selected != nullptr && StyleControlsShown(graph))
    selected->SetStyle(style);
}

// ---- Band tops -------------------------------------------------------------

int32_t SmallSkinUnits(int32_t pixels) { return IsVgaSkin() ? pixels >> 1 : pixels; }

int32_t PadTop(TutorialContext&) {
  if (gKeyPad != nullptr) return SmallSkinUnits(gKeyPad->y);
  return gMenuBar != nullptr ? SmallSkinUnits(gMenuBar->y) : 0;
}

// ---- Typing boxes ----------------------------------------------------------

TextBox* SelectedRow0Of2D(TutorialContext& context) {
  return GraphOf(context) != nullptr ? FocusedRow0(GraphOf(context)->SelectedEditor2D()) : nullptr;
}

TextBox* SelectedRow0Of3D(TutorialContext& context) {
  return GraphOf(context) != nullptr ? FocusedRow0(GraphOf(context)->SelectedEditor3D()) : nullptr;
}

// ---- Actions ---------------------------------------------------------------

void StandardWindow2D(TutorialContext& context) {
  if (GraphOf(context) != nullptr) GraphOf(context)->SetStandardWindow2D();
}

void StandardWindow3D(TutorialContext& context) {
  if (GraphOf(context) != nullptr) GraphOf(context)->SetStandardWindow3D();
}

void Rotations20(TutorialContext& context) {
  if (GraphOf(context) == nullptr || GraphOf(context)->view3D == nullptr) return;
  PlotView3D& view = *GraphOf(context)->view3D;
  view.SetRotation(kTutorialRotation, kTutorialRotation, view.GetRotation()[2]);
}

void View2DStandard(TutorialContext& context) {
  if (GraphOf(context) == nullptr || GraphOf(context)->plotView == nullptr) return;
  PlotView2D& view = *GraphOf(context)->plotView;
  view.xAxis.minimum = view.yAxis.minimum = kStandardLow;
  view.xAxis.maximum = view.yAxis.maximum = kStandardHigh;
  view.RecomputeAll();
}

void View2DTakesStylus(TutorialContext& context) {
  if (GraphOf(context) != nullptr && GraphOf(context)->plotView != nullptr) GraphOf(context)->plotView->enabled = true;
}

void View2DIgnoresStylus(TutorialContext& context) {
  if (GraphOf(context) != nullptr && GraphOf(context)->plotView != nullptr) GraphOf(context)->plotView->enabled = false;
}

void RemoveGraph0Of2D(TutorialContext& context) {
  if (GraphOf(context) != nullptr) GraphOf(context)->RemoveGraph2D(0);
}

void RemoveGraph0Of3D(TutorialContext& context) {
  if (GraphOf(context) != nullptr) GraphOf(context)->RemoveGraph3D(0);
}

void EmptyRow0Of2D(TutorialContext& context) {
  if (GraphOf(context) != nullptr) EmptyRow0(GraphOf(context)->SelectedEditor2D());
}

void EmptyRow0Of3D(TutorialContext& context) {
  if (GraphOf(context) != nullptr) EmptyRow0(GraphOf(context)->SelectedEditor3D());
}

// ---- Checks ----------------------------------------------------------------

bool WindowMoved2D(TutorialContext& context) {
  if (gPenDown || GraphOf(context) == nullptr || GraphOf(context)->plotView == nullptr) return false;
  const PlotView2D& view = *GraphOf(context)->plotView;
  return view.xAxis.minimum != kStandardLow || view.yAxis.minimum != kStandardLow;
}

bool RotationChanged3D(TutorialContext& context) {
  if (gPenDown || GraphOf(context) == nullptr || GraphOf(context)->view3D == nullptr) return false;
  const auto& rotation = GraphOf(context)->view3D->GetRotation();
  return rotation[0] != kTutorialRotation || rotation[1] != kTutorialRotation;
}

}  // namespace qm::tutorial
