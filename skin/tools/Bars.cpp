#include "skin/tools/SkinArt.h"

namespace qm::skin {

void DrawBars(SkinOutput&) {}

}  // namespace qm::skin
