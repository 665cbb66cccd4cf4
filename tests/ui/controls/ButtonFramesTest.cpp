// The frame each button-like control draws in each of its states, where its
// caption goes, and what it does with a tap.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ControlTestSupport.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/CloseButton.h"
#include "ui/controls/Divider.h"
#include "ui/controls/GoButtonRow.h"
#include "ui/controls/IconButton.h"
#include "ui/controls/TextButton.h"

namespace qm {
namespace {

using namespace test;

// One state to check: set puts it on a fresh control, and frame is the strip frame expected at the
// control's top-left after Draw.
struct State {
  const char* name;
  std::function<void(Widget&)> set;
  int32_t frame;  // -1: nothing drawn
};

// Leaves the control as it was built, the baseline every other state differs from.
void Raised(Widget&) {}
void Latched(Widget& w) { w.raised = false; }
// Pressed with the pen still held, unlike PressedPenUp. This lets a check tell a press shown
// during the tap from one already released.
void PressedPenDown(Widget& w) {
  w.pressed = true;
  gPenDown = true;
}
void PressedPenUp(Widget& w) { w.pressed = true; }
// Modal and PressedPenDown set globals, which Check resets before each state and again after the
// last.
void Modal(Widget&) { gModalActive = true; }
void Inactive(Widget& w) { w.active = false; }

class ButtonFrames : public ControlTest {
protected:
  // Each state drawn on a fresh control at (30, 40); the frame read at the
  // control's top-left pixel.
  template <typename Control>
  void Check(const std::vector<State>& states, uint32_t tag,
             const std::function<void(Control&)>& prepare = [](Control&) {}) {
    // Each state starts from a cleared target, no modal page, no pen and a new control. prepare
    // runs before the state, so a state such as Latched applies on top of a checked box.
    for (const State& state : states) {
      Clear();
      gModalActive = gPenDown = false;
      Control control;
      control.SetPosition(30, 40);
      prepare(control);
      state.set(control);
      control.Draw();
      EXPECT_EQ(FrameAt(30, 40, tag), state.frame) << state.name;
    }
    // Reset again so the checks that follow in the same test start with no modal page and no pen.
    gModalActive = gPenDown = false;
  }
};

TEST_F(ButtonFrames, CheckBox) {
  CheckBox::SetSkin(Strip("/Check2.png"));
  const auto checked = [](CheckBox& box) { box.checked = true; };
  // Unchecked shows frame 0 and checked shows frame 1, but a checked box that is not raised falls
  // back to frame 0. Modal or inactive, nothing is drawn.
  Check<CheckBox>({{"unchecked", Raised, 0}, {"modal", Modal, -1}, {"inactive", Inactive, -1}}, kCheckTag);
  Check<CheckBox>({{"checked", Raised, 1}, {"checked, not raised", Latched, 0}}, kCheckTag, checked);
  // The VGA image's third frame is never chosen.
  CheckBox::SetSkin(Strip("/Check3.png"));
  Check<CheckBox>({{"checked, 3 frames", Raised, 1}, {"not raised, 3 frames", Latched, 0}}, kCheckTag, checked);
}

// The close box draws frame 0 even under a modal page or when inactive, where the other controls
// draw nothing. Latched and pressed both give frame 1.
TEST_F(ButtonFrames, CloseButtonHasNoModalTest) {
  CloseButton::SetSkin(Strip("/Close.png"));
  Check<CloseButton>({{"raised", Raised, 0},
                      {"latched", Latched, 1},
                      {"pressed", PressedPenUp, 1},
                      {"modal", Modal, 0},
                      {"inactive", Inactive, 0}},
                     kCloseTag);
  CloseButton close;
  // PlaceTopRight(240) puts the 20-wide box at 240 - 20 = 220 on the top row.
  close.PlaceTopRight(240);
  EXPECT_EQ(close.GetRect().left, 220);
  EXPECT_EQ(close.GetRect().top, 0);
  EXPECT_EQ(close.GetWidth(), 20);
  EXPECT_EQ(close.GetHeight(), 18);
}

TEST_F(ButtonFrames, TextButtonMomentaryAndLatched) {
  TextButton::SetSkin(Strip("/Button2.png"));
  // A press shows frame 1 only while the pen is down; after release the button draws as up.
  const std::vector<State> states = {{"up", Raised, 0},
                                     {"pressed, pen down", PressedPenDown, 1},
                                     {"pressed, pen up", PressedPenUp, 0},
                                     {"latched", Latched, 1},
                                     {"modal", Modal, -1},
                                     {"inactive", Inactive, -1}};
  Check<TextButton>(states, kButtonTag);
  TextButton::SetSkin(Strip("/Button3.png"));
  // With three frames a latched button takes frame 2, while a held press keeps frame 1.
  Check<TextButton>({{"latched, 3 frames", Latched, 2}, {"pressed, 3 frames", PressedPenDown, 1}}, kButtonTag);
}

TEST_F(ButtonFrames, TextButtonCaptionIsCentredPlainTextEvenWhenHidden) {
  TextButton::SetSkin(Strip("/Button2.png"));
  for (int32_t offset : {0, 2}) {
    Clear();
    gButtonCaptionOffset = offset;
    TextButton button;
    button.SetPosition(30, 40);
    button.caption = u"[red]ab";  // no mark-up: every character is drawn
    // Hidden, the button draws no frame, yet its caption is still drawn, which the ink checks
    // below rely on.
    button.visible = false;
    button.Draw();
    EXPECT_FALSE(StripIn(Rect{30, 40, 90, 58}, kButtonTag));
    // 7 characters, 29 wide: x = 30 + 30 - 14; the glyphs start a line
    // below y = 40 + 9 - 4 + 1 + offset.
    const int32_t top = 40 + 9 - 4 + 1 + offset;
    const auto [first, last] = InkColumns(top, top + 8);
    EXPECT_EQ(first, 46) << offset;
    EXPECT_EQ(last, 46 + 27) << offset;
    // No ink lies above top, so the offset moves the caption down rather than adding ink: with
    // offset 2 it starts at row 48 instead of 46.
    EXPECT_EQ(InkColumns(0, top).first, -1) << offset;
  }
}

TEST_F(ButtonFrames, IconButtonStates) {
  IconButton::SetFrameSkin(Strip("/Cell.png"));
  IconButton::SetIconSkin(Strip("/Icons.png"));
  // Static so that the captureless outer lambda can name it and the bound pointer stays valid
  // across every state.
  static bool flag = false;
  const auto bound = [](bool value) {
    return [value](Widget& w) {
      flag = value;
      static_cast<IconButton&>(w).BindFlag(&flag);
    };
  };
  // A bound flag overrides the latch: false and latched still draws frame 0, and true draws frame
  // 1 on a raised cell. Inactive takes frame 2.
  Check<IconButton>({{"up", Raised, 0},
                     {"pressed, pen down", PressedPenDown, 1},
                     {"pressed, pen up", PressedPenUp, 0},
                     {"latched", Latched, 1},
                     {"bound, false, latched",
                      [&](Widget& w) {
                        bound(false)(w);
                        Latched(w);
                      },
                      0},
                     {"bound, true", bound(true), 1},
                     {"inactive", [](Widget& w) { static_cast<IconButton&>(w).inactive = true; }, 2},
                     {"modal", Modal, -1}},
                    kCellTag);
  // A press flips the bound flag; nothing else happens to an unbound cell.
  IconButton cell;
  cell.SetPosition(30, 40);
  flag = false;
  cell.BindFlag(&flag);
  // (40, 50) lies inside the cell at (30, 40). Each pen-down flips the flag, so after an up the
  // next press sets it back to false.
  EXPECT_TRUE(cell.OnPenDown(Point{40, 50}));
  EXPECT_TRUE(flag);
  EXPECT_TRUE(cell.OnPenUp(Point{40, 50}));
  EXPECT_TRUE(cell.OnPenDown(Point{40, 50}));
  EXPECT_FALSE(flag);
}

TEST_F(ButtonFrames, IconsAndCaptionsOfIconButtons) {
  IconButton::SetFrameSkin(Strip("/Cell.png"));
  IconButton::SetIconSkin(Strip("/Icons.png"));
  IconButton first, second, third;
  first.SetPosition(0, 0);
  first.iconIndex = 5;
  second.SetPosition(40, 0);
  second.iconIndex = 39;  // past the strip
  third.SetPosition(80, 0);
  third.caption = u"ab";
  for (IconButton* cell : {&first, &second, &third}) cell->Draw();
  // Icon 5 covers (2, 2), and the cell frame under it is frame 0.
  EXPECT_EQ(FrameAt(2, 2, kIconTag), 5);
  EXPECT_EQ(FrameAt(1, 1, kCellTag), 0);
  // No icon, not the one drawn before.
  EXPECT_FALSE(StripIn(Rect{40, 0, 60, 18}, kIconTag));
  EXPECT_FALSE(StripIn(Rect{80, 0, 100, 18}, kIconTag));
  // "ab" is 9 wide: x = 80 + 10 - 4, y = 0 + 9 - 4 + 1.
  EXPECT_EQ(InkColumns(6, 14).first, 86);

  // VGA: the icon at (x + 5, y + 4), the caption 3 lower instead of 1.
  Clear();
  gVgaSkin = true;
  first.Draw();
  third.Draw();
  EXPECT_EQ(FrameAt(5, 4, kIconTag), 5);
  EXPECT_EQ(FrameAt(4, 4, kCellTag), 0);
  // Rows 0 to 8 carry no ink: the caption now starts at y 8 = 0 + 9 - 4 + 3, at the same x of 86.
  EXPECT_EQ(InkColumns(0, 8).first, -1);
  EXPECT_EQ(InkColumns(8, 16).first, 86);

  // Inactive: frame 2 and the icon, but no caption.
  Clear();
  third.inactive = true;
  third.iconIndex = 7;
  third.Draw();
  // Still on the VGA skin, so the icon sits at 80 + 5, 0 + 4.
  EXPECT_EQ(FrameAt(80, 0, kCellTag), 2);
  EXPECT_EQ(FrameAt(85, 4, kIconTag), 7);
  EXPECT_EQ(InkColumns(0, 18).first, -1);
}

TEST_F(ButtonFrames, DividerSpansAVgaScreenFromTheLeftEdgeOnly) {
  Divider::SetSkin(Strip("/Divider.png"));  // 120 wide, half the target
  // From x 0 the divider also covers columns 200 and 239, beyond its 120-wide image; from x 10
  // only its own image is drawn.
  for (int32_t x : {0, 10}) {
    Clear();
    Divider divider;
    divider.SetPosition(x, 50);
    divider.Draw();
    EXPECT_EQ(FrameAt(x + 1, 51, kDividerTag), 0);
    EXPECT_EQ(FrameAt(200, 51, kDividerTag), x == 0 ? 0 : -1) << x;
    EXPECT_EQ(FrameAt(239, 51, kDividerTag), x == 0 ? 0 : -1) << x;
  }
  Clear();
  Divider divider;
  // Drawn once under a modal page and once inactive; the empty strip check shows that neither draw
  // puts anything down.
  gModalActive = true;
  divider.Draw();
  divider.active = false;
  gModalActive = false;
  divider.Draw();
  EXPECT_FALSE(StripIn(Rect{0, 0, 240, 10}, kDividerTag));
}

TEST_F(ButtonFrames, CheckBoxTogglesOnItsImageOnly) {
  CheckBox::SetSkin(Strip("/Check2.png"));
  CheckBox box;
  box.SetPosition(30, 40);
  box.caption = u"Show";
  // (36, 46) falls on the box's image at (30, 40) and toggles it. (50, 46) lies on the caption,
  // which refuses the tap and leaves the box checked.
  EXPECT_TRUE(box.OnPenDown(Point{36, 46}));
  EXPECT_TRUE(box.checked);
  box.OnPenUp(Point{36, 46});
  EXPECT_FALSE(box.OnPenDown(Point{50, 46}));  // on the caption
  EXPECT_TRUE(box.checked);
  box.Draw();
  // Caption at x + 12 + 4, y + 6 - 4; 2 lower with the VGA skin.
  EXPECT_EQ(InkColumns(42, 50).first, 46);
}

TEST_F(ButtonFrames, ControlsBuiltBeforeTheSkinTakeItsSizeAtTheirFirstDraw) {
  TextButton button;
  CheckBox box;
  IconButton cell;
  CloseButton close;
  // Before any skin is set, the controls have zero width.
  EXPECT_EQ(button.GetWidth(), 0);
  EXPECT_EQ(box.GetWidth(), 0);
  TextButton::SetSkin(Strip("/Button2.png"));
  CheckBox::SetSkin(Strip("/Check2.png"));
  IconButton::SetFrameSkin(Strip("/Cell.png"));
  CloseButton::SetSkin(Strip("/Close.png"));
  for (Widget* w : std::initializer_list<Widget*>{&button, &box, &cell, &close}) w->SetPosition(100, 100);
  // Each control takes its size from its skin at its first Draw: a 60-wide button, a 12-high box,
  // a 20-wide cell and an 18-high close box. Taps then land inside them.
  button.Draw();
  box.Draw();
  cell.Draw();
  close.Draw();
  EXPECT_EQ(button.GetWidth(), 60);
  EXPECT_EQ(box.GetHeight(), 12);
  EXPECT_EQ(cell.GetWidth(), 20);
  EXPECT_EQ(close.GetHeight(), 18);
  EXPECT_TRUE(button.OnPenDown(Point{150, 110}));
  EXPECT_TRUE(box.OnPenDown(Point{105, 105}));
  EXPECT_TRUE(cell.OnPenDown(Point{115, 110}));
  // A new image replaces the old one in every instance at once.
  TextButton::SetSkin(Strip("/Button3.png"));
  button.raised = false;
  Clear();
  button.Draw();
  EXPECT_EQ(FrameAt(100, 100, kButtonTag), 2);
}

TEST_F(ButtonFrames, GoButtonRowPlacesItsPartsAndTakesThePenThroughItsButton) {
  TextButton::SetSkin(Strip("/Button2.png"));
  for (bool vga : {false, true}) {
    // The row is checked on both skins; of the positions checked, only the label's changes between
    // them.
    gVgaSkin = vga;
    GoButtonRow row;
    row.SetCaption(u"Calculator I");
    Widget& asWidget = row;
    asWidget.SetPosition(10, 50);
    EXPECT_EQ(row.button.caption, u"Go");
    EXPECT_EQ(row.label.caption, u"Calculator I");
    EXPECT_EQ(row.button.GetRect().left, 10);
    // The button sits one pixel above the row's y: 50 - 1 = 49. The row reports the button's size,
    // 60 by 18.
    EXPECT_EQ(row.button.GetRect().top, 49);
    EXPECT_EQ(row.label.x, vga ? 146 : 78);
    EXPECT_EQ(row.label.y, vga ? 56 : 53);
    EXPECT_EQ(row.GetWidth(), 60);
    EXPECT_EQ(row.GetHeight(), 18);
    EXPECT_TRUE(row.OnPenDown(Point{40, 55}));
    EXPECT_TRUE(row.button.IsPressed());
    EXPECT_TRUE(row.OnPenUp(Point{40, 55}));
    EXPECT_FALSE(row.OnPenDown(Point{40, 67}));  // the button ends at 49 + 18
  }
  // Rows copy with their parts.
  std::vector<GoButtonRow> rows(2);
  rows[0].SetCaption(u"one");
  rows[0].SetPosition(0, 20);
  // push_back copies rows[0] into index 2, and resize keeps it. The copy's label carries the
  // caption, and its button carries a y of 20 - 1 = 19.
  rows.push_back(rows[0]);
  rows.resize(10);
  EXPECT_EQ(rows[2].label.caption, u"one");
  EXPECT_EQ(rows[2].button.y, 19);
}

}  // namespace
}  // namespace qm
