// The scatter tutorial's own hooks on the statistics plot editor.

#include "graph/tutorial/ScatterTutorialHooks.h"

#include <string_view>

#include "graph/plot2d/ScatterPlot.h"
#include "graph/screen/GraphScreen.h"
#include "graph/tutorial/GraphTutorialHooks.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/tutorial/TutorialRunner.h"
#include "ui/widget/InputState.h"

namespace qm::tutorial::scatter {

namespace {

constexpr std::u16string_view kXList = u"My_List";
constexpr std::u16string_view kYList = u"My_List2";
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kYellow = 0x00FFFF;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int32_t kLinearRow = 3;
// What a band 24 below a cell means, in small-skin units.
constexpr int32_t kBelowCell = 24;

Rect PickerRow(TutorialContext& context, int32_t row) {
  const StatControls* c = Controls(context);
  MenuList* picker = ListSelector::GetPicker();
  if (c == nullptr || picker == nullptr || !(c->xList.IsOpen() || c->yList.IsOpen())) return {};
  if (row < 0 || row >= static_cast<int32_t>(picker->items.size())) return {};
  return picker->GetItemRect(row);
}

// The palette cell of the colour while the selector's palette is open.
Rect OpenCell(ColorSelector& selector, uint32_t color) {
  return selector.IsOpen() ? PaletteCell(selector, color) : Rect{};
}

int32_t BelowCell(const Rect& cell) {
  if (cell.bottom <= cell.top) return kBandTop;
  return SmallSkinUnits(cell.top) + kBelowCell;
}

// The selector takes the name, and the plot the values it loaded.
void Pick(TutorialContext& context, ListSelector& selector, std::u16string_view name, int32_t which) {
  selector.SelectList(name);
  if (ScatterPlot* plot = GraphOf(context)->SelectedScatter()) plot->SetListValues(SelectorValues(selector), which);
}

// The palette closed on that colour, and the plot drawn in it from now on,
// as a tap on the cell leaves it (the editor hands its choices to the plot
// as it draws, which is before an arrow's actions run).
void SetPointColor(TutorialContext& context, uint32_t color) {
  StatControls* c = Controls(context);
  if (c == nullptr) return;
  c->firstColor.Close();
  c->firstColor.selectedColor = color;
  GraphOf(context)->SelectedScatter()->SetColor(color);
}

void ColorCellStep(const Step& step, TutorialContext& context, ColorSelector StatControls::*selector,
                   std::u16string_view name, uint32_t color) {
  if (StatControls* c = Controls(context)) {
    GraphOf(context)->ShowColorCellStep(c->*selector, name, color);
  } else {
    context.frame.SetText({});
    gAllowedInputRect = Rect{};
  }
  RunArrowsAndCheck(step, context);
}

}  // namespace

StatControls* Controls(TutorialContext& context) {
  GraphScreen* graph = GraphOf(context);
  return graph != nullptr && graph->SelectedScatter() != nullptr ? &graph->statControls : nullptr;
}

Rect XListSelector(TutorialContext& context) {
  StatControls* c = Controls(context);
  return c != nullptr ? c->xList.GetBox().GetRect() : Rect{};
}
Rect YListSelector(TutorialContext& context) {
  StatControls* c = Controls(context);
  return c != nullptr ? c->yList.GetBox().GetRect() : Rect{};
}
Rect PickerRow0(TutorialContext& context) { return PickerRow(context, 0); }
Rect PickerRow1(TutorialContext& context) { return PickerRow(context, 1); }
Rect PointColorSelector(TutorialContext& context) {
  StatControls* c = Controls(context);
  return c != nullptr ? c->firstColor.GetRect() : Rect{};
}
Rect LineColorSelector(TutorialContext& context) {
  StatControls* c = Controls(context);
  return c != nullptr ? c->lineColor.GetRect() : Rect{};
}
Rect ConnectBox(TutorialContext& context) {
  StatControls* c = Controls(context);
  return c != nullptr ? c->connect.GetRect() : Rect{};
}
Rect RegressionModeButton(TutorialContext& context) {
  StatControls* c = Controls(context);
  return c != nullptr ? c->regression.GetButtonRect() : Rect{};
}
Rect LinearRegressionRow(TutorialContext& context) {
  StatControls* c = Controls(context);
  if (c == nullptr || !c->regression.IsOpen()) return {};
  const MenuList& list = c->regression.GetList();
  return kLinearRow < static_cast<int32_t>(list.items.size()) ? list.GetItemRect(kLinearRow) : Rect{};
}
Rect ValuesItem(TutorialContext& context) {
  StatControls* c = Controls(context);
  return c != nullptr ? c->view.GetItemRect(statedit::kViewValues) : Rect{};
}

bool ConnectOn(TutorialContext& context) {
  StatControls* c = Controls(context);
  return c != nullptr && c->connect.checked;
}
bool ValuesShown(TutorialContext& context) {
  StatControls* c = Controls(context);
  return c != nullptr && c->view.GetSelected() == statedit::kViewValues;
}

void OpenXPicker(TutorialContext& context) {
  if (StatControls* c = Controls(context)) c->xList.OpenPicker();
}
void CloseXPicker(TutorialContext& context) {
  if (StatControls* c = Controls(context)) c->xList.ClosePicker();
}
void PickMyListForX(TutorialContext& context) {
  if (StatControls* c = Controls(context)) Pick(context, c->xList, kXList, 0);
}
void EmptyXAndOpenPicker(TutorialContext& context) {
  StatControls* c = Controls(context);
  if (c == nullptr) return;
  Pick(context, c->xList, u"", 0);
  c->xList.OpenPicker();
}
void OpenYPicker(TutorialContext& context) {
  if (StatControls* c = Controls(context)) c->yList.OpenPicker();
}
void CloseYPicker(TutorialContext& context) {
  if (StatControls* c = Controls(context)) c->yList.ClosePicker();
}
void PickMyList2ForY(TutorialContext& context) {
  StatControls* c = Controls(context);
  if (c == nullptr) return;
  Pick(context, c->yList, kYList, 1);
  if (ScatterPlot* plot = GraphOf(context)->SelectedScatter()) plot->SetListValues(SelectorValues(c->xList), 0);
  GraphOf(context)->RefreshStatPreview();
}
void EmptyYAndOpenPicker(TutorialContext& context) {
  StatControls* c = Controls(context);
  if (c == nullptr) return;
  Pick(context, c->yList, u"", 1);
  c->yList.OpenPicker();
}
void OpenPointPalette(TutorialContext& context) {
  if (StatControls* c = Controls(context)) c->firstColor.Open();
}
void PickGreenPoints(TutorialContext& context) { SetPointColor(context, kGreen); }
void WhitePoints(TutorialContext& context) { SetPointColor(context, kWhite); }
void TurnConnectOn(TutorialContext& context) {
  if (StatControls* c = Controls(context)) c->connect.checked = true;
}
void TurnConnectOff(TutorialContext& context) {
  if (StatControls* c = Controls(context)) c->connect.checked = false;
}
void OpenLinePalette(TutorialContext& context) {
  if (StatControls* c = Controls(context)) c->lineColor.Open();
}
void PickYellowLine(TutorialContext& context) {
  StatControls* c = Controls(context);
  if (c == nullptr) return;
  c->lineColor.Close();
  c->lineColor.selectedColor = kYellow;
}
void WhiteLine(TutorialContext& context) {
  StatControls* c = Controls(context);
  if (c == nullptr) return;
  c->lineColor.Close();
  c->lineColor.selectedColor = kWhite;
}
void OpenRegressionList(TutorialContext& context) {
  if (StatControls* c = Controls(context)) c->regression.GetList().Open();
}
void PickLinearRegression(TutorialContext& context) {
  StatControls* c = Controls(context);
  if (c == nullptr) return;
  c->regression.GetList().SetSelection(kLinearRow);
  c->regression.GetList().Close();
  GraphOf(context)->SelectedScatter()->SetRegressionKind(kLinearRow);
  GraphOf(context)->RefreshStatPreview();
}
void ClearRegression(TutorialContext& context) {
  StatControls* c = Controls(context);
  if (c == nullptr) return;
  c->regression.GetList().Close();
  c->regression.GetList().SetSelection(-1);
  // The fitted line goes with the choice, as before the pick.
  ScatterPlot* plot = GraphOf(context)->SelectedScatter();
  plot->SetRegressionKind(-1);
  plot->ClearRegression();
  GraphOf(context)->RefreshStatPreview();
}
void ShowValues(TutorialContext& context) {
  if (StatControls* c = Controls(context)) c->view.Select(statedit::kViewValues);
}
void ShowGraph(TutorialContext& context) {
  if (StatControls* c = Controls(context)) c->view.Select(statedit::kViewGraph);
}

int32_t BelowGreenCell(TutorialContext& context) {
  StatControls* c = Controls(context);
  return BelowCell(c != nullptr ? OpenCell(c->firstColor, kGreen) : Rect{});
}
int32_t BelowYellowCell(TutorialContext& context) {
  StatControls* c = Controls(context);
  return BelowCell(c != nullptr ? OpenCell(c->lineColor, kYellow) : Rect{});
}

void GreenCellStep(const Step& step, TutorialContext& context) {
  ColorCellStep(step, context, &StatControls::firstColor, u"green", kGreen);
}
void YellowCellStep(const Step& step, TutorialContext& context) {
  ColorCellStep(step, context, &StatControls::lineColor, u"yellow", kYellow);
}

void AddScatterPlot(TutorialContext& context) {
  if (GraphOf(context) != nullptr) GraphOf(context)->AddGraph2D(graphscreen::kStatScatter, true);
}

}  // namespace qm::tutorial::scatter
