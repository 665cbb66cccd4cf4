/*
 * Draws each image family in turn, then the fonts. Returns true only when the fonts drew and the
 * output recorded no failure.
 */
#include "skin/tools/SkinArt.h"

namespace qm::skin {

bool DrawSkin(const std::string& glyphSource, SkinOutput& out) {
  DrawControls(out);
  DrawBars(out);
  DrawIcons(out);
  DrawInputPads(out);
  DrawSplash(out);
  return DrawFonts(glyphSource, out) && out.Ok();
}

}  // namespace qm::skin
