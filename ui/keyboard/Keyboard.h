#pragma once
// The full on-screen keyboard: 6 rows of 11 keys with Caps Lock, a one-shot
// Shift, a space bar and a backspace key that clears the box while the
// shifted table shows. It types into the focused text box.
//
// What is drawn and what a key does always agree: the shifted table is in
// effect exactly when one of Caps and Shift is on (both on cancel out), and
// then the backspace key shows "Clr" and clears. On the wide small-skin
// keyboard (a 480 x 640 screen with the small images) the plain half on the
// left and the shifted half on the right stand side by side, and there is
// no Caps or Shift key.
//
// Key rectangles follow the keyboard's position at once; the one shared key
// highlight image serves both the key under the pen and the Caps or Shift
// marker, each drawn at its own place.

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/graphics/KitSurfaceTypes.h"
#include "ui/keyboard/KeyboardTables.h"
#include "ui/keypad/InputPanel.h"

namespace qm {

class Sprite;

class Keyboard : public InputPanel {
public:
  // The first keyboard built becomes the instance; sized to the keyboard
  // image when it is set.
  Keyboard();
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;
  ~Keyboard() override;

  static Keyboard* GetInstance();

  bool OnPenDown(const Point& point) override;
  void Draw();

  // The shifted table holds the character.
  bool IsShiftedChar(char16_t c) const;
  // The key that types the character (the first in row-major order, the
  // plain table tested first at each key; a space is the space bar); key
  // (0, 0) when no key types it.
  Rect GetKeyRectForChar(char16_t c) const;
  // The tutorial's typing hint: the step text, and in gAllowedInputRect the
  // next key to tap (Shift when the next character's table is not the one
  // in effect); true once the focused box is as long as the expression.
  // The rectangle argument is left untouched.
  bool HintNextKey(std::u16string& text, Rect& rect, std::u16string_view expression) const;

  // A key of the left (or only) half.
  Rect GetKeyRect(int32_t row, int32_t column) const;
  // Columns 4 to 6 of the bottom row as one rectangle.
  Rect GetSpaceBarRect() const;
  // The shifted half of the wide keyboard: its keys lie this far right.
  static constexpr int32_t kWideHalfOffset = 231;

  // "/Keyboard.bmp" (or "/Keyboard480.bmp"), "/KeyboardCircuits.bmp",
  // "/SpacebarCircuits.bmp", or the VGA skin's PNGs; owned until
  // FreeImages. The space-bar highlight's visible flag marks a pressed bar.
  static void SetImages(Sprite* keyboard, Sprite* keyHighlight, Sprite* spaceBarHighlight);
  static void FreeImages();

  bool caps = false;
  bool shift = false;
  bool keyPressed = false;

private:
  struct KeyHit {
    int32_t row = -1;
    int32_t column = -1;
    bool shiftedHalf = false;
  };
  KeyHit FindKey(const Point& point) const;
  bool ShiftedInEffect() const { return caps != shift; }
  int32_t Pitch() const;
  void PlaceKeyHighlight(const KeyHit& hit);
  void PressSpaceBar(bool shiftedHalf);
  void TypeKey(const KeyHit& hit);
  void DrawHighlights();
  void DrawLabels();
  void DrawWideShiftedHalf();
  void DrawShiftAndCapsMarks();

  // Where the pressed key's highlight is drawn.
  Point pressedHighlight_{};
  Point spaceBarHighlight_{};
};

// The one keyboard, created by the shell.
extern Keyboard* gKeyboard;

}  // namespace qm
