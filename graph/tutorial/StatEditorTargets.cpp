// The statistics editor's targets: its controls while the 2D list has a
// scatter plot selected, else absent.

#include "graph/plot2d/ScatterPlot.h"
#include "graph/screen/StatControls.h"
#include "graph/tutorial/GraphTutorialHooks.h"
#include "graph/tutorial/GraphTutorialHost.h"
#include "ui/lists/MenuList.h"

namespace qm {

using namespace tutorial;
using State = TutorialHost::TargetState;

namespace {

ListSelector* SelectorOf(StatControls& c, int32_t target) {
  // A null return lets the callers try the list selectors, then the colour selectors, then the
  // remaining targets in turn.
  if (target == kXList) return &c.xList;
  if (target == kYList) return &c.yList;
  return nullptr;
}

ColorSelector* ColourOf(StatControls& c, int32_t target) {
  if (target == kPointColour) return &c.firstColor;
  if (target == kLineColour) return &c.lineColor;
  return nullptr;
}

// A row of the list picker the two selectors share, from its last draw,
// while a selector of the editor has it open.
Rect ListPickerRow(const StatControls& c, int32_t row) {
  // The picker is static and shared by both selectors, and its rows come from its last draw. So a
  // row is given only while one of this editor's selectors has it open.
  const MenuList* picker = ListSelector::GetPicker();
  if (picker == nullptr || !(c.xList.IsOpen() || c.yList.IsOpen())) return {};
  // Out-of-range rows give an empty rect rather than an index into items.
  if (row < 0 || row >= static_cast<int32_t>(picker->items.size())) return {};
  return picker->GetItemRect(row);
}

Rect RegressionRow(StatControls& c, int32_t row) {
  // A closed regression list gives an empty rect for every row.
  if (!c.regression.IsOpen()) return {};
  const MenuList& list = c.regression.GetList();
  return row >= 0 && row < static_cast<int32_t>(list.items.size()) ? list.GetItemRect(row) : Rect{};
}

State OpenIf(bool open) { return open ? State::kOpen : State::kClosed; }

}  // namespace

Rect GraphTutorialHost::StatTargetRect(int32_t target, int32_t row) {
  StatControls* c = View().StatEditor();
  if (c == nullptr) return {};
  if (ListSelector* selector = SelectorOf(*c, target))
    return row == kWholeTarget ? selector->GetBox().GetRect() : ListPickerRow(*c, row);
  if (ColorSelector* selector = ColourOf(*c, target)) {
    if (row == kWholeTarget) return selector->GetRect();
    // For the colour selectors the row is a colour value, such as kGreen, and names a palette
    // cell, which has an area only while the palette is open.
    return selector->IsOpen() ? PaletteCell(*selector, static_cast<uint32_t>(row)) : Rect{};
  }
  // Apart from the regression list, the other targets take no row, so a row request on them gives
  // an empty rect.
  if (row != kWholeTarget && target != kRegression) return {};
  switch (target) {
    case kConnect:
      return c->connect.GetRect();
    case kRegression:
      return row == kWholeTarget ? c->regression.GetButtonRect() : RegressionRow(*c, row);
    case kValuesView:
      // The values view's area is that item within the view control.
      return c->view.GetItemRect(statedit::kViewValues);
    default:
      return {};
  }
}

TutorialHost::TargetState GraphTutorialHost::StatStateOf(int32_t target) {
  StatControls* c = View().StatEditor();
  if (c == nullptr) return State::kAbsent;
  if (const ListSelector* selector = SelectorOf(*c, target)) return OpenIf(selector->IsOpen());
  if (const ColorSelector* selector = ColourOf(*c, target)) return OpenIf(selector->IsOpen());
  switch (target) {
    case kConnect:
      return OpenIf(c->connect.checked);
    case kRegression:
      return OpenIf(c->regression.IsOpen());
    case kValuesView:
      // The values view counts as open while the view control has it selected.
      return OpenIf(c->view.GetSelected() == statedit::kViewValues);
    default:
      return State::kAbsent;
  }
}

void GraphTutorialHost::OpenStatTarget(int32_t target) {
  StatControls* c = View().StatEditor();
  if (c == nullptr) return;
  // The target matches at most one of these checks, so at most one control is opened.
  if (ListSelector* selector = SelectorOf(*c, target)) selector->OpenPicker();
  if (ColorSelector* selector = ColourOf(*c, target)) selector->Open();
  if (target == kConnect) c->connect.checked = true;
  if (target == kRegression) c->regression.GetList().Open();
  if (target == kValuesView) c->view.Select(statedit::kViewValues);
}

void GraphTutorialHost::CloseStatTarget(int32_t target) {
  StatControls* c = View().StatEditor();
  if (c == nullptr) return;
  if (ListSelector* selector = SelectorOf(*c, target)) selector->ClosePicker();
  if (ColorSelector* selector = ColourOf(*c, target)) selector->Close();
  if (target == kConnect) c->connect.checked = false;
  if (target == kRegression) c->regression.GetList().Close();
  // Closing the values view selects the graph view again.
  if (target == kValuesView) c->view.Select(statedit::kViewGraph);
}

// As the user's tap on the row leaves it: the editor hands its choices to
// the plot as it draws, which is before an arrow's actions run, so the
// point colour and the fit reach the plot here too.
void GraphTutorialHost::PickStatRow(int32_t target, int32_t row) {
  const GraphTutorialView view = View();
  StatControls* c = view.StatEditor();
  if (c == nullptr) return;
  if (ColorSelector* selector = ColourOf(*c, target)) {
    selector->Close();
    // The palette is closed and the colour stored in the selector. Only the point colour is also
    // set on the plot here; the line colour reaches the selector alone.
    selector->selectedColor = static_cast<uint32_t>(row);
    if (target == kPointColour) view.SelectedScatter()->SetColor(static_cast<uint32_t>(row));
  }
  if (target == kRegression) {
    // The selection is set before the list closes. Then the plot gets the same kind and the
    // preview is redrawn so the fitted line shows.
    c->regression.GetList().SetSelection(row);
    c->regression.GetList().Close();
    view.SelectedScatter()->SetRegressionKind(row);
    view.RefreshStatPreview();
  }
}

}  // namespace qm
