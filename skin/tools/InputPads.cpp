#include "skin/tools/SkinArt.h"

namespace qm::skin {

void DrawInputPads(SkinOutput&) {}

}  // namespace qm::skin
