#pragma once
// The bar at the bottom of a plot that animates T: play or pause, stop, and
// the two step cells, then two read-outs, the T step and T itself. Cells 4
// to 11 (15 on a landscape screen) are inactive; the read-outs stand in
// black boxes over them.
//
// One bar serves both plot modes, and its glyph follows only the owner's
// last call: whenever a plot starts, its owner must show the glyph that
// matches that plot's clock (MatchGlyphToClock), or a 3D plot could animate
// under the play glyph left by a paused 2D plot.
//
// The bar places itself along the bottom of the target at every draw; the
// owner sets the read-outs each frame and reads the tapped cell from the
// tool bar (GetLastPressed).

#include <cstdint>
#include <string>

#include "ui/bars/ToolBar.h"

namespace qm {

enum AnimationCell : int32_t {
  AnimationPlayPause = 0,
  AnimationStop = 1,
  AnimationStepDown = 2,
  AnimationStepUp = 3,
};

class AnimationBar : public ToolBar {
public:
  AnimationBar();

  // Nothing while inactive; the cells, boxes and glyphs not while a modal
  // window is open.
  void Draw();
  // The play glyph (a triangle): the clock is paused.
  void ShowPlayGlyph() { pausedGlyph = true; }
  // The pause glyph (two bars): the clock runs.
  void ShowPauseGlyph() { pausedGlyph = false; }
  void MatchGlyphToClock(bool clockPaused);
  bool ShowsPlayGlyph() const { return pausedGlyph; }

  // Where the read-outs' black boxes stand with the bar where it is now.
  Rect GetStepBoxRect() const;
  Rect GetTimeBoxRect() const;

  std::u16string stepReadout;
  std::u16string timeReadout;
  bool pausedGlyph = true;

private:
  // Each row continued to the right edge in the cell image's last column.
  void ContinueRowsToEdge() const;
  void DrawReadouts() const;
  void DrawGlyphs() const;
  // The top of the text row, centred on the bar.
  int32_t TextTop() const;
};

}  // namespace qm
