#include "skin/tools/SkinArt.h"

namespace qm::skin {

void DrawSplash(SkinOutput&) {}

}  // namespace qm::skin
