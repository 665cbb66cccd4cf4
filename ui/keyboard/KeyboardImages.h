#pragma once
// The keyboard class's three images, shared by its input and drawing.

#include "ui/controls/ControlSkin.h"

namespace qm {

struct KeyboardImages {
  ClassImage keyboard;
  ClassImage keyHighlight;
  ClassImage spaceBarHighlight;
};

extern KeyboardImages gKeyboardImages;

}  // namespace qm
