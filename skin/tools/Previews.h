#pragma once
// Composed views for the contact sheet: the pads, keyboards and bars drawn
// with their captions where the layouts put them, so a person can judge the
// faces against the text that lands on them.
#include <vector>

#include "skin/tools/GlyphSource.h"
#include "skin/tools/SkinOutput.h"

namespace qm::skin {

std::vector<SkinOutput::Written> ComposePreviews(const SkinOutput& out, const GlyphSet& glyphs);

}  // namespace qm::skin
