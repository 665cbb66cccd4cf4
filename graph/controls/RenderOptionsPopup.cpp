/*
 * Keeps the 3D graph's appearance controls: a swatch widget and, when opened, a panel under the
 * key pad. Draw lays everything out again each frame, because the key pad may move. It then paints
 * the swatch (painter_, a second picker used only for painting) and the open panel. The panel
 * copies draw mode, lighting, fill style and the shown colours into the graph on every frame. Load
 * copies them back. A tap on the swatch toggles the panel; other taps go, in order, to an open
 * palette, the picker, the close box, the modes, the selectors and the lighting box.
 */
#include "graph/controls/RenderOptionsPopup.h"

#include <array>

#include "graph/engine3d/Rasterizer.h"
#include "graph/graph3d/Graph3D.h"
#include "ui/bars/MenuBar.h"
#include "ui/draw/Draw.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/skin/SkinScale.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {
namespace {

// x is scaled by SkinScaled in Layout, to place the radio button for the skin in use.
struct ModeItem {
  const char16_t* caption;
  int32_t drawMode;
  int32_t x;  // small-skin layout
};

// Index = RenderModeItem.
constexpr std::array<ModeItem, 3> kModeItems = {{
    {u"Points", DrawMode3DPoints, 5},
    {u"Lines", DrawMode3DLines, 75},
    {u"Polygons", DrawMode3DFilled, 142},
}};

// The swatch's top-left in screen pixels.
constexpr Point kSwatchPosition{110, 149};
constexpr uint32_t kFrameColor = 0x7D7D7D;
// The cube turns this much about x and y each frame.
constexpr int32_t kCubeTurn = 2;
constexpr int32_t kLabelGap = 6;
// The panel is this much shorter than the menu bar's top, in every skin.
constexpr int32_t kPanelShortening = 170;

// The key pad's top; without a pad the menu bar's, else the screen's foot.
int32_t KeyPadTop() {
  if (gKeyPad != nullptr) return gKeyPad->y;
  if (gMenuBar != nullptr) return gMenuBar->y;
  return GetTargetHeight();
}

int32_t MenuBarTop() { return gMenuBar != nullptr ? gMenuBar->y : GetTargetHeight(); }

}  // namespace

// Any item outside 0…2, such as -1 for no selection, maps to filled polygons.
int32_t RenderOptionsPopup::DrawModeOfItem(int32_t item) {
  return item >= 0 && item < static_cast<int32_t>(kModeItems.size()) ? kModeItems[static_cast<size_t>(item)].drawMode
                                                                       : DrawMode3DFilled;
}

// A linear search; the first matching item wins.
int32_t RenderOptionsPopup::ItemOfDrawMode(int32_t mode) {
  for (size_t i = 0; i < kModeItems.size(); ++i) {
    if (kModeItems[i].drawMode == mode) return static_cast<int32_t>(i);
  }
  return -1;
}

// The radio buttons are added at 0, 0 and placed by Layout, which indexes modes_.items by
// kModeItems, so there must be exactly three.
RenderOptionsPopup::RenderOptionsPopup() {
  SetPosition(kSwatchPosition.x, kSwatchPosition.y);
  SetSize(SkinPick(18, 34), SkinPick(18, 34));
  for (const ModeItem& item : kModeItems) modes_.AddButton(item.caption, 0, 0);
  modes_.SetSelection(RenderModePolygons);
  lighting_.caption = u"Lighting";
  lighting_.checked = true;
  Layout();
}

void RenderOptionsPopup::Layout() {
  // Everything hangs from p, 4 scaled pixels under the key pad's top: the modes 6 pixels lower,
  // the picker 32 scaled pixels less 2, the selectors to its right 24 scaled pixels apart, and the
  // lighting box 24 scaled pixels below it.
  const int32_t p = KeyPadTop() + SkinScaled(4);
  modes_.SetPosition(0, 0);
  for (size_t i = 0; i < kModeItems.size(); ++i) modes_.items[i].SetPosition(SkinScaled(kModeItems[i].x), p + 6);
  picker_.SetPosition(SkinScaled(110), p + SkinScaled(32) - 2);
  for (size_t k = 0; k < selectors_.size(); ++k) {
    selectors_[k].SetPosition(picker_.x + static_cast<int32_t>(k + 1) * SkinScaled(24), picker_.y);
  }
  lighting_.SetPosition(picker_.x, picker_.y + SkinScaled(24));
  // Under a landscape pad's place the menu bar comes too soon for the fill
  // styles' panel: it opens upward, over the editor.
  picker_.opensUpward = gLandscape;
  close_.PlaceTopRight(GetTargetWidth());
  close_.y = KeyPadTop();
  // The branches are checked in order, so low resolution on VGA wins over landscape, and landscape
  // wins over the plain VGA skin.
  if (gLowResOnVga) {
    cube_.transform.SetPositionUnits(0.0f, 0.0f, -6.0f);
    cube_.screenOffsetX = -188;
    cube_.screenOffsetY = 244;
  } else if (gLandscape) {
    // The screen's centre lies above the pad's place here: the cube is
    // moved to the left of the fill styles, below the draw modes, as in
    // the portrait panel.
    cube_.transform.SetPositionUnits(0.0f, 0.0f, gVgaSkin ? -3.0f : -6.0f);
    cube_.screenOffsetX = SkinPick(-105, -210);
    cube_.screenOffsetY = SkinPick(70, 130);
  } else if (gVgaSkin) {
    cube_.transform.SetPositionUnits(0.0f, 0.0f, -3.0f);
    cube_.screenOffsetX = -130;
    cube_.screenOffsetY = 180;
  } else {
    cube_.transform.SetPositionUnits(-1.6f, -2.0f, -6.0f);
    cube_.screenOffsetX = 0;
    cube_.screenOffsetY = 0;
  }
}

int RenderOptionsPopup::SelectorsShown() const {
  // This relies on the order None, Random, Normal, Diagonal, Four Color: Four Color gives 4,
  // Normal and Diagonal give 2, and None and Random give 1.
  if (picker_.selected > FillStyle3DDiagonalGradient) return 4;
  if (picker_.selected > FillStyle3DRandom) return 2;
  return 1;
}

void RenderOptionsPopup::Load(const Graph3D* graph) {
  if (graph == nullptr) return;
  picker_.selected = graph->GetFillStyle();
  // All four colours are loaded whatever the style, so hidden selectors keep the graph's values.
  for (int k = 1; k <= 4; ++k) selectors_[static_cast<size_t>(k - 1)].selectedColor = graph->GetColor(k);
  lighting_.checked = graph->GetLighting();
  cube_.SetDrawMode(graph->GetDrawMode());
  const int32_t item = ItemOfDrawMode(graph->GetDrawMode());
  // A draw mode none of the three leaves the radio selection as it was, though the cube takes the
  // mode.
  if (item >= 0) modes_.SetSelection(item);
}

void RenderOptionsPopup::Open() {
  open_ = true;
  // The input pad stays hidden for as long as the panel is open; Close shows it again.
  gInputPadHidden = true;
  close_.ClearPressed();
}

void RenderOptionsPopup::Close() {
  open_ = false;
  gInputPadHidden = false;
}

void RenderOptionsPopup::Draw(Graph3D* graph) {
  Layout();
  if (!IsModalActive() && visible) DrawSwatch();
  if (open_) DrawPanel(graph);
}

// painter_ takes the swatch's rectangle and the interactive picker's style, so the swatch follows
// the panel's choice.
void RenderOptionsPopup::DrawSwatch() {
  // The painting picker fills the swatch inside its frame.
  painter_.SetPosition(x, y);
  painter_.SetSize(width, height);
  painter_.selected = picker_.selected;
  painter_.FillSample(selectors_[0].selectedColor, selectors_[1].selectedColor, selectors_[2].selectedColor,
                      selectors_[3].selectedColor);
  const int32_t item = modes_.GetSelected();
  caption_.caption = item >= 0 ? kModeItems[static_cast<size_t>(item)].caption : u"";
  // The caption is centred against the swatch: a height of 18 with a line height of 12 puts it 3
  // pixels down. Without a text renderer it keeps its last height.
  if (gTextRenderer != nullptr) caption_.height = gTextRenderer->GetLineHeight();
  caption_.SetPosition(x + width + kLabelGap, y + (height - caption_.height) / 2);
  caption_.Draw();
  // The frame is drawn last, one pixel up and left, over the fill's edge.
  DrawBox(x - 1, y - 1, width, height, kFrameColor, 1, kNoFill);
}

void RenderOptionsPopup::DrawPanel(Graph3D* graph) {
  const int32_t top = KeyPadTop();
  // A landscape pad stands on the menu bar: the panel fills its place.
  const int32_t panelHeight = gLandscape ? MenuBarTop() - top : MenuBarTop() - kPanelShortening;
  DrawBox(0, top, GetTargetWidth(), panelHeight, 0x000000, 0, 0x000000);
  if (!IsModalActive()) {
    close_.Draw();
    DrawHLineAcross(top, kFrameColor);
    ComposeRaster();
  }

  modes_.Draw();
  // Read from the radio buttons on every frame, so a tap on a mode reaches the cube and the graph
  // at the next draw.
  const int32_t mode = DrawModeOfItem(modes_.GetSelected());
  cube_.SetDrawMode(mode);
  if (graph != nullptr) graph->SetDrawMode(mode);

  if (graph != nullptr) graph->SetLighting(lighting_.checked);
  lighting_.Draw();

  std::array<uint32_t, 4> colors{};
  for (size_t k = 0; k < 4; ++k) colors[k] = selectors_[k].selectedColor;
  picker_.DrawSample(colors[0], colors[1], colors[2], colors[3]);
  // Written every frame, even while the picker's list is open.
  if (graph != nullptr) graph->SetFillStyle(picker_.selected);

  // Only the selectors the style uses are drawn and written; the graph's other colours are left
  // alone.
  const int shown = SelectorsShown();
  for (int k = 0; k < shown; ++k) {
    ColorSelector& selector = selectors_[static_cast<size_t>(k)];
    selector.Draw();
    if (graph != nullptr) graph->SetColor(k + 1, selector.selectedColor);
  }

  // Under a modal window the cube neither turns nor renders. Otherwise it turns 2° about x and y
  // per frame, wrapping at 360, and shows colour 1 only.
  if (!IsModalActive()) {
    Int3& rotation = cube_.transform.rotation;
    rotation[0] = (rotation[0] + kCubeTurn) % 360;
    rotation[1] = (rotation[1] + kCubeTurn) % 360;
    cube_.SetLighting(lighting_.checked);
    cube_.SetColor(1, selectors_[0].selectedColor);
    cube_.Render();
  }
}

bool RenderOptionsPopup::OnPenDown(const Point& point) {
  // The swatch takes taps only while visible; a hit toggles the panel.
  if (visible && Widget::OnPenDown(point)) {
    if (open_) {
      Close();
    } else {
      Open();
    }
    return false;
  }
  if (!open_) return false;
  // An open palette lies over the controls beneath it.
  for (ColorSelector& selector : selectors_) {
    if (selector.IsOpen()) {
      selector.OnPenDown(point);
      return false;
    }
  }
  if (picker_.OnPenDown(point)) return false;
  if (close_.OnPenDown(point)) {
    Close();
    return false;
  }
  if (modes_.OnPenDown(point)) return false;
  const int shown = SelectorsShown();
  if (shown > 1 && selectors_[1].OnPenDown(point)) return false;
  if (selectors_[0].OnPenDown(point)) return false;
  if (lighting_.OnPenDown(point)) return false;
  // Selectors 3 and 4 are tried only for a four-colour style, and 4 only if 3 did not take the
  // tap.
  if (shown > 3 && !selectors_[2].OnPenDown(point)) selectors_[3].OnPenDown(point);
  return false;
}

bool RenderOptionsPopup::OnPenUp(const Point& point) {
  const bool released = Widget::OnPenUp(point);
  // The picker gets pen-ups and pen-moves only while the panel is open.
  if (open_) picker_.OnPenUp(point);
  return released;
}

bool RenderOptionsPopup::OnPenMove(const Point& point) {
  if (open_) return picker_.OnPenMove(point);
  return false;
}

}  // namespace qm
