/*
 * Runs the Table tab: it reads the selected 2D graph from the Graphs tab's list by index, decides
 * through Shows what the "Table" page shows, and keeps a GraphValueTable filled for that graph.
 * RebuildValueTable compiles the graph from its editor rows, sets the columns and fills them; a
 * scroll or an applied set-up only refills. The "Setup" page edits the start and step as text,
 * which reach the table only through ApplySetup. On every draw and tap the Graphs tab's strip is
 * recaptioned by LendStrip, and what its cells select or page goes out through the Requests
 * callbacks.
 */
#include "graph/screen/TableTab.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "graph/plot2d/Graph2D.h"
#include "graph/screen/GraphRows2D.h"
#include "graph/screen/GraphScreenConstants.h"
#include "math/format/FormatNumber.h"
#include "ui/bars/ToolBar.h"
#include "ui/controls/ControlSkin.h"
#include "ui/controls/IconButton.h"
#include "ui/files/DataFile.h"
#include "ui/skin/SkinScale.h"
#include "ui/text/TextRenderer.h"
#include "ui/textbox/TextBoxList.h"
#include "ui/widget/InputState.h"

namespace qm {

using namespace graphscreen;

namespace {

constexpr std::u16string_view kScrollHint =
    u"Press [yellow]up[/] or [yellow]down[/] on your navigation pad to scroll up or down in the graphing table.";

struct TableMessage {
  TableTab::View view;
  std::u16string_view text;
};
// One entry per View except kTable, so MessageOf returns an empty view for kTable; Draw asks only
// for the other views.
constexpr TableMessage kTableMessages[] = {
    {TableTab::View::k3D, u"Table is not available for 3d graphs."},
    {TableTab::View::kNoGraphs, u"No 2d graphs have been created."},
    {TableTab::View::kStatistics, u"Table is not available for statistical graphs."},
    {TableTab::View::kUnavailable, u"The equation could not be solved."},
};

// A linear search, as the table holds only four entries.
std::u16string_view MessageOf(TableTab::View view) {
  for (const TableMessage& message : kTableMessages)
    if (message.view == view) return message.text;
  return {};
}

// Every kind numbered at or after GraphScatter counts as a statistics plot, so the enum's order
// decides this test.
bool IsStatisticsKind(int kind) { return kind >= GraphScatter; }

// With no box focused, no key reaches a box on a hidden page.
void DropFocus() { SetFocusedTextBox(nullptr); }

}  // namespace

TableTab::TableTab(const GraphList<Graph2D>& graphs, const GraphSide& side, const RadioButtonGroup& modeGroup,
                   ToolBar& strip, Requests requests)
    : graphs_(graphs), side_(side), modeGroup_(modeGroup), strip_(strip), requests_(std::move(requests)) {}

TableTab::~TableTab() = default;

bool TableTab::Is3DMode() const { return modeGroup_.GetSelected() == kMode3D; }

Graph2D* TableTab::SelectedGraph() const { return graphs_.GetGraph(side_.selected); }

// In 3D mode the 2D selection is ignored, even when it names a statistics plot.
bool TableTab::IsStatPlotSelected() const {
  const Graph2D* graph = SelectedGraph();
  return !Is3DMode() && graph != nullptr && IsStatisticsKind(graph->GetKind());
}

// Must run before any Draw, Place or Shows: valueTable_ is created here and those dereference it.
// The page buttons are added here too.
void TableTab::SetUp(int32_t screenWidth, int32_t screenHeight) {
  screenWidth_ = screenWidth;
  screenHeight_ = screenHeight;
  valueTable_ = std::make_unique<GraphValueTable>(screenWidth, 0);
  pages_.AddButton(u"Table", SkinScaled(45), SkinScaled(42));
  pages_.AddButton(u"Setup", SkinScaled(135), SkinScaled(42));
  pages_.Select(kTablePage);
  start_.label = u"Table Start= ";
  step_.label = u"Table Step= ";
  // The boxes start with the table's own start and step in full precision.
  SetNumberTextWithNotation(start_.caption, valueTable_->GetStart(), -1, false, NotationNormal);
  SetNumberTextWithNotation(step_.caption, valueTable_->GetStep(), -1, false, NotationNormal);
  for (TextBox* box : {&start_, &step_}) {
    // Full screen width and an unscaled height of 20; PlaceSetupLandscape narrows both boxes to
    // half the width.
    box->SetSize(screenWidth, 20);
    box->MoveCaretToEnd();
  }
  Place(gSkinSpacing);
}

void TableTab::Place(int32_t workTop) {
  // The table starts 50 scaled units below the work area; the start box sits one pixel above that
  // top and the step box 40 scaled units lower.
  const int32_t tableTop = workTop + SkinScaled(50);
  start_.SetPosition(0, tableTop - 1);
  step_.SetPosition(0, tableTop - 1 + SkinScaled(40));
  const int32_t stripTop = screenHeight_ - strip_.GetLength();
  valueTable_->SetPosition(0, tableTop);
  // The max keeps the height at zero rather than negative when the strip's top is above the
  // table's top.
  valueTable_->SetSize(screenWidth_, std::max(0, stripTop - tableTop));
}

bool TableTab::IsSetupShown() const { return pages_.GetSelected() == kSetupPage; }

TableTab::View TableTab::Shows() const {
  if (Is3DMode()) return View::k3D;
  const Graph2D* graph = SelectedGraph();
  if (graph == nullptr) return View::kNoGraphs;
  if (IsStatisticsKind(graph->GetKind())) return View::kStatistics;
  // IsUnavailable reflects the table's last Fill, so this view lags until the next rebuild.
  if (valueTable_->IsUnavailable()) return View::kUnavailable;
  return View::kTable;
}

bool TableTab::StripShown() const { return !Is3DMode() && !graphs_.IsEmpty(); }

Graph2D* TableTab::TableGraph() const { return Is3DMode() ? nullptr : SelectedGraph(); }

void TableTab::RebuildValueTable() {
  Graph2D* graph = TableGraph();
  // The rows may have changed since the last plot, and the plot's check
  // stops at the first graph that fails and skips hidden ones: the table
  // compiles its own graph.
  if (const TextBoxList* editor = graphs_.GetEditor(side_.selected); graph != nullptr && editor != nullptr)
    CompileFromRows(*graph, *editor);
  // Serial 0 stands for no graph; Draw compares the stored serial with the list's to notice a
  // graph selected elsewhere.
  tableSerial_ = graph != nullptr ? graphs_.SerialAt(side_.selected) : 0;
  valueTable_->SetColumns(graph);
  valueTable_->Fill(graph);
}

void TableTab::ShiftValueTable(int32_t steps) {
  // A hidden table does not move.
  if (Shows() != View::kTable) return;
  // Refilled only when ShiftStart accepts the shift, so a refused shift costs nothing.
  if (valueTable_->ShiftStart(steps)) valueTable_->Fill(TableGraph());
}

void TableTab::OnShown() {
  if (IsSetupShown()) {
    SetFocusedTextBox(&start_);
  } else {
    DropFocus();
  }
  // In 3D mode the focus is still set for the page, but no graph is checked and nothing is
  // rebuilt.
  if (Is3DMode()) return;
  requests_.checkGraphs();
  RebuildValueTable();
}

void TableTab::ApplySetup() {
  // The input pad is hidden first, so even an early return below (a statistics plot, a bad text)
  // leaves it hidden.
  gInputPadHidden = true;
  if (IsStatPlotSelected()) return;
  double start = 0.0, step = 0.0;
  EvalError error{};
  // A text that does not evaluate leaves the table as it is.
  if (!start_.Evaluate(start, error) || !step_.Evaluate(step, error)) return;
  if (!std::isfinite(start) || !std::isfinite(step)) return;
  // Equal values skip the refill: typing start 0 and step 1 while the table already holds 0 and 1
  // changes nothing.
  if (start == valueTable_->GetStart() && step == valueTable_->GetStep()) return;
  valueTable_->SetStart(start);
  valueTable_->SetStep(step);
  // The new start and step are kept even while no table shows; only the fill waits for a visible
  // table.
  if (Shows() == View::kTable) valueTable_->Fill(TableGraph());
}

void TableTab::ShowTablePage() {
  pages_.Select(kTablePage);
  DropFocus();
}

void TableTab::ReturnFromSetup() {
  ApplySetup();
  ShowTablePage();
}

void TableTab::ShowSetup() {
  // Showing the pad lets the user type into the focused start box.
  gInputPadHidden = false;
  // The start itself, not the top cell's text: the display settings may
  // have rounded that.
  if (valueTable_->GetColumnCount() > 0 && !valueTable_->IsUnavailable()) {
    std::u16string text;
    SetNumberTextWithNotation(text, valueTable_->GetStart(), -1, false, NotationNormal);
    start_.SetTextKeepingCaretValid(text);
  }
  SetFocusedTextBox(&start_);
}

void TableTab::LendStrip() {
  // Repeated on every draw and every strip tap, because the Graphs tab's draw restores the cells'
  // own captions and flag.
  IconButton& up = *strip_.GetCell(kCellAdd);
  up.caption = u"Up";
  up.BindFlag(nullptr);
  strip_.GetCell(kCellRemove)->caption = u"Dn";
}

void TableTab::Draw(const Rect& workArea) {
  Place(workArea.top);
  // A graph selected by other means (a file read, a tutorial) gets its own
  // columns before it is shown.
  if (!IsSetupShown() && TableGraph() != nullptr && graphs_.SerialAt(side_.selected) != tableSerial_)
    RebuildValueTable();
  pages_.Draw();
  if (IsSetupShown()) {
    message_.caption = kScrollHint;
    message_.SetPosition(SkinScaled(5), SkinScaled(132));
    // The portrait positions set above are overwritten here in landscape, message included.
    if (gLandscape) PlaceSetupLandscape(workArea);
    start_.Draw();
    step_.Draw();
    if (SetupHintFits(workArea)) message_.Draw();
    // The strip pages the "Table" page only; here it would stand under a
    // landscape menu bar, doing nothing.
    if (gLandscape) return;
  } else if (const View view = Shows(); view != View::kTable) {
    message_.caption = MessageOf(view);
    message_.SetPosition(SkinScaled(5), SkinScaled(70));
    message_.Draw();
  } else {
    valueTable_->Layout(TableGraph());
  }
  // In 3D mode, or with no 2D graphs, the strip is neither lent nor drawn.
  if (!StripShown()) return;
  LendStrip();
  strip_.SetPosition(0, screenHeight_ - strip_.GetLength());
  // Refreshed after LendStrip and before drawing, so the strip draws the current list and page.
  requests_.refreshStrip();
  strip_.Draw();
}

void TableTab::PlaceSetupLandscape(const Rect& workArea) {
  // Side by side under the page group, the hint under them: the portrait
  // column would run into a landscape pad.
  const int32_t top = workArea.top + SkinScaled(24) + FrameHeight(RadioButton::GetImage()) + SkinScaled(3);
  // Each box takes half the screen; SetSize runs only on a mismatch, so the height is kept as it
  // is.
  const int32_t half = screenWidth_ / 2;
  start_.SetPosition(0, top);
  step_.SetPosition(half, top);
  for (TextBox* box : {&start_, &step_})
    if (box->width != half) box->SetSize(half, box->height);
  message_.SetPosition(SkinScaled(5), top + step_.height + SkinScaled(4));
}

bool TableTab::SetupHintFits(const Rect& workArea) const {
  // Portrait always fits, and so does any case without a renderer to measure lines.
  if (!gLandscape || gTextRenderer == nullptr) return true;
  const int32_t lines = gTextRenderer->CountLines(message_.caption, message_.x, message_.y);
  return message_.y + lines * gTextRenderer->GetLineHeight() <= workArea.bottom;
}

bool TableTab::OnPenDown(const Point& point) {
  // Switching to "Setup" loads the table's start into the box; switching back applies the boxes
  // before dropping the focus.
  if (pages_.OnPenDown(point)) {
    if (IsSetupShown()) {
      ShowSetup();
    } else {
      ApplySetup();
      DropFocus();
    }
    return true;
  }
  // On the "Setup" page only the boxes take taps, start before step.
  if (IsSetupShown()) return start_.OnPenDown(point) || step_.OnPenDown(point);
  if (Shows() == View::kTable && valueTable_->OnPenDown(point)) return true;
  return StripPenDown(point);
}

bool TableTab::StripPenDown(const Point& point) {
  if (!StripShown()) return false;
  LendStrip();
  if (!strip_.OnPenDown(point)) return false;
  const int32_t cell = strip_.GetLastPressed();
  // Paging applies only with more graphs than one page holds; next works only from page 0 and
  // previous only from page 1.
  const bool paged = graphs_.Count() > GraphSide::kGraphsPerPage;
  if (cell >= kCellFirstGraph && cell <= kCellLastGraph) {
    // The cell's offset from kCellFirstGraph is added to the page's first index, so the third
    // graph cell on a page starting at 8 selects graph 10.
    requests_.selectGraph(side_.first + cell - kCellFirstGraph);
    RebuildValueTable();
  } else if ((cell == kCellNextPage && paged && side_.page == 0) ||
             (cell == kCellPreviousPage && paged && side_.page == 1)) {
    requests_.showPage(cell == kCellNextPage ? 1 : 0);
    RebuildValueTable();
  } else if (cell == kCellAdd) {
    // The "Up" cell moves the start back one step, "Dn" forward one.
    ShiftValueTable(-1);
  } else if (cell == kCellRemove) {
    ShiftValueTable(1);
  }
  // Any cell the strip took, even one matched by no branch, refreshes the strip and consumes the
  // tap.
  requests_.refreshStrip();
  return true;
}

void TableTab::OnKey(uint32_t key, const KeyList& keys) {
  // The keys scroll the table shown, and only that.
  if (IsSetupShown()) return;
  // Up and down scroll one step, exactly as the strip's "Up" and "Dn" cells do.
  if (key == keys.up) {
    ShiftValueTable(-1);
  } else if (key == keys.down) {
    ShiftValueTable(1);
  }
}

void TableTab::TransferSettings(DataFile& file) {
  // The texts, not the table's values: a restarted table starts at 0 with
  // step 1 until the set-up is applied again.
  for (TextBox* box : {&start_, &step_}) {
    std::u16string text = box->caption;
    file.TransferString(text);
    // TransferString reads or writes the same string; on reading, the box is rewritten only when
    // the stored text differs.
    if (!file.IsWriting() && text != box->caption) box->SetTextKeepingCaretValid(text);
  }
}

}  // namespace qm
