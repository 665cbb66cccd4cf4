#pragma once
// A track with a thumb over a count of positions, horizontal (the default)
// or vertical; also the scroll bar of lists and grids.
//
// The slider's length is its width when horizontal, its height when
// vertical; its other dimension is the track image's. A position places
// the thumb at start + (length - thumb length) * p / (count - 1); with one
// position the thumb stands at the start. A drag lets the thumb follow the
// pen freely and maps it to positions 0 .. count - 1 in equal bands. A
// thumb as long as the slider or longer cannot be dragged.
//
// The slider does not consult the input gates: its owner decides whether
// to offer it the pen (and offers it to an open colour palette first).

#include <cstdint>

#include "ui/widget/Widget.h"

namespace qm {

class Sprite;

class Slider : public Widget {
public:
  // Horizontal, taking the track image's size when it is already set.
  Slider();

  // Moves the slider; the thumb moves with it unless it is being dragged.
  void SetPosition(int32_t newX, int32_t newY) override;
  void SetSize(int32_t newWidth, int32_t newHeight) override;
  // Ignored unless 0 <= p < count.
  void SetPosition(int32_t p);
  int32_t GetPosition() const { return position_; }
  // SetPosition (position + delta) when that lies in 0 .. count - 1.
  void Step(int32_t delta);
  // A count below 2 becomes 1; a position past the new count becomes 0.
  // False when n is the count already.
  bool SetCount(int32_t n);
  int32_t GetCount() const { return count_; }
  // Select the class images of that direction and take the track's size.
  void SetVertical();
  void SetHorizontal();
  bool IsVertical() const { return vertical_; }
  void SetLength(int32_t length);
  bool IsDragging() const { return dragging_; }
  Point GetThumbPoint() const { return Point{thumbX_, thumbY_}; }
  Rect GetThumbRect() const;

  // Nothing while a modal window is open. Ends a drag once the pen is up;
  // while dragging, the thumb follows gLastPenPoint before it is drawn.
  void Draw();
  // On the thumb: starts a drag (and records the pen as gLastPenPoint).
  // Elsewhere inside: one position toward the pen. Outside: false.
  bool OnPenDown(const Point& point) override;

  // Track, thumb, and the thumb's offset across the track: horizontal
  // "/SlideBar.bmp" / "/vga/ScrollBar.png" with "/Slider.bmp" /
  // "/vga/Slider.png", offset 1 (2); vertical "/VerticalSlideBar.bmp" /
  // "/vga/VerticalScrollBar.png" with "/VerticalSlider.bmp" /
  // "/vga/VerticalSlider.png", offset 2 (4). Owned from here until FreeSkins.
  static void SetHorizontalSkins(Sprite* track, Sprite* thumb, int32_t offset);
  static void SetVerticalSkins(Sprite* track, Sprite* thumb, int32_t offset);
  static void FreeSkins();

private:
  Sprite* Track() const;
  Sprite* Thumb() const;
  int32_t CrossOffset() const;
  int32_t Start() const { return vertical_ ? y : x; }
  int32_t Length() const { return vertical_ ? height : width; }
  int32_t ThumbLength() const;
  // The thumb's room to travel: length - thumb length.
  int32_t Travel() const { return Length() - ThumbLength(); }
  void TakeTrackSize();
  void PlaceThumb();
  void PlaceThumbAcross();
  void FollowPen();
  void DrawTrack();

  int32_t thumbX_ = 0;
  int32_t thumbY_ = 0;
  int32_t grabOffset_ = 0;
  bool dragging_ = false;
  bool vertical_ = false;
  int32_t position_ = 0;
  int32_t count_ = 1;
  // The thumb length the thumb was last placed with: a skin loaded later
  // re-places it at the next draw.
  int32_t placedThumbLength_ = 0;
};

}  // namespace qm
