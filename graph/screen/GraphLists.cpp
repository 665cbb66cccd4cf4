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

// By type 0-2 and by the statistics menu's index 0-3.
constexpr Maker2D kCurveMakers[] = {Make<FunctionGraph2D>, Make<ParametricGraph2D>, Make<PolarGraph2D>};
constexpr Maker2D kStatPlotMakers[] = {Make<ScatterPlot>, Make<HistogramPlot>, Make<BoxPlot>,
                                       Make<NormalProbabilityPlot>};

template <typename Table>
Maker2D MakerAt(const Table& table, int i) {
  return i >= 0 && i < static_cast<int>(std::size(table)) ? table[i] : nullptr;
}

}  // namespace

bool GraphScreen::CreateGraph2D(int type) {
  const EditorRowsLayout* rows = EditorRows2D(type);
  const Maker2D make = MakerAt(kCurveMakers, type);
  if (rows == nullptr || make == nullptr || graphs2D.IsFull()) return false;
  GraphEntry<Graph2D>* entry = graphs2D.Append(make());
  FillEditorRows(entry->editor, *rows);
  PlaceEditor(entry->editor);
  SyncViews2D();
  return true;
}

bool GraphScreen::CreateStatPlot(int index) {
  const Maker2D make = MakerAt(kStatPlotMakers, index);
  if (make == nullptr || graphs2D.IsFull()) return false;
  GraphEntry<Graph2D>* entry = graphs2D.Append(make());
  PlaceEditor(entry->editor);
  // The scatter plot's one row shows its regression report.
  if (index == kStatScatter) {
    AppendTextBoxes(entry->editor.rows, 1);
    TextBox& report = entry->editor.rows.front();
    report.readOnly = true;
    report.wrapped = true;
    PlaceReportRow(report);
  }
  SyncViews2D();
  return true;
}

void GraphScreen::RemoveGraphAt2D(int32_t index) {
  if (!graphs2D.RemoveAt(index)) return;
  SyncViews2D();
}

void GraphScreen::DeleteGraphs2D() {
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
