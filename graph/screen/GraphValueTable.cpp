/*
 * Fills the Table tab's value grid for one 2D equation graph at a time. The constructor fixes the
 * grid's shape. SetColumns builds the header columns from the graph's kind through kColumnsByType.
 * Fill writes the sample column and one value column per header letter. Layout trims or grows
 * every column to one page and refills only when that row count changed. The start and step alone
 * define the samples, and ShiftStart moves the start.
 */
#include "graph/screen/GraphValueTable.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "graph/plot2d/Graph2D.h"
#include "graph/plot2d/GraphRadiansScope.h"
#include "graph/plot2d/ParametricGraph2D.h"
#include "math/Glyphs.h"
#include "math/Settings.h"
#include "math/format/FormatNumber.h"
#include "ui/grid/CellGridFocus.h"
#include "ui/widget/UiSettings.h"

namespace qm {

namespace {

// The header letters of each equation graph's columns: the sample's, then
// the values'. A statistics plot has no row here and so no columns.
struct GraphColumns {
  int kind;
  // The letters follow the columns' order, and a 0 marks an unused slot.
  char16_t letters[3];
};
constexpr GraphColumns kColumnsByType[] = {
    {GraphFunction, {u'x', u'y', 0}},
    {GraphParametric, {u'u', u'x', u'y'}},
    {GraphPolar, {kGlyphTheta, u'r', 0}},
};

// A linear search that returns null for any kind not in the table, such as a statistics plot.
const GraphColumns* ColumnsOf(int kind) {
  for (const GraphColumns& columns : kColumnsByType)
    if (columns.kind == kind) return &columns;
  return nullptr;
}

constexpr char16_t kErrorText[] = u"Error";

void SetAnswerText(TextBox& cell, double value) {
  // The text follows the global precision, zero display and notation settings.
  SetNumberTextWithNotation(cell.caption, value, gPrecision, gShowZeros, gNotation);
  cell.textColor = GraphValueTable::kValueColor;
}

void SetErrorText(TextBox& cell) {
  cell.caption = kErrorText;
  cell.textColor = GraphValueTable::kErrorColor;
}

}  // namespace

GraphValueTable::GraphValueTable(int32_t width, int32_t height) : CellGrid(width, height) {
  fixedShape = true;
  entryCellMode = false;
  namedHeaders = true;
  // The table scrolls by its start: no bar over the rows, and the columns
  // (at most four) always fit side by side.
  verticalBarShown = false;
  horizontalBarEnabled = false;
  SetVisibleColumns(kMostColumns);
  SetSize(width, height);
}

// With start 2 and step 0.5, row 3 samples 3.5.
double GraphValueTable::SampleAt(int32_t row) const { return start_ + static_cast<double>(row) * step_; }

bool GraphValueTable::ShiftStart(int32_t steps) {
  const double moved = start_ + static_cast<double>(steps) * step_;
  // A start near the double limit plus many steps can overflow to infinity. The start is then kept
  // and false returned.
  if (!std::isfinite(moved)) return false;
  start_ = moved;
  return true;
}

void GraphValueTable::SetColumns(Graph2D* graph) {
  // The table is cleared first, so a graph that fails or has no columns leaves no stale columns
  // behind.
  Clear();
  if (graph == nullptr) return;
  if (!graph->IsValid()) {
    unavailable_ = true;
    return;
  }
  unavailable_ = false;
  const GraphColumns* columns = ColumnsOf(graph->GetKind());
  // A statistics plot gives no columns without being marked unavailable.
  if (columns == nullptr) return;
  // A function gets columns x and y, a parametric graph u, x and y, and a polar graph theta and r.
  // The first letter always heads column 0, the sample column.
  for (char16_t letter : columns->letters)
    if (letter != 0) AddValueColumn(letter);
}

void GraphValueTable::Fill(Graph2D* graph) {
  if (graph == nullptr) {
    SetColumns(nullptr);
    return;
  }
  // Columns are built only when there are none. A graph of another kind needs SetColumns from the
  // caller first.
  if (GetColumnCount() == 0) SetColumns(graph);
  if (unavailable_ || GetColumnCount() == 0) return;
  FillSamples();
  // Column 0 holds the samples, so the values start at column 1 and each takes its header letter.
  for (int32_t c = 1; c < GetColumnCount(); ++c) {
    const std::u16string& header = headers[static_cast<size_t>(c)];
    FillColumn(*graph, c, header.empty() ? char16_t{0} : header[0]);
  }
}

void GraphValueTable::FillSamples() {
  std::vector<TextBox>& cells = columns[0];
  for (size_t k = 0; k < cells.size(); ++k) SetAnswerText(cells[k], SampleAt(static_cast<int32_t>(k)));
}

bool GraphValueTable::AddValueColumn(char16_t letter) {
  if (GetColumnCount() >= kMostColumns) return false;
  AddColumns(1);
  headers.back().assign(1, letter);
  return true;
}

void GraphValueTable::FillColumn(Graph2D& graph, int32_t column, char16_t letter) {
  if (column < 0 || column >= GetColumnCount()) return;
  // A parametric graph's y column comes from its second expression; every
  // other column is the main expression at the sample.
  auto* parametric = dynamic_cast<ParametricGraph2D*>(&graph);
  // In a parametric table, column u is the sample, x comes from the main expression and y from
  // EvaluateY.
  const bool secondExpression = parametric != nullptr && letter == u'y';
  // The scope holds for the whole loop, so every value of the column is computed under the same
  // angle setting.
  const GraphRadiansScope radians(gAlwaysGraphInRadians);
  std::vector<TextBox>& cells = columns[static_cast<size_t>(column)];
  for (size_t k = 0; k < cells.size(); ++k) {
    const double sample = SampleAt(static_cast<int32_t>(k));
    double value = 0.0;
    // A sample past the double range has no value, whatever the
    // expression would make of an infinity.
    const bool computed = std::isfinite(sample) && (secondExpression ? parametric->EvaluateY(sample, 0.0, value)
                                                                      : graph.EvaluateAt(sample, 0.0, value));
    // A failed evaluation, an infinity or a NaN each show "Error".
    if (computed && std::isfinite(value)) {
      SetAnswerText(cells[k], value);
    } else {
      SetErrorText(cells[k]);
    }
  }
}

bool GraphValueTable::FitRowsToPage() {
  // A negative rows-per-page count is treated as zero rows.
  const size_t rows = static_cast<size_t>(std::max(GetRowsPerPage(), 0));
  bool changed = false;
  // The keeper stays alive across all the resizes below.
  CellFocusKeeper keeper(columns);
  for (std::vector<TextBox>& cells : columns) {
    if (cells.size() == rows) continue;
    cells.resize(rows);
    changed = true;
  }
  return changed;
}

void GraphValueTable::Layout(Graph2D* graph) {
  // One bar position at 0, because all the columns always fit the width.
  horizontalBar.SetCount(1);
  horizontalBar.SetPosition(0);
  SetSize(GetTotalWidth(), GetTotalHeight());
  FitColumns();
  // Rows added by a resize start blank, so the graph is refilled only when a column changed.
  if (FitRowsToPage()) Fill(graph);
  Draw();
}

}  // namespace qm
