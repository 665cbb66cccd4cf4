#pragma once
// A skin image cut into equal frames side by side, drawn on the sprite
// target with its colour key (black), optionally tinted, cropped, zoomed,
// rotated or faded.

#include <cstdint>
#include <memory>

#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitStatus.h"
#include "ui/graphics/KitSurface.h"
#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

class ResourcePack;

// The surface sprites draw on (the back buffer, set every frame).
extern KitSurface* gSpriteTarget;
void SetSpriteTarget(KitSurface* surface);

class Sprite {
public:
  // A loose image file beside the program; the second argument is not used.
  Sprite(KitContext* context, int32_t unused, const char16_t* path, int32_t frameCount);
  // An image from the resource pack.
  Sprite(KitContext* context, ResourcePack* pack, const char16_t* path, int32_t frameCount);
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;
  ~Sprite();

  // Every field back to its default. A frame count below 1 counts as 1.
  void Reset(int32_t frameCount);
  void Release();

  void Draw();
  void SetPosition(int32_t x, int32_t y);
  // Ignored unless 0 <= i < frame count.
  void SetFrame(int32_t i);
  void NextFrame();
  int32_t GetFrameCount() const { return frameCount_; }
  int32_t GetFrameWidth() const { return frameWidth_; }
  int32_t GetHeight() const;
  void GetRect(Rect& out) const;
  KitSurface* GetSurface() const { return surface_.get(); }
  KitStatus GetLoadResult() const { return loadResult_; }
  void SetCropLeftRight(int32_t left, int32_t right);
  void SetCropTopBottom(int32_t top, int32_t bottom);
  // The pulsing highlight: moves the tint by step between low and high and
  // returns the new red.
  int32_t PulseTint(int32_t low, int32_t high, int32_t step);

  int32_t x = 0;
  int32_t y = 0;
  bool visible = true;
  int32_t zoom = 100;
  int32_t rotation = 0;
  int32_t opacity = 255;
  int32_t tintRed = 0;
  int32_t tintGreen = 0;
  int32_t tintBlue = 0;

private:
  int32_t ImageWidth() const;

  std::unique_ptr<KitSurface> surface_;
  int32_t currentFrame_ = 0;
  int32_t frameCount_ = 1;
  int32_t frameWidth_ = 0;
  KitStatus loadResult_ = kKitOk;
  int32_t cropLeft_ = 0;
  int32_t cropTop_ = 0;
  int32_t cropRight_ = 0;
  int32_t cropBottom_ = 0;
  bool pulseUp_ = false;
};

// Releases and deletes the sprite when the pointer is set, then clears it.
void DestroySprite(Sprite*& sprite);

}  // namespace qm
