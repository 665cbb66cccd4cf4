/*
 * Builds the calculator key pad from one of three layouts, chosen by skin and orientation. Each
 * layer's key table is written into the key records in row-major order, and the pop-up name lists
 * come from the function table. Key size is the pad image's size less the skin's margins, and
 * every position change lays the keys out again so that their rectangles follow the pad. Accessors
 * answer empty or 0 for a key or layer out of range. A key counts as an action key when the layout
 * names it as its second, third, clear or backspace key, or when it opens a pop-up.
 */
#include "ui/keypad/CalculatorKeyPad.h"

#include <algorithm>

#include "math/compiler/FunctionTable.h"
#include "ui/bars/MenuBar.h"
#include "ui/controls/ControlSkin.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

CalculatorKeyPad* gKeyPad = nullptr;

namespace {

// The wide small-skin check comes first, so it wins even in landscape.
const KeyPadLayout& ChooseLayout() {
  if (gLowResSkinOnVga) return WideKeyPadLayout();
  if (gLandscape) return LandscapeKeyPadLayout();
  return StandardKeyPadLayout();
}

// The function names the List, Matrix and Distr pop-ups offer, by id.
constexpr int kListFunctions[] = {FunctionCumSum, FunctionSum, FunctionProduct};
constexpr int kMatrixFunctions[] = {FunctionDet, FunctionTranspose, FunctionReducedEchelon};

// The names come in the order of the ids given.
std::vector<std::u16string> NamesOf(std::span<const int> ids) {
  std::vector<std::u16string> names;
  for (int id : ids) names.emplace_back(FunctionName(id));
  return names;
}

}  // namespace

// The screen width is not used; only the screen height places the pad.
CalculatorKeyPad::CalculatorKeyPad(int32_t, int32_t screenHeight, std::unique_ptr<Sprite> pad,
                                   std::unique_ptr<Sprite> highlight)
    : padImage(std::move(pad)), highlightImage(std::move(highlight)), layout(&ChooseLayout()) {
  keyCount = layout->keyCount;
  rows = layout->rows;
  columns = layout->columns;
  // The key records are sized before BuildLayers runs, because AddKeyWithText rejects any position
  // at or beyond keyCount.
  keys.resize(static_cast<size_t>(keyCount));
  BuildLayers();
  BuildNameLists();
  if (highlightImage) highlightImage->visible = false;

  width = FrameWidth(padImage.get());
  height = FrameHeight(padImage.get());
  // The margins that the pad images leave round their key grids (the small
  // landscape pad's are the VGA one's halved).
  const int32_t sideMargin = gLandscape ? (gVgaSkin ? 42 : 21) : gVgaSkin ? 12 : 6;
  const int32_t bottomMargin = gVgaSkin ? 8 : 1;
  // Example: a 480-wide image on the VGA skin in portrait with 5 columns gives (480 - 12) / 5 =
  // 93. An image narrower than its margin gives 0, never a negative size.
  keyWidth = std::max(0, (width - sideMargin) / columns);
  keyHeight = std::max(0, (height - bottomMargin) / rows);
  // Places the pad directly above the menu bar at the bottom of the screen. SetPosition also lays
  // out the keys, so keyWidth and keyHeight must already be set.
  SetPosition(0, screenHeight - FrameHeight(MenuBar::GetBarSkin()) - height);
}

CalculatorKeyPad::~CalculatorKeyPad() = default;

void CalculatorKeyPad::BuildLayers() {
  for (int32_t l = 0; l < layout->layerCount; ++l) {
    const KeyLayerTable& table = layout->layers[static_cast<size_t>(l)];
    BeginLayer(l);
    for (size_t i = 0; i < table.keys.size(); ++i) {
      // A table narrower than the pad maps onto the pad's own grid: with a 4-column table on a
      // 5-column pad, table entry 5 (row 1, column 1) goes to key 6.
      const int32_t row = static_cast<int32_t>(i) / table.columns;
      const int32_t column = static_cast<int32_t>(i) % table.columns;
      buildPosition = row * columns + column;
      AddKeyWithText(table.keys[i].label, table.keys[i].text);
    }
  }
}

void CalculatorKeyPad::BuildNameLists() {
  listNames = NamesOf(kListFunctions);
  matrixNames = NamesOf(kMatrixFunctions);
  for (int id = kFirstDistributionId; id <= kLastDistributionId; ++id) distrNames.emplace_back(FunctionName(id));
}

void CalculatorKeyPad::BeginLayer(int32_t newLayer) {
  buildLayer = newLayer;
  buildPosition = 0;
}

int32_t CalculatorKeyPad::AddKeyWithText(std::u16string_view label, std::u16string_view text) {
  // A position or layer out of range gives -1 and writes nothing. Otherwise the call returns the
  // position it wrote and moves on to the next one.
  if (!HasKey(buildPosition) || !IsLayerIndex(buildLayer)) return -1;
  KeyRecord& key = keys[static_cast<size_t>(buildPosition)];
  key.labels[static_cast<size_t>(buildLayer)] = label;
  key.texts[static_cast<size_t>(buildLayer)] = text;
  return buildPosition++;
}

int32_t CalculatorKeyPad::AddKey(std::u16string_view text) { return AddKeyWithText(text, text); }

// Makes a one-character key whose label and text are both that character.
int32_t CalculatorKeyPad::AddGlyphKey(char16_t code) { return AddKey(std::u16string_view(&code, 1)); }

int32_t CalculatorKeyPad::SetKeyLabel(int32_t keyLayer, int32_t keyIndex, std::u16string_view text) {
  // Returns the label's pixel width, or 0 when nothing was set, which includes the case with no
  // text renderer.
  if (gTextRenderer == nullptr || !HasKey(keyIndex) || !IsLayerIndex(keyLayer)) return 0;
  KeyRecord& key = keys[static_cast<size_t>(keyIndex)];
  key.labels[static_cast<size_t>(keyLayer)] = text;
  key.texts[static_cast<size_t>(keyLayer)] = text;
  return gTextRenderer->GetTextWidth(text);
}

std::u16string_view CalculatorKeyPad::GetKeyLabel(int32_t keyLayer, int32_t keyIndex) const {
  if (!HasKey(keyIndex) || !IsLayerIndex(keyLayer)) return {};
  return keys[static_cast<size_t>(keyIndex)].labels[static_cast<size_t>(keyLayer)];
}

std::u16string_view CalculatorKeyPad::GetKeyText(int32_t keyLayer, int32_t keyIndex) const {
  if (!HasKey(keyIndex) || !IsLayerIndex(keyLayer)) return {};
  return keys[static_cast<size_t>(keyIndex)].texts[static_cast<size_t>(keyLayer)];
}

Rect CalculatorKeyPad::GetKeyRect(int32_t keyIndex) const {
  return HasKey(keyIndex) ? keys[static_cast<size_t>(keyIndex)].rect : Rect{};
}

void CalculatorKeyPad::SetPosition(int32_t newX, int32_t newY) {
  Widget::SetPosition(newX, newY);
  LayOutKeys();
}

void CalculatorKeyPad::LayOutKeys() {
  const int32_t margin = gLowResSkinOnVga ? 10 : gLandscape ? (gVgaSkin ? 20 : 10) : 6;
  for (int32_t i = 0; i < keyCount; ++i) {
    // Keys are laid out row-major: with 5 columns, key 7 is in column 2 of row 1. Each rectangle's
    // bottom lies one pixel below the next row's top.
    const int32_t left = x + (i % columns) * keyWidth + margin;
    const int32_t top = y + (i / columns) * keyHeight + 3;
    keys[static_cast<size_t>(i)].rect = Rect{left, top, left + keyWidth, top + keyHeight + 1};
  }
}

void CalculatorKeyPad::ClearHighlight() {
  if (highlightImage) highlightImage->visible = false;
}

bool CalculatorKeyPad::IsActionKey(int32_t keyIndex, int32_t keyLayer) const {
  if (keyIndex == layout->secondKey || keyIndex == layout->thirdKey || keyIndex == layout->clearKey ||
      keyIndex == layout->backspaceKey)
    return true;
  // Apart from the keys named above, only a key that opens a pop-up on its layer counts.
  return PopupKindAt(keyIndex, keyLayer) != kPopupNone;
}

int32_t CalculatorKeyPad::PopupKindAt(int32_t keyIndex, int32_t keyLayer) const {
  // The pop-up kind is the index into popupKeys, and a key matches only on the layer paired with
  // it.
  for (size_t kind = 0; kind < layout->popupKeys.size(); ++kind)
    if (keyIndex == layout->popupKeys[kind] && keyLayer == layout->popupLayers[kind]) return static_cast<int32_t>(kind);
  return kPopupNone;
}

}  // namespace qm
