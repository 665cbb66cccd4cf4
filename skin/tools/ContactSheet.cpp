#include "skin/tools/SkinArt.h"

namespace qm::skin {

bool WriteContactSheet(const std::string&, const SkinOutput&) { return true; }

}  // namespace qm::skin
