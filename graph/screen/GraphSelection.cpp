/*
 * Keeps the 2D and 3D graph lists in step with their sides, strips and keypad. Adding a graph
 * selects it as the last one. Removing a graph selects the graph that moves into the freed index,
 * or the new last one. Selecting a graph loads its settings into shared controls such as the plot
 * check box, colour and style, and can also move focus and relabel the keypad's letter keys.
 */
#include "graph/screen/GraphScreen.h"

#include "graph/plot2d/StatPlot.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/keypad/KeyPadLayouts.h"
#include "ui/textbox/TextBoxList.h"

namespace qm {

using namespace graphscreen;

namespace {

// The two letters of each equation type; the same codes serve both sides,
// so a 2D polar graph gets theta and phi (\u00E5 theta, \u00F2 phi, \u00F5
// the cylindrical second angle).
constexpr std::u16string_view kTypeLetters[][2] = {
    {u"x", u"y"}, {u"u", u"v"}, {u"\u00E5", u"\u00F2"}, {u"\u00E5", u"\u00F5"}};

// Every kind numbered at or above GraphScatter counts as a statistics plot.
bool IsStatPlotKind(int kind) { return kind >= GraphScatter; }

// A null or empty editor is left alone.
void FocusFirstRow(TextBoxList* editor) {
  if (editor != nullptr && !editor->rows.empty()) editor->Select(0);
}

}  // namespace

// When the list is already full, the message shows and the menus close. When creation fails, the
// function returns with the menus still open.
void GraphScreen::AddGraph2D(int32_t typeIndex, bool statistics) {
  if (graphs2D.IsFull()) {
    ShowMessage(kLimitMessage);
    CloseAddMenus2D();
    return;
  }
  if (!(statistics ? CreateStatPlot(typeIndex) : CreateGraph2D(typeIndex))) return;
  const int32_t count = graphs2D.Count();
  side2D.ShowPageIndex(0);
  // Once the graphs overflow one page, the strip is turned to page 1.
  if (count > GraphSide::kGraphsPerPage) ShowPage(strip2D, count, 1);
  SelectGraph2D(count - 1);
  RefreshIcons2D();
  CloseAddMenus2D();
}

void GraphScreen::AddGraph3D(int32_t type) {
  // The 3D side uses the 2D list's limit.
  if (Count3D() >= GraphList2D::kMaxGraphs) {
    // The 3D side's message turns the box's text yellow for good.
    messageBox.textColor = kYellow;
    ShowMessage(kLimitMessage);
    side3D.addMenuOpen = false;
    menu3D.Close();
    return;
  }
  if (!CreateGraph3D(type)) return;
  const int32_t count = Count3D();
  side3D.ShowPageIndex(0);
  if (count > GraphSide::kGraphsPerPage) ShowPage(strip3D, count, 1);
  SelectGraph3D(count - 1);
  RefreshIcons3D();
  side3D.addMenuOpen = false;
  menu3D.Close();
}

void GraphScreen::RemoveGraph2D(int32_t index) {
  if (!graphs2D.Has(index)) return;
  RemoveGraphFromList2D(index);
  const int32_t count = graphs2D.Count();
  // With no graphs left, the selection and loaded serial drop to 0 and the equation editor hides.
  if (count == 0) {
    side2D.selected = 0;
    side2D.loadedSerial = 0;
    side2D.ShowPageIndex(0);
    equationEditorShown = false;
    return;
  }
  // Falling back to exactly one page's worth empties the second page, so the strip returns to page
  // 0.
  if (count == GraphSide::kGraphsPerPage) ShowPage(strip2D, count, 0);
  // The index stays where it was and now names the next graph. For example, removing index 2 of
  // five selects the former index 3, and removing index 4 selects the new last graph, 3.
  SelectGraph2D(index < count ? index : count - 1);
  RefreshIcons2D();
}

void GraphScreen::RemoveGraph3D(int32_t index) {
  if (index < 0 || index >= Count3D()) return;
  RemoveGraphFromList3D(index);
  const int32_t count = Count3D();
  if (count == 0) {
    side3D.selected = 0;
    side3D.loadedSerial = 0;
    side3D.ShowPageIndex(0);
    // Nothing is left to show the options of.
    CloseDisplayOptions3D();
    return;
  }
  if (count == GraphSide::kGraphsPerPage) ShowPage(strip3D, count, 0);
  SelectGraph3D(index < count ? index : count - 1);
  RefreshIcons3D();
}

void GraphScreen::SelectGraph2D(int32_t index, bool takeFocus) {
  Graph2D* graph = graphs2D.GetGraph(index);
  if (graph == nullptr) return;
  side2D.selected = index;
  side2D.loadedSerial = graphs2D.SerialAt(index);
  plotBox.checked = graph->IsVisible();
  // A statistics plot hides the equation editor and returns here, so takeFocus does not affect it.
  if (IsStatPlotKind(graph->GetKind())) {
    equationEditorShown = false;
    LoadStatControls(static_cast<StatPlot&>(*graph));
    return;
  }
  equationEditorShown = true;
  graphColor.selectedColor = graph->GetColor();
  stylePicker.selected = graph->GetStyle();
  if (!takeFocus) return;
  FocusFirstRow(graphs2D.GetEditor(index));
  SetKeyPadVariables(graph->GetKind());
}

void GraphScreen::SelectGraph3D(int32_t index, bool takeFocus) {
  if (index < 0 || index >= Count3D()) return;
  side3D.selected = index;
  side3D.loadedSerial = SerialAt3D(index);
  // The 3D side keeps no graph object here and asks by index instead.
  plotBox.checked = IsShown3D(index);
  LoadDisplayOptions3D(index);
  if (!takeFocus) return;
  FocusFirstRow(SelectedEditor3D());
  SetKeyPadVariables(TypeOf3D(index));
}

// The Graphs tab calls this when it is shown again, so the shared controls match the selected
// graph.
void GraphScreen::ReselectCurrent(bool takeFocus) {
  if (Is3DMode()) {
    SelectGraph3D(side3D.selected, takeFocus);
  } else {
    SelectGraph2D(side2D.selected, takeFocus);
  }
}

// Each strip is turned to its first page only when it has graphs.
void GraphScreen::SelectFirstGraphs() {
  if (Count3D() > 0) ShowPage(strip3D, Count3D(), 0, false);
  if (!graphs2D.IsEmpty()) ShowPage(strip2D, graphs2D.Count(), 0, false);
}

void GraphScreen::SetKeyPadVariables(int type) {
  // Any type outside the four letter pairs, or a missing keypad, leaves the labels as they are.
  // For example, type 1 labels the keys u and v, and the time key is labelled T for every type.
  if (gKeyPad == nullptr || type < 0 || type >= static_cast<int>(std::size(kTypeLetters))) return;
  // The layer-0 letter keys, wherever the pad places them.
  const KeyPadLayout& layout = gKeyPad->GetLayout();
  gKeyPad->SetKeyLabel(0, layout.firstLetterKey, kTypeLetters[type][0]);
  gKeyPad->SetKeyLabel(0, layout.secondLetterKey, kTypeLetters[type][1]);
  gKeyPad->SetKeyLabel(0, layout.timeLetterKey, u"T");
}

void GraphScreen::SetKeyPadForSelected() {
  if (Is3DMode()) {
    // Only the upper bound is checked here.
    if (side3D.selected < Count3D()) SetKeyPadVariables(TypeOf3D(side3D.selected));
  } else if (const Graph2D* graph = SelectedGraph2D()) {
    SetKeyPadVariables(graph->GetKind());
  }
}

bool GraphScreen::IsStatPlotSelected() const {
  const Graph2D* graph = SelectedGraph2D();
  // In 3D mode this is false whatever the 2D selection holds.
  return !Is3DMode() && graph != nullptr && IsStatPlotKind(graph->GetKind());
}

bool GraphScreen::SelectedKindIs(int kind) const {
  const Graph2D* graph = SelectedGraph2D();
  return !Is3DMode() && graph != nullptr && graph->GetKind() == kind;
}

bool GraphScreen::IsScatterSelected() const { return SelectedKindIs(GraphScatter); }
bool GraphScreen::IsHistogramSelected() const { return SelectedKindIs(GraphHistogram); }
bool GraphScreen::IsBoxPlotSelected() const { return SelectedKindIs(GraphBoxPlot); }
bool GraphScreen::IsNormalPlotSelected() const { return SelectedKindIs(GraphNormalProbability); }

}  // namespace qm
