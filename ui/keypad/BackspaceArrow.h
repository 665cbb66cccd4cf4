#pragma once
// The backspace mark of both panels: a horizontal line with a two-step head
// at its left end (one pixel above and below the line one column in, two
// above and below two columns in).

#include <cstdint>

namespace qm {

void DrawBackspaceArrow(int32_t left, int32_t y, int32_t length, uint32_t color);

}  // namespace qm
