// The stack tutorials' tables; none are written yet.

#include "tools/tutorial/RpnTutorials.h"

namespace qm::tutorial {

const Script* FindRpnTutorial(int32_t) { return nullptr; }

}  // namespace qm::tutorial
