#pragma once
// Where the tutorial band stands on a landscape screen. The scripts give
// the band tops that fit the portrait screens; a landscape screen is too
// short for them, and a band at such a top lies over the key pad's upper
// rows, over the area the step lets the user tap, or past the screen's
// foot. Here the band keeps as near to the script's top as it can while
// it stays in the room between the program bar and the input panel (or
// the menu bar), and clear of the step's area and of the box the user
// types into (the text the step asks the user to read). Where the room
// cannot hold it clear of both, it may lie over the input panel, down to
// the screen's foot; the area to tap comes before the box to read.

#include <cstdint>

#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

// The screen rows the band takes with its top at top: the band itself
// (height rows) and the double rules above and below it.
Rect BandRows(int32_t top, int32_t height, int32_t width);

// The band's top (screen pixels) for a band of that height that the
// script wants at wanted: room is the work area, screenBottom the screen's
// height, allowed the step's area and read the box typed into (either
// empty for none).
int32_t PlaceLandscapeBand(int32_t wanted, int32_t height, const Rect& room, int32_t screenBottom,
                           const Rect& allowed, const Rect& read);

// An area too tall for any place of the band to leave it whole (a drag
// area over most of the screen): the larger part of it that the band
// leaves in sight, so that the frame round it and every point it takes
// show. Any other area as it is.
Rect AreaLeftInSight(const Rect& allowed, const Rect& band);

}  // namespace qm
