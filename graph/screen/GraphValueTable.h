#pragma once
// The Table tab's value table: one page of rows of a 2D equation graph, a
// first column of samples s = start + k x step and one or two columns of
// the graph's values there. What holds:
//  - the table keeps no graph: every operation that computes is handed the
//    graph it works for, so a graph that left its list is never read
//    through the table;
//  - no graph, or a statistics plot, gives no columns and nothing filled;
//  - every column holds exactly one page of rows (Layout keeps it so when
//    the size changes), so there is never a row to scroll to: the start
//    moves instead, and it never leaves the finite doubles.

#include <cstdint>

#include "ui/grid/CellGrid.h"

namespace qm {

class Graph2D;

class GraphValueTable : public CellGrid {
public:
  static constexpr int32_t kMostColumns = 4;
  static constexpr uint32_t kValueColor = 0xFFFFFF;
  static constexpr uint32_t kErrorColor = 0x0000FF;

  GraphValueTable(int32_t width, int32_t height);

  void SetStart(double start) { start_ = start; }
  void SetStep(double step) { step_ = step; }
  double GetStart() const { return start_; }
  double GetStep() const { return step_; }
  // The graph last given to SetColumns did not compile.
  bool IsUnavailable() const { return unavailable_; }
  // The sample of row k.
  double SampleAt(int32_t row) const;
  // The start moved by that many steps; refused (false, the start kept)
  // when it would not be finite.
  bool ShiftStart(int32_t steps);

  // The table emptied, then the graph's columns: none for no graph or a
  // statistics plot; none, and unavailable, for a graph that did not
  // compile.
  void SetColumns(Graph2D* graph);
  // Every column of the graph's rows; SetColumns first when the table has
  // no columns. Nothing while unavailable; no graph empties the table.
  void Fill(Graph2D* graph);
  // A column headed by the letter, unless the table has kMostColumns.
  bool AddValueColumn(char16_t letter);
  // The graph's values at each row's sample (T = 0): white values, red
  // "Error" where there is none.
  void FillColumn(Graph2D& graph, int32_t column, char16_t letter);
  // The columns share the width, hold the rows that fit (refilled for the
  // graph when that count changed) and are drawn.
  void Layout(Graph2D* graph);

private:
  void FillSamples();
  // Every column exactly the rows per page; true when one changed.
  bool FitRowsToPage();

  double start_ = 0.0;
  double step_ = 1.0;
  bool unavailable_ = false;
};

}  // namespace qm
