#include "graph/controls/AnimationBar.h"

#include <algorithm>
#include <cstdlib>

#include "ui/controls/IconButton.h"
#include "ui/draw/Draw.h"
#include "ui/draw/Sprite.h"
#include "ui/skin/SkinScale.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

constexpr int32_t kCellCount = 12;
// A landscape screen's plot tool bar has 16 cells: so has this bar, the
// four more blank.
constexpr int32_t kLandscapeCellCount = 16;
constexpr int32_t kStepBoxCell = 4;
constexpr int32_t kTimeBoxCell = 5;
constexpr uint32_t kGlyphColor = 0xFFFFFF;
constexpr uint32_t kReadoutBoxColor = 0x000000;

// A solid w x h block of glyph pixels from (x, y).
void FillGlyph(int32_t x, int32_t y, int32_t w, int32_t h) {
  // A box's fill reaches one column past its width.
  DrawBox(x, y, w - 1, h, 0, 0, kGlyphColor);
}

// A triangle of 2r + 1 rows, centred on row centreY, whose widest row is
// r + 1 pixels; it starts at column left and points right, or ends at
// column left + r and points left.
void DrawTriangle(int32_t left, int32_t centreY, int32_t r, bool pointsRight) {
  for (int32_t k = -r; k <= r; ++k) {
    const int32_t w = r + 1 - std::abs(k);
    const int32_t first = pointsRight ? left : left + r + 1 - w;
    DrawHLine(first, centreY + k, first + w - 1, kGlyphColor);
  }
}

// Two triangles of 2r + 1 rows side by side, the second 2r + 1 pixels
// right of the first, centred on the point.
void DrawTrianglePair(int32_t centreX, int32_t centreY, int32_t r, bool pointRight) {
  const int32_t offset = 2 * r + 1;
  const int32_t left = centreX - (offset + r + 1) / 2;
  DrawTriangle(left, centreY, r, pointRight);
  DrawTriangle(left + offset, centreY, r, pointRight);
}

}  // namespace

AnimationBar::AnimationBar() {
  const int32_t count = gLandscape ? kLandscapeCellCount : kCellCount;
  for (int32_t j = 0; j < count; ++j) AddCell();
  SetInactive(kStepBoxCell, count - 1);
}

void AnimationBar::MatchGlyphToClock(bool clockPaused) {
  if (clockPaused) {
    ShowPlayGlyph();
  } else {
    ShowPauseGlyph();
  }
}

void AnimationBar::Draw() {
  if (!active) return;
  SetPosition(0, GetTargetHeight() - GetLength());
  ToolBar::Draw();
  if (IsModalActive()) return;
  if (IsLowResOnVga()) ContinueRowsToEdge();
  DrawReadouts();
  DrawGlyphs();
}

void AnimationBar::ContinueRowsToEdge() const {
  const Sprite* cell = IconButton::GetFrameSkin();
  const KitSurface* image = cell ? cell->GetSurface() : nullptr;
  const int32_t from = x + width;
  const int32_t last = GetTargetWidth() - 1;
  if (image == nullptr || from > last) return;
  const int32_t rows = std::min(height, image->GetHeight());
  for (int32_t row = 0; row < rows; ++row) {
    uint32_t color = 0;
    image->ReadPixel(image->GetWidth() - 1, row, color);
    DrawHLine(from, y + row, last, color);
  }
}

int32_t AnimationBar::TextTop() const {
  const int32_t line = gTextRenderer ? gTextRenderer->GetLineHeight() : 0;
  return y + (height - line) / 2;
}

Rect AnimationBar::GetStepBoxRect() const {
  const int32_t left = GetCellRect(kStepBoxCell).left + 3;
  const int32_t top = TextTop();
  const int32_t line = gTextRenderer ? gTextRenderer->GetLineHeight() : 0;
  return Rect{left, top, left + SkinScaled(60), top + line + 1};
}

Rect AnimationBar::GetTimeBoxRect() const {
  const int32_t left = GetCellRect(kTimeBoxCell).left + 2 + SkinScaled(48);
  const Rect step = GetStepBoxRect();
  return Rect{left, step.top, left + SkinScaled(84), step.bottom};
}

void AnimationBar::DrawReadouts() const {
  const Rect step = GetStepBoxRect();
  const Rect time = GetTimeBoxRect();
  DrawBoxRect(step, 0, 0, kReadoutBoxColor);
  DrawBoxRect(time, 0, 0, kReadoutBoxColor);
  if (gTextRenderer == nullptr) return;
  const int32_t stepX = GetCellRect(kStepBoxCell).left + SkinPick(9, 6);
  const int32_t timeX = GetCellRect(kTimeBoxCell).left + 2 + SkinScaled(51);
  gTextRenderer->DrawTextClipped(stepReadout, stepX, step.top, SkinScaled(40));
  gTextRenderer->DrawTextClipped(timeReadout, timeX, step.top, SkinScaled(64));
}

void AnimationBar::DrawGlyphs() const {
  const int32_t unit = SkinScaled(1);
  const auto centre = [this](int32_t cell) {
    const Rect r = GetCellRect(cell);
    return Point{r.left + cellWidth / 2, r.top + cellHeight / 2};
  };
  const Point play = centre(AnimationPlayPause);
  if (pausedGlyph) {
    const int32_t r = IsVgaSkin() ? 6 : 3;  // 13 or 7 rows
    DrawTriangle(play.x - (r + 1) / 2, play.y, r, true);
  } else {
    const int32_t barWidth = unit, barHeight = 7 * unit, gap = 3 * unit;
    const int32_t left = play.x - (2 * barWidth + gap) / 2;
    const int32_t top = play.y - barHeight / 2;
    FillGlyph(left, top, barWidth, barHeight);
    FillGlyph(left + barWidth + gap, top, barWidth, barHeight);
  }
  const Point stop = centre(AnimationStop);
  const int32_t side = 5 * unit;
  FillGlyph(stop.x - side / 2, stop.y - side / 2, side, side);
  const int32_t r = IsVgaSkin() ? 4 : 2;  // 9 or 5 rows
  const Point down = centre(AnimationStepDown);
  DrawTrianglePair(down.x, down.y, r, false);
  const Point up = centre(AnimationStepUp);
  DrawTrianglePair(up.x, up.y, r, true);
}

}  // namespace qm
