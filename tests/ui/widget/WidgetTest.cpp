/*
 * Exercises the base Widget: its default fields, a hit test that leaves out all four edges, and
 * the order of the global input gates in AcceptsInput. It also covers the press-then-release rule
 * for clicks and the InputState helpers for the pen, modal, skin and orientation flags. The
 * fixture clears the four gate globals before and after each test, because a leftover restriction
 * or modal flag would refuse taps in the next one. CountingWidget counts OnPress and OnClick so a
 * test can see which callbacks a pen event fired.
 */
#include <gtest/gtest.h>

#include "ui/draw/Draw.h"
#include "ui/widget/InputState.h"
#include "ui/widget/Widget.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitSurface.h"

namespace qm {
namespace {

// Counts callbacks: presses rises on a pen-down that is taken, clicks on a pen-up that completes a
// press inside.
class CountingWidget : public Widget {
public:
  void OnPress() override { ++presses; }
  void OnClick() override { ++clicks; }
  int presses = 0;
  int clicks = 0;
};

class WidgetTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetGates();
    widget.SetPosition(10, 20);
    widget.SetSize(30, 40);  // {10, 20, 40, 60}
  }
  void TearDown() override { ResetGates(); }
  static void ResetGates() {
    gInputRestricted = false;
    gAllowedInputRect = Rect{};
    gPenCaptured = false;
    gModalActive = false;
  }

  CountingWidget widget;
};

TEST_F(WidgetTest, Defaults) {
  const Widget fresh;
  EXPECT_EQ(fresh.x, 0);
  EXPECT_TRUE(fresh.visible && fresh.raised && fresh.active && fresh.enabled);
  EXPECT_EQ(fresh.textColor, 0xFFFFFFu);
  EXPECT_TRUE(fresh.caption.empty());
  EXPECT_FALSE(fresh.IsPressed());
  Widget moving;
  // A fresh widget reports a pen move as taken even though it was never pressed.
  EXPECT_TRUE(moving.OnPenMove(Point{1, 1}));
  Rect rect{};
  widget.GetRect(rect);
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.top, 20);
  EXPECT_EQ(rect.right, 40);
  EXPECT_EQ(rect.bottom, 60);
}

TEST_F(WidgetTest, TapsOnAnyEdgeAreNotTaken) {
  struct Case {
    Point point;
    bool taken;
  };
  // Points one pixel inside the corners are taken. A point on x or y, or on x + width or y +
  // height, is not, so this widget's hit area runs 11..39 across and 21..59 down.
  const Case cases[] = {
      {{11, 21}, true}, {{39, 59}, true}, {{25, 40}, true},
      {{10, 40}, false},  // left edge
      {{25, 20}, false},  // top edge
      {{40, 40}, false},  // x + width
      {{25, 60}, false},  // y + height
      {{5, 5}, false},
  };
  // A new widget for each case, so a press left from one case cannot change IsPressed or the count
  // in the next.
  for (const Case& c : cases) {
    CountingWidget w;
    w.SetPosition(10, 20);
    w.SetSize(30, 40);
    EXPECT_EQ(w.OnPenDown(c.point), c.taken) << c.point.x << "," << c.point.y;
    EXPECT_EQ(w.IsPressed(), c.taken);
    EXPECT_EQ(w.presses, c.taken ? 1 : 0);
  }
}

// The gates in order: the restricted rectangle decides alone; otherwise a
// captured pen, then a modal window, then the widget's own flags refuse.
TEST_F(WidgetTest, InputGatesApplyInOrder) {
  struct Case {
    bool restricted, pointInAllowed, captured, modal, active, enabled;
    bool accepted;
  };
  const Case cases[] = {
      {false, false, false, false, true, true, true},
      {false, false, false, false, false, true, false},
      {false, false, false, false, true, false, false},
      {false, false, true, false, true, true, false},
      {false, false, false, true, true, true, false},
      {true, true, true, true, false, false, true},  // the allowed rectangle overrides all
      {true, false, false, false, true, true, false},
  };
  // The point lies inside the widget, so only the gates decide the result.
  const Point point{25, 40};
  for (const Case& c : cases) {
    gInputRestricted = c.restricted;
    // Rect{20, 30, 30, 50} holds 25,40 inside; Rect{0, 0, 25, 40} has it on the right and bottom
    // sides.
    gAllowedInputRect = c.pointInAllowed ? Rect{20, 30, 30, 50} : Rect{0, 0, 25, 40};  // edge: outside
    gPenCaptured = c.captured;
    gModalActive = c.modal;
    widget.active = c.active;
    widget.enabled = c.enabled;
    EXPECT_EQ(widget.AcceptsInput(point), c.accepted)
        << c.restricted << c.pointInAllowed << c.captured << c.modal << c.active << c.enabled;
  }
}

TEST_F(WidgetTest, ARestrictedTapMustAlsoHitTheWidget) {
  gInputRestricted = true;
  gAllowedInputRect = Rect{0, 0, 200, 200};
  // 100,100 passes the restriction gate but is outside the widget, so the hit test still refuses
  // it.
  EXPECT_FALSE(widget.OnPenDown(Point{100, 100}));
  EXPECT_TRUE(widget.OnPenDown(Point{20, 30}));
}

TEST_F(WidgetTest, ClickNeedsPressAndReleaseInside) {
  EXPECT_TRUE(widget.OnPenDown(Point{20, 30}));
  EXPECT_TRUE(widget.OnPenUp(Point{21, 31}));
  EXPECT_EQ(widget.clicks, 1);
  EXPECT_FALSE(widget.IsPressed());

  // Down inside, moved out, up outside.
  EXPECT_TRUE(widget.OnPenDown(Point{20, 30}));
  // Leaving the widget with the pen down is still reported as taken; the press is judged only at
  // pen-up.
  EXPECT_TRUE(widget.OnPenMove(Point{100, 100}));
  // Released outside: no click, and the press is dropped.
  EXPECT_FALSE(widget.OnPenUp(Point{100, 100}));
  EXPECT_FALSE(widget.IsPressed());
  // Down outside, up inside.
  EXPECT_FALSE(widget.OnPenDown(Point{100, 100}));
  EXPECT_FALSE(widget.OnPenUp(Point{20, 30}));
  EXPECT_EQ(widget.clicks, 1);

  // ClearPressed drops the press without a release, so the pen-up after it has nothing to
  // complete.
  widget.OnPenDown(Point{20, 30});
  widget.ClearPressed();
  EXPECT_FALSE(widget.OnPenUp(Point{20, 30}));
  EXPECT_EQ(widget.clicks, 1);
}

TEST_F(WidgetTest, ARefusedPenUpStillReleasesThePress) {
  ASSERT_TRUE(widget.OnPenDown(Point{20, 30}));
  gModalActive = true;  // a message box opened while the pen was down
  // The modal gate refuses the pen-up, yet the press is cleared anyway, so no later pen-up can
  // finish it as a click.
  EXPECT_FALSE(widget.OnPenUp(Point{20, 30}));
  EXPECT_FALSE(widget.IsPressed());
  gModalActive = false;
  EXPECT_FALSE(widget.OnPenUp(Point{20, 30}));  // no click without a new press
  EXPECT_EQ(widget.clicks, 0);
}

TEST(InputState, FlagsAndSkinResources) {
  SetPenDown(true);
  EXPECT_FALSE(IsPenUp());
  SetPenDown(false);
  EXPECT_TRUE(IsPenUp());
  // EnableWidgets(false) is what raises the modal flag, and EnableWidgets(true) lowers it.
  EnableWidgets(false);
  EXPECT_TRUE(IsModalActive());
  EnableWidgets(true);
  EXPECT_FALSE(IsModalActive());
  SetLastPenPoint(3, 4);
  EXPECT_EQ(gLastPenPoint.x, 3);
  EXPECT_EQ(gLastPenPoint.y, 4);
  EXPECT_EQ(gSkinSpacing, 18);

  KitContext context;
  context.SetDisplayOpen(true);
  KitSurface portrait(&context);
  KitSurface landscape(&context);
  ASSERT_EQ(portrait.CreateSurface(240, 320), kKitOk);
  ASSERT_EQ(landscape.CreateSurface(320, 240), kKitOk);
  SetDrawTarget(&portrait);
  // With a 240 x 320 target and these arguments, IsLowResOnVga is true, IsVgaSkin false, and
  // gLandscape stays false.
  SetWidgetResources(nullptr, true, false);
  EXPECT_TRUE(IsLowResOnVga());
  EXPECT_FALSE(IsVgaSkin());
  EXPECT_FALSE(gLandscape);
  SetDrawTarget(&landscape);
  // A target wider than tall, with the VGA argument set, turns gLandscape on.
  SetWidgetResources(nullptr, false, true);
  EXPECT_TRUE(IsVgaSkin());
  EXPECT_TRUE(gLandscape);
  SetDrawTarget(&portrait);
  SetWidgetResources(nullptr, false, true);
  EXPECT_TRUE(gLandscape);  // never cleared
  // The surfaces are locals, so the draw target is unset before they go. gLandscape is cleared by
  // hand, since SetWidgetResources left it set.
  SetDrawTarget(nullptr);
  gLandscape = false;
}

}  // namespace
}  // namespace qm
