#pragma once
// The input and skin state every control consults. Everything runs on the
// frame thread, so none of it is locked.
//
// Input gates, strongest first (Widget::AcceptsInput asks them in this
// order): a tutorial step's restricted rectangle overrides everything, even
// a control's own flags; otherwise a pop-up holding the pen, then an open
// modal window, refuse every ordinary control.

#include <cstdint>

#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

class TextBox;
class TextRenderer;
class Widget;

// A tutorial step limits taps to gAllowedInputRect.
extern bool gInputRestricted;
extern Rect gAllowedInputRect;
// A menu, drop-down list or message box holds the pen.
extern bool gPenCaptured;
// A modal window is open: ordinary controls neither draw nor take input.
extern bool gModalActive;
// The stylus is down, between the application's pen-down and pen-up.
extern bool gPenDown;
// The one text box that receives typed text and the Edit-menu commands.
extern TextBox* gFocusedTextBox;
// The last pen position, set at pen-down as well as on every move, so a
// drag that starts without motion never reads the previous stroke's point
// (sliders drag with it, lists highlight by it).
extern Point gLastPenPoint;

// Skin facts, set once at start-up.
extern TextRenderer* gTextRenderer;
// Layout constants are doubled (value << 1) with the VGA skin.
extern bool gVgaSkin;
// The small skin on a 480 x 640 screen; gLowResOnVga is published with the
// renderer, gLowResSkinOnVga is decided earlier by the start-up.
extern bool gLowResOnVga;
extern bool gLowResSkinOnVga;
// The draw target is wider than high; set, never cleared.
extern bool gLandscape;
// The program bar's height and the work area's top: 18, or 36 with the VGA
// skin.
extern int32_t gSkinSpacing;
// Text buttons draw their caption this much lower: 0, or 2 with the VGA skin.
extern int32_t gButtonCaptionOffset;
// Where a pop-up menu row's text starts inside its row image: 9 and 9, or 18
// and 18 with the VGA skin.
extern int32_t gMenuTextOffsetX;
extern int32_t gMenuTextOffsetY;

// The key-pad area, owned by the shell. The current program hides the key
// pad or keyboard for this frame (recomputed every frame) ...
extern bool gInputPadHidden;
// ... or the user folded the pad away with the menu bar's fold toggle.
extern bool gInputPadCollapsed;
// The on-screen keyboard, once it is built (null until then): its active
// flag says that it shows in place of the key pad. The menu bar reads it so
// that its keyboard highlight always shows the keyboard's real state,
// whoever toggled it.
extern const Widget* gKeyboardPanel;

void SetPenDown(bool down);
bool IsPenUp();
void EnableWidgets(bool enable);
bool IsModalActive();
void SetLastPenPoint(int32_t x, int32_t y);
// Also sets gLandscape when the drawing layer's target is wider than high.
void SetWidgetResources(TextRenderer* renderer, bool lowResOnVga, bool vgaSkin);
bool IsVgaSkin();
bool IsLowResOnVga();

}  // namespace qm
