#pragma once
// The class-wide skin images of the controls and the caption placements
// they share.
//
// Every instance of a skinned class draws the one image its class holds.
// The image is looked up at each draw and hit test, never copied into an
// instance, so a control built before the skin is loaded works once it is:
// a size still 0 is taken from the image's frame at the next draw. Instances
// hold no pointer to their class image, so they copy and move freely.

#include <cstdint>
#include <string_view>

#include "ui/draw/Sprite.h"
#include "ui/widget/Widget.h"

namespace qm {

// One class's image, owned from Set until Free (or the end of the run).
class ClassImage {
public:
  ClassImage() = default;
  ClassImage(const ClassImage&) = delete;
  ClassImage& operator=(const ClassImage&) = delete;
  ~ClassImage() { Free(); }

  // The image held before is released and deleted.
  void Set(Sprite* sprite) {
    if (sprite != sprite_) DestroySprite(sprite_);
    sprite_ = sprite;
  }
  void Free() { DestroySprite(sprite_); }
  Sprite* Get() const { return sprite_; }

private:
  Sprite* sprite_ = nullptr;
};

int32_t FrameWidth(const Sprite* image);
int32_t FrameHeight(const Sprite* image);
// The widget takes the image's frame size.
void TakeFrameSize(Widget& widget, const Sprite* image);
// The same, only while the widget has no size yet.
void TakeFrameSizeIfUnset(Widget& widget, const Sprite* image);
// Draws one frame of the image at (x, y). A frame the image does not have
// draws nothing, rather than whatever frame the shared image showed last.
void DrawImageFrame(Sprite* image, int32_t x, int32_t y, int32_t frame);

// A caption beside a check box or radio image: right of it, centred on its
// height and moved down by vgaDrop with the VGA skin; drawn with mark-up.
void DrawCaptionBeside(const Widget& widget, const Sprite* image, int32_t vgaDrop);
// Where a caption centred on the widget starts, moved down by drop.
Point CenteredCaptionOrigin(const Widget& widget, std::u16string_view caption, int32_t drop);

}  // namespace qm
