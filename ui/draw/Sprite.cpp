/*
 * Loads a skin image into its own surface and draws one frame of it onto the shared sprite target.
 * A constructor creates the surface, records the load status and then calls Reset, which derives
 * the frame width from the loaded image's width. Draw reads the position, frame, crop and effect
 * fields each time it runs and picks one of three blit paths. The target is a global set
 * separately, so Draw does nothing until SetSpriteTarget has been given a surface.
 */
#include "ui/draw/Sprite.h"

#include <algorithm>
#include <new>

#include "ui/pack/ResourcePackImage.h"

namespace qm {

KitSurface* gSpriteTarget = nullptr;

void SetSpriteTarget(KitSurface* surface) { gSpriteTarget = surface; }

namespace {

constexpr uint32_t kFileLoadFlags = 0x1;
constexpr uint32_t kPackLoadFlags = 0x100;

// Rect fields are 32-bit, so sums done in 64 bits are clamped back into range instead of wrapping.
int32_t Saturate(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

Sprite::Sprite(KitContext* context, int32_t /*unused*/, const char16_t* path, int32_t frameCount)
    : surface_(new (std::nothrow) KitSurface(context)) {
  if (!surface_) {
    loadResult_ = kKitOutOfMemory;
  } else if (path == nullptr) {
    loadResult_ = kKitInvalidArg;
  } else {
    loadResult_ = surface_->LoadImageFile(path, kFileLoadFlags);
  }
  // Reset runs after the load so the frame width comes from the loaded image; after a failed load
  // it still runs, and the width is 0.
  Reset(frameCount);
}

Sprite::Sprite(KitContext* context, ResourcePack* pack, const char16_t* path, int32_t frameCount)
    : surface_(new (std::nothrow) KitSurface(context)) {
  loadResult_ = surface_ ? LoadImageFromPack(surface_.get(), kPackLoadFlags, pack, path) : kKitOutOfMemory;
  Reset(frameCount);
}

Sprite::~Sprite() { Release(); }

int32_t Sprite::ImageWidth() const { return surface_ ? surface_->GetWidth() : 0; }

int32_t Sprite::GetHeight() const { return surface_ ? surface_->GetHeight() : 0; }

void Sprite::Reset(int32_t frameCount) {
  x = 0;
  y = 0;
  visible = true;
  zoom = 100;
  rotation = 0;
  opacity = 255;
  tintRed = tintGreen = tintBlue = 0;
  currentFrame_ = 0;
  // No frames would make the frame width a division by zero.
  frameCount_ = std::max(frameCount, 1);
  // Example: a 300-pixel strip with 3 frames gives frames 100 wide; pixels left over by the
  // division at the right are never shown.
  frameWidth_ = static_cast<int32_t>(static_cast<uint32_t>(ImageWidth()) / static_cast<uint32_t>(frameCount_));
  cropLeft_ = cropTop_ = cropRight_ = cropBottom_ = 0;
  pulseUp_ = false;
}

// The pixels are released before the surface object is deleted; afterwards the size accessors
// return 0 and Draw returns at once.
void Sprite::Release() {
  if (!surface_) return;
  surface_->ReleasePixels();
  surface_.reset();
}

void Sprite::SetPosition(int32_t newX, int32_t newY) {
  x = newX;
  y = newY;
}

void Sprite::SetFrame(int32_t i) {
  if (i >= 0 && i < frameCount_) currentFrame_ = i;
}

void Sprite::NextFrame() { currentFrame_ = currentFrame_ + 1 >= frameCount_ ? 0 : currentFrame_ + 1; }

void Sprite::GetRect(Rect& out) const { out = Rect{x, y, x + frameWidth_, y + GetHeight()}; }

void Sprite::SetCropLeftRight(int32_t left, int32_t right) {
  cropLeft_ = left;
  cropRight_ = right;
}

void Sprite::SetCropTopBottom(int32_t top, int32_t bottom) {
  cropTop_ = top;
  cropBottom_ = bottom;
}

int32_t Sprite::PulseTint(int32_t low, int32_t high, int32_t step) {
  // The direction changes only once red leaves the band from low + step to high - step, and is
  // kept inside it. With low 0, high 100, step 10: red 95 turns down to 85, and red 5 turns up to
  // 15. Green and blue move by the same step, whatever their own values.
  if (tintRed > high - step || tintRed < low + step) pulseUp_ = tintRed <= high - step;
  const int32_t d = pulseUp_ ? step : -step;
  tintRed += d;
  tintGreen += d;
  tintBlue += d;
  return tintRed;
}

void Sprite::Draw() {
  if (!visible || gSpriteTarget == nullptr || !surface_) return;
  KitSurface& target = *gSpriteTarget;
  const int32_t height = GetHeight();
  // Frame 2 of 100-wide frames takes source columns 200 to 300.
  const int64_t frameLeft = static_cast<int64_t>(currentFrame_) * frameWidth_;
  const Rect source{Saturate(frameLeft), 0, Saturate(frameLeft + frameWidth_), height};
  // The crop is measured on the whole strip's width.
  const Rect clip{Saturate(int64_t{x} + cropLeft_), Saturate(int64_t{y} + cropTop_),
                  Saturate(int64_t{x} + ImageWidth() - cropRight_), Saturate(int64_t{y} + height - cropBottom_)};
  // The clip is set on the shared target and cleared after the blit, so it limits only this
  // sprite.
  target.SetClipRect(&clip);
  // Zoom or rotation takes the transformed path, where the tint is not applied; opacity is used
  // only on this path.
  if (zoom != 100 || rotation != 0) {
    KitBlitFx fx;
    fx.opacity = opacity;
    fx.rotation = rotation;
    fx.zoom = zoom;
    const Rect dest{x, y, Saturate(int64_t{x} + frameWidth_), Saturate(int64_t{y} + height)};
    target.CopyRectTransformed(dest, *surface_, &source, kBlitColorKey | kBlitOpacity | kBlitRotate | kBlitZoom,
                               &fx);
  } else if (tintRed != 0 || tintGreen != 0 || tintBlue != 0) {
    KitBlitFx fx;
    // The low byte of each channel is packed as 0x00BBGGRR.
    fx.color = static_cast<uint32_t>(tintRed & 0xFF) | static_cast<uint32_t>(tintGreen & 0xFF) << 8 |
               static_cast<uint32_t>(tintBlue & 0xFF) << 16;
    target.CopyRect(x, y, *surface_, &source, kBlitColorKey | kBlitScreen, &fx);
  } else {
    target.CopyRect(x, y, *surface_, &source, kBlitColorKey, nullptr);
  }
  target.SetClipRect(nullptr);
}

void DestroySprite(Sprite*& sprite) {
  if (sprite == nullptr) return;
  sprite->Release();
  delete sprite;
  sprite = nullptr;
}

}  // namespace qm
