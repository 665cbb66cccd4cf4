// Sliders: where the thumb stands for a position, drags, taps on the track,
// odd counts and sizes, and how the track and thumb are drawn.
#include <gtest/gtest.h>

#include <climits>

#include "ControlTestSupport.h"
#include "ui/controls/Slider.h"

namespace qm {
namespace {

using namespace test;

class SliderTest : public ControlTest {
protected:
  void SetUp() override {
    ControlTest::SetUp();
    Slider::SetHorizontalSkins(Strip("/Track.png"), Strip("/Thumb.png"), 1);
    Slider::SetVerticalSkins(Strip("/VTrack.png"), Strip("/VThumb.png"), 2);
  }
  // A horizontal slider of length 240 at (0, 100) with a 12-pixel thumb.
  static Slider Horizontal(int32_t count) {
    Slider slider;
    slider.SetPosition(0, 100);
    slider.SetLength(240);
    slider.SetCount(count);
    return slider;
  }
  // Down on the thumb, the pen moved to x, one draw.
  static void Drag(Slider& slider, int32_t toX) {
    const Rect thumb = slider.GetThumbRect();
    const Point down{thumb.left + 6, thumb.top + 4};
    ASSERT_TRUE(slider.OnPenDown(down));
    gPenDown = true;
    gLastPenPoint = Point{down.x + (toX - thumb.left), down.y};
    slider.Draw();
  }
};

TEST_F(SliderTest, ThumbPositionsFollowTheFormula) {
  Slider slider = Horizontal(12);
  EXPECT_EQ(slider.GetWidth(), 240);
  EXPECT_EQ(slider.GetHeight(), 12);
  // x + (int)((240 - 12) * p / 11) in single precision, truncated.
  for (auto [p, x] : {std::pair{0, 0}, {1, 20}, {5, 103}, {10, 207}, {11, 228}}) {
    slider.SetPosition(p);
    EXPECT_EQ(slider.GetPosition(), p);
    EXPECT_EQ(slider.GetThumbPoint().x, x) << p;
    EXPECT_EQ(slider.GetThumbPoint().y, 101) << p;  // y + offset
  }
  // Out of range: ignored.
  slider.SetPosition(12);
  slider.SetPosition(-1);
  EXPECT_EQ(slider.GetPosition(), 11);
  // Moves and a new length re-place the thumb.
  slider.SetPosition(5);
  slider.SetPosition(10, 100);
  EXPECT_EQ(slider.GetThumbPoint().x, 113);
  slider.SetLength(120);
  EXPECT_EQ(slider.GetThumbPoint().x, 10 + 49);
}

TEST_F(SliderTest, CountsBelowTwoAndNewCounts) {
  Slider slider = Horizontal(12);
  slider.SetPosition(11);
  EXPECT_FALSE(slider.SetCount(12));
  EXPECT_TRUE(slider.SetCount(5));
  EXPECT_EQ(slider.GetPosition(), 0);  // past the new count
  EXPECT_EQ(slider.GetThumbPoint().x, 0);
  slider.SetPosition(4);
  EXPECT_EQ(slider.GetThumbPoint().x, 228);
  slider.SetPosition(2);
  EXPECT_EQ(slider.GetThumbPoint().x, 114);
  EXPECT_TRUE(slider.SetCount(0));
  EXPECT_EQ(slider.GetCount(), 1);
  EXPECT_EQ(slider.GetPosition(), 0);
  // One position: the thumb at the track's start, not drawn; taps go nowhere.
  EXPECT_EQ(slider.GetThumbPoint().x, 0);
  slider.Draw();
  EXPECT_FALSE(StripIn(Rect{0, 100, 240, 112}, kThumbTag));
  EXPECT_TRUE(slider.OnPenDown(Point{200, 105}));
  EXPECT_EQ(slider.GetPosition(), 0);
  slider.Step(1);
  EXPECT_EQ(slider.GetPosition(), 0);
}

TEST_F(SliderTest, TapsOnTheTrackStepTowardThePen) {
  Slider slider = Horizontal(12);
  slider.SetPosition(5);  // thumb 103 .. 115
  struct Tap {
    int32_t x;
    int32_t position;
  } taps[] = {{50, 4}, {200, 6}, {0, 5}, {239, 6}, {240, 5}};
  for (const Tap& tap : taps) {
    Slider s = slider;
    const bool inside = tap.x > 0 && tap.x < 240;
    EXPECT_EQ(s.OnPenDown(Point{tap.x, 105}), inside) << tap.x;
    EXPECT_EQ(s.GetPosition(), tap.position) << tap.x;
    EXPECT_FALSE(s.IsDragging());
  }
  // At either end a step out of range changes nothing.
  slider.SetPosition(11);
  EXPECT_TRUE(slider.OnPenDown(Point{235, 110}));  // below the thumb's hit box
  EXPECT_EQ(slider.GetPosition(), 11);
  slider.SetPosition(0);
  EXPECT_TRUE(slider.OnPenDown(Point{5, 101}));  // on the thumb's edge row: the track
  EXPECT_EQ(slider.GetPosition(), 1);
}

TEST_F(SliderTest, DragsFollowThePenAndMapToEqualBands) {
  struct Case {
    int32_t toX;
    int32_t thumbX;
    int32_t position;
  } cases[] = {{300, 228, 11}, {228, 228, 11}, {-50, 0, 0}, {19, 19, 0}, {20, 20, 1}, {114, 114, 5}};
  for (const Case& c : cases) {
    Slider slider = Horizontal(12);
    Drag(slider, c.toX);
    EXPECT_TRUE(slider.IsDragging());
    EXPECT_EQ(slider.GetThumbPoint().x, c.thumbX) << c.toX;
    // (int)(thumb / 229 * 12)
    EXPECT_EQ(slider.GetPosition(), c.position) << c.toX;
    // The pen-up ends the drag; the thumb stays where the pen left it.
    gPenDown = false;
    slider.OnPenUp(gLastPenPoint);
    slider.Draw();
    EXPECT_FALSE(slider.IsDragging());
    EXPECT_EQ(slider.GetThumbPoint().x, c.thumbX);
    gLastPenPoint = Point{0, 0};
    slider.Draw();
    EXPECT_EQ(slider.GetThumbPoint().x, c.thumbX);
  }
}

TEST_F(SliderTest, APenDownWithoutMotionKeepsTheThumbWhereItIs) {
  Slider slider = Horizontal(12);
  slider.SetPosition(5);
  gLastPenPoint = Point{230, 300};  // where the previous stroke ended
  ASSERT_TRUE(slider.OnPenDown(Point{108, 105}));
  gPenDown = true;
  slider.Draw();
  EXPECT_EQ(slider.GetThumbPoint().x, 103);
  EXPECT_EQ(slider.GetPosition(), 5);
}

TEST_F(SliderTest, AThumbAsLongAsTheSliderCannotBeDragged) {
  for (int32_t length : {12, 8}) {
    Slider slider = Horizontal(5);
    slider.SetLength(length);
    slider.SetPosition(3);
    EXPECT_EQ(slider.GetThumbPoint().x, 0) << length;  // never before the start
    EXPECT_TRUE(slider.OnPenDown(Point{4, 104}));
    EXPECT_FALSE(slider.IsDragging());
    gPenDown = true;
    gLastPenPoint = Point{100, 104};
    slider.Draw();
    EXPECT_EQ(slider.GetThumbPoint().x, 0);
    EXPECT_EQ(slider.GetPosition(), 3);
    gPenDown = false;
  }
}

TEST_F(SliderTest, HugeCountsDoNotOverflow) {
  Slider slider = Horizontal(INT32_MAX);
  slider.SetPosition(INT32_MAX - 1);
  EXPECT_EQ(slider.GetThumbPoint().x, 228);
  slider.SetPosition(INT32_MAX / 2);
  EXPECT_NEAR(slider.GetThumbPoint().x, 114, 1);
  slider.Step(INT32_MAX);
  EXPECT_EQ(slider.GetPosition(), INT32_MAX / 2);
  Drag(slider, 500);
  EXPECT_EQ(slider.GetThumbPoint().x, 228);
  EXPECT_GE(slider.GetPosition(), INT32_MAX - INT32_MAX / 200);
  EXPECT_LE(slider.GetPosition(), INT32_MAX - 1);
}

TEST_F(SliderTest, VerticalSlidersRunDown) {
  Slider slider;
  slider.SetVertical();
  EXPECT_TRUE(slider.IsVertical());
  EXPECT_EQ(slider.GetWidth(), 10);
  slider.SetPosition(200, 20);
  slider.SetLength(116);
  slider.SetCount(5);
  slider.SetPosition(4);
  EXPECT_EQ(slider.GetThumbPoint().x, 202);  // x + offset
  EXPECT_EQ(slider.GetThumbPoint().y, 20 + 100);
  slider.SetPosition(1);
  EXPECT_EQ(slider.GetThumbPoint().y, 45);
  EXPECT_TRUE(slider.OnPenDown(Point{205, 30}));
  EXPECT_EQ(slider.GetPosition(), 0);
  slider.Draw();
  // The thumb at (x + 2, y), its full width; the track cut to the length.
  EXPECT_EQ(FrameAt(202, 20, kThumbTag), 0);
  EXPECT_EQ(FrameAt(201, 40, kTrackTag), 0);
  EXPECT_EQ(FrameAt(205, 135, kTrackTag), 0);
  EXPECT_EQ(FrameAt(205, 136, kTrackTag), -1);
  // A drag down to the bottom.
  ASSERT_TRUE(slider.OnPenDown(Point{205, 28}));
  gPenDown = true;
  gLastPenPoint = Point{205, 400};
  slider.Draw();
  EXPECT_EQ(slider.GetThumbPoint().y, 120);
  EXPECT_EQ(slider.GetPosition(), 4);
}

TEST_F(SliderTest, TrackPiecesAndTheThumbsDrawnPlace) {
  Slider slider = Horizontal(12);
  slider.SetPosition(0, 100);
  slider.SetPosition(11);
  slider.Draw();
  // A horizontal thumb is drawn at y + 2 x offset, one lower than its hit box.
  EXPECT_EQ(FrameAt(228, 102, kThumbTag), 0);
  EXPECT_EQ(FrameAt(228, 101, kThumbTag), -1);
  EXPECT_EQ(FrameAt(239, 109, kThumbTag), 0);
  EXPECT_EQ(FrameAt(0, 100, kTrackTag), 0);

  // Cropped to a shorter slider.
  Clear();
  slider.SetLength(60);
  slider.Draw();
  EXPECT_EQ(FrameAt(59, 100, kTrackTag), 0);
  EXPECT_EQ(FrameAt(60, 100, kTrackTag), -1);

  // A track image shorter than the slider is drawn once more, cropped, and
  // no more than once.
  Slider::SetHorizontalSkins(Strip("/ShortTrack.png"), Strip("/Thumb.png"), 1);
  for (auto [length, lastTrack] : {std::pair{150, 149}, {240, 199}}) {
    Clear();
    Slider wide = Horizontal(2);
    wide.SetLength(length);
    wide.Draw();
    EXPECT_EQ(FrameAt(120, 100, kTrackTag), 0) << length;
    EXPECT_EQ(FrameAt(lastTrack, 100, kTrackTag), 0) << length;
    EXPECT_EQ(FrameAt(lastTrack + 1, 100, kTrackTag), -1) << length;
  }

  // Nothing while a modal window is open.
  Clear();
  gModalActive = true;
  slider.Draw();
  EXPECT_FALSE(StripIn(Rect{0, 90, 240, 120}, kTrackTag));
}

TEST_F(SliderTest, ASliderBuiltBeforeTheSkinWorksOnceItIsLoaded) {
  Slider::FreeSkins();
  Slider slider;
  slider.SetPosition(0, 100);
  slider.SetLength(240);
  slider.SetCount(12);
  slider.SetPosition(11);
  EXPECT_EQ(slider.GetHeight(), 0);
  Slider::SetHorizontalSkins(Strip("/Track.png"), Strip("/Thumb.png"), 1);
  slider.Draw();
  EXPECT_EQ(slider.GetHeight(), 12);
  EXPECT_EQ(slider.GetThumbPoint().x, 228);
  EXPECT_EQ(FrameAt(230, 104, kThumbTag), 0);
  // Sliders copy with their state.
  Slider copy = slider;
  copy.SetPosition(0);
  EXPECT_EQ(slider.GetPosition(), 11);
  EXPECT_EQ(copy.GetThumbPoint().x, 0);
}

}  // namespace
}  // namespace qm
