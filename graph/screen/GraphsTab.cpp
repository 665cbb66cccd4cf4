#include "graph/screen/GraphScreen.h"

#include <algorithm>

#include "graph/plot2d/PlotView2D.h"
#include "ui/bars/MenuBar.h"
#include "ui/bars/TabControl.h"
#include "ui/controls/ControlSkin.h"
#include "ui/controls/IconButton.h"
#include "ui/draw/Draw.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/skin/SkinScale.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

using namespace graphscreen;

namespace {

constexpr uint32_t kMenuDividerColor = 0xDDAD7C;

struct AddMenuRow {
  std::u16string_view text;
  int32_t icon;
};
constexpr AddMenuRow kEquationRows[] = {{u"Function", 15}, {u"Parametric", 16}, {u"Polar", 17}};
constexpr AddMenuRow kStatisticsRows[] = {
    {u"Scatter", 33}, {u"Histogram", 34}, {u"Box", 35}, {u"Normal Probability", 36}};
constexpr AddMenuRow kSurfaceRows[] = {
    {u"Function", 18}, {u"Parametric", 19}, {u"Spherical", 20}, {u"Cylindrical", 21}};

template <typename Rows>
void FillAddMenu(MenuList& menu, const Rows& rows, int32_t x, int32_t y, int32_t width, int32_t bottom) {
  menu.items.clear();
  for (const AddMenuRow& row : rows) MenuList::AddItem(menu.items, row.text, row.icon);
  // The list's own strip has only four frames.
  menu.alternateIcons = true;
  menu.hasScrollBar = false;
  menu.SetPosition(x, y);
  menu.SetSize(width, std::max(0, bottom - y));
}

// The empty side's two lines, with the "+" cell shown alone in the gap the
// second line leaves for it. The gap is measured in the font the text is
// drawn in, so the cell sits in it whatever the glyphs' widths.
void DrawEmptySide(std::u16string_view first, IconButton& addCell, const GraphScreen::GraphsTabLayout& layout) {
  if (gTextRenderer == nullptr) return;
  constexpr std::u16string_view kBefore = u"To create a graph click the ";
  constexpr std::u16string_view kGap = u"      ";
  TextRenderer& text = *gTextRenderer;
  const int32_t x = addCell.x, y = addCell.y;
  const int32_t gapX = SkinScaled(5) + text.GetTextWidth(kBefore);
  addCell.SetPosition(gapX + (text.GetTextWidth(kGap) - addCell.GetWidth()) / 2, layout.emptyCell);
  addCell.Draw();
  addCell.SetPosition(x, y);
  text.DrawMarkup(first, SkinScaled(5), layout.emptyFirstLine);
  text.DrawMarkup(std::u16string(kBefore) + std::u16string(kGap) + u"button.", SkinScaled(5), layout.emptySecondLine);
}

}  // namespace

void GraphScreen::SetUpGraphsTab(int32_t screenWidth, int32_t screenHeight, int32_t bottomMargin) {
  LayOutGraphsTab(screenWidth, screenHeight, bottomMargin);
  constexpr int32_t kPlotBoxX = 2;
  plotBox.caption = u"Plot";
  plotBox.checked = true;
  plotBox.SetPosition(kPlotBoxX, graphsLayout.plotBoxY);
  graphColor.SetPosition(kPlotBoxX + SkinScaled(82), graphsLayout.plotBoxY);
  stylePicker.selected = LineStyleLine;
  stylePicker.SetPosition(kPlotBoxX + SkinScaled(104), graphsLayout.plotBoxY);
  displayOptions.SetPosition(kPlotBoxX + SkinScaled(55), graphsLayout.plotBoxY);

  modeGroup.items[kMode2D].SetPosition(0, 0);
  modeGroup.items[kMode3D].SetPosition(SkinScaled(47), 0);
  modeGroup.SetPosition(graphsLayout.modeGroup.x, graphsLayout.modeGroup.y);

  const int32_t menuTop = graphsLayout.menuTop;
  const int32_t half = screenWidth / 2;
  FillAddMenu(equationMenu, kEquationRows, 0, menuTop, half, graphsLayout.contentBottom);
  // A list's rows reach from its x to its width: the right half's reach
  // the screen's edge.
  FillAddMenu(statMenu, kStatisticsRows, half, menuTop, screenWidth, graphsLayout.contentBottom);
  FillAddMenu(menu3D, kSurfaceRows, 0, menuTop, screenWidth, graphsLayout.contentBottom);

  removeBox.mode = PromptBox::kYesNo;
  removeBox.caption = kRemoveQuestion;
  removeBox.SetPosition(0, kBoxTop);

  statPreview = std::make_unique<PlotView2D>();
  const Rect& preview = graphsLayout.preview;
  statPreview->SetPosition(preview.left, preview.top);
  statPreview->SetSize(preview.right - preview.left, std::max(0, preview.bottom - preview.top));
  ResetGraphsTab();
}

void GraphScreen::ResetGraphsTab() {
  strip2D = ToolBar{};
  for (int32_t cell = 0; cell < kStripCells; ++cell) strip2D.AddCell();
  // The small skin on a 480-wide screen fills the row with inactive cells.
  if (gLowResOnVga) {
    for (int32_t cell = 0; cell < kStripCells; ++cell) strip2D.AddCell();
    strip2D.SetInactive(kStripCells, 2 * kStripCells - 1);
  }
  strip2D.SetPosition(0, graphsLayout.stripY);
  strip2D.SetInactive(kCellPreviousPage, kCellPreviousPage);
  strip2D.SetInactive(kCellNextPage, kCellNextPage);
  for (int32_t cell = kCellFirstGraph; cell <= kCellLastGraph; ++cell) strip2D.GetCell(cell)->enabled = false;
  stripGroup = strip2D.AddGroup(kCellFirstGraph, kCellLastGraph, -1);
  strip2D.GetCell(kCellAdd)->caption = u"+";
  strip2D.GetCell(kCellRemove)->caption = u"-";
  side2D = GraphSide{};
  side3D = GraphSide{};
  strip2D.GetCell(kCellAdd)->BindFlag(&side2D.addMenuOpen);
  strip3D = strip2D;
  strip3D.GetCell(kCellAdd)->BindFlag(&side3D.addMenuOpen);
  equationMenu.Close();
  statMenu.Close();
  menu3D.Close();
  equationEditorShown = false;
}

void GraphScreen::PlaceEditor(TextBoxList& editor) {
  const int32_t top = EditorTop();
  const int32_t height = std::max(0, graphsLayout.contentBottom - top);
  if (editor.x != 0 || editor.y != top) editor.SetPosition(0, top);
  // Sizing scrolls a list back to its top: only a change of the room does.
  if (editor.width + editor.scrollBar.width != graphsLayout.screenWidth || editor.height != height)
    editor.SetSize(graphsLayout.screenWidth, height);
}

void GraphScreen::PlaceReportRow(TextBox& report) {
  if (!statPreview) return;
  const Rect preview = statPreview->GetRect();
  report.SetPosition(preview.left, preview.top);
  report.SetSize(preview.right - preview.left, preview.bottom - preview.top);
}

Rect GraphScreen::StripCellRect(int32_t cell) const {
  return (Is3DMode() ? strip3D : strip2D).GetCellRect(cell);
}

Rect GraphScreen::ModeItemRect(int32_t mode) const { return modeGroup.GetItemRect(mode); }

void GraphScreen::DrawGraphsTab() {
  FitGraphsTabToRoom(workRect);
  modeGroup.Draw();
  if (Is3DMode()) {
    DrawGraphsSide3D();
  } else {
    DrawGraphsSide2D();
  }
  removeBox.Draw();
}

void GraphScreen::DrawGraphsSide3D() {
  strip3D.SetPosition(0, graphsLayout.stripY);
  RefreshIcons3D();
  strip3D.Draw();
  menu3D.Draw();
  if (Count3D() == 0) {
    if (!side3D.addMenuOpen && !IsModalActive())
      DrawEmptySide(u"No 3D graphs have been created.", *strip3D.GetCell(kCellAdd), graphsLayout);
    return;
  }
  if (TextBoxList* editor = SelectedEditor3D(); editor != nullptr && !side3D.addMenuOpen) editor->Draw();
  // Under open add menus the swatch and the "Plot" box give way; an open
  // panel stays in the pad's place.
  displayOptions.visible = PlotRowShown();
  DrawDisplayOptions3D();
  if (PlotRowShown()) plotBox.Draw();
}

void GraphScreen::DrawGraphsSide2D() {
  equationMenu.Draw();
  statMenu.Draw();
  if (equationMenu.IsOpen()) {
    const Rect menu = equationMenu.GetRect();
    DrawVLine(menu.right - 1, menu.top - 3, menu.bottom, kMenuDividerColor);
  }
  // The Table tab borrows these two cells for its own paging.
  IconButton& add = *strip2D.GetCell(kCellAdd);
  add.caption = u"+";
  add.BindFlag(&side2D.addMenuOpen);
  strip2D.GetCell(kCellRemove)->caption = u"-";
  strip2D.SetPosition(0, graphsLayout.stripY);
  RefreshIcons2D();
  strip2D.Draw();

  Graph2D* graph = SelectedGraph2D();
  if (graph == nullptr) {
    if (!side2D.addMenuOpen && !IsModalActive()) DrawEmptySide(u"No 2D graphs have been created.", add, graphsLayout);
    return;
  }
  const bool statistics = IsStatPlotSelected();
  if (!equationMenu.IsOpen()) {
    if (statistics) {
      DrawStatControls();
    } else if (TextBoxList* editor = SelectedEditor2D()) {
      editor->Draw();
    }
  }
  // Under open add menus the row is neither drawn nor tapped, and the
  // graph keeps its values.
  if (!PlotRowShown()) return;
  plotBox.Draw();
  if (StyleControlsShown2D()) {
    // Only a function (and a scatter plot's fitted function) can be shaded.
    if (graph->GetKind() == GraphFunction || graph->GetKind() == GraphScatter) {
      stylePicker.ListAllRows();
    } else {
      stylePicker.SetRowRange(LineStyleDotted, LineStyleLine);
    }
    stylePicker.DrawSample(graphColor.selectedColor);
    graphColor.Draw();
  }
  // The controls speak for the graph they were loaded from, and only for it.
  if (graphs2D.SerialAt(side2D.selected) != side2D.loadedSerial) return;
  graph->SetVisible(plotBox.checked);
  if (!statistics) {
    graph->SetColor(graphColor.selectedColor);
    graph->SetStyle(stylePicker.selected);
  }
}

bool GraphScreen::StyleControlsShown2D() const {
  const Graph2D* graph = SelectedGraph2D();
  if (graph == nullptr) return false;
  const int kind = graph->GetKind();
  return kind != GraphHistogram && kind != GraphBoxPlot && kind != GraphNormalProbability;
}

}  // namespace qm
