#pragma once
// The five commands a hardware key can be bound to, and the names the
// button-configuration screen shows for a bound key. The application carries
// the commands out; this table only names them.

#include <cstdint>
#include <string_view>

#include "ui/graphics/KitInput.h"

namespace qm {

enum ButtonCommand : int32_t {
  kCommandTakeScreenshot = 0,
  kCommandToggleToolbars = 1,
  kCommandPlotGraphs = 2,
  kCommandSolve = 3,
  kCommandMinimize = 4,
};

inline constexpr int32_t kButtonCommandCount = 5;

inline constexpr std::u16string_view kButtonCommandCaptions[kButtonCommandCount] = {
    u"Take Screenshot", u"Show/Hide Graph Toolbars", u"Plot/Close Graphs", u"Solve/Enter Equations",
    u"Minimize Quenmoral",
};

// "None" for 0; "A", "B", "C" and "D" for the key list's A, B, C and start
// keys; "Other" for any other code (a code read from a file may be anything).
std::u16string_view HardwareKeyName(int32_t code, const KeyList& keys);

// Only these four keys can be bound.
bool IsBindableKey(uint32_t key, const KeyList& keys);

}  // namespace qm
