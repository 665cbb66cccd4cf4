// Where the Graphs tab's parts stand: the portrait stack above the key pad
// and the landscape stack below the tab bar, and the landscape room's foot
// followed frame by frame.

#include <algorithm>

#include "graph/screen/GraphScreen.h"
#include "ui/bars/MenuBar.h"
#include "ui/bars/TabControl.h"
#include "ui/controls/ControlSkin.h"
#include "ui/controls/IconButton.h"
#include "ui/keyboard/Keyboard.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/skin/SkinScale.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

using namespace graphscreen;

namespace {

// The key pad's top; without a pad the menu bar's, else the foot the
// bottom margin leaves.
int32_t PadTop(int32_t screenHeight, int32_t bottomMargin) {
  if (gKeyPad != nullptr) return gKeyPad->y;
  if (gMenuBar != nullptr) return gMenuBar->y;
  return screenHeight - bottomMargin;
}

// The statistics controls' three landscape rows, from their top.
constexpr int32_t kStatRowPitch = 22;
constexpr int32_t kStatRows = 3;

int32_t LineHeight() { return gTextRenderer != nullptr ? gTextRenderer->GetLineHeight() : 0; }

}  // namespace

void GraphScreen::LayOutGraphsTab(int32_t screenWidth, int32_t screenHeight, int32_t bottomMargin) {
  const int32_t padTop = PadTop(screenHeight, bottomMargin);
  const int32_t vga = IsVgaSkin() ? 1 : 0;
  const int32_t boxHeight = FrameHeight(CheckBox::GetSkin());
  const int32_t stripHeight = FrameHeight(IconButton::GetFrameSkin());
  const int32_t tabBottom = gSkinSpacing + tabs->GetHeight();
  GraphsTabLayout& l = graphsLayout;
  l = GraphsTabLayout{};
  l.screenWidth = screenWidth;
  l.landscape = gLandscape;
  if (!l.landscape) {
    l.plotBoxY = padTop - vga - boxHeight - 5;
    l.stripY = l.plotBoxY - (vga ? 6 : 3) - stripHeight;
    l.editorTop = tabBottom;
    l.contentBottom = l.stripY;
    l.menuTop = tabBottom + 2;
    l.modeGroup = Point{SkinScaled(148), l.plotBoxY + (vga ? -1 : 1)};
    l.statTop = l.editorTop + SkinScaled(5);
    l.preview = Rect{0, l.plotBoxY + boxHeight + 5, screenWidth, screenHeight - bottomMargin};
    l.emptyFirstLine = SkinScaled(42);
    l.emptyCell = SkinScaled(67);
    l.emptySecondLine = SkinScaled(75);
    return;
  }
  // The mode group picks the side the tabs act on: it stands beside them,
  // centred on the bar.
  const int32_t radioHeight = FrameHeight(RadioButton::GetImage());
  l.modeGroup = Point{tabs->GetWidth() + SkinScaled(4), gSkinSpacing + (tabs->GetHeight() - radioHeight) / 2};
  l.stripY = tabBottom + SkinScaled(1);
  l.plotBoxY = l.stripY + stripHeight + SkinScaled(2);
  // The row is as high as its tallest control: the colour selector, the
  // style picker and the display options' swatch.
  const int32_t rowHeight = std::max({boxHeight, SkinScaled(16), displayOptions.GetHeight()});
  l.menuTop = l.plotBoxY;
  l.editorTop = l.plotBoxY + rowHeight + SkinScaled(1);
  l.contentBottom = padTop;
  l.statTop = l.editorTop + SkinScaled(1);
  const int32_t statBottom =
      l.statTop + (kStatRows - 1) * SkinScaled(kStatRowPitch) + FrameHeight(TextButton::GetSkin());
  l.preview = Rect{0, statBottom + SkinScaled(5), screenWidth, screenHeight - bottomMargin};
  // With no graph the plot row is empty: the two lines take its place.
  l.emptyFirstLine = l.plotBoxY + SkinScaled(1);
  l.emptyCell = l.emptyFirstLine + LineHeight() + SkinScaled(1);
  l.emptySecondLine = l.emptyCell + (stripHeight - LineHeight()) / 2;
}

void GraphScreen::FitGraphsTabToRoom(const Rect& workArea) {
  if (!graphsLayout.landscape) return;
  int32_t bottom = workArea.bottom;
  // The open display options lie in the pad's place.
  if (Is3DMode() && IsDisplayOptionsOpen() && gKeyPad != nullptr) bottom = std::min(bottom, gKeyPad->y);
  graphsLayout.contentBottom = bottom;
  const int32_t menuHeight = std::max(0, bottom - graphsLayout.menuTop);
  for (MenuList* menu : {&equationMenu, &statMenu, &menu3D})
    if (menu->height != menuHeight) menu->SetSize(menu->width, menuHeight);
  TextBoxList* editor = SelectedEditor();
  // The keyboard on a 320 x 240 screen leaves no line for the editor below
  // the plot row: the editor takes the row's place while it does, so that
  // the row typed into shows; the row comes back with the room.
  graphsLayout.editorOverPlotRow =
      editor != nullptr && editor->LinesShownIn(bottom - graphsLayout.editorTop) == 0;
  if (editor != nullptr) PlaceEditor(*editor);
}

bool GraphScreen::AddMenusNeedPadRoom() const {
  if (!graphsLayout.landscape || tabs->GetSelected() != kTabGraphs || gKeyPad == nullptr) return false;
  const bool threeD = Is3DMode();
  if (!(threeD ? side3D.addMenuOpen : side2D.addMenuOpen)) return false;
  const size_t rows = threeD ? menu3D.items.size() : std::max(equationMenu.items.size(), statMenu.items.size());
  const int32_t rowHeight = FrameHeight(IconButton::GetIconSkin()) + equationMenu.rowMargin - (IsVgaSkin() ? 0 : 4);
  const int32_t panelTop = gKeyboard != nullptr && gKeyboard->active ? gKeyboard->y : gKeyPad->y;
  return graphsLayout.menuTop + static_cast<int32_t>(rows) * rowHeight > panelTop;
}

bool GraphScreen::PlotRowShown() const {
  if (!graphsLayout.landscape) return true;
  return !graphsLayout.editorOverPlotRow && !(Is3DMode() ? side3D.addMenuOpen : side2D.addMenuOpen);
}

int32_t GraphScreen::EditorTop() const {
  return graphsLayout.editorOverPlotRow ? graphsLayout.plotBoxY : graphsLayout.editorTop;
}

}  // namespace qm
