// The keyboard's drawing: the image, the highlights, the key labels and the
// marks of the special keys.

#include <iterator>

#include "ui/draw/Draw.h"
#include "ui/draw/Sprite.h"
#include "ui/keyboard/Keyboard.h"
#include "ui/keyboard/KeyboardImages.h"
#include "ui/keypad/BackspaceArrow.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

// Draws the keyboard in layers. First comes the keyboard image, then the pressed-key or space-bar
// highlight and the Caps or Shift marker. Next come the key glyphs from the table in effect and
// the Clr or backspace mark. Last comes either the wide keyboard's shifted half or the Shift arrow
// and the "Cap" text. Everything is placed relative to x and y with offsets for each skin; the
// text steps are skipped when there is no text renderer, and the renderer's color is reset at the
// end.
constexpr uint32_t kMarkColor = 0x00FFFF;  // yellow

// A null image draws nothing; any other image is made visible before it is drawn.
void DrawAt(Sprite* image, const Point& at) {
  if (image == nullptr) return;
  image->visible = true;
  image->SetPosition(at.x, at.y);
  image->Draw();
}

// An upward arrow outline of 7 corners in a box of size x size.
void DrawShiftArrow(int32_t left, int32_t top, int32_t size) {
  // For size 10: half is 5 and stem is 3, so the tip is at (left+5, top), the head is 5 pixels
  // deep, and the stem spans x from left+3 to left+7 down to top+10.
  const int32_t half = size / 2, stem = size * 3 / 10;
  const Point corners[] = {{left + half, top},
                           {left + size, top + half},
                           {left + size - stem, top + half},
                           {left + size - stem, top + size},
                           {left + stem, top + size},
                           {left + stem, top + half},
                           {left, top + half}};
  constexpr size_t n = std::size(corners);
  // Taking i + 1 modulo n closes the outline by joining the last corner back to the tip.
  for (size_t i = 0; i < n; ++i) DrawLineBetween(corners[i], corners[(i + 1) % n], kMarkColor);
}

void DrawYellowText(std::u16string_view text, int32_t x, int32_t y) {
  gTextRenderer->SetColor(kMarkColor);
  gTextRenderer->DrawPlainText(text, x, y);
}

}  // namespace

void Keyboard::Draw() {
  // Nothing is drawn while the pad is hidden or collapsed, a modal is up, or the keyboard is
  // inactive.
  if (gInputPadHidden || gInputPadCollapsed || gModalActive || !active) return;
  Sprite* image = gKeyboardImages.keyboard.Get();
  TakeFrameSizeIfUnset(*this, image);
  DrawAt(image, Point{x, y});
  DrawHighlights();
  // The image and highlights still draw without a text renderer; only the labels and marks need
  // one.
  if (gTextRenderer == nullptr) return;
  DrawLabels();
  if (gLowResOnVga) {
    DrawWideShiftedHalf();
  } else {
    DrawShiftAndCapsMarks();
  }
  gTextRenderer->ResetColor();
}

void Keyboard::DrawHighlights() {
  // A lifted pen clears the pressed state before it is tested below.
  if (IsPenUp()) ClearPressed();
  Sprite* key = gKeyboardImages.keyHighlight.Get();
  if (pressed) {
    Sprite* bar = gKeyboardImages.spaceBarHighlight.Get();
    // A press on the space bar sets the bar's visible flag, and every pen down resets it; the flag
    // decides between the bar highlight and the key highlight.
    if (bar && bar->visible) {
      bar->SetPosition(spaceBarHighlight_.x, spaceBarHighlight_.y);
      bar->Draw();
    } else {
      DrawAt(key, pressedHighlight_);
    }
  }
  // The wide keyboard has no Caps or Shift key to mark.
  if (gLowResOnVga) return;
  const bool vga = IsVgaSkin();
  // When both are on, only the Caps marker shows. The marker points match what PlaceKeyHighlight
  // gives for key (4, 0) or (5, 0): for example, on the VGA skin y + 10 + 42*4 = y + 178.
  if (caps) {
    DrawAt(key, vga ? Point{x + 2, y + 178} : Point{x + 1, y + 89});
  } else if (shift) {
    DrawAt(key, vga ? Point{x + 2, y + 220} : Point{x + 1, y + 110});
  }
}

void Keyboard::DrawLabels() {
  // The wide keyboard always labels its left half from the plain table.
  const bool shiftedShown = !gLowResOnVga && ShiftedInEffect();
  const KeyboardTable table = shiftedShown ? KeyboardTable::Shifted : KeyboardTable::Plain;
  const bool vga = IsVgaSkin();
  if (!shiftedShown) {
    DrawBackspaceArrow(x + (vga ? 442 : gLowResOnVga ? 224 : 219), y + (vga ? 24 : 12), 10, kMarkColor);
  }
  // On the wide keyboard both marks appear: the arrow on the left half's backspace key and "Clr"
  // on the right half's.
  if (shiftedShown || gLowResOnVga) {
    DrawYellowText(u"Clr", x + (vga ? 438 : gLowResOnVga ? 455 : 219), y + (vga ? 16 : 8));
  }
  const int32_t g = Pitch();
  for (int32_t i = 0; i < kKeyboardRows; ++i)
    for (int32_t j = 0; j < kKeyboardColumns; ++j) {
      if (KeyboardKeyKindAt(i, j) != KeyboardKeyKind::Character) continue;
      const char16_t c = KeyboardChar(table, i, j);
      const Rect r = GetKeyRect(i, j);
      // Centres the glyph across the key and places it 4 pixels above the key's vertical middle.
      gTextRenderer->DrawGlyph(c, r.left + g / 2 - gTextRenderer->GetGlyphWidth(c) / 2, r.top + g / 2 - 4);
    }
}

void Keyboard::DrawWideShiftedHalf() {
  for (int32_t i = 0; i < kKeyboardRows; ++i)
    for (int32_t j = 0; j < kKeyboardColumns; ++j) {
      if (KeyboardKeyKindAt(i, j) != KeyboardKeyKind::Character) continue;
      const char16_t c = KeyboardChar(KeyboardTable::Shifted, i, j);
      // Right-half glyphs use the small-skin pitch of 21 from a fixed offset of 251, not
      // GetKeyRect.
      gTextRenderer->DrawGlyph(c, x + 251 + 21 * j - gTextRenderer->GetGlyphWidth(c) / 2, y + 8 + 21 * i);
    }
}

void Keyboard::DrawShiftAndCapsMarks() {
  const bool vga = IsVgaSkin();
  // The arrow is drawn on the Shift key in row 5 and the "Cap" text on the Caps key in row 4.
  DrawShiftArrow(x + (vga ? 20 : 10), y + (vga ? 226 : 113), vga ? 20 : 10);
  DrawYellowText(u"Cap", x + (vga ? 14 : 7), y + (vga ? 184 : 92));
}

}  // namespace qm
