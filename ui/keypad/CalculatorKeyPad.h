#pragma once
// The calculator key pad below the work area: a grid of keys over one pad
// image, with up to three shift layers ("2nd", "3rd") and a name pop-up for
// the variables, the list and matrix functions and the distributions.
//
// Rules that are easy to break:
// - The layout (standard, wide or landscape, see KeyPadLayouts.h) is picked
//   from the skin flags at construction; its action keys are found by role,
//   so a layout without a shift or backspace key simply has none.
// - The layer falls back to 0 after every inserting key; shift, clear,
//   backspace and the pop-up keys keep it. A pop-up key opens its pop-up
//   on its own layer only (Distr is "2nd" Vars on the landscape pad).
// - The name pop-up is open exactly while its kind is not -1, with or
//   without rows. While it is open it gets the pen first and nothing reaches
//   the screen below it: a tap inside that hits no row is still taken, a tap
//   outside closes it. During a tutorial only taps inside it are taken, so
//   the tutorial's own arrows keep working.
// - While the shell hides the pad, the pad closes its pop-up and takes no
//   taps, so a pop-up can never insert into a box of another screen.
// - Key rectangles are laid out at construction, on every move and at each
//   draw; tutorials read them with GetKeyRect.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/draw/Sprite.h"
#include "ui/keypad/InputPanel.h"
#include "ui/keypad/KeyPadLayouts.h"
#include "ui/lists/MenuList.h"

namespace qm {

// One key: its label, inserted text and label position on each layer.
struct KeyRecord {
  std::array<std::u16string, 3> labels;
  std::array<std::u16string, 3> texts;
  Rect rect{};
  std::array<Point, 3> labelPositions{};
  // The layer on which the last hint found this key.
  int32_t hintLayer = 0;
};

// What a release on the name pop-up chose.
struct NamePopupPick {
  bool picked = false;
  std::u16string name;
  // A function name (icon 0) is inserted with "(" after it.
  bool isFunction = false;
  std::u16string InsertedText() const { return isFunction ? name + u"(" : name; }
};

class CalculatorKeyPad : public InputPanel {
public:
  static constexpr int32_t kMaxLayers = 3;

  // The pad owns both images (either may be null: the pad is then 0 high
  // or draws no highlight). The screen width is not used; the pad stands
  // on the menu bar's image at the bottom of the screen.
  CalculatorKeyPad(int32_t screenWidth, int32_t screenHeight, std::unique_ptr<Sprite> padImage,
                   std::unique_ptr<Sprite> highlightImage);
  ~CalculatorKeyPad() override;

  // Building: the following definitions fill that layer from key 0.
  void BeginLayer(int32_t newLayer);
  // Sets the next key of the layer being built; -1 once the pad is full.
  int32_t AddKeyWithText(std::u16string_view label, std::u16string_view text);
  int32_t AddKey(std::u16string_view text);
  int32_t AddGlyphKey(char16_t code);

  // Label and inserted text of that key on that layer := text; answers the
  // text's width. Nothing without a text renderer or for a key or layer the
  // pad does not have.
  int32_t SetKeyLabel(int32_t keyLayer, int32_t keyIndex, std::u16string_view text);
  // From the last lay-out; empty for an index the pad does not have.
  Rect GetKeyRect(int32_t keyIndex) const;
  void ClearHighlight();
  // The label of the last key pressed, on the layer it was pressed in.
  void GetLastKeyText(std::u16string& out) const { out = lastKeyText; }

  void OpenVarsPopup();
  void OpenListPopup();
  void OpenMatrixPopup();
  void OpenDistrPopup();
  // The shared fill, the pop-up reaching down to the pad's top + 1.
  void FillNamePopup(MenuList& popup, int32_t kind, std::span<const std::u16string> extraNames) const;
  bool IsPopupOpen() const { return popupKind != kPopupNone; }
  int32_t GetPopupKind() const { return popupKind; }
  void ClosePopup();
  MenuList& GetNamePopup() { return namePopup; }

  // A tutorial's typing step: text := "Enter the expression [yellow]" +
  // expression + "[/].". True when the focused box already holds as many
  // characters as the expression. Otherwise false, with rect := the key to
  // tap next (or the shift key that leads to its layer); the rectangle is
  // left alone when the focused text is longer than the expression or no
  // key inserts what comes next.
  bool HintNextKey(std::u16string& text, Rect& rect, std::u16string_view expression);

  void Draw();
  bool OnPenDown(const Point& point) override;
  bool OnPenUp(const Point& point) override;
  bool OnPenMove(const Point& point) override;
  void SetPosition(int32_t newX, int32_t newY) override;
  // The shell's pen-up for the name pop-up, before the pad's own: true when
  // the pop-up was open (the release is then taken). On a pick the pop-up
  // closes, the highlight clears and, when inserts text is set, the name
  // goes into the focused box followed by "(" for a function.
  bool OnPopupPenUp(const Point& point, NamePopupPick& pick);

  const KeyPadLayout& GetLayout() const { return *layout; }
  int32_t GetLayer() const { return layer; }
  int32_t GetKeyCount() const { return keyCount; }
  int32_t GetKeyWidth() const { return keyWidth; }
  int32_t GetKeyHeight() const { return keyHeight; }
  // Empty for a key or layer the pad does not have.
  std::u16string_view GetKeyLabel(int32_t keyLayer, int32_t keyIndex) const;
  std::u16string_view GetKeyText(int32_t keyLayer, int32_t keyIndex) const;
  const Sprite* GetHighlight() const { return highlightImage.get(); }

  MenuList namePopup;
  // When false a key press inserts nothing (the calculator in RPN mode
  // reads the key itself).
  bool insertsText = true;
  std::unique_ptr<Sprite> padImage;
  std::unique_ptr<Sprite> highlightImage;
  int32_t lastKeyIndex = -1;
  int32_t buildPosition = 0;
  int32_t buildLayer = 0;
  int32_t popupKind = kPopupNone;
  std::vector<std::u16string> listNames;
  std::vector<std::u16string> matrixNames;
  std::vector<std::u16string> distrNames;
  std::vector<KeyRecord> keys;
  int32_t keyCount = 0;
  int32_t rows = 0;
  int32_t columns = 0;
  int32_t layer = 0;
  int32_t lastPressedKey = -1;
  std::u16string lastKeyText;
  int32_t keyWidth = 0;
  int32_t keyHeight = 0;

private:
  bool HasKey(int32_t keyIndex) const { return keyIndex >= 0 && keyIndex < keyCount; }
  static bool IsLayerIndex(int32_t keyLayer) { return keyLayer >= 0 && keyLayer < kMaxLayers; }
  // The shell hides the pad for this frame or the user folded it away.
  static bool IsPutAway();
  // A key that acts on that layer instead of inserting.
  bool IsActionKey(int32_t keyIndex, int32_t keyLayer) const;
  // The pop-up the key opens on that layer; kPopupNone for none.
  int32_t PopupKindAt(int32_t keyIndex, int32_t keyLayer) const;
  void BuildLayers();
  void BuildNameLists();
  void LayOutKeys();
  // The first key on the pad's grid whose rectangle strictly holds the
  // point; -1 for none.
  int32_t KeyAt(const Point& point) const;
  bool PopupPenDown(const Point& point);
  void OpenPopup(int32_t kind);
  void PressKey(int32_t keyIndex);
  void InsertKeyText(std::u16string_view text) const;
  // The first key (layer 0 first, keys in index order) that inserts
  // exactly the probe; records the layer in the key. -1 for none.
  int32_t FindKeyInserting(std::u16string_view probe);
  // The key to tap on the way to that key: the key itself on the current
  // layer, else the shift key that leads to its layer; -1 when the layout
  // has no such shift key.
  int32_t KeyLeadingTo(int32_t keyIndex) const;
  void PlaceHighlightOn(int32_t keyIndex);
  void DrawBackspaceArrow() const;
  // The middle of where a caption of the key stands.
  Point CaptionCentre(int32_t keyIndex) const;
  void DrawLabels();

  const KeyPadLayout* layout;
};

// The one key pad, created by the skin loader.
extern CalculatorKeyPad* gKeyPad;

}  // namespace qm
