#pragma once
// The drawing of every skin image, one function per family of images.
#include <string>

#include "skin/tools/SkinOutput.h"

namespace qm::skin {

// Draws every image of both skins and both fonts; false when something could
// not be drawn (a bad glyph source, a file not written).
bool DrawSkin(const std::string& glyphSource, SkinOutput& out);

void DrawControls(SkinOutput& out);
void DrawBars(SkinOutput& out);
void DrawIcons(SkinOutput& out);
void DrawInputPads(SkinOutput& out);
void DrawSplash(SkinOutput& out);
bool DrawFonts(const std::string& glyphSource, SkinOutput& out);

bool WriteContactSheet(const std::string& path, const std::string& glyphSource, const SkinOutput& out);

}  // namespace qm::skin
