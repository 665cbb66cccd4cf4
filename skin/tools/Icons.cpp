#include "skin/tools/SkinArt.h"

namespace qm::skin {

void DrawIcons(SkinOutput&) {}

}  // namespace qm::skin
