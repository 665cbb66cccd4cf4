// The grapher's share of the state log: what its tutorials change, one
// "key value" line each, so that a walk can be compared frame by frame.

#include "GraphStateLog.h"

#include <cstdio>
#include <string>

#include "graph/plot2d/PlotView2D.h"
#include "graph/screen/GraphScreen.h"
#include "graph/screen/TimeTab.h"
#include "graph/screen/WindowTab.h"
#include "graph/view3d/PlotView3D.h"
#include "platform/Utf8.h"
#include "ui/bars/TabControl.h"
#include "ui/widget/InputState.h"

namespace qm::test {

namespace {

// Text that cannot be encoded becomes "?", so a line is never dropped or left half-written.
std::string Utf8(std::u16string_view text) { return platform::EncodeUtf8(text).value_or("?"); }

// "%.10g" keeps at most ten significant digits and drops trailing zeros, so -10.0 prints "-10" and
// 0.1 prints "0.1"; two values that differ only past the tenth digit log the same.
std::string Number(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// "%06X" pads to at least six upper-case digits, so 0xFF prints "0000FF"; a value above 0xFFFFFF
// prints up to eight digits, which the buffer still holds.
std::string Hex(uint32_t color) {
  char text[12];
  std::snprintf(text, sizeof text, "%06X", color);
  return text;
}

// One character per flag, so several flags can run together with no separator, as in "addmenus
// 010".
std::string Flag(bool on) { return on ? "1" : "0"; }

// The rows of an editor or a settings list, joined by '|'; a line break
// in a row (a scatter plot's report) as the two characters \n, so the state keeps one
// line per key.
std::string RowTexts(const TextBoxList* rows) {
  // With no list the key is still written, with nothing after it.
  std::string texts;
  if (rows == nullptr) return texts;
  // Joins the rows with '|' in order. Three rows "1", "2" and "" give "1|2|", so an empty last row
  // is still visible.
  for (size_t i = 0; i < rows->rows.size(); ++i) {
    std::string text = Utf8(rows->rows[i].GetText());
    // Each line break becomes the two characters \n. The next search starts after those two
    // characters, so "a\nb" becomes "a\\nb".
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) text.replace(at, 1, "\\n");
    texts += (i ? "|" : "") + text;
  }
  return texts;
}

std::string Describe2DGraphs(const GraphScreen& screen) {
  // The selected index comes first, then one line per graph. A null slot writes nothing, so the
  // count of g2 lines can be smaller than Count().
  std::string state = "g2sel " + std::to_string(screen.side2D.selected) + "\n";
  for (int32_t i = 0; i < screen.graphs2D.Count(); ++i) {
    const Graph2D* graph = screen.graphs2D.GetGraph(i);
    if (graph == nullptr) continue;
    // The fields are kind, colour in hex, style, then the editor's rows, all separated by single
    // spaces.
    state += "g2 " + std::to_string(graph->GetKind()) + " " + Hex(graph->GetColor()) + " " +
             std::to_string(graph->GetStyle()) + " " + RowTexts(screen.graphs2D.GetEditor(i)) + "\n";
  }
  return state;
}

std::string Describe3DGraphs(const GraphScreen& screen) {
  // Built the same way as the 2D lines, but with type, fill style and two colours in place of
  // kind, colour and style.
  std::string state = "g3sel " + std::to_string(screen.side3D.selected) + "\n";
  for (int32_t i = 0; i < screen.graphs3D.Count(); ++i) {
    const Graph3D* graph = screen.graphs3D.GetGraph(i);
    if (graph == nullptr) continue;
    state += "g3 " + std::to_string(graph->GetType()) + " " + std::to_string(graph->GetFillStyle()) + " " +
             Hex(graph->GetColor(1)) + " " + Hex(graph->GetColor(2)) + " " + RowTexts(screen.graphs3D.GetEditor(i)) +
             "\n";
  }
  return state;
}

// The open menus, palettes, pickers, the pop-up and the list pickers.
std::string DescribeOpenControls(const GraphScreen& screen) {
  // Each key packs related open-flags in a fixed order, so a key's string changes whenever any one
  // of them changes.
  const StatControls& stat = screen.statControls;
  std::string state = "addmenus " + Flag(screen.equationMenu.IsOpen()) + Flag(screen.statMenu.IsOpen()) +
                      Flag(screen.menu3D.IsOpen()) + "\n";
  state += "palettes " + Flag(screen.graphColor.IsOpen()) + Flag(stat.firstColor.IsOpen()) +
           Flag(stat.lineColor.IsOpen()) + Flag(screen.displayOptions.IsColorSelectorOpen()) + "\n";
  // The picker's selection is written even while it is closed, so a selection made earlier is
  // still tracked.
  state += "stylepicker " + Flag(screen.stylePicker.IsOpen()) + " " + std::to_string(screen.stylePicker.selected) +
           "\n";
  state += "options " + Flag(screen.displayOptions.IsOpen()) + " " + Flag(screen.displayOptions.IsPickerOpen()) +
           " " + std::to_string(screen.displayOptions.Picker().selected) + "\n";
  state += "listpickers " + Flag(stat.xList.IsOpen()) + Flag(stat.yList.IsOpen()) + Flag(stat.regression.IsOpen()) +
           "\n";
  // The X and Y list names, joined by '|'.
  state += "selectors " + Utf8(stat.xList.GetListName()) + "|" + Utf8(stat.yList.GetListName()) + "\n";
  state += "statcolors " + Hex(stat.firstColor.selectedColor) + " " + Hex(stat.lineColor.selectedColor) + "\n";
  state += "connect " + Flag(stat.connect.checked) + "\n";
  state += "regression " + std::to_string(stat.regression.GetList().GetSelection()) + "\n";
  state += "statview " + std::to_string(stat.view.GetSelected()) + "\n";
  state += "message " + Utf8(screen.messageBox.caption) + "\n";
  return state;
}

std::string DescribeSettings(const GraphScreen& screen) {
  // The rows of the window tab's 2D and 3D lists, then the time tab's rows and its two check boxes
  // with the play-mode selection.
  std::string state = "window2d " + RowTexts(&screen.GetWindowTab().Controls().rows2D) + "\n";
  state += "window3d " + RowTexts(&screen.GetWindowTab().Controls().rows3D) + "\n";
  const graphscreen::TimeTabControls& time = screen.GetTimeTab().Controls();
  state += "time " + RowTexts(&time.rows) + "\n";
  state += "timeflags " + Flag(time.unbounded.checked) + Flag(time.loop.checked) + " " +
           std::to_string(time.playMode.GetSelected()) + "\n";
  return state;
}

std::string DescribeViews(const GraphScreen& screen) {
  std::string state;
  // A view that does not exist writes no lines, so a missing view shows as missing keys rather
  // than as zeros.
  if (screen.plotView != nullptr) {
    const PlotView2D& view = *screen.plotView;
    state += "view2d " + Number(view.xAxis.minimum) + " " + Number(view.xAxis.maximum) + " " +
             Number(view.yAxis.minimum) + " " + Number(view.yAxis.maximum) + "\n";
    state += "drag2d " + std::to_string(view.dragMode) + " " + Flag(view.findIntersections) +
             Flag(view.findZeros) + Flag(view.findMinima) + Flag(view.findMaxima) + " " + Flag(view.enabled) + "\n";
  }
  if (screen.view3D != nullptr) {
    const PlotView3D& view = *screen.view3D;
    // Rotation and camera are written as three components each, in index order 0, 1, 2.
    const auto& r = view.GetRotation();
    const auto& c = view.GetCamera();
    state += "rotation " + std::to_string(r[0]) + " " + std::to_string(r[1]) + " " + std::to_string(r[2]) + "\n";
    state += "camera " + std::to_string(c[0]) + " " + std::to_string(c[1]) + " " + std::to_string(c[2]) + "\n";
    state += "drag3d " + std::to_string(view.dragMode) + "\n";
  }
  return state;
}

}  // namespace

std::string DescribeGrapher(const GraphScreen& screen) {
  // Writes -1 when there are no tabs.
  std::string state = "gtab " + std::to_string(screen.tabs != nullptr ? screen.tabs->GetSelected() : -1) + "\n";
  state += "gmode " + std::to_string(screen.modeGroup.GetSelected()) + "\n";
  state += "plotted " + Flag(screen.IsPlotted()) + "\n";
  state += "gtutorial " + Flag(screen.TutorialRunning()) + " " + std::to_string(screen.GetTutorialIndex()) + " " +
           std::to_string(screen.highlightedIcon) + "\n";
  // Writes the global allowed-input rectangle as left, top, right, bottom.
  const Rect& allowed = gAllowedInputRect;
  state += "allowed " + std::to_string(allowed.left) + " " + std::to_string(allowed.top) + " " +
           std::to_string(allowed.right) + " " + std::to_string(allowed.bottom) + "\n";
  // The sections always come in this order, so two frames' descriptions can be compared line by
  // line.
  state += Describe2DGraphs(screen);
  state += Describe3DGraphs(screen);
  state += DescribeOpenControls(screen);
  state += DescribeSettings(screen);
  state += DescribeViews(screen);
  return state;
}

}  // namespace qm::test
