// The Table tab: the value table of the selected 2D equation graph, its
// "Setup" page for the start and the step, the messages shown in place of
// the table, and the 2D strip borrowed for paging through graphs and rows.
//
// The tab holds no graph: the selected graph is taken from the list by
// index each time it is needed. Its columns are rebuilt (from a fresh
// compile of the graph's own rows) whenever the tab is shown, entered or a
// strip cell picks a graph; a new start or step only refills them. No
// editable box has the focus on the "Table" page, so no key reaches a
// hidden editor row.

#include <algorithm>
#include <cmath>
#include <string>

#include "graph/screen/GraphRows2D.h"
#include "graph/screen/GraphScreen.h"
#include "math/format/FormatNumber.h"
#include "ui/controls/ControlSkin.h"
#include "ui/controls/IconButton.h"
#include "ui/controls/RadioButton.h"
#include "ui/text/TextRenderer.h"
#include "ui/files/DataFile.h"
#include "ui/textbox/TextBoxList.h"
#include "ui/widget/InputState.h"

namespace qm {

using namespace graphscreen;

namespace {

int32_t V(int32_t n) { return IsVgaSkin() ? n * 2 : n; }

constexpr std::u16string_view kScrollHint =
    u"Press [yellow]up[/] or [yellow]down[/] on your navigation pad to scroll up or down in the graphing table.";

struct TableMessage {
  GraphScreen::TableView view;
  std::u16string_view text;
};
constexpr TableMessage kTableMessages[] = {
    {GraphScreen::TableView::k3D, u"Table is not available for 3d graphs."},
    {GraphScreen::TableView::kNoGraphs, u"No 2d graphs have been created."},
    {GraphScreen::TableView::kStatistics, u"Table is not available for statistical graphs."},
    {GraphScreen::TableView::kUnavailable, u"The equation could not be solved."},
};

std::u16string_view MessageOf(GraphScreen::TableView view) {
  for (const TableMessage& message : kTableMessages)
    if (message.view == view) return message.text;
  return {};
}

bool IsStatisticsKind(int kind) { return kind >= GraphScatter; }

}  // namespace

void GraphScreen::SetUpTableTab(int32_t screenWidth) {
  valueTable = std::make_unique<GraphValueTable>(screenWidth, 0);
  tablePages.AddButton(u"Table", V(45), V(42));
  tablePages.AddButton(u"Setup", V(135), V(42));
  tablePages.Select(kTablePage);
  tableStart.label = u"Table Start= ";
  tableStep.label = u"Table Step= ";
  // The boxes start with the table's own start and step in full precision.
  SetNumberTextWithNotation(tableStart.caption, valueTable->GetStart(), -1, false, NotationNormal);
  SetNumberTextWithNotation(tableStep.caption, valueTable->GetStep(), -1, false, NotationNormal);
  for (TextBox* box : {&tableStart, &tableStep}) {
    box->SetSize(screenWidth, 20);
    box->MoveCaretToEnd();
  }
  PlaceTableTab(gSkinSpacing);
}

void GraphScreen::PlaceTableTab(int32_t workTop) {
  const int32_t tableTop = workTop + V(50);
  tableStart.SetPosition(0, tableTop - 1);
  tableStep.SetPosition(0, tableTop - 1 + V(40));
  const int32_t stripTop = screenHeight_ - strip2D.GetLength();
  valueTable->SetPosition(0, tableTop);
  valueTable->SetSize(screenWidth_, std::max(0, stripTop - tableTop));
}

bool GraphScreen::IsTableSetupShown() const { return tablePages.GetSelected() == kSetupPage; }

GraphScreen::TableView GraphScreen::TableShows() const {
  if (Is3DMode()) return TableView::k3D;
  const Graph2D* graph = SelectedGraph2D();
  if (graph == nullptr) return TableView::kNoGraphs;
  if (IsStatisticsKind(graph->GetKind())) return TableView::kStatistics;
  if (valueTable->IsUnavailable()) return TableView::kUnavailable;
  return TableView::kTable;
}

bool GraphScreen::TableStripShown() const { return !Is3DMode() && !graphs2D.IsEmpty(); }

Graph2D* GraphScreen::TableGraph() const { return Is3DMode() ? nullptr : SelectedGraph2D(); }

void GraphScreen::RebuildValueTable() {
  Graph2D* graph = TableGraph();
  // The rows may have changed since the last plot, and the plot's check
  // stops at the first graph that fails and skips hidden ones: the table
  // compiles its own graph.
  if (const TextBoxList* editor = graphs2D.GetEditor(side2D.selected); graph != nullptr && editor != nullptr)
    CompileFromRows(*graph, *editor);
  tableSerial = graph != nullptr ? graphs2D.SerialAt(side2D.selected) : 0;
  valueTable->SetColumns(graph);
  valueTable->Fill(graph);
}

void GraphScreen::ShiftValueTable(int32_t steps) {
  // A hidden table does not move.
  if (TableShows() != TableView::kTable) return;
  if (valueTable->ShiftStart(steps)) valueTable->Fill(TableGraph());
}

void GraphScreen::OnTableTabShown() {
  if (IsTableSetupShown()) {
    SetFocusedTextBox(&tableStart);
  } else {
    DropEditorFocus();
  }
  if (Is3DMode()) return;
  CheckGraphs2D();
  RebuildValueTable();
}

void GraphScreen::ApplyTableSetup() {
  gInputPadHidden = true;
  if (IsStatPlotSelected()) return;
  double start = 0.0, step = 0.0;
  EvalError error{};
  // A text that does not evaluate leaves the table as it is.
  if (!tableStart.Evaluate(start, error) || !tableStep.Evaluate(step, error)) return;
  if (!std::isfinite(start) || !std::isfinite(step)) return;
  if (start == valueTable->GetStart() && step == valueTable->GetStep()) return;
  valueTable->SetStart(start);
  valueTable->SetStep(step);
  if (TableShows() == TableView::kTable) valueTable->Fill(TableGraph());
}

void GraphScreen::ShowTablePage() {
  tablePages.Select(kTablePage);
  DropEditorFocus();
}

void GraphScreen::ReturnFromTableSetup() {
  ApplyTableSetup();
  ShowTablePage();
}

void GraphScreen::ShowTableSetup() {
  gInputPadHidden = false;
  // The start itself, not the top cell's text: the display settings may
  // have rounded that.
  if (valueTable->GetColumnCount() > 0 && !valueTable->IsUnavailable()) {
    std::u16string text;
    SetNumberTextWithNotation(text, valueTable->GetStart(), -1, false, NotationNormal);
    tableStart.SetTextKeepingCaretValid(text);
  }
  SetFocusedTextBox(&tableStart);
}

void GraphScreen::LendStripToTable() {
  IconButton& up = *strip2D.GetCell(kCellAdd);
  up.caption = u"Up";
  up.BindFlag(nullptr);
  strip2D.GetCell(kCellRemove)->caption = u"Dn";
}

void GraphScreen::DrawTableTab(const Rect& workArea) {
  PlaceTableTab(workArea.top);
  // A graph selected by other means (a file read, a tutorial) gets its own
  // columns before it is shown.
  if (!IsTableSetupShown() && TableGraph() != nullptr && graphs2D.SerialAt(side2D.selected) != tableSerial)
    RebuildValueTable();
  tablePages.Draw();
  if (IsTableSetupShown()) {
    tableMessage.caption = kScrollHint;
    tableMessage.SetPosition(V(5), V(132));
    if (gLandscape) PlaceTableSetupLandscape(workArea);
    tableStart.Draw();
    tableStep.Draw();
    if (SetupHintFits(workArea)) tableMessage.Draw();
    // The strip pages the "Table" page only; here it would stand under a
    // landscape menu bar, doing nothing.
    if (gLandscape) return;
  } else if (const TableView view = TableShows(); view != TableView::kTable) {
    tableMessage.caption = MessageOf(view);
    tableMessage.SetPosition(V(5), V(70));
    tableMessage.Draw();
  } else {
    valueTable->Layout(TableGraph());
  }
  if (!TableStripShown()) return;
  LendStripToTable();
  strip2D.SetPosition(0, screenHeight_ - strip2D.GetLength());
  RefreshIcons2D();
  strip2D.Draw();
}

void GraphScreen::PlaceTableSetupLandscape(const Rect& workArea) {
  // Side by side under the page group, the hint under them: the portrait
  // column would run into a landscape pad.
  const int32_t top = workArea.top + V(24) + FrameHeight(RadioButton::GetImage()) + V(3);
  const int32_t half = screenWidth_ / 2;
  tableStart.SetPosition(0, top);
  tableStep.SetPosition(half, top);
  for (TextBox* box : {&tableStart, &tableStep})
    if (box->width != half) box->SetSize(half, box->height);
  tableMessage.SetPosition(V(5), top + tableStep.height + V(4));
}

bool GraphScreen::SetupHintFits(const Rect& workArea) const {
  if (!gLandscape || gTextRenderer == nullptr) return true;
  const int32_t lines = gTextRenderer->CountLines(tableMessage.caption, tableMessage.x, tableMessage.y);
  return tableMessage.y + lines * gTextRenderer->GetLineHeight() <= workArea.bottom;
}

bool GraphScreen::TableTabPenDown(const Point& point) {
  if (tablePages.OnPenDown(point)) {
    if (IsTableSetupShown()) {
      ShowTableSetup();
    } else {
      ApplyTableSetup();
      DropEditorFocus();
    }
    return true;
  }
  if (IsTableSetupShown()) return tableStart.OnPenDown(point) || tableStep.OnPenDown(point);
  if (TableShows() == TableView::kTable && valueTable->OnPenDown(point)) return true;
  return TableStripPenDown(point);
}

bool GraphScreen::TableStripPenDown(const Point& point) {
  if (!TableStripShown()) return false;
  LendStripToTable();
  if (!strip2D.OnPenDown(point)) return false;
  const int32_t cell = strip2D.GetLastPressed();
  const int32_t count = graphs2D.Count();
  const bool paged = count > GraphSide::kGraphsPerPage;
  if (cell >= kCellFirstGraph && cell <= kCellLastGraph) {
    SelectGraph2D(side2D.first + cell - kCellFirstGraph, false);
    RebuildValueTable();
  } else if ((cell == kCellNextPage && paged && side2D.page == 0) ||
             (cell == kCellPreviousPage && paged && side2D.page == 1)) {
    ShowPage(strip2D, count, cell == kCellNextPage ? 1 : 0, false);
    RebuildValueTable();
  } else if (cell == kCellAdd) {
    ShiftValueTable(-1);
  } else if (cell == kCellRemove) {
    ShiftValueTable(1);
  }
  RefreshIcons2D();
  return true;
}

void GraphScreen::TableTabKey(uint32_t key, const KeyList& keys) {
  // The keys scroll the table shown, and only that.
  if (IsTableSetupShown()) return;
  if (key == keys.up) {
    ShiftValueTable(-1);
  } else if (key == keys.down) {
    ShiftValueTable(1);
  }
}

void GraphScreen::TransferTableSettings(DataFile& file) {
  // The texts, not the table's values: a restarted table starts at 0 with
  // step 1 until the set-up is applied again.
  for (TextBox* box : {&tableStart, &tableStep}) {
    std::u16string text = box->caption;
    file.TransferString(text);
    if (!file.IsWriting() && text != box->caption) box->SetTextKeepingCaretValid(text);
  }
}

}  // namespace qm
