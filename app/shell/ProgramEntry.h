#pragma once
// The program's entry: the frame's start-up record as the program fills it,
// and one whole run of the application.

#include "ui/frame/AppFrameConfig.h"

namespace qm {

// Title "Quenmoral", 40 frames a second, display flags 0x8020, portrait,
// 480 x 640 asked for, the display's own depth, icon 108.
AppFrameConfig QuenmoralConfig();

// Makes the application, runs it and deletes it: 0 after a normal end and
// after a second start (which raised the first), 1 after a failure, whose
// text the frame has shown. Running out of memory ends the run with
// "Out of memory." and 1.
int RunQuenmoral();

}  // namespace qm
