#pragma once
// A surface of the graphics kit: a block of RGB565 pixels with a colour key
// and a clip rectangle. Every write (pixels, lines, fills, blits) is bounded
// by the clip, which is always kept inside the surface.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitStatus.h"
#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

class KitSurface {
public:
  explicit KitSurface(KitContext* context = nullptr);
  KitSurface(const KitSurface&) = delete;
  KitSurface& operator=(const KitSurface&) = delete;
  ~KitSurface();

  // Gives the surface width x height black pixels (replacing any it had).
  // Needs an open display.
  KitStatus CreateSurface(int32_t width, int32_t height);
  // Frees the pixels; the surface keeps its colour key.
  KitStatus ReleasePixels();

  // The back buffer belongs to the display: it cannot be reloaded or released
  // by anyone else.
  void SetDisplayOwned(bool owned) { displayOwned_ = owned; }
  bool IsDisplayOwned() const { return displayOwned_; }

  bool HasPixels() const { return !pixels_.empty(); }
  int32_t GetWidth() const { return width_; }
  int32_t GetHeight() const { return height_; }
  KitContext* GetContext() const { return context_; }

  // The colour key is given as 0x00BBGGRR and compared after reduction.
  // Black by default.
  KitStatus SetColorKey(uint32_t color);
  uint32_t GetColorKey() const;
  uint16_t GetColorKey565() const { return colorKey_; }

  // Null removes the clip (the whole surface). A clip is intersected with the
  // surface; an empty or inverted one makes every write draw nothing.
  KitStatus SetClipRect(const Rect* rect);
  // The clip in effect (the whole surface when none is set).
  Rect GetClipRect() const;

  KitStatus LockPixels(KitLockedPixels& out);
  KitStatus UnlockPixels();
  bool IsLocked() const { return locked_; }

  KitStatus WritePixel(int32_t x, int32_t y, uint32_t color);
  // The pixel expanded back to 0x00BBGGRR.
  KitStatus ReadPixel(int32_t x, int32_t y, uint32_t& color) const;
  // Null fills the whole surface; either way only inside the clip.
  KitStatus FillArea(const Rect* rect, uint32_t color);
  // Both end points are drawn. Only the opacity flag has an effect on lines.
  KitStatus StrokeLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color,
                       uint32_t flags = 0, const KitBlitFx* fx = nullptr);

  // Copies the source rectangle (null: the whole source) with its top-left
  // corner at (x, y). Flags: colour key, multiply or screen, opacity.
  KitStatus CopyRect(int32_t x, int32_t y, const KitSurface& source, const Rect* sourceRect,
                     uint32_t flags = 0, const KitBlitFx* fx = nullptr);
  // Copies the source rectangle zoomed and rotated about its centre, centred
  // on the destination rectangle's centre. Without rotation or zoom the
  // source is stretched to the destination rectangle.
  KitStatus CopyRectTransformed(const Rect& dest, const KitSurface& source, const Rect* sourceRect,
                                uint32_t flags = 0, const KitBlitFx* fx = nullptr);

  // Whether pixels may be loaded now: the display must be open and the
  // surface neither locked nor the display's.
  KitStatus CanLoadImage() const;
  // Decodes PNG, BMP or JPEG, recognised by content, into this surface.
  KitStatus LoadImageBytes(const uint8_t* data, size_t size, uint32_t flags);
  // The path is a system path ("\My Documents\x.png" or a name beside the
  // program).
  KitStatus LoadImageFile(std::u16string_view path, uint32_t flags);
  // Takes already decoded pixels (width x height, row-major).
  KitStatus AdoptPixels(int32_t width, int32_t height, std::vector<uint16_t> pixels);

  // Saves the whole surface; the only format is kImageFormatPng.
  KitStatus SaveImageFile(std::u16string_view path, uint32_t format);
  KitStatus SaveImageFileHost(const std::filesystem::path& path, uint32_t format) const;

  // Read-only access for presenting and testing; row-major, width pixels a row.
  const uint16_t* PixelData() const { return pixels_.empty() ? nullptr : pixels_.data(); }
  uint16_t* MutablePixelData() { return pixels_.empty() ? nullptr : pixels_.data(); }

private:
  KitStatus CheckWritable() const;
  uint16_t* Row(int32_t y) { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_); }
  const uint16_t* Row(int32_t y) const {
    return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
  }
  void PutPixel(int32_t x, int32_t y, uint16_t pixel, uint32_t flags, const KitBlitFx* fx);

  KitContext* context_;
  std::vector<uint16_t> pixels_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  uint16_t colorKey_ = 0;
  uint32_t colorKeySource_ = 0;
  bool hasClip_ = false;
  Rect clip_{};
  bool locked_ = false;
  bool displayOwned_ = false;
};

}  // namespace qm
