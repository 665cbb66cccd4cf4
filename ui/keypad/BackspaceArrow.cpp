/*
 * Draws the backspace arrow as one horizontal line plus four head pixels.
 */
#include "ui/keypad/BackspaceArrow.h"

#include "ui/draw/Draw.h"

namespace qm {

void DrawBackspaceArrow(int32_t left, int32_t y, int32_t length, uint32_t color) {
  // The end is inclusive: length 10 at left 5 covers x from 5 to 14.
  DrawHLine(left, y, left + length - 1, color);
  for (int32_t step = 1; step <= 2; ++step) {
    DrawPixel(left + step, y - step, color);
    DrawPixel(left + step, y + step, color);
  }
}

}  // namespace qm
