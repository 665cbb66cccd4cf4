// The scatter tutorial's own hooks on the statistics plot editor.

#include "graph/tutorial/ScatterTutorialHooks.h"

#include <string_view>

#include "graph/plot2d/ScatterPlot.h"
#include "graph/tutorial/GraphTutorialHooks.h"
#include "graph/tutorial/GraphTutorialView.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/tutorial/TutorialRunner.h"
#include "ui/widget/InputState.h"

namespace qm::tutorial::scatter {

namespace {

constexpr std::u16string_view kXListName = u"My_List";
constexpr std::u16string_view kYListName = u"My_List2";
// What a band 24 below a cell means, in small-skin units.
constexpr int32_t kBelowCell = 24;

// The palette cell of the colour while the selector's palette is open.
Rect OpenCell(ColorSelector& selector, uint32_t color) {
  // A closed palette gives an empty rect, which BelowCell turns into kBandTop.
  return selector.IsOpen() ? PaletteCell(selector, color) : Rect{};
}

int32_t BelowCell(const Rect& cell) {
  // An empty rect, where bottom does not exceed top (Rect{} among them), falls back to the default
  // band top.
  if (cell.bottom <= cell.top) return kBandTop;
  // The cell's top is converted to small-skin units before the offset is added; a cell whose top
  // converts to 100 gives a band top of 124.
  return SmallSkinUnits(cell.top) + kBelowCell;
}

// The selector takes the name, and the plot the values it loaded.
void Pick(TutorialContext& context, ListSelector& selector, std::u16string_view name, int32_t which) {
  // The selector loads the list first, so the plot then reads the values that selector now holds;
  // which is 0 for the x list and 1 for the y list.
  selector.SelectList(name);
  if (ScatterPlot* plot = ViewOf(context)->SelectedScatter()) plot->SetListValues(SelectorValues(selector), which);
}

void ColorCellStep(const Step& step, TutorialContext& context, ColorSelector StatControls::*selector,
                   std::u16string_view name, uint32_t color) {
  if (StatControls* c = Controls(context)) {
    ViewOf(context)->ShowColorCellStep(c->*selector, name, color);
  } else {
    context.frame.SetText({});
    gAllowedInputRect = Rect{};
  }
  RunArrowsAndCheck(step, context);
}

}  // namespace

StatControls* Controls(TutorialContext& context) {
  const auto view = ViewOf(context);
  return view ? view->StatEditor() : nullptr;
}

void PickMyListForX(TutorialContext& context) {
  if (StatControls* c = Controls(context)) Pick(context, c->xList, kXListName, 0);
}
void EmptyXAndOpenPicker(TutorialContext& context) {
  StatControls* c = Controls(context);
  if (c == nullptr) return;
  Pick(context, c->xList, u"", 0);
  // The picker is reopened after the empty pick, as step 5 found it.
  c->xList.OpenPicker();
}
void PickMyList2ForY(TutorialContext& context) {
  StatControls* c = Controls(context);
  if (c == nullptr) return;
  Pick(context, c->yList, kYListName, 1);
  // The x list's values are handed to the plot again at the y pick, so both lists are read at this
  // point, and then the preview is redrawn.
  if (ScatterPlot* plot = ViewOf(context)->SelectedScatter()) plot->SetListValues(SelectorValues(c->xList), 0);
  ViewOf(context)->RefreshStatPreview();
}
void EmptyYAndOpenPicker(TutorialContext& context) {
  StatControls* c = Controls(context);
  if (c == nullptr) return;
  Pick(context, c->yList, u"", 1);
  c->yList.OpenPicker();
}
void ClearRegression(TutorialContext& context) {
  StatControls* c = Controls(context);
  if (c == nullptr) return;
  c->regression.GetList().Close();
  // The list is closed and then its selection is set to -1, so no row stays marked.
  c->regression.GetList().SetSelection(-1);
  // The fitted line goes with the choice, as before the pick.
  ScatterPlot* plot = ViewOf(context)->SelectedScatter();
  // A kind of -1 matches the list's -1 selection, and ClearRegression then drops the fitted line.
  plot->SetRegressionKind(-1);
  plot->ClearRegression();
  ViewOf(context)->RefreshStatPreview();
}
int32_t BelowGreenCell(TutorialContext& context) {
  StatControls* c = Controls(context);
  // Without the editor the rect is empty, so the band falls back to kBandTop.
  return BelowCell(c != nullptr ? OpenCell(c->firstColor, kGreen) : Rect{});
}
int32_t BelowYellowCell(TutorialContext& context) {
  StatControls* c = Controls(context);
  return BelowCell(c != nullptr ? OpenCell(c->lineColor, kYellow) : Rect{});
}

void GreenCellStep(const Step& step, TutorialContext& context) {
  // A pointer to the member picks the selector: the point colour lives in firstColor and the line
  // colour in lineColor.
  ColorCellStep(step, context, &StatControls::firstColor, u"green", kGreen);
}
void YellowCellStep(const Step& step, TutorialContext& context) {
  ColorCellStep(step, context, &StatControls::lineColor, u"yellow", kYellow);
}

}  // namespace qm::tutorial::scatter
