// The grapher's shared tutorial hooks. Every hook starts from the context's
// graph screen and checks what it reaches (the selected graph, a row, an
// open plot) before it uses it.

#include "graph/tutorial/GraphTutorialHooks.h"

#include <algorithm>

#include "graph/plot2d/PlotView2D.h"
#include "graph/screen/GraphScreen.h"
#include "graph/view3d/PlotView3D.h"
#include "ui/controls/ColorPalette.h"
#include "ui/controls/ColorSelector.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/bars/MenuBar.h"
#include "ui/lists/MenuList.h"
#include "ui/popups/DropDownList.h"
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

Rect AddCell2D(TutorialContext& context) {
  return context.graph != nullptr ? context.graph->strip2D.GetCellRect(graphscreen::kCellAdd) : Rect{};
}

Rect AddCell3D(TutorialContext& context) {
  return context.graph != nullptr ? context.graph->strip3D.GetCellRect(graphscreen::kCellAdd) : Rect{};
}

Rect MenuRowRect(const MenuList& menu, int32_t row) { return menu.IsOpen() ? menu.GetItemRect(row) : Rect{}; }

Rect EquationMenuRowOf(TutorialContext& context, int32_t row) {
  return context.graph != nullptr ? MenuRowRect(context.graph->equationMenu, row) : Rect{};
}

Rect StatMenuRowOf(TutorialContext& context, int32_t row) {
  return context.graph != nullptr ? MenuRowRect(context.graph->statMenu, row) : Rect{};
}

Rect Menu3DRowOf(TutorialContext& context, int32_t row) {
  return context.graph != nullptr ? MenuRowRect(context.graph->menu3D, row) : Rect{};
}

Rect PickerRowRect(const DropDownList& picker, int32_t row) {
  if (!picker.IsOpen() || row < 0 || row >= static_cast<int32_t>(picker.items.size())) return Rect{};
  return picker.GetRowRect(row);
}

Rect PaletteCell(ColorSelector& selector, uint32_t color) {
  bool held = false;
  for (int32_t n = 0; n < kPaletteCells && !held; ++n) held = PaletteCellColor(n) == color;
  return held ? selector.GetCellRect(color) : Rect{};
}

Rect GraphColorSelector(TutorialContext& context) {
  return context.graph != nullptr ? context.graph->graphColor.GetRect() : Rect{};
}

Rect GraphColorCellOf(TutorialContext& context, uint32_t color) {
  return context.graph != nullptr ? PaletteCell(context.graph->graphColor, color) : Rect{};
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
  const int32_t u = IsVgaSkin() ? 2 : 1;
  return Rect{left * u, top * u, ScreenWidth(graph) - rightInset * u, bottom * u};
}

}  // namespace

Rect FixedPlotArea2D(TutorialContext& context, int32_t left, int32_t top, int32_t rightInset, int32_t bottom) {
  if (context.graph == nullptr || context.graph->plotView == nullptr) return Rect{};
  return CutToRect(FixedArea(*context.graph, left, top, rightInset, bottom), context.graph->plotView->GetRect());
}

Rect FixedPlotArea3D(TutorialContext& context, int32_t left, int32_t top, int32_t rightInset, int32_t bottom) {
  if (context.graph == nullptr || context.graph->view3D == nullptr) return Rect{};
  return CutToRect(FixedArea(*context.graph, left, top, rightInset, bottom), context.graph->view3D->GetRect());
}

Rect DragArea2D(TutorialContext& context) { return FixedPlotArea2D(context, 10, 24, 10, 134); }

// ---- Band tops -------------------------------------------------------------

int32_t SmallSkinUnits(int32_t pixels) { return IsVgaSkin() ? pixels >> 1 : pixels; }

int32_t PadTop(TutorialContext&) {
  if (gKeyPad != nullptr) return SmallSkinUnits(gKeyPad->y);
  return gMenuBar != nullptr ? SmallSkinUnits(gMenuBar->y) : 0;
}

// ---- Typing boxes ----------------------------------------------------------

TextBox* SelectedRow0Of2D(TutorialContext& context) {
  return context.graph != nullptr ? FocusedRow0(context.graph->SelectedEditor2D()) : nullptr;
}

TextBox* SelectedRow0Of3D(TutorialContext& context) {
  return context.graph != nullptr ? FocusedRow0(context.graph->SelectedEditor3D()) : nullptr;
}

// ---- Actions ---------------------------------------------------------------

void Plot2D(TutorialContext& context) {
  if (context.graph != nullptr && !context.graph->IsPlotted()) context.graph->Plot2D();
}

void Plot3D(TutorialContext& context) {
  if (context.graph != nullptr && !context.graph->IsPlotted()) context.graph->Plot3D();
}

void ClosePlot2D(TutorialContext& context) {
  if (context.graph != nullptr && context.graph->IsPlotted() && !context.graph->Is3DMode())
    context.graph->ClosePlot2D();
}

void ClosePlot3D(TutorialContext& context) {
  if (context.graph != nullptr && context.graph->IsPlotted() && context.graph->Is3DMode()) context.graph->Close3D();
}

void StandardWindow2D(TutorialContext& context) {
  if (context.graph != nullptr) context.graph->SetStandardWindow2D();
}

void StandardWindow3D(TutorialContext& context) {
  if (context.graph != nullptr) context.graph->SetStandardWindow3D();
}

void Rotations20(TutorialContext& context) {
  if (context.graph == nullptr || context.graph->view3D == nullptr) return;
  PlotView3D& view = *context.graph->view3D;
  view.SetRotation(kTutorialRotation, kTutorialRotation, view.GetRotation()[2]);
}

void View2DStandard(TutorialContext& context) {
  if (context.graph == nullptr || context.graph->plotView == nullptr) return;
  PlotView2D& view = *context.graph->plotView;
  view.xAxis.minimum = view.yAxis.minimum = kStandardLow;
  view.xAxis.maximum = view.yAxis.maximum = kStandardHigh;
  view.RecomputeAll();
}

void View2DTakesStylus(TutorialContext& context) {
  if (context.graph != nullptr && context.graph->plotView != nullptr) context.graph->plotView->enabled = true;
}

void View2DIgnoresStylus(TutorialContext& context) {
  if (context.graph != nullptr && context.graph->plotView != nullptr) context.graph->plotView->enabled = false;
}

void OpenAddMenus2D(TutorialContext& context) {
  if (context.graph != nullptr) context.graph->OpenAddMenus2D();
}

void OpenAddMenu3D(TutorialContext& context) {
  if (context.graph == nullptr) return;
  context.graph->side3D.addMenuOpen = true;
  context.graph->menu3D.Open();
}

void CloseAddMenus(TutorialContext& context) {
  if (context.graph != nullptr) context.graph->CloseMenus();
}

namespace {

// The mode chosen as the user's tap on its item chooses it: each side keeps
// its selection, the side now shown takes the focus and the pad's letters.
void SelectMode(TutorialContext& context, int32_t mode) {
  if (context.graph == nullptr || context.graph->modeGroup.GetSelected() == mode) return;
  context.graph->modeGroup.Select(mode);
  context.graph->ReselectCurrent();
  gInputPadHidden = context.graph->HidesInputPad();
}

}  // namespace

void SelectMode2D(TutorialContext& context) { SelectMode(context, graphscreen::kMode2D); }

void SelectMode3D(TutorialContext& context) { SelectMode(context, graphscreen::kMode3D); }

void AddFunctionGraph2D(TutorialContext& context) {
  if (context.graph == nullptr) return;
  context.graph->AddGraph2D(0, false);
  context.graph->CloseMenus();
}

void AddFunctionGraph3D(TutorialContext& context) {
  if (context.graph == nullptr) return;
  context.graph->AddGraph3D(0);
  context.graph->CloseMenus();
}

void RemoveGraph0Of2D(TutorialContext& context) {
  if (context.graph != nullptr) context.graph->RemoveGraph2D(0);
}

void RemoveGraph0Of3D(TutorialContext& context) {
  if (context.graph != nullptr) context.graph->RemoveGraph3D(0);
}

void OpenGraphPalette(TutorialContext& context) {
  if (context.graph != nullptr && !context.graph->graphColor.IsOpen()) context.graph->graphColor.Open();
}

void CloseGraphPalette(TutorialContext& context) {
  if (context.graph != nullptr && context.graph->graphColor.IsOpen()) context.graph->graphColor.Close();
}

void SetGraphColorTo(TutorialContext& context, uint32_t color) {
  if (context.graph == nullptr) return;
  CloseGraphPalette(context);
  context.graph->graphColor.selectedColor = color;
  if (Graph2D* graph = context.graph->SelectedGraph2D(); graph != nullptr && !context.graph->Is3DMode())
    graph->SetColor(color);
}

void EmptyRow0Of2D(TutorialContext& context) {
  if (context.graph != nullptr) EmptyRow0(context.graph->SelectedEditor2D());
}

void EmptyRow0Of3D(TutorialContext& context) {
  if (context.graph != nullptr) EmptyRow0(context.graph->SelectedEditor3D());
}

// ---- Checks ----------------------------------------------------------------

bool WindowMoved2D(TutorialContext& context) {
  if (gPenDown || context.graph == nullptr || context.graph->plotView == nullptr) return false;
  const PlotView2D& view = *context.graph->plotView;
  return view.xAxis.minimum != kStandardLow || view.yAxis.minimum != kStandardLow;
}

bool RotationChanged3D(TutorialContext& context) {
  if (gPenDown || context.graph == nullptr || context.graph->view3D == nullptr) return false;
  const auto& rotation = context.graph->view3D->GetRotation();
  return rotation[0] != kTutorialRotation || rotation[1] != kTutorialRotation;
}

bool Plotted(TutorialContext& context) { return context.graph != nullptr && context.graph->IsPlotted(); }

bool AddMenuOpen2D(TutorialContext& context) {
  return context.graph != nullptr && context.graph->equationMenu.IsOpen();
}

bool EquationMenuClosed(TutorialContext& context) {
  return context.graph != nullptr && !context.graph->equationMenu.IsOpen();
}

bool AddMenuOpen3D(TutorialContext& context) { return context.graph != nullptr && context.graph->menu3D.IsOpen(); }

bool AddMenuClosed3D(TutorialContext& context) {
  return context.graph != nullptr && !context.graph->menu3D.IsOpen();
}

bool GraphPaletteOpen(TutorialContext& context) {
  return context.graph != nullptr && context.graph->graphColor.IsOpen();
}

bool GraphPaletteClosed(TutorialContext& context) {
  return context.graph != nullptr && !context.graph->graphColor.IsOpen();
}

bool Mode3D(TutorialContext& context) { return context.graph != nullptr && context.graph->Is3DMode(); }

}  // namespace qm::tutorial
