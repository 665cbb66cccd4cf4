#include "ui/draw/Draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "ui/graphics/KitBlend.h"

namespace qm {

KitSurface* gDrawTarget = nullptr;
Rect gDrawClip{};

void SetDrawTarget(KitSurface* surface) {
  gDrawTarget = surface;
  if (surface == nullptr) {
    gDrawClip = {};
    return;
  }
  surface->SetClipRect(nullptr);
  gDrawClip = surface->GetClipRect();
}

void SetDrawClip(const Rect& rect) {
  gDrawClip = rect;
  if (gDrawTarget != nullptr) gDrawTarget->SetClipRect(&rect);
}

void SetDrawClipBox(int32_t x, int32_t y, int32_t w, int32_t h) {
  SetDrawClip(Rect{x, y, x + w, y + h});
}

void ResetDrawClip() {
  if (gDrawTarget != nullptr) gDrawTarget->SetClipRect(nullptr);
}

ScopedDrawClip::ScopedDrawClip(const Rect& rect) : target_(gDrawTarget), lineClip_(gDrawClip) {
  if (target_ == nullptr) return;
  targetClip_ = target_->GetClipRect();
  const Rect narrowed{std::max(rect.left, targetClip_.left), std::max(rect.top, targetClip_.top),
                      std::min(rect.right, targetClip_.right), std::min(rect.bottom, targetClip_.bottom)};
  SetDrawClip(narrowed);
}

ScopedDrawClip::~ScopedDrawClip() {
  gDrawClip = lineClip_;
  if (target_ != nullptr && target_ == gDrawTarget) target_->SetClipRect(&targetClip_);
}

uint16_t* LockDrawTarget(int32_t& xPitch, int32_t& yPitch) {
  xPitch = 0;
  yPitch = 0;
  if (gDrawTarget == nullptr) return nullptr;
  KitLockedPixels lock;
  if (KitFailed(gDrawTarget->LockPixels(lock))) return nullptr;
  xPitch = lock.xPitch / 2;
  yPitch = lock.yPitch / 2;
  return lock.pixels;
}

void UnlockDrawTarget() {
  if (gDrawTarget != nullptr) gDrawTarget->UnlockPixels();
}

int32_t GetTargetWidth() { return gDrawTarget != nullptr ? gDrawTarget->GetWidth() : 0; }
int32_t GetTargetHeight() { return gDrawTarget != nullptr ? gDrawTarget->GetHeight() : 0; }

KitStatus DrawPixel(int32_t x, int32_t y, uint32_t color) {
  if (gDrawTarget == nullptr) return kKitNoPixels;
  return gDrawTarget->WritePixel(x, y, color);
}

KitStatus DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color) {
  if (gDrawTarget == nullptr) return kKitNoPixels;
  return gDrawTarget->StrokeLine(x1, y1, x2, y2, color, 0, nullptr);
}

KitStatus DrawLineBetween(const Point& from, const Point& to, uint32_t color) {
  return DrawLine(from.x, from.y, to.x, to.y, color);
}

KitStatus DrawHLine(int32_t x1, int32_t y, int32_t x2, uint32_t color) { return DrawLine(x1, y, x2, y, color); }

KitStatus DrawVLine(int32_t x, int32_t y1, int32_t y2, uint32_t color) { return DrawLine(x, y1, x, y2, color); }

KitStatus DrawHLineAcross(int32_t y, uint32_t color) { return DrawLine(0, y, GetTargetWidth() - 1, y, color); }

void DrawBox(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t borderColor, int32_t borderWidth,
             uint32_t fillColor) {
  const int32_t right = x + w;
  const int32_t bottom = y + h;
  if (fillColor != kNoFill && gDrawTarget != nullptr) {
    // The fill is one horizontal line per row, x to x + w with both ends
    // drawn, on rows y to y + h - 1; as one area fill it is the same pixels
    // without walking a line per row.
    const Rect clip = gDrawTarget->GetClipRect();
    const int64_t left = std::max<int64_t>(std::min(x, right), clip.left);
    const int64_t last = std::min<int64_t>(static_cast<int64_t>(std::max(x, right)) + 1, clip.right);
    const int64_t top = std::max<int64_t>(y, clip.top);
    const int64_t end = std::min<int64_t>(bottom, clip.bottom);
    if (left < last && top < end) {
      const Rect area{static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(last),
                      static_cast<int32_t>(end)};
      gDrawTarget->FillArea(&area, fillColor);
    }
  }
  if (borderWidth != 0) {
    DrawLine(x, y, right, y, borderColor);
    DrawLine(x, y, x, bottom, borderColor);
    DrawLine(x, bottom, right, bottom, borderColor);
    DrawLine(right, y, right, bottom, borderColor);
  }
  if (borderWidth == 2) {
    DrawLine(x + 1, y + 1, right - 1, y + 1, borderColor);
    DrawLine(x + 1, y + 1, x + 1, bottom - 1, borderColor);
    DrawLine(x + 1, bottom - 1, right - 1, bottom - 1, borderColor);
    DrawLine(right - 1, y + 1, right - 1, bottom - 1, borderColor);
  }
}

void DrawBoxRect(const Rect& rect, uint32_t borderColor, int32_t borderWidth, uint32_t fillColor) {
  DrawBox(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, borderColor, borderWidth,
          fillColor);
}

void DrawFrame(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t color, int32_t borderWidth) {
  DrawBox(x, y, w, h, color, borderWidth, kNoFill);
}

namespace {

// The column offset j of the circle at row offset i (i >= 1), rounded the
// way the outline is defined: truncation after adding 0.5.
int64_t CircleOffset(int64_t r, int64_t i) {
  const int64_t square = r * r - i * i;
  if (square < 0) return -1;
  return static_cast<int64_t>(std::sqrt(static_cast<double>(square)) + 0.5);
}

// The target's pixels, locked for the length of one shape, and its clip.
struct LockedTarget {
  uint16_t* pixels = nullptr;
  int64_t pitch = 0;
  Rect clip{};
  uint16_t pixel = 0;
  void Put(int64_t x, int64_t y) const {
    if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom) pixels[y * pitch + x] = pixel;
  }
};

void PlotOctants(const LockedTarget& target, int64_t cx, int64_t cy, int64_t i, int64_t j) {
  target.Put(cx + i, cy - j);
  target.Put(cx - i, cy - j);
  target.Put(cx + i, cy + j);
  target.Put(cx - i, cy + j);
  target.Put(cx + j, cy - i);
  target.Put(cx - j, cy - i);
  target.Put(cx + j, cy + i);
  target.Put(cx - j, cy + i);
}

// A circle wholly inside the clip (the grapher's marks, hundreds a frame):
// the same offsets from 0 up, written without a test per pixel.
void PlotCircleInside(const LockedTarget& target, int64_t cx, int64_t cy, int64_t radius) {
  uint16_t* const centre = target.pixels + cy * target.pitch + cx;
  const int64_t pitch = target.pitch;
  const uint16_t pixel = target.pixel;
  for (int64_t i = 0;; ++i) {
    const int64_t j = i == 0 ? radius : CircleOffset(radius, i);
    if (j < i) return;
    centre[-j * pitch + i] = pixel;
    centre[-j * pitch - i] = pixel;
    centre[j * pitch + i] = pixel;
    centre[j * pitch - i] = pixel;
    centre[-i * pitch + j] = pixel;
    centre[-i * pitch - j] = pixel;
    centre[i * pitch + j] = pixel;
    centre[i * pitch - j] = pixel;
  }
}

void PlotCircle(const LockedTarget& target, int32_t cx, int32_t cy, int32_t r) {
  const Rect& clip = target.clip;
  const int64_t radius = r;
  if (cx - radius >= clip.left && cx + radius < clip.right && cy - radius >= clip.top &&
      cy + radius < clip.bottom) {
    PlotCircleInside(target, cx, cy, radius);
    return;
  }
  // Every pixel has a coordinate at offset i from the centre on one axis.
  std::array<std::pair<int64_t, int64_t>, 4> ranges;
  auto axis = [&](size_t slot, int64_t center, int64_t low, int64_t high) {  // [low, high)
    ranges[slot] = {low - center, high - 1 - center};                        // center + i
    ranges[slot + 1] = {center - (high - 1), center - low};                  // center - i
  };
  axis(0, cx, clip.left, clip.right);
  axis(2, cy, clip.top, clip.bottom);
  std::sort(ranges.begin(), ranges.end());
  int64_t next = 0;  // the smallest i not yet visited
  for (const auto& [low, high] : ranges) {
    for (int64_t i = std::max(low, next); i <= high; ++i) {
      const int64_t j = i == 0 ? radius : CircleOffset(radius, i);
      if (j < i) return;
      PlotOctants(target, cx, cy, i, j);
    }
    next = std::max(next, high + 1);
  }
}

}  // namespace

// Eight-way symmetric outline. j depends on i alone, so only the values of i
// that can put a pixel inside the clip are visited: a huge circle crossing
// the screen costs no more than a small one. The target is locked once for
// the whole outline (a locked target draws nothing, as a pixel write would).
void DrawCircle(int32_t cx, int32_t cy, int32_t r, uint32_t color) {
  if (gDrawTarget == nullptr || r < 0) return;
  LockedTarget target;
  target.clip = gDrawTarget->GetClipRect();
  if (target.clip.left >= target.clip.right || target.clip.top >= target.clip.bottom) return;
  KitLockedPixels lock;
  if (KitFailed(gDrawTarget->LockPixels(lock))) return;
  target.pixels = lock.pixels;
  target.pitch = lock.yPitch / static_cast<int32_t>(sizeof(uint16_t));
  target.pixel = ReduceColor(color);
  PlotCircle(target, cx, cy, r);
  gDrawTarget->UnlockPixels();
}

namespace {

__extension__ typedef __int128 Wide;

constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kBelow = 4;
constexpr int kAbove = 8;

int OutCode(int64_t x, int64_t y, const Rect& w) {
  int code = 0;
  if (x < w.left) code |= kLeft;
  if (x > static_cast<int64_t>(w.right) - 1) code |= kRight;
  if (y > static_cast<int64_t>(w.bottom) - 1) code |= kBelow;
  if (y < w.top) code |= kAbove;
  return code;
}

// a + (t - b) * (c - d) / (e - f), truncating toward zero, without overflow.
int64_t Interpolate(int64_t a, int64_t t, int64_t b, int64_t c, int64_t d, int64_t e, int64_t f) {
  const Wide product = Wide(t - b) * Wide(c - d);
  return static_cast<int64_t>(Wide(a) + product / Wide(e - f));
}

}  // namespace

int ClipLine(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) {
  const Rect w = gDrawClip;
  const int code1 = OutCode(x1, y1, w);
  const int code2 = OutCode(x2, y2, w);
  if (code1 & code2) return 0;
  if (code1 == 0 && code2 == 0) return 1;

  const int64_t x0 = x1, y0 = y1, xe = x2, ye = y2;
  const int64_t lowX = w.left, highX = static_cast<int64_t>(w.right) - 1;
  const int64_t lowY = w.top, highY = static_cast<int64_t>(w.bottom) - 1;
  auto move = [&](int code, int64_t& x, int64_t& y) {
    auto toSide = [&] {
      const int64_t side = (code & kLeft) ? lowX : highX;
      y = Interpolate(y0, side, x0, ye, y0, xe, x0);
      x = side;
    };
    if (code & (kAbove | kBelow)) {
      const int64_t edge = (code & kAbove) ? lowY : highY;
      const int64_t atEdge = Interpolate(x0, edge, y0, xe, x0, ye, y0);
      if ((atEdge < lowX || atEdge > highX) && (code & (kLeft | kRight))) {
        toSide();
      } else {
        x = atEdge;
        y = edge;
      }
    } else {
      toSide();
    }
  };
  int64_t nx1 = x0, ny1 = y0, nx2 = xe, ny2 = ye;
  if (code1 != 0) move(code1, nx1, ny1);
  if (code2 != 0) move(code2, nx2, ny2);
  if (OutCode(nx1, ny1, w) != 0 || OutCode(nx2, ny2, w) != 0) return 0;
  x1 = static_cast<int32_t>(nx1);
  y1 = static_cast<int32_t>(ny1);
  x2 = static_cast<int32_t>(nx2);
  y2 = static_cast<int32_t>(ny2);
  return 2;
}

}  // namespace qm
