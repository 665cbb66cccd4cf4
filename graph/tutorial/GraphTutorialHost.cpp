// The grapher's targets answered from the graph screen's controls, as the
// tutorial view (GraphTutorialView.h) lends them.

#include "graph/tutorial/GraphTutorialHost.h"

#include "graph/controls/LineStylePicker.h"
#include "graph/controls/RenderOptionsPopup.h"
#include "graph/graph3d/Graph3D.h"
#include "graph/plot2d/Graph2D.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/screen/GraphScreenConstants.h"
#include "graph/tutorial/GraphTutorialHooks.h"
#include "graph/tutorial/GraphTutorialView.h"
#include "graph/view3d/PlotView3D.h"
#include "ui/controls/ColorSelector.h"
#include "ui/lists/MenuList.h"

namespace qm {

using namespace tutorial;
using State = TutorialHost::TargetState;

namespace {

State OpenIf(bool open) { return open ? State::kOpen : State::kClosed; }

// The settings tabs' targets, answered in SettingsTabTargets.cpp.
bool IsTabTarget(int32_t target) { return target >= kGraphsTab && target <= kBackAndForth; }

Rect Whole(const Rect& rect, int32_t row) { return row == kWholeTarget ? rect : Rect{}; }

// A mode item with no width (right <= left) stays empty rather than being grown into a sliver.
// Otherwise only the left and top edges move out by 2, so an item (40, 10, 70, 24) becomes (38, 8,
// 70, 24).
Rect ModeItem3D(const GraphTutorialView& view) {
  Rect item = view.ModeItemRect(graphscreen::kMode3D);
  if (item.right <= item.left) return Rect{};
  item.left -= 2;
  item.top -= 2;
  return item;
}

// The graph colour selector's colour, taken by the selected 2D graph.
void SetGraphColor(const GraphTutorialView& view, uint32_t color) {
  // Closing the palette first leaves the selector shut after a pick, whether or not it was open.
  if (view.GraphColor().IsOpen()) view.GraphColor().Close();
  view.GraphColor().selectedColor = color;
  // The colour reaches the selected 2D graph only in 2D mode; in 3D mode only the selector keeps
  // it.
  if (Graph2D* selected = view.SelectedGraph2D(); selected != nullptr && !view.Is3DMode()) selected->SetColor(color);
}

// ---- The 3D display options of the selected 3D graph ----------------------

ColorSelector* Colour1(const GraphTutorialView& view) {
  // The first colour selector is handed out only while the pop-up is open, so every colour-1
  // target is absent, empty or a no-op while it is closed.
  RenderOptionsPopup& popup = view.DisplayOptions();
  return popup.IsOpen() ? popup.EditSelector(1) : nullptr;
}

// The open panel hands its values to the selected graph when it is drawn
// next; the graph takes them at once too, so the step after sees them.
void SetRendering(const GraphTutorialView& view, int32_t style) {
  // The picker's selection changes even with no 3D graph selected; a graph's fill style changes
  // only when there is one.
  view.DisplayOptions().EditPicker().selected = style;
  if (Graph3D* selected = view.SelectedGraph3D()) selected->SetFillStyle(style);
}

// Nothing changes while the pop-up is closed. Otherwise the selector closes, takes the colour, and
// the selected 3D graph takes it as its colour 1.
void SetColour1(const GraphTutorialView& view, uint32_t color) {
  ColorSelector* selector = Colour1(view);
  if (selector == nullptr) return;
  if (selector->IsOpen()) selector->Close();
  selector->selectedColor = color;
  if (Graph3D* selected = view.SelectedGraph3D()) selected->SetColor(1, color);
}

// A row of the open line-style picker, while the picker lists it.
Rect StyleRow(const LineStylePicker& picker, int32_t row) {
  // A closed picker, or a row outside its items (a negative row included), gives an empty
  // rectangle.
  if (!picker.IsOpen() || row < 0 || row >= static_cast<int32_t>(picker.items.size())) return {};
  // With a fixed range, only rows from firstListedRow to lastListedRow inclusive answer: with 2
  // and 5, rows 1 and 6 are empty.
  if (picker.rangeFixed && (row < picker.firstListedRow || row > picker.lastListedRow)) return {};
  return picker.GetRowRect(row);
}

}  // namespace

// The tab run is tested before the switch. Targets the switch does not name fall to the statistics
// editor's answers.
Rect GraphTutorialHost::TargetRect(int32_t target, int32_t row) {
  // The range test holds only while the tab targets stay one unbroken run in the enum.
  if (IsTabTarget(target)) return Whole(TabTargetRect(target), row);
  const GraphTutorialView view = View();
  switch (target) {
    case kGraphColor:
      // The row is the colour value itself, cast to unsigned; it looks up that colour's palette
      // cell, not a row of the palette.
      return row == kWholeTarget ? view.GraphColor().GetRect() : PaletteCell(view.GraphColor(), static_cast<uint32_t>(row));
    case kStrip2D:
      // A strip has no rectangle of its own, only its cells, so its whole target is empty.
      return row == kWholeTarget ? Rect{} : view.StripCellRect2D(row);
    case kStrip3D:
      return row == kWholeTarget ? Rect{} : view.StripCellRect3D(row);
    case kEquationMenu:
      return MenuRowRect(view.EquationMenu(), row);
    case kStatMenu:
      return MenuRowRect(view.StatMenu(), row);
    case kMenu3D:
      return MenuRowRect(view.Menu3D(), row);
    case kMode3D:
      return Whole(ModeItem3D(view), row);
    case kPlot2D:
      return Whole(view.View2D() != nullptr ? view.View2D()->GetRect() : Rect{}, row);
    case kPlot3D:
      return Whole(view.View3D() != nullptr ? view.View3D()->GetRect() : Rect{}, row);
    case kOptions3D:
      return Whole(view.DisplayOptions().GetSwatchRect(), row);
    case kRendering:
      // A row is asked of the picker whether or not the pop-up is open; the whole target is the
      // picker's rectangle only while the pop-up is open.
      if (row != kWholeTarget) return PickerRowRect(view.DisplayOptions().EditPicker(), row);
      return view.DisplayOptions().IsOpen() ? view.DisplayOptions().GetPickerRect() : Rect{};
    case kOptionsColour1: {
      ColorSelector* selector = Colour1(view);
      if (selector == nullptr) return Rect{};
      return row == kWholeTarget ? selector->GetRect() : PaletteCell(*selector, static_cast<uint32_t>(row));
    }
    case kStylePicker:
      // Empty while plotted, in 3D mode, off the Graphs tab, or when no selected 2D graph has a
      // style.
      if (!view.StyleControlsShown()) return Rect{};
      return row == kWholeTarget ? view.StylePicker().GetRect() : StyleRow(view.StylePicker(), row);
    default:
      return StatTargetRect(target, row);
  }
}

// Only the colour-1 target can be absent here; the others are open or closed, and anything not
// named goes to the statistics editor.
TutorialHost::TargetState GraphTutorialHost::StateOf(int32_t target) {
  if (IsTabTarget(target)) return TabStateOf(target);
  const GraphTutorialView view = View();
  switch (target) {
    case kGraphColor:
      return OpenIf(view.GraphColor().IsOpen());
    case kEquationMenu:
      return OpenIf(view.EquationMenu().IsOpen());
    case kStatMenu:
      return OpenIf(view.StatMenu().IsOpen());
    case kMenu3D:
      return OpenIf(view.Menu3D().IsOpen());
    case kMode3D:
      return OpenIf(view.Is3DMode());
    case kPlot2D:
    case kPlot3D:
      // Both plot targets read the same flag, so either one is open whenever any plot shows,
      // whatever its side.
      return OpenIf(view.IsPlotted());
    case kOptions3D:
      return OpenIf(view.DisplayOptions().IsOpen());
    case kRendering:
      return OpenIf(view.DisplayOptions().IsPickerOpen());
    case kOptionsColour1: {
      const ColorSelector* selector = Colour1(view);
      // Absent only while the pop-up is closed, since the selector is reached through it.
      return selector == nullptr ? State::kAbsent : OpenIf(selector->IsOpen());
    }
    case kStylePicker:
      return OpenIf(view.StylePicker().IsOpen());
    default:
      return StatStateOf(target);
  }
}

void GraphTutorialHost::OpenTarget(int32_t target) {
  if (IsTabTarget(target)) return OpenTabTarget(target);
  const GraphTutorialView view = View();
  switch (target) {
    case kGraphColor:
      if (!view.GraphColor().IsOpen()) view.GraphColor().Open();
      break;
    case kEquationMenu:
    case kStatMenu:
      // Either 2D add menu opens both together through the screen.
      view.OpenAddMenus2D();
      break;
    case kMenu3D:
      view.OpenAddMenu3D();
      break;
    case kMode3D:
      view.SelectMode(graphscreen::kMode3D);
      break;
    case kPlot2D:
      // Plotting happens only when nothing is plotted, so opening the 3D plot while a 2D plot
      // shows does nothing.
      if (!view.IsPlotted()) view.Plot2D();
      break;
    case kPlot3D:
      if (!view.IsPlotted()) view.Plot3D();
      break;
    case kOptions3D:
      // An already open pop-up is left as it is, so it is not reloaded from the graph over values
      // being edited.
      if (view.DisplayOptions().IsOpen()) break;
      view.OpenDisplayOptions3D();
      break;
    case kRendering:
      // The rendering picker opens only inside an open pop-up, and only if not already open.
      if (view.DisplayOptions().IsOpen() && !view.DisplayOptions().IsPickerOpen()) view.DisplayOptions().EditPicker().Open();
      break;
    case kOptionsColour1:
      if (ColorSelector* selector = Colour1(view); selector != nullptr && !selector->IsOpen()) selector->Open();
      break;
    case kStylePicker:
      if (view.StyleControlsShown()) view.StylePicker().Open();
      break;
    default:
      OpenStatTarget(target);
      break;
  }
}

void GraphTutorialHost::CloseTarget(int32_t target) {
  if (IsTabTarget(target)) return CloseTabTarget(target);
  const GraphTutorialView view = View();
  switch (target) {
    case kGraphColor:
      if (view.GraphColor().IsOpen()) view.GraphColor().Close();
      break;
    case kEquationMenu:
    case kStatMenu:
    case kMenu3D:
      // Closing any one add menu closes them all.
      view.CloseMenus();
      break;
    case kMode3D:
      view.SelectMode(graphscreen::kMode2D);
      break;
    case kPlot2D:
      // Leaves the plot only when the shown plot belongs to this target's side, judged by the
      // mode.
      if (view.IsPlotted() && !view.Is3DMode()) view.ClosePlot2D();
      break;
    case kPlot3D:
      if (view.IsPlotted() && view.Is3DMode()) view.Close3D();
      break;
    case kOptions3D:
      view.CloseDisplayOptions3D();
      break;
    case kRendering:
      if (view.DisplayOptions().IsPickerOpen()) view.DisplayOptions().EditPicker().Close();
      break;
    case kOptionsColour1:
      if (ColorSelector* selector = Colour1(view); selector != nullptr && selector->IsOpen()) selector->Close();
      break;
    case kStylePicker:
      // Closed without a test, unlike the other targets.
      view.StylePicker().Close();
      break;
    default:
      CloseStatTarget(target);
      break;
  }
}

// Only the targets named here act; every other target, the tab run included, goes to the
// statistics editor's pick.
void GraphTutorialHost::PickTargetRow(int32_t target, int32_t row) {
  const GraphTutorialView view = View();
  switch (target) {
    case kGraphColor:
      SetGraphColor(view, static_cast<uint32_t>(row));
      break;
    case kEquationMenu:
      view.AddGraph2D(row, false);
      // An equation pick closes the add menus after adding, while a statistics pick leaves them as
      // they are.
      view.CloseMenus();
      break;
    case kStatMenu:
      view.AddGraph2D(row, true);
      break;
    case kMenu3D:
      view.AddGraph3D(row);
      view.CloseMenus();
      break;
    case kRendering:
      // The picker is closed before the style is set, so the pick leaves the picker shut.
      CloseTarget(kRendering);
      SetRendering(view, row);
      break;
    case kOptionsColour1:
      SetColour1(view, static_cast<uint32_t>(row));
      break;
    case kStylePicker:
      view.SetPickedStyle(row);
      // The style is set before the picker closes.
      view.StylePicker().Close();
      break;
    default:
      PickStatRow(target, row);
      break;
  }
}

}  // namespace qm
