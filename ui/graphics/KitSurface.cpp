/*
 * Holds an RGB565 pixel buffer with its size, an optional clip rectangle, a colour key and a lock
 * flag, and draws into it: single pixels, filled areas, lines, straight copies, and rotated or
 * zoomed copies from another surface or from itself. Each public drawing call first checks that
 * there are pixels and no lock, then clips against GetClipRect, so the loops index rows without
 * further bounds checks. Straight copies pick one row routine from the flags before looping, and a
 * copy within one surface reads from a snapshot. New pixels come from CreateSurface or from
 * decoded images through AdoptPixels, both only while the context reports the display open.
 */
#include "ui/graphics/KitSurface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "ui/graphics/ImageDecode.h"
#include "ui/graphics/KitBlend.h"
#include "ui/graphics/KitImageLimits.h"
#include "ui/graphics/KitPath.h"
#include "ui/graphics/PngCodec.h"

namespace qm {

namespace {

// Unsigned 128-bit integer for StrokeLine's first-step division when 2km+n could overflow 64 bits.
__extension__ typedef unsigned __int128 Wide;

// When the rectangles do not meet, the result comes out inverted, which IsEmpty treats as empty.
Rect Intersect(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

bool IsEmpty(const Rect& r) { return r.left >= r.right || r.top >= r.bottom; }

// One source pixel through the effect pipeline onto a destination pixel.
// Returns false when the pixel is skipped.
inline bool Shade(uint16_t source, uint16_t& dest, uint16_t key, uint32_t flags, uint16_t fxColor,
                  int32_t opacity) {
  // The key is compared before any effect, against the source's reduced key, so effects never
  // change which pixels are skipped.
  if ((flags & kBlitColorKey) && source == key) return false;
  if (flags & kBlitMultiply) {
    source = MultiplyPixel(source, fxColor);
  } else if (flags & kBlitScreen) {
    source = ScreenPixel(source, fxColor);
  }
  // Opacity mixes the already multiplied or screened pixel with what was under it.
  if (flags & kBlitOpacity) source = MixPixel(source, dest, opacity);
  dest = source;
  return true;
}

// Every combination of the copy's flags as its own row loop, chosen once per
// copy: the tests stay out of the pixel loop, and a copy without flags is a
// plain block move. Multiply wins over screen when both are asked for.
enum class RowBlend { kNone, kMultiply, kScreen };

// Eight pixels at a time as one compare and a select, so that the skins'
// keyed images cost no branch per pixel; the build's optimisation level
// does not vectorise the plain loop by itself.
typedef uint16_t EightPixels __attribute__((vector_size(16)));

// Where a lane equals the key, the comparison yields all ones and the select keeps the destination
// lane; elsewhere it takes the source. A count of 13 runs as one block of eight and five single
// pixels.
void CopyUnlessKey(const uint16_t* source, uint16_t* dest, size_t count, uint16_t key) {
  for (; count >= 8; count -= 8, source += 8, dest += 8) {
    EightPixels from;
    EightPixels to;
    std::memcpy(&from, source, sizeof from);
    std::memcpy(&to, dest, sizeof to);
    const EightPixels keep = reinterpret_cast<EightPixels>(from == key);
    to = (to & keep) | (from & ~keep);
    std::memcpy(dest, &to, sizeof to);
  }
  for (size_t i = 0; i < count; ++i) dest[i] = source[i] == key ? dest[i] : source[i];
}

template <bool kKeyed, RowBlend kBlend, bool kMixed>
void ShadeRow(const uint16_t* source, uint16_t* dest, size_t count, uint16_t key, uint16_t fxColor,
              int32_t opacity) {
  // Keying alone uses the eight-lane select; every other combination loops per pixel, with the
  // flag tests settled at compile time.
  if constexpr (kKeyed && kBlend == RowBlend::kNone && !kMixed) {
    CopyUnlessKey(source, dest, count, key);
  } else {
    for (size_t i = 0; i < count; ++i) {
      uint16_t pixel = source[i];
      if constexpr (kKeyed) {
        if (pixel == key) continue;
      }
      if constexpr (kBlend == RowBlend::kMultiply) pixel = MultiplyPixel(pixel, fxColor);
      if constexpr (kBlend == RowBlend::kScreen) pixel = ScreenPixel(pixel, fxColor);
      if constexpr (kMixed) pixel = MixPixel(pixel, dest[i], opacity);
      dest[i] = pixel;
    }
  }
}

// The unused key, colour and opacity parameters give it ShadeRow's signature, so both fit
// RowShader.
void MoveRow(const uint16_t* source, uint16_t* dest, size_t count, uint16_t, uint16_t, int32_t) {
  std::memmove(dest, source, count * sizeof(uint16_t));
}

using RowShader = void (*)(const uint16_t*, uint16_t*, size_t, uint16_t, uint16_t, int32_t);

template <RowBlend kBlend, bool kMixed>
RowShader KeyedOrNot(bool keyed) {
  return keyed ? ShadeRow<true, kBlend, kMixed> : ShadeRow<false, kBlend, kMixed>;
}

template <RowBlend kBlend>
RowShader MixedOrNot(bool keyed, bool mixed) {
  return mixed ? KeyedOrNot<kBlend, true>(keyed) : KeyedOrNot<kBlend, false>(keyed);
}

// Multiply is tested before screen, so with both set only multiply applies; with none of key,
// opacity, multiply or screen the row is moved as it is.
RowShader RowShaderFor(uint32_t flags) {
  const bool keyed = (flags & kBlitColorKey) != 0;
  const bool mixed = (flags & kBlitOpacity) != 0;
  if (flags & kBlitMultiply) return MixedOrNot<RowBlend::kMultiply>(keyed, mixed);
  if (flags & kBlitScreen) return MixedOrNot<RowBlend::kScreen>(keyed, mixed);
  if (!keyed && !mixed) return MoveRow;
  return MixedOrNot<RowBlend::kNone>(keyed, mixed);
}

// The rectangle of source pixels a copy within one surface reads, taken
// aside first so that overlapping rows stay intact; a copy between two
// surfaces reads the source in place.
struct SourceView {
  const uint16_t* pixels = nullptr;
  size_t pitch = 0;
  std::vector<uint16_t> snapshot;
};

// Different vectors are read in place from the rectangle's corner, with the source width as pitch.
// When source and destination are the same vector, the rectangle is copied row by row into a tight
// snapshot whose pitch is its width, so an overlapping copy reads the pixels as they were before
// it.
void ViewSource(const std::vector<uint16_t>& source, int32_t sourceWidth, const std::vector<uint16_t>& dest,
                const Rect& read, SourceView& view) {
  const size_t pitch = static_cast<size_t>(sourceWidth);
  if (&source != &dest) {
    view.pixels = source.data() + static_cast<size_t>(read.top) * pitch + static_cast<size_t>(read.left);
    view.pitch = pitch;
    return;
  }
  const size_t width = static_cast<size_t>(read.right - read.left);
  const size_t height = static_cast<size_t>(read.bottom - read.top);
  view.snapshot.resize(width * height);
  for (size_t row = 0; row < height; ++row) {
    const uint16_t* from = source.data() + (static_cast<size_t>(read.top) + row) * pitch + static_cast<size_t>(read.left);
    std::memcpy(view.snapshot.data() + row * width, from, width * sizeof(uint16_t));
  }
  view.pixels = view.snapshot.data();
  view.pitch = width;
}

}  // namespace

KitSurface::KitSurface(KitContext* context) : context_(context) {}

KitSurface::~KitSurface() = default;

namespace {

// A run of one pixel value. Written eight or four pixels to a store, so that a run is
// about as fast as the loop a compiler makes of a fixed-size fill; the
// build's optimisation level does not vectorise std::fill of 16-bit values.
void FillRun(uint16_t* at, size_t count, uint16_t pixel) {
  // Multiplying spreads the pixel into four 16-bit lanes, so 0xF800 becomes 0xF800F800F800F800. A
  // run of 15 then goes out as one store of eight, one of four and three singles.
  const uint64_t quad = uint64_t{pixel} * 0x0001000100010001ull;
  const uint64_t eight[2] = {quad, quad};
  for (; count >= 8; count -= 8, at += 8) std::memcpy(at, eight, sizeof eight);
  for (; count >= 4; count -= 4, at += 4) std::memcpy(at, &quad, sizeof quad);
  for (; count > 0; --count) *at++ = pixel;
}

}  // namespace

// Drawing needs pixels and no lock; the display-owned flag does not block it.
KitStatus KitSurface::CheckWritable() const {
  if (pixels_.empty()) return kKitNoPixels;
  if (locked_) return kKitSurfaceLocked;
  return kKitOk;
}

// Replacing pixels from an image also needs the display open, and refuses the display's own back
// buffer.
KitStatus KitSurface::CanLoadImage() const {
  if (context_ == nullptr || !context_->IsDisplayOpen()) return kKitDisplayNotOpen;
  if (locked_) return kKitSurfaceLocked;
  if (displayOwned_) return kKitDisplayOwned;
  return kKitOk;
}

// Pixels start at zero, which is black. The buffer is built aside, so after a refused size or a
// failed allocation the old pixels and size remain; on success any clip is dropped.
KitStatus KitSurface::CreateSurface(int32_t width, int32_t height) {
  if (context_ == nullptr || !context_->IsDisplayOpen()) return kKitDisplayNotOpen;
  if (locked_) return kKitSurfaceLocked;
  if (!ImageSizeAllowed(width, height)) return kKitInvalidArg;
  std::vector<uint16_t> pixels;
  try {
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  } catch (const std::bad_alloc&) {
    return kKitOutOfMemory;
  }
  pixels_ = std::move(pixels);
  width_ = width;
  height_ = height;
  hasClip_ = false;
  return kKitOk;
}

// The vector must hold exactly width times height pixels, 76800 for 320 by 240. It is moved in,
// replacing the old buffer and clearing the clip.
KitStatus KitSurface::AdoptPixels(int32_t width, int32_t height, std::vector<uint16_t> pixels) {
  if (const KitStatus status = CanLoadImage(); KitFailed(status)) return status;
  if (!ImageSizeAllowed(width, height) ||
      pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    return kKitInvalidArg;
  }
  pixels_ = std::move(pixels);
  width_ = width;
  height_ = height;
  hasClip_ = false;
  return kKitOk;
}

KitStatus KitSurface::ReleasePixels() {
  if (displayOwned_) return kKitDisplayOwned;
  if (locked_) return kKitSurfaceLocked;
  // Swapping with an empty vector gives up the memory, not just the contents.
  std::vector<uint16_t>().swap(pixels_);
  width_ = 0;
  height_ = 0;
  hasClip_ = false;
  return kKitOk;
}

// The 24-bit colour is kept for GetColorKey and its reduced form for comparisons, so keys
// differing only in dropped low bits match the same pixels: 0x000007 and 0x000000 both key black.
KitStatus KitSurface::SetColorKey(uint32_t color) {
  colorKeySource_ = color & 0xFFFFFF;
  colorKey_ = ReduceColor(color);
  return kKitOk;
}

uint32_t KitSurface::GetColorKey() const { return colorKeySource_; }

KitStatus KitSurface::SetClipRect(const Rect* rect) {
  if (rect == nullptr) {
    hasClip_ = false;
    return kKitOk;
  }
  hasClip_ = true;
  clip_ = *rect;
  return kKitOk;
}

// Without a clip the whole surface is the clip; a set clip is cut to the surface, so it cannot
// reach past the edges.
Rect KitSurface::GetClipRect() const {
  const Rect whole{0, 0, width_, height_};
  if (!hasClip_) return whole;
  Rect r = Intersect(clip_, whole);
  // An inverted clip stays visibly empty rather than turning into something
  // that covers pixels.
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

// The out struct is reset first. Locking hands out the buffer itself, with pitches in bytes: 2 per
// pixel and 480 per row for a 240-wide surface. While locked, drawing and copies from this surface
// fail, and for the back buffer so do SetOrientation and Present.
KitStatus KitSurface::LockPixels(KitLockedPixels& out) {
  out = {};
  if (pixels_.empty()) return kKitNoPixels;
  if (locked_) return kKitSurfaceLocked;
  locked_ = true;
  out.pixels = pixels_.data();
  out.xPitch = static_cast<int32_t>(sizeof(uint16_t));
  out.yPitch = width_ * static_cast<int32_t>(sizeof(uint16_t));
  return kKitOk;
}

KitStatus KitSurface::UnlockPixels() {
  if (!locked_) return kKitSurfaceNotLocked;
  locked_ = false;
  return kKitOk;
}

// Only the opacity effect applies here; with no fx the pixel is written as it is. The caller has
// already clipped x and y.
void KitSurface::PutPixel(int32_t x, int32_t y, uint16_t pixel, uint32_t flags, const KitBlitFx* fx) {
  uint16_t& dest = Row(y)[x];
  if ((flags & kBlitOpacity) && fx != nullptr) {
    dest = MixPixel(pixel, dest, fx->opacity);
  } else {
    dest = pixel;
  }
}

KitStatus KitSurface::WritePixel(int32_t x, int32_t y, uint32_t color) {
  if (const KitStatus status = CheckWritable(); KitFailed(status)) return status;
  const Rect clip = GetClipRect();
  // A point outside the clip is dropped and still reports success.
  if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom) return kKitOk;
  Row(y)[x] = ReduceColor(color);
  return kKitOk;
}

KitStatus KitSurface::ReadPixel(int32_t x, int32_t y, uint32_t& color) const {
  color = 0;
  if (pixels_.empty()) return kKitNoPixels;
  // Reading checks the surface bounds, not the clip.
  if (x < 0 || x >= width_ || y < 0 || y >= height_) return kKitInvalidArg;
  color = ExpandPixel(Row(y)[x]);
  return kKitOk;
}

KitStatus KitSurface::FillArea(const Rect* rect, uint32_t color) {
  if (const KitStatus status = CheckWritable(); KitFailed(status)) return status;
  Rect area = GetClipRect();
  // A null rectangle fills the whole clip; otherwise only the part of the rectangle inside the
  // clip is filled.
  if (rect != nullptr) area = Intersect(area, *rect);
  if (IsEmpty(area)) return kKitOk;
  const uint16_t pixel = ReduceColor(color);
  for (int32_t y = area.top; y < area.bottom; ++y)
    FillRun(Row(y) + area.left, static_cast<size_t>(area.right - area.left), pixel);
  return kKitOk;
}

// The line is walked along its major axis; the minor coordinate of step k is
// the nearest one to the ideal line (ties round away from the start):
// floor((2km + n) / 2n) for n major and m minor steps. Only the steps inside
// the clip are visited, so coordinates far outside the surface cost nothing.
// One 128-bit division places the first visible step; after it the offset
// advances by its remainder alone, and a line along an axis is a plain run of
// pixels (the grapher shades with thousands of them a frame).
KitStatus KitSurface::StrokeLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color,
                                 uint32_t flags, const KitBlitFx* fx) {
  if (const KitStatus status = CheckWritable(); KitFailed(status)) return status;
  const Rect clip = GetClipRect();
  if (IsEmpty(clip)) return kKitOk;
  const uint16_t pixel = ReduceColor(color);

  const int64_t dx = static_cast<int64_t>(x2) - x1;
  const int64_t dy = static_cast<int64_t>(y2) - y1;
  // Ties go to x, so a 45-degree line walks x; the major axis has at least as many steps as the
  // minor, which keeps the carry below to one per step.
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const int64_t majorStart = xMajor ? x1 : y1;
  const int64_t minorStart = xMajor ? y1 : x1;
  const int64_t majorDelta = xMajor ? dx : dy;
  const int64_t minorDelta = xMajor ? dy : dx;
  const int64_t majorStep = majorDelta < 0 ? -1 : 1;
  const int64_t minorStep = minorDelta < 0 ? -1 : 1;
  const uint64_t n = static_cast<uint64_t>(std::llabs(majorDelta));
  const uint64_t m = static_cast<uint64_t>(std::llabs(minorDelta));
  const int64_t lowMajor = xMajor ? clip.left : clip.top;
  const int64_t highMajor = (xMajor ? clip.right : clip.bottom) - 1;
  const int64_t lowMinor = xMajor ? clip.top : clip.left;
  const int64_t highMinor = (xMajor ? clip.bottom : clip.right) - 1;

  // Steps k with lowMajor <= majorStart + majorStep * k <= highMajor.
  int64_t kFirst = majorStep > 0 ? lowMajor - majorStart : majorStart - highMajor;
  int64_t kLast = majorStep > 0 ? highMajor - majorStart : majorStart - lowMajor;
  // Clamped to the line's own steps 0..n. A line from x=-10 to 20, stepping right with the clip
  // starting at 0, gets kFirst 10, the step that reaches x=0.
  kFirst = std::max<int64_t>(kFirst, 0);
  kLast = std::min<int64_t>(kLast, static_cast<int64_t>(n));
  if (kFirst > kLast) return kKitOk;

  const bool plain = !((flags & kBlitOpacity) && fx != nullptr);
  // An axis line without opacity is one row run or one column walk. Stepping backwards, the run
  // starts from the last visible step: x from 10 down to 2, all visible, gives kLast 8 and from =
  // 10 - 8 = 2, with 9 pixels.
  if (m == 0 && plain) {
    if (minorStart < lowMinor || minorStart > highMinor) return kKitOk;
    const int64_t from = majorStart + majorStep * (majorStep > 0 ? kFirst : kLast);
    const int64_t count = kLast - kFirst + 1;
    if (xMajor) {
      FillRun(Row(static_cast<int32_t>(minorStart)) + from, static_cast<size_t>(count), pixel);
    } else {
      uint16_t* at = Row(static_cast<int32_t>(from)) + minorStart;
      const size_t pitch = static_cast<size_t>(width_);
      for (int64_t i = 0; i < count; ++i, at += pitch) *at = pixel;
    }
    return kKitOk;
  }

  // offset = (2km + n) div 2n, kept as a quotient and a remainder below 2n.
  // A line that starts inside the clip needs no division at all (offset 0,
  // remainder n); screen-sized ones fit 64 bits.
  const uint64_t twoN = 2 * n;
  const uint64_t twoM = 2 * m;
  uint64_t offset = 0;
  uint64_t remainder = n;
  // Only a line entering the clip late needs the division; the 64-bit path is used while 2km stays
  // below 2^62, and the 128-bit one beyond that.
  if (kFirst > 0) {
    const uint64_t k = static_cast<uint64_t>(kFirst);
    if (k < (uint64_t{1} << 28) && m < (uint64_t{1} << 33)) {
      const uint64_t numerator = 2 * k * m + n;
      offset = numerator / twoN;
      remainder = numerator % twoN;
    } else {
      const Wide numerator = Wide(2) * Wide(k) * Wide(m) + Wide(n);
      offset = static_cast<uint64_t>(numerator / Wide(twoN));
      remainder = static_cast<uint64_t>(numerator % Wide(twoN));
    }
  }
  // For (0,0) to (4,2), with n=4 and m=2, the offsets floor((4k+4)/8) are 0,1,1,2,2, so y runs
  // 0,1,1,2,2, and the tie at k=1 goes away from the start.
  for (int64_t k = kFirst; k <= kLast; ++k) {
    const int64_t minor = minorStart + minorStep * static_cast<int64_t>(offset);
    // Steps whose minor coordinate falls outside the clip are not drawn but still advance the
    // offset.
    if (minor >= lowMinor && minor <= highMinor) {
      const int64_t major = majorStart + majorStep * k;
      const int32_t x = static_cast<int32_t>(xMajor ? major : minor);
      const int32_t y = static_cast<int32_t>(xMajor ? minor : major);
      if (plain)
        Row(y)[x] = pixel;
      else
        PutPixel(x, y, pixel, flags, fx);
    }
    // m <= n, so one step never carries more than once.
    remainder += twoM;
    // twoN is 0 only for a one-point line.
    if (twoN != 0 && remainder >= twoN) {
      remainder -= twoN;
      ++offset;
    }
  }
  return kKitOk;
}

KitStatus KitSurface::CopyRect(int32_t x, int32_t y, const KitSurface& source, const Rect* sourceRect,
                               uint32_t flags, const KitBlitFx* fx) {
  if (const KitStatus status = CheckWritable(); KitFailed(status)) return status;
  if (source.pixels_.empty()) return kKitNoPixels;
  if (source.locked_) return kKitSurfaceLocked;
  // With no fx the effect values are those of a default KitBlitFx.
  const KitBlitFx effects = fx != nullptr ? *fx : KitBlitFx{};

  Rect src = sourceRect != nullptr ? *sourceRect : Rect{0, 0, source.width_, source.height_};
  // Work in 64 bits: x + offsets may pass the 32-bit range.
  int64_t srcLeft = src.left, srcTop = src.top, srcRight = src.right, srcBottom = src.bottom;
  int64_t dstLeft = x, dstTop = y;
  // A negative source origin is cut off, and the destination moves by the same amount: a source
  // left of -3 drawn at x=10 starts reading column 0 at x=13.
  if (srcLeft < 0) { dstLeft -= srcLeft; srcLeft = 0; }
  if (srcTop < 0) { dstTop -= srcTop; srcTop = 0; }
  // Right and bottom are cut to the source; the destination is then cut to this surface's clip.
  srcRight = std::min<int64_t>(srcRight, source.width_);
  srcBottom = std::min<int64_t>(srcBottom, source.height_);
  if (srcLeft >= srcRight || srcTop >= srcBottom) return kKitOk;

  const Rect clip = GetClipRect();
  int64_t left = std::max<int64_t>(dstLeft, clip.left);
  int64_t top = std::max<int64_t>(dstTop, clip.top);
  int64_t right = std::min<int64_t>(dstLeft + (srcRight - srcLeft), clip.right);
  int64_t bottom = std::min<int64_t>(dstTop + (srcBottom - srcTop), clip.bottom);
  if (left >= right || top >= bottom) return kKitOk;

  // Only the source pixels that land are read.
  const Rect read{static_cast<int32_t>(srcLeft + (left - dstLeft)), static_cast<int32_t>(srcTop + (top - dstTop)),
                  static_cast<int32_t>(srcLeft + (right - dstLeft)), static_cast<int32_t>(srcTop + (bottom - dstTop))};
  // With the clip starting at 0 and the copy drawn at x=-5 from source column 0, left is 0 and
  // reading starts at column 5.
  SourceView view;
  ViewSource(source.pixels_, source.width_, pixels_, read, view);
  const RowShader shade = RowShaderFor(flags);
  const size_t count = static_cast<size_t>(right - left);
  // The key is the source surface's, not this one's.
  const uint16_t key = source.colorKey_;
  const uint16_t fxColor = ReduceColor(effects.color);
  for (int64_t row = top; row < bottom; ++row) {
    const uint16_t* srcRow = view.pixels + static_cast<size_t>(row - top) * view.pitch;
    shade(srcRow, Row(static_cast<int32_t>(row)) + left, count, key, fxColor, effects.opacity);
  }
  return kKitOk;
}

KitStatus KitSurface::CopyRectTransformed(const Rect& dest, const KitSurface& source,
                                          const Rect* sourceRect, uint32_t flags, const KitBlitFx* fx) {
  if (const KitStatus status = CheckWritable(); KitFailed(status)) return status;
  if (source.pixels_.empty()) return kKitNoPixels;
  if (source.locked_) return kKitSurfaceLocked;
  const KitBlitFx effects = fx != nullptr ? *fx : KitBlitFx{};

  Rect src = sourceRect != nullptr ? *sourceRect : Rect{0, 0, source.width_, source.height_};
  // The source rectangle is cut to the surface without shifting the destination, unlike CopyRect.
  src = Intersect(src, Rect{0, 0, source.width_, source.height_});
  if (IsEmpty(src)) return kKitOk;
  const double srcW = static_cast<double>(src.right) - src.left;
  const double srcH = static_cast<double>(src.bottom) - src.top;
  const double destW = static_cast<double>(dest.right) - dest.left;
  const double destH = static_cast<double>(dest.bottom) - dest.top;
  if (destW <= 0 || destH <= 0) return kKitOk;

  const bool transform = (flags & (kBlitRotate | kBlitZoom)) != 0;
  double scaleX = destW / srcW;
  double scaleY = destH / srcH;
  // Without rotate or zoom the source is stretched to fill dest. With either flag, dest only gives
  // the centre, and the scale is the zoom percentage in both directions, 100 when only rotate is
  // set: zoom 200 draws a 10 by 10 source 20 by 20 around dest's centre.
  if (transform) {
    const int32_t zoom = (flags & kBlitZoom) ? effects.zoom : 100;
    if (zoom <= 0) return kKitOk;
    scaleX = scaleY = zoom / 100.0;
  }
  // Exact quarter turns keep pixel-exact results.
  const int32_t degrees = (flags & kBlitRotate) ? ((effects.rotation % 360) + 360) % 360 : 0;
  double cosA = 1, sinA = 0;
  if (degrees == 90) { cosA = 0; sinA = 1; }
  else if (degrees == 180) { cosA = -1; sinA = 0; }
  else if (degrees == 270) { cosA = 0; sinA = -1; }
  else if (degrees != 0) {
    const double radians = degrees * (3.14159265358979323846 / 180.0);
    cosA = std::cos(radians);
    sinA = std::sin(radians);
  }

  const double centerX = (static_cast<double>(dest.left) + dest.right) / 2.0;
  const double centerY = (static_cast<double>(dest.top) + dest.bottom) / 2.0;
  const double halfW = srcW * scaleX / 2.0;
  const double halfH = srcH * scaleY / 2.0;
  // Half sizes of the bounding box of the scaled, rotated source; at 90 degrees width and height
  // swap.
  const double extentX = std::fabs(halfW * cosA) + std::fabs(halfH * sinA);
  const double extentY = std::fabs(halfW * sinA) + std::fabs(halfH * cosA);

  const Rect clip = GetClipRect();
  // The box is rounded outwards and cut to the clip, and only pixels inside it are tested.
  const double boxLeft = std::max<double>(std::floor(centerX - extentX), clip.left);
  const double boxTop = std::max<double>(std::floor(centerY - extentY), clip.top);
  const double boxRight = std::min<double>(std::ceil(centerX + extentX), clip.right);
  const double boxBottom = std::min<double>(std::ceil(centerY + extentY), clip.bottom);
  if (boxLeft >= boxRight || boxTop >= boxBottom) return kKitOk;

  SourceView view;
  ViewSource(source.pixels_, source.width_, pixels_, src, view);
  const uint16_t key = source.colorKey_;
  const uint16_t fxColor = ReduceColor(effects.color);
  for (int32_t row = static_cast<int32_t>(boxTop); row < static_cast<int32_t>(boxBottom); ++row) {
    // Each destination pixel is sampled at its centre, hence the 0.5.
    const double dy = row + 0.5 - centerY;
    uint16_t* dstRow = Row(row);
    for (int32_t col = static_cast<int32_t>(boxLeft); col < static_cast<int32_t>(boxRight); ++col) {
      const double dx = col + 0.5 - centerX;
      // Inverse mapping: undo the rotation (counter-clockwise on screen), then the scale.
      const double u = (dx * cosA - dy * sinA) / scaleX + srcW / 2.0;
      const double v = (dx * sinA + dy * cosA) / scaleY + srcH / 2.0;
      // Centres that map outside the source leave the destination untouched.
      if (!(u >= 0 && u < srcW && v >= 0 && v < srcH)) continue;
      // Truncation picks the source pixel containing the point. At 90 degrees u = srcW/2 - dy and
      // v = srcH/2 + dx, so the source's top row lands at the box's left.
      const uint16_t pixel =
          view.pixels[static_cast<size_t>(v) * view.pitch + static_cast<size_t>(u)];
      // Flags are tested per pixel inside Shade, since this path does not use the row routines.
      Shade(pixel, dstRow[col], key, flags, fxColor, effects.opacity);
    }
  }
  return kKitOk;
}

KitStatus KitSurface::LoadImageBytes(const uint8_t* data, size_t size, uint32_t /*flags*/) {
  // Decoding starts only once the surface may take pixels, and a decode failure leaves the old
  // pixels in place.
  if (const KitStatus status = CanLoadImage(); KitFailed(status)) return status;
  if (data == nullptr) return kKitInvalidArg;
  DecodedImage image;
  if (const KitStatus status = KitDecodeImage(data, size, image); KitFailed(status)) return status;
  return AdoptPixels(image.width, image.height, std::move(image.pixels));
}

KitStatus KitSurface::LoadImageFile(std::u16string_view path, uint32_t flags) {
  // Checked before reading, so a surface that cannot take an image reads no file; LoadImageBytes
  // checks again.
  if (const KitStatus status = CanLoadImage(); KitFailed(status)) return status;
  std::vector<uint8_t> bytes;
  if (const KitStatus status = KitReadAssetFile(path, bytes); KitFailed(status)) return status;
  return LoadImageBytes(bytes.data(), bytes.size(), flags);
}

KitStatus KitSurface::SaveImageFile(std::u16string_view path, uint32_t format) {
  std::filesystem::path host;
  if (const KitStatus status = KitResolveHostPath(path, host); KitFailed(status)) return status;
  return SaveImageFileHost(host, format);
}

KitStatus KitSurface::SaveImageFileHost(const std::filesystem::path& path, uint32_t format) const {
  // Only PNG is written. The whole image is encoded in memory first, so a failed encode touches no
  // file.
  if (format != kImageFormatPng) return kKitInvalidArg;
  if (pixels_.empty()) return kKitNoPixels;
  std::vector<uint8_t> png;
  if (const KitStatus status = EncodePng(width_, height_, pixels_.data(), png); KitFailed(status)) {
    return status;
  }
  return KitWriteFileAtomically(path, png);
}

}  // namespace qm
