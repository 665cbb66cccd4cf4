#include "skin/tools/SkinArt.h"

namespace qm::skin {

void DrawControls(SkinOutput&) {}

}  // namespace qm::skin
