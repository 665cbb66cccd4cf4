// The grapher's targets answered from the graph screen's controls: the one
// place the tutorials' areas, checks and small actions reach into it.

#include "graph/tutorial/GraphTutorialHost.h"

#include "graph/controls/LineStylePicker.h"
#include "graph/controls/RenderOptionsPopup.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/screen/GraphScreen.h"
#include "graph/tutorial/GraphTutorialHooks.h"
#include "graph/tutorial/GraphTutorialView.h"
#include "graph/view3d/PlotView3D.h"
#include "ui/controls/ColorSelector.h"
#include "ui/lists/MenuList.h"
#include "ui/widget/InputState.h"

namespace qm {

using namespace tutorial;
using State = TutorialHost::TargetState;

namespace {

State OpenIf(bool open) { return open ? State::kOpen : State::kClosed; }

// The settings tabs' targets, answered in SettingsTabTargets.cpp.
bool IsTabTarget(int32_t target) { return target >= kGraphsTab && target <= kBackAndForth; }

Rect Whole(const Rect& rect, int32_t row) { return row == kWholeTarget ? rect : Rect{}; }

// The mode chosen as the user's tap on its item chooses it: each side keeps
// its selection, the side now shown takes the focus and the pad's letters.
void SelectMode(GraphScreen& graph, int32_t mode) {
  if (graph.modeGroup.GetSelected() == mode) return;
  graph.modeGroup.Select(mode);
  graph.ReselectCurrent();
  gInputPadHidden = graph.HidesInputPad();
}

Rect ModeItem3D(const GraphScreen& graph) {
  Rect item = graph.ModeItemRect(graphscreen::kMode3D);
  if (item.right <= item.left) return Rect{};
  item.left -= 2;
  item.top -= 2;
  return item;
}

// The graph colour selector's colour, taken by the selected 2D graph.
void SetGraphColor(GraphScreen& graph, uint32_t color) {
  if (graph.graphColor.IsOpen()) graph.graphColor.Close();
  graph.graphColor.selectedColor = color;
  if (Graph2D* selected = graph.SelectedGraph2D(); selected != nullptr && !graph.Is3DMode()) selected->SetColor(color);
}

// ---- The 3D display options of the selected 3D graph ----------------------

// The open panel hands its values to the selected graph when it is drawn
// next; the graph takes them at once too, so the step after sees them.
Graph3D* Selected3D(GraphScreen& graph) { return graph.graphs3D.GetGraph(graph.side3D.selected); }

ColorSelector* Colour1(GraphScreen& graph) {
  RenderOptionsPopup& popup = graph.displayOptions;
  return popup.IsOpen() ? popup.EditSelector(1) : nullptr;
}

void SetRendering(GraphScreen& graph, int32_t style) {
  graph.displayOptions.EditPicker().selected = style;
  if (Graph3D* selected = Selected3D(graph)) selected->SetFillStyle(style);
}

void SetColour1(GraphScreen& graph, uint32_t color) {
  ColorSelector* selector = Colour1(graph);
  if (selector == nullptr) return;
  if (selector->IsOpen()) selector->Close();
  selector->selectedColor = color;
  if (Graph3D* selected = Selected3D(graph)) selected->SetColor(1, color);
}

// A row of the open line-style picker, while the picker lists it.
Rect StyleRow(const LineStylePicker& picker, int32_t row) {
  if (!picker.IsOpen() || row < 0 || row >= static_cast<int32_t>(picker.items.size())) return {};
  if (picker.rangeFixed && (row < picker.firstListedRow || row > picker.lastListedRow)) return {};
  return picker.GetRowRect(row);
}

}  // namespace

Rect GraphTutorialHost::TargetRect(int32_t target, int32_t row) {
  if (IsTabTarget(target)) return Whole(TabTargetRect(target), row);
  GraphScreen& graph = GetScreen();
  switch (target) {
    case kGraphColor:
      return row == kWholeTarget ? graph.graphColor.GetRect() : PaletteCell(graph.graphColor, static_cast<uint32_t>(row));
    case kStrip2D:
      return row == kWholeTarget ? Rect{} : graph.strip2D.GetCellRect(row);
    case kStrip3D:
      return row == kWholeTarget ? Rect{} : graph.strip3D.GetCellRect(row);
    case kEquationMenu:
      return MenuRowRect(graph.equationMenu, row);
    case kStatMenu:
      return MenuRowRect(graph.statMenu, row);
    case kMenu3D:
      return MenuRowRect(graph.menu3D, row);
    case kMode3D:
      return Whole(ModeItem3D(graph), row);
    case kPlot2D:
      return Whole(graph.plotView != nullptr ? graph.plotView->GetRect() : Rect{}, row);
    case kPlot3D:
      return Whole(graph.view3D != nullptr ? graph.view3D->GetRect() : Rect{}, row);
    case kOptions3D:
      return Whole(graph.displayOptions.GetSwatchRect(), row);
    case kRendering:
      if (row != kWholeTarget) return PickerRowRect(graph.displayOptions.EditPicker(), row);
      return graph.displayOptions.IsOpen() ? graph.displayOptions.GetPickerRect() : Rect{};
    case kOptionsColour1: {
      ColorSelector* selector = Colour1(graph);
      if (selector == nullptr) return Rect{};
      return row == kWholeTarget ? selector->GetRect() : PaletteCell(*selector, static_cast<uint32_t>(row));
    }
    case kStylePicker:
      if (!GraphTutorialView(graph).StyleControlsShown()) return Rect{};
      return row == kWholeTarget ? graph.stylePicker.GetRect() : StyleRow(graph.stylePicker, row);
    default:
      return StatTargetRect(target, row);
  }
}

TutorialHost::TargetState GraphTutorialHost::StateOf(int32_t target) {
  if (IsTabTarget(target)) return TabStateOf(target);
  GraphScreen& graph = GetScreen();
  switch (target) {
    case kGraphColor:
      return OpenIf(graph.graphColor.IsOpen());
    case kEquationMenu:
      return OpenIf(graph.equationMenu.IsOpen());
    case kStatMenu:
      return OpenIf(graph.statMenu.IsOpen());
    case kMenu3D:
      return OpenIf(graph.menu3D.IsOpen());
    case kMode3D:
      return OpenIf(graph.Is3DMode());
    case kPlot2D:
    case kPlot3D:
      return OpenIf(graph.IsPlotted());
    case kOptions3D:
      return OpenIf(graph.displayOptions.IsOpen());
    case kRendering:
      return OpenIf(graph.displayOptions.IsPickerOpen());
    case kOptionsColour1: {
      const ColorSelector* selector = Colour1(graph);
      return selector == nullptr ? State::kAbsent : OpenIf(selector->IsOpen());
    }
    case kStylePicker:
      return OpenIf(graph.stylePicker.IsOpen());
    default:
      return StatStateOf(target);
  }
}

void GraphTutorialHost::OpenTarget(int32_t target) {
  if (IsTabTarget(target)) return OpenTabTarget(target);
  GraphScreen& graph = GetScreen();
  switch (target) {
    case kGraphColor:
      if (!graph.graphColor.IsOpen()) graph.graphColor.Open();
      break;
    case kEquationMenu:
    case kStatMenu:
      graph.OpenAddMenus2D();
      break;
    case kMenu3D:
      graph.side3D.addMenuOpen = true;
      graph.menu3D.Open();
      break;
    case kMode3D:
      SelectMode(graph, graphscreen::kMode3D);
      break;
    case kPlot2D:
      if (!graph.IsPlotted()) graph.Plot2D();
      break;
    case kPlot3D:
      if (!graph.IsPlotted()) graph.Plot3D();
      break;
    case kOptions3D:
      if (graph.displayOptions.IsOpen()) break;
      graph.LoadDisplayOptions3D(graph.side3D.selected);
      graph.displayOptions.Open();
      break;
    case kRendering:
      if (graph.displayOptions.IsOpen() && !graph.displayOptions.IsPickerOpen()) graph.displayOptions.EditPicker().Open();
      break;
    case kOptionsColour1:
      if (ColorSelector* selector = Colour1(graph); selector != nullptr && !selector->IsOpen()) selector->Open();
      break;
    case kStylePicker:
      if (GraphTutorialView(graph).StyleControlsShown()) graph.stylePicker.Open();
      break;
    default:
      OpenStatTarget(target);
      break;
  }
}

void GraphTutorialHost::CloseTarget(int32_t target) {
  if (IsTabTarget(target)) return CloseTabTarget(target);
  GraphScreen& graph = GetScreen();
  switch (target) {
    case kGraphColor:
      if (graph.graphColor.IsOpen()) graph.graphColor.Close();
      break;
    case kEquationMenu:
    case kStatMenu:
    case kMenu3D:
      graph.CloseMenus();
      break;
    case kMode3D:
      SelectMode(graph, graphscreen::kMode2D);
      break;
    case kPlot2D:
      if (graph.IsPlotted() && !graph.Is3DMode()) graph.ClosePlot2D();
      break;
    case kPlot3D:
      if (graph.IsPlotted() && graph.Is3DMode()) graph.Close3D();
      break;
    case kOptions3D:
      graph.CloseDisplayOptions3D();
      break;
    case kRendering:
      if (graph.displayOptions.IsPickerOpen()) graph.displayOptions.EditPicker().Close();
      break;
    case kOptionsColour1:
      if (ColorSelector* selector = Colour1(graph); selector != nullptr && selector->IsOpen()) selector->Close();
      break;
    case kStylePicker:
      graph.stylePicker.Close();
      break;
    default:
      CloseStatTarget(target);
      break;
  }
}

void GraphTutorialHost::PickTargetRow(int32_t target, int32_t row) {
  GraphScreen& graph = GetScreen();
  switch (target) {
    case kGraphColor:
      SetGraphColor(graph, static_cast<uint32_t>(row));
      break;
    case kEquationMenu:
      graph.AddGraph2D(row, false);
      graph.CloseMenus();
      break;
    case kStatMenu:
      graph.AddGraph2D(row, true);
      break;
    case kMenu3D:
      graph.AddGraph3D(row);
      graph.CloseMenus();
      break;
    case kRendering:
      CloseTarget(kRendering);
      SetRendering(graph, row);
      break;
    case kOptionsColour1:
      SetColour1(graph, static_cast<uint32_t>(row));
      break;
    case kStylePicker:
      GraphTutorialView(graph).SetPickedStyle(row);
      graph.stylePicker.Close();
      break;
    default:
      PickStatRow(target, row);
      break;
  }
}

}  // namespace qm
