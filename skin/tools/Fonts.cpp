#include "skin/tools/SkinArt.h"

namespace qm::skin {

bool DrawFonts(const std::string&, SkinOutput&) { return true; }

}  // namespace qm::skin
