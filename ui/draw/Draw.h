#pragma once
// The immediate-mode drawing layer: one target surface (the back buffer in
// practice), its clip, and the primitives every control and screen draws
// with. Colours are 0x00BBGGRR; the kit reduces them to RGB565.

#include <cstdint>

#include "ui/graphics/KitStatus.h"
#include "ui/graphics/KitSurface.h"
#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

// DrawBox without a fill.
constexpr uint32_t kNoFill = 0xFFFFFFFFu;

extern KitSurface* gDrawTarget;
// The rectangle the line clipper works against.
extern Rect gDrawClip;

// The target's own clip is removed and gDrawClip becomes the whole surface.
void SetDrawTarget(KitSurface* surface);
void SetDrawClip(const Rect& rect);
void SetDrawClipBox(int32_t x, int32_t y, int32_t w, int32_t h);
// Removes the target's clip; gDrawClip keeps its value.
void ResetDrawClip();

// Narrows the clip for a scope to its intersection with the clip in effect,
// and puts both clips (the target's and gDrawClip) back as they were.
class ScopedDrawClip {
public:
  explicit ScopedDrawClip(const Rect& rect);
  ~ScopedDrawClip();
  ScopedDrawClip(const ScopedDrawClip&) = delete;
  ScopedDrawClip& operator=(const ScopedDrawClip&) = delete;

private:
  KitSurface* target_;
  Rect targetClip_{};
  Rect lineClip_{};
};

// Pixel (0, 0) of the locked target with its pitches in pixels; null when
// there is no target or it cannot be locked. Always pair with UnlockDrawTarget.
uint16_t* LockDrawTarget(int32_t& xPitch, int32_t& yPitch);
void UnlockDrawTarget();
int32_t GetTargetWidth();
int32_t GetTargetHeight();

KitStatus DrawPixel(int32_t x, int32_t y, uint32_t color);
KitStatus DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color);
KitStatus DrawLineBetween(const Point& from, const Point& to, uint32_t color);
KitStatus DrawHLine(int32_t x1, int32_t y, int32_t x2, uint32_t color);
KitStatus DrawVLine(int32_t x, int32_t y1, int32_t y2, uint32_t color);
KitStatus DrawHLineAcross(int32_t y, uint32_t color);

// Border width 0: no border; 2: two nested rings; any other: one ring.
// The fill covers rows y to y + h - 1, each from x to x + w.
void DrawBox(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t borderColor, int32_t borderWidth,
             uint32_t fillColor);
void DrawBoxRect(const Rect& rect, uint32_t borderColor, int32_t borderWidth, uint32_t fillColor);
void DrawFrame(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t color, int32_t borderWidth);

// An outline; radius 0 is the centre pixel, a negative radius draws nothing.
void DrawCircle(int32_t cx, int32_t cy, int32_t r, uint32_t color);

// Cohen-Sutherland against gDrawClip: 0 rejected, 1 wholly inside
// (unchanged), 2 clipped (end points rewritten).
int ClipLine(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2);

}  // namespace qm
