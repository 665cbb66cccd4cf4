#pragma once
// The Table tab: the value table of the selected 2D equation graph, or a
// message in its place, and its "Setup" page for the start and the step,
// which take effect only when applied.
//
// What holds:
//  - The tab holds no graph: the selected one is taken from the 2D list by
//    index whenever it is needed, compiled from its own rows and given its
//    columns each time the tab is shown, entered or a strip cell picks a
//    graph; a new start or step only refills them.
//  - No editable box has the focus on the "Table" page, so no key reaches a
//    hidden editor row.
//  - The tab borrows the Graphs tab's 2D strip for paging through graphs
//    and rows: it captions cells 10 and 11 "Up" and "Dn" and takes the
//    add-menu flag off cell 10 every time it draws or routes the strip;
//    the Graphs tab's draw gives them back. What a strip cell selects or
//    pages goes through the Graphs tab's own operations (Requests).

#include <cstdint>
#include <functional>
#include <memory>

#include "graph/screen/GraphList.h"
#include "graph/screen/GraphValueTable.h"
#include "ui/controls/Label.h"
#include "ui/controls/RadioButton.h"
#include "ui/graphics/KitInput.h"
#include "ui/textbox/TextBox.h"

namespace qm {

class DataFile;
class Graph2D;
class ToolBar;

class TableTab {
public:
  enum Page : int32_t { kTablePage = 0, kSetupPage = 1 };
  // What the "Table" page shows, decided in this order: 3D mode, no 2D
  // graphs, a statistics plot, a graph that did not compile, the table.
  enum class View { k3D, kNoGraphs, kStatistics, kUnavailable, kTable };

  // What the tab asks of the rest of the screen.
  struct Requests {
    // Every 2D graph compiled and prepared, as a plot would check them.
    std::function<void()> checkGraphs;
    // The Graphs tab selects the 2D graph of that index, without the focus.
    std::function<void(int32_t index)> selectGraph;
    // The 2D strip shows that page of eight, its first graph selected,
    // without the focus.
    std::function<void(int32_t page)> showPage;
    // The 2D strip's cells from the list and the page.
    std::function<void()> refreshStrip;
  };

  // The list, the side and the mode group are the Graphs tab's; the tab
  // only reads them. The strip is lent to it as above.
  TableTab(const GraphList<Graph2D>& graphs, const GraphSide& side, const RadioButtonGroup& modeGroup,
           ToolBar& strip, Requests requests);
  TableTab(const TableTab&) = delete;
  TableTab& operator=(const TableTab&) = delete;
  ~TableTab();

  void SetUp(int32_t screenWidth, int32_t screenHeight);
  // The tab became current (or was entered again): the focus for the page
  // shown, then the table rebuilt for the selected 2D graph.
  void OnShown();
  bool IsSetupShown() const;
  // The two boxes evaluated and, when both evaluate and one changed, taken
  // by the table and refilled; nothing for a selected statistics plot.
  void ApplySetup();
  // "Plot" on the "Setup" page: the set-up applied and the "Table" page
  // shown again.
  void ReturnFromSetup();
  void Draw(const Rect& workArea);
  bool OnPenDown(const Point& point);
  void OnKey(uint32_t key, const KeyList& keys);
  // The table block of "graph.ini": the two boxes' texts.
  void TransferSettings(DataFile& file);
  View Shows() const;
  // The borrowed 2D strip shows: 2D mode with 2D graphs, on either page.
  bool StripShown() const;

  // The controls, for what is placed over them (a tutorial's area, a
  // test's tap). The boxes are the user's to type into.
  const GraphValueTable& Table() const { return *valueTable_; }
  GraphValueTable& Table() { return *valueTable_; }
  const RadioButtonGroup& Pages() const { return pages_; }
  TextBox& StartBox() { return start_; }
  TextBox& StepBox() { return step_; }
  const TextBox& StartBox() const { return start_; }
  const TextBox& StepBox() const { return step_; }
  const Label& Message() const { return message_; }

private:
  bool Is3DMode() const;
  Graph2D* SelectedGraph() const;
  bool IsStatPlotSelected() const;
  // The boxes and the table from the work area's top; the table reaches
  // down to the strip at the screen's bottom.
  void Place(int32_t workTop);
  // The selected 2D graph in 2D mode, else none.
  Graph2D* TableGraph() const;
  void RebuildValueTable();
  // Refused while no table shows, and by the table when the start would
  // not be finite.
  void ShiftValueTable(int32_t steps);
  void ShowSetup();
  void ShowTablePage();
  // Landscape: the boxes side by side under the page group, the hint under
  // them; the hint is left out where the keyboard leaves no room for it.
  void PlaceSetupLandscape(const Rect& workArea);
  bool SetupHintFits(const Rect& workArea) const;
  // Cells 10 and 11 captioned "Up" and "Dn", cell 10 without the add-menu
  // flag; the Graphs tab's draw gives them back.
  void LendStrip();
  bool StripPenDown(const Point& point);

  const GraphList<Graph2D>& graphs_;
  const GraphSide& side_;
  const RadioButtonGroup& modeGroup_;
  ToolBar& strip_;
  Requests requests_;
  int32_t screenWidth_ = 0;
  int32_t screenHeight_ = 0;

  std::unique_ptr<GraphValueTable> valueTable_;
  RadioButtonGroup pages_;
  TextBox start_;
  TextBox step_;
  // The page's message: the Setup text, or why there is no table.
  Label message_;
  // The graph the columns were built for, by its serial in the list (0:
  // none), so that a graph selected elsewhere gets its own columns.
  uint32_t tableSerial_ = 0;
};

}  // namespace qm
