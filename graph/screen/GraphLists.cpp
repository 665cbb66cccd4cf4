/*
 * A maker table turns each stored 2D type code into a new graph. The graph's editor rows come from
 * its layout, the editor is then placed, and a scatter plot gets one read-only report row. After
 * any change to the list, SyncViews2D rebuilds the plot view's graphs and prunes the stat preview,
 * so that neither view points at a deleted graph. ClearAllGraphs empties both sides and resets the
 * graphs tab.
 */
#include "graph/screen/GraphScreen.h"

#include <algorithm>

#include "graph/plot2d/BoxPlot.h"
#include "graph/plot2d/FunctionGraph2D.h"
#include "graph/plot2d/HistogramPlot.h"
#include "graph/plot2d/NormalProbabilityPlot.h"
#include "graph/plot2d/ParametricGraph2D.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/plot2d/PolarGraph2D.h"
#include "graph/plot2d/ScatterPlot.h"
#include "graph/screen/GraphEditorRows.h"

namespace qm {

using namespace graphscreen;

namespace {

template <typename G>
std::unique_ptr<Graph2D> Make() {
  return std::make_unique<G>();
}

using Maker2D = std::unique_ptr<Graph2D> (*)();

// By the stored type code; 3 is never made.
constexpr Maker2D kMakers2D[] = {Make<FunctionGraph2D>, Make<ParametricGraph2D>, Make<PolarGraph2D>, nullptr,
                                 Make<ScatterPlot>,     Make<HistogramPlot>,     Make<BoxPlot>,      Make<NormalProbabilityPlot>};

Maker2D MakerOf(int code) {
  // Code 3 and out-of-range codes give null, so AppendGraphToList2D adds nothing for them.
  return code >= 0 && code < static_cast<int>(std::size(kMakers2D)) ? kMakers2D[code] : nullptr;
}

}  // namespace

GraphEntry<Graph2D>* GraphScreen::AppendGraphToList2D(GraphList2D& list, int code) {
  const Maker2D make = MakerOf(code);
  if (make == nullptr || list.IsFull()) return nullptr;
  // Append cannot return null here: a full list and a missing maker were both turned away above,
  // and make_unique always yields a graph.
  GraphEntry<Graph2D>* entry = list.Append(make());
  // Rows are filled before the list is placed, which sizes them.
  if (const EditorRowsLayout* rows = EditorRows2D(code)) FillEditorRows(entry->editor, *rows);
  PlaceEditor(entry->editor);
  if (code == GraphScatter) {
    // The scatter plot's one row shows its regression report.
    AppendTextBoxes(entry->editor.rows, 1);
    // Because a scatter editor had no rows before this append, front() is the report row just
    // added.
    TextBox& report = entry->editor.rows.front();
    report.readOnly = true;
    report.wrapped = true;
    PlaceReportRow(report);
  }
  return entry;
}

bool GraphScreen::CreateGraph2D(int type) {
  if (type < GraphFunction || type > GraphPolar || AppendGraphToList2D(graphs2D, type) == nullptr) return false;
  SyncViews2D();
  return true;
}

bool GraphScreen::CreateStatPlot(int index) {
  // The stat index is added to GraphScatter, so the stat indices and the stat type codes must keep
  // the same order.
  if (index < kStatScatter || index > kStatNormal || AppendGraphToList2D(graphs2D, GraphScatter + index) == nullptr)
    return false;
  SyncViews2D();
  return true;
}

void GraphScreen::RemoveGraphFromList2D(int32_t index) {
  if (!graphs2D.RemoveAt(index)) return;
  SyncViews2D();
}

void GraphScreen::DeleteGraphs2D() {
  // The views are emptied before the entries are destroyed, so neither view is ever left holding a
  // freed graph.
  if (plotView) plotView->graphs.clear();
  if (statPreview) statPreview->graphs.clear();
  graphs2D.Clear();
}

void GraphScreen::ClearAllGraphs() {
  DeleteGraphs2D();
  ClearGraphs3D();
  ResetGraphsTab();
}

TextBoxList* GraphScreen::SelectedEditor() const {
  return Is3DMode() ? SelectedEditor3D() : SelectedEditor2D();
}

void GraphScreen::SyncViews2D() {
  // The graphs are deleted with their entries; a view must never be left
  // holding one that is gone.
  if (plotView) graphs2D.CollectGraphs(plotView->graphs);
  if (statPreview)
    std::erase_if(statPreview->graphs, [this](const Graph2D* graph) { return !graphs2D.Holds(graph); });
}

}  // namespace qm
