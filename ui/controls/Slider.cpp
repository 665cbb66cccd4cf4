/*
 * A slider whose track and thumb images come from one of two class-wide skins, picked by
 * orientation. Position, size, orientation and count changes all lead to PlaceThumb, which maps
 * the position to a pixel along the track. During a drag, FollowPen runs at each draw instead and
 * maps the last pen point back to a position. Draw also refits the cross size to the track image
 * and re-places the thumb when the thumb image's length changes. Coordinate sums are made in 64
 * bits and saturated back to int32.
 */
#include "ui/controls/Slider.h"

#include <algorithm>

#include "ui/controls/ControlSkin.h"
#include "ui/draw/Rect.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

struct SliderSkin {
  ClassImage track;
  ClassImage thumb;
  // The thumb's distance from the track's edge, across the track.
  int32_t offset = 0;
};

SliderSkin gHorizontalSkin;
SliderSkin gVerticalSkin;

void SetSkin(SliderSkin& skin, Sprite* track, Sprite* thumb, int32_t offset) {
  skin.track.Set(track);
  skin.thumb.Set(thumb);
  skin.offset = offset;
}

// Pins out-of-range sums at the int32 limits instead of letting them wrap.
int32_t Saturate(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

Slider::Slider() {
  TakeTrackSize();
  PlaceThumb();
}

Sprite* Slider::Track() const { return (vertical_ ? gVerticalSkin : gHorizontalSkin).track.Get(); }

Sprite* Slider::Thumb() const { return (vertical_ ? gVerticalSkin : gHorizontalSkin).thumb.Get(); }

int32_t Slider::CrossOffset() const { return (vertical_ ? gVerticalSkin : gHorizontalSkin).offset; }

int32_t Slider::ThumbLength() const { return vertical_ ? FrameHeight(Thumb()) : FrameWidth(Thumb()); }

Rect Slider::GetThumbRect() const {
  const Sprite* thumb = Thumb();
  return Rect{thumbX_, thumbY_, Saturate(int64_t{thumbX_} + FrameWidth(thumb)),
              Saturate(int64_t{thumbY_} + FrameHeight(thumb))};
}

void Slider::TakeTrackSize() { TakeFrameSize(*this, Track()); }

void Slider::SetPosition(int32_t newX, int32_t newY) {
  Widget::SetPosition(newX, newY);
  // During a drag the thumb belongs to FollowPen; re-placing it here would make it jump back to
  // the stored position.
  if (!dragging_) PlaceThumb();
}

void Slider::SetSize(int32_t newWidth, int32_t newHeight) {
  Widget::SetSize(newWidth, newHeight);
  if (!dragging_) PlaceThumb();
}

void Slider::SetPosition(int32_t p) {
  // With a count of 1 only p = 0 is accepted.
  if (count_ <= 0 || p < 0 || p > count_ - 1) return;
  position_ = p;
  PlaceThumb();
}

void Slider::Step(int32_t delta) {
  // Summed in 64 bits, so a large delta cannot overflow.
  const int64_t target = int64_t{position_} + delta;
  if (target >= 0 && target <= int64_t{count_} - 1) SetPosition(static_cast<int32_t>(target));
}

bool Slider::SetCount(int32_t n) {
  // The test is against the raw n: SetCount(0) on a count of 1 still returns true and writes 1
  // again.
  if (n == count_) return false;
  count_ = n < 2 ? 1 : n;
  if (position_ >= count_) position_ = 0;
  // position_ is now below count_, so the range-checked setter accepts it and re-places the thumb
  // for the new count.
  SetPosition(position_);
  return true;
}

void Slider::SetVertical() {
  vertical_ = true;
  TakeTrackSize();
  PlaceThumb();
}

void Slider::SetHorizontal() {
  vertical_ = false;
  TakeTrackSize();
  PlaceThumb();
}

void Slider::SetLength(int32_t length) {
  (vertical_ ? height : width) = length;
  if (!dragging_) PlaceThumb();
}

void Slider::PlaceThumb() {
  // Recorded so that Draw can notice a thumb image loaded or replaced later.
  placedThumbLength_ = ThumbLength();
  int64_t along = Start();
  if (count_ > 1) {
    // In 64 bits and then single precision, so a huge count cannot overflow.
    const int64_t travel = int64_t{Length()} - ThumbLength();
    const float product = static_cast<float>(travel * position_);
    // Example: length 100, thumb 10, count 11, position 5: travel 90, 90*5 = 450, divided by 10
    // gives 45, so the thumb stands at start + 45.
    along += static_cast<int64_t>(product / static_cast<float>(count_ - 1));
  }
  // A thumb longer than the slider stays at its start.
  along = std::max<int64_t>(along, Start());
  (vertical_ ? thumbY_ : thumbX_) = Saturate(along);
  PlaceThumbAcross();
}

void Slider::PlaceThumbAcross() {
  if (vertical_) {
    // Across the track, the thumb sits at the skin's offset from the slider's edge.
    thumbX_ = Saturate(int64_t{x} + CrossOffset());
  } else {
    thumbY_ = Saturate(int64_t{y} + CrossOffset());
  }
}

void Slider::FollowPen() {
  const int64_t start = Start();
  const int64_t travel = int64_t{Length()} - ThumbLength();
  int64_t along = start;
  if (travel <= 0) {
    // With no room to travel, the thumb stays at the start and the position is only clamped into
    // range.
    position_ = std::clamp(position_, 0, count_ - 1);
  } else {
    const int64_t pen = vertical_ ? gLastPenPoint.y : gLastPenPoint.x;
    // grabOffset_ keeps the spot where the pen first touched the thumb under the pen.
    along = std::clamp(pen - grabOffset_, start, start + travel);
    // Divided by travel + 1 so the far end stays in the last band. Example: travel 90, count 10:
    // 45 pixels in gives 4.9, so band 4; 90 pixels in gives 9.9, so band 9.
    const float band = static_cast<float>(along - start) / static_cast<float>(travel + 1) * static_cast<float>(count_);
    position_ = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(band), 0, int64_t{count_} - 1));
  }
  (vertical_ ? thumbY_ : thumbX_) = Saturate(along);
}

bool Slider::OnPenDown(const Point& point) {
  const int32_t pen = vertical_ ? point.y : point.x;
  if (IsStrictlyInside(GetThumbRect(), point)) {
    // A thumb that fills the slider has nowhere to go.
    if (int64_t{Length()} - ThumbLength() <= 0) return true;
    dragging_ = true;
    pressed = true;
    // Measured from the thumb's leading edge, the same way FollowPen subtracts it.
    grabOffset_ = pen - (vertical_ ? thumbY_ : thumbX_);
    // The drag reads the pen from here on; a tap with no motion must not
    // jump to where the previous stroke ended.
    gLastPenPoint = point;
    return true;
  }
  if (IsStrictlyInside(GetRect(), point)) {
    // A pen before the thumb's leading edge steps back; any other point inside steps forward.
    Step(pen < (vertical_ ? thumbY_ : thumbX_) ? -1 : 1);
    // A track tap never starts a drag, even if one was left flagged.
    dragging_ = false;
    return true;
  }
  return false;
}

void Slider::DrawTrack() {
  Sprite* track = Track();
  if (track == nullptr) return;
  // Length along the track: the frame width when horizontal, the whole image height when vertical.
  const int32_t imageLength = vertical_ ? track->GetHeight() : track->GetFrameWidth();
  const int32_t length = Length();
  // Shows the first shown pixels of the track by cropping the rest at its far end.
  const auto showOnly = [&](int32_t shown) {
    if (vertical_) {
      track->SetCropTopBottom(0, imageLength - shown);
    } else {
      track->SetCropLeftRight(0, imageLength - shown);
    }
  };
  showOnly(length);
  DrawImageFrame(track, x, y, 0);
  // Example: image 100, slider 150: the first copy shows 100 pixels, the second shows 50, starting
  // at offset 100.
  if (imageLength > 0 && imageLength < length) {
    showOnly(std::min(length - imageLength, imageLength));
    if (vertical_) {
      DrawImageFrame(track, x, y + imageLength, 0);
    } else {
      DrawImageFrame(track, x + imageLength, y, 0);
    }
  }
  // The full image is restored because every slider of this direction shares it.
  showOnly(imageLength);
}

void Slider::Draw() {
  if (gModalActive) return;
  // The cross dimension is the track's; a length still 0 is the track's too.
  if (const Sprite* track = Track()) {
    const int32_t oldWidth = width, oldHeight = height;
    if (vertical_) {
      width = track->GetFrameWidth();
      if (height == 0) height = track->GetHeight();
    } else {
      height = track->GetHeight();
      if (width == 0) width = track->GetFrameWidth();
    }
    // A changed size can change the travel, so the thumb is re-placed unless a drag owns it.
    if ((width != oldWidth || height != oldHeight) && !dragging_) PlaceThumb();
  }
  // Once a drag ends, the thumb stays where the pen left it until something re-places it.
  if (IsPenUp()) dragging_ = false;
  if (pressed && dragging_) {
    FollowPen();
  } else if (ThumbLength() != placedThumbLength_) {
    PlaceThumb();
  }
  // Run at every draw, so the cross placement follows x and y even after a move made during a
  // drag.
  PlaceThumbAcross();
  DrawTrack();
  // With a single position no thumb is drawn.
  if (count_ > 1) {
    // A horizontal thumb is drawn one more offset lower than its hit box.
    DrawImageFrame(Thumb(), thumbX_, vertical_ ? thumbY_ : thumbY_ + CrossOffset(), 0);
  }
}

// The offset is stored with the images and used for both hit box and drawing.
void Slider::SetHorizontalSkins(Sprite* track, Sprite* thumb, int32_t offset) {
  SetSkin(gHorizontalSkin, track, thumb, offset);
}

void Slider::SetVerticalSkins(Sprite* track, Sprite* thumb, int32_t offset) {
  SetSkin(gVerticalSkin, track, thumb, offset);
}

void Slider::FreeSkins() {
  for (SliderSkin* skin : {&gHorizontalSkin, &gVerticalSkin}) {
    skin->track.Free();
    skin->thumb.Free();
  }
}

}  // namespace qm
