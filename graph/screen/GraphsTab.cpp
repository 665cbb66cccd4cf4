#include "graph/screen/GraphScreen.h"

#include "graph/plot2d/PlotView2D.h"
#include "graph/plot2d/StatPlot.h"
#include "math/Glyphs.h"
#include "ui/bars/MenuBar.h"
#include "ui/bars/TabControl.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ControlSkin.h"
#include "ui/controls/IconButton.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/keypad/KeyPadLayouts.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

using namespace graphscreen;

namespace {

int32_t V(int32_t n) { return IsVgaSkin() ? n * 2 : n; }

// Keys 1, 8 and 15 of layer 0; 1, 15 and 29 on the wide pad.
struct LetterKeys {
  int32_t first, second, time;
};
constexpr LetterKeys kStandardLetterKeys{1, 8, 15};
constexpr LetterKeys kWideLetterKeys{1, 15, 29};

// The two letters of each equation type; the same codes serve both sides,
// so a 2D polar graph gets theta and phi.
constexpr std::u16string_view kTypeLetters[][2] = {
    {u"x", u"y"}, {u"u", u"v"}, {u"\u00E5", u"\u00F2"}, {u"\u00E5", u"\u00F5"}};

bool IsStatPlotKind(int kind) { return kind >= GraphScatter; }

}  // namespace

void GraphScreen::SetUpGraphsTab(int32_t screenWidth, int32_t screenHeight, int32_t bottomMargin) {
  // Everything stands above the key pad (or, without one, the menu bar).
  int32_t padTop = screenHeight - bottomMargin;
  if (gMenuBar != nullptr) padTop = gMenuBar->y;
  if (gKeyPad != nullptr) padTop = gKeyPad->y;
  const int32_t vga = IsVgaSkin() ? 1 : 0;
  graphsLayout.plotBoxY = padTop - vga - FrameHeight(CheckBox::GetSkin()) - 5;
  graphsLayout.stripY = graphsLayout.plotBoxY - (vga ? 6 : 3) - FrameHeight(IconButton::GetFrameSkin());
  graphsLayout.editorTop = tabs->GetHeight() + gSkinSpacing;
  graphsLayout.screenWidth = screenWidth;

  const int32_t modeY = graphsLayout.plotBoxY + (vga ? -1 : 1);
  modeGroup.items[kMode2D].SetPosition(0, 0);
  modeGroup.items[kMode3D].SetPosition(V(47), 0);
  modeGroup.SetPosition(V(148), modeY);

  statPreview = std::make_unique<PlotView2D>();
  const int32_t previewTop = graphsLayout.plotBoxY + FrameHeight(CheckBox::GetSkin()) + 5;
  statPreview->SetPosition(0, previewTop);
  statPreview->SetSize(screenWidth, std::max(0, screenHeight - bottomMargin - previewTop));
  ResetGraphsTab();
}

void GraphScreen::ResetGraphsTab() {
  side2D = GraphSide{};
  side3D = GraphSide{};
  equationEditorShown = false;
}

void GraphScreen::PlaceEditor(TextBoxList& editor) {
  editor.SetPosition(0, graphsLayout.editorTop);
  editor.SetSize(graphsLayout.screenWidth, std::max(0, graphsLayout.stripY - graphsLayout.editorTop));
}

void GraphScreen::PlaceReportRow(TextBox& report) {
  if (!statPreview) return;
  const Rect preview = statPreview->GetRect();
  report.SetPosition(preview.left, preview.top);
  report.SetSize(preview.right - preview.left, preview.bottom - preview.top);
}

bool GraphScreen::IsStatPlotSelected() const {
  const Graph2D* graph = SelectedGraph2D();
  return !Is3DMode() && graph != nullptr && IsStatPlotKind(graph->GetKind());
}

void GraphScreen::SelectGraph2D(int32_t index, bool takeFocus) {
  Graph2D* graph = graphs2D.GetGraph(index);
  if (graph == nullptr) return;
  side2D.selected = index;
  if (IsStatPlotKind(graph->GetKind())) {
    equationEditorShown = false;
    LoadStatControls(static_cast<StatPlot&>(*graph));
    return;
  }
  equationEditorShown = true;
  if (!takeFocus) return;
  TextBoxList* editor = graphs2D.GetEditor(index);
  if (!editor->rows.empty()) editor->Select(0);
  SetKeyPadVariables(graph->GetKind());
}

void GraphScreen::SelectGraph3D(int32_t, bool) {}

void GraphScreen::ReselectCurrent(bool takeFocus) {
  if (Is3DMode()) {
    SelectGraph3D(side3D.selected, takeFocus);
  } else {
    SelectGraph2D(side2D.selected, takeFocus);
  }
}

void GraphScreen::SetKeyPadVariables(int type) {
  if (gKeyPad == nullptr || type < 0 || type >= static_cast<int>(std::size(kTypeLetters))) return;
  const LetterKeys& keys = &gKeyPad->GetLayout() == &WideKeyPadLayout() ? kWideLetterKeys : kStandardLetterKeys;
  gKeyPad->SetKeyLabel(0, keys.first, kTypeLetters[type][0]);
  gKeyPad->SetKeyLabel(0, keys.second, kTypeLetters[type][1]);
  gKeyPad->SetKeyLabel(0, keys.time, u"T");
}

void GraphScreen::SetKeyPadForSelected() {
  if (Is3DMode()) return;
  if (const Graph2D* graph = SelectedGraph2D()) SetKeyPadVariables(graph->GetKind());
}

void GraphScreen::CloseMenus() {
  side2D.addMenuOpen = false;
  side3D.addMenuOpen = false;
}

void GraphScreen::DrawGraphsTab() {
  modeGroup.Draw();
  const bool threeD = Is3DMode();
  if (TextBoxList* editor = SelectedEditor(); editor != nullptr && (threeD || equationEditorShown)) {
    editor->Draw();
    return;
  }
  if (!threeD && IsStatPlotSelected()) {
    DrawStatControls();
    return;
  }
  const bool empty = threeD || graphs2D.IsEmpty();
  if (!empty || gTextRenderer == nullptr || IsModalActive()) return;
  gTextRenderer->DrawMarkup(threeD ? u"No 3D graphs have been created." : u"No 2D graphs have been created.", V(5),
                            V(42));
  gTextRenderer->DrawMarkup(u"To create a graph click the      button.", V(5), V(75));
}

bool GraphScreen::GraphsTabPenDown(const Point& point) {
  if (modeGroup.OnPenDown(point)) {
    ReselectCurrent();
    gInputPadHidden = HidesInputPad();
    return true;
  }
  if (IsStatPlotSelected()) return StatControlsPenDown(point);
  TextBoxList* editor = SelectedEditor();
  return editor != nullptr && (Is3DMode() || equationEditorShown) && editor->OnPenDown(point);
}

bool GraphScreen::GraphsTabPenUp(const Point& point) { return IsStatPlotSelected() && StatControlsPenUp(point); }

bool GraphScreen::GraphsTabPenMove(const Point& point) {
  return IsStatPlotSelected() && StatControlsPenMove(point);
}

bool GraphScreen::AddMenusPenMove(const Point&) { return false; }

void GraphScreen::GraphsTabKey(uint32_t key, const KeyList& keys) {
  if (key != keys.up && key != keys.down) return;
  if (TextBoxList* editor = SelectedEditor(); editor != nullptr && (Is3DMode() || equationEditorShown))
    editor->OnKey(key, keys);
}

}  // namespace qm
