/*
 * Defines the shared input and skin state with its start-up values, plus thin setters and getters
 * over it. The layout values start at their small-skin figures (18, 0, 9, 9), and none of the code
 * shown doubles them for the VGA skin. SetWidgetResources publishes the renderer and skin flags
 * once at start-up.
 */
#include "ui/widget/InputState.h"

#include "ui/draw/Draw.h"

namespace qm {

bool gInputRestricted = false;
Rect gAllowedInputRect{};
bool gPenCaptured = false;
bool gModalActive = false;
bool gPenDown = false;
TextBox* gFocusedTextBox = nullptr;
Point gLastPenPoint{};

TextRenderer* gTextRenderer = nullptr;
bool gVgaSkin = false;
bool gLowResOnVga = false;
bool gLowResSkinOnVga = false;
bool gLandscape = false;
int32_t gSkinSpacing = 18;
int32_t gButtonCaptionOffset = 0;
int32_t gMenuTextOffsetX = 9;
int32_t gMenuTextOffsetY = 9;

bool gInputPadHidden = false;
bool gInputPadCollapsed = false;
const Widget* gKeyboardPanel = nullptr;

void SetPenDown(bool down) { gPenDown = down; }

bool IsPenUp() { return !gPenDown; }

// Disabling widgets means a modal window is open, so the flag is the inverse of the argument.
void EnableWidgets(bool enable) { gModalActive = !enable; }

bool IsModalActive() { return gModalActive; }

void SetLastPenPoint(int32_t x, int32_t y) { gLastPenPoint = Point{x, y}; }

void SetWidgetResources(TextRenderer* renderer, bool lowResOnVga, bool vgaSkin) {
  gTextRenderer = renderer;
  gLowResOnVga = lowResOnVga;
  gVgaSkin = vgaSkin;
  // A 640 x 480 target sets landscape. A square or taller target leaves the flag unchanged, and
  // nothing here ever clears it.
  if (GetTargetHeight() < GetTargetWidth()) gLandscape = true;
}

bool IsVgaSkin() { return gVgaSkin; }

bool IsLowResOnVga() { return gLowResOnVga; }

}  // namespace qm
