#pragma once
// Where the program wants the next tap of a scripted run: a program that
// knows which point of the screen its user is asked to tap (a tutorial's
// highlighted area, say) registers a source, and the headless script's
// "tap-allowed" verb taps there. The platform keeps only the callback.

namespace qm::platform {

// Fills x and y (screen pixels) and answers true when a tap is wanted now.
using WantedPointSource = bool (*)(int& x, int& y);

// Null takes the source away.
void SetWantedPointSource(WantedPointSource source);
bool GetWantedPoint(int& x, int& y);

}  // namespace qm::platform
