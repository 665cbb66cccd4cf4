// The gallery's keyboard and tutorial screens end to end: taps through the
// real event path on the small, the VGA and the wide small-skin keyboard,
// and a tutorial that leads the user key by key, checked in the shots
// against the skin's own images and the font's own drawing.
#include <gtest/gtest.h>

#include <array>

#include "GalleryTestSupport.h"
#include "tests/ui/gallery/app/KeyboardLayout.h"

namespace qm::test {
namespace {

using namespace gallery::keyboard;

constexpr uint16_t kRed = ReduceColor(0x0000FF);
constexpr uint16_t kOrange = ReduceColor(0x007FFF);
constexpr uint16_t kYellow = ReduceColor(0x00FFFF);

// The wide keyboard: a 480 x 640 screen with the small skin.
const GallerySkinCase kKeyboardSkins[] = {
    {"240x320", 240, 320, false}, {"480x640", 480, 640, true}, {"480x640", 480, 640, false}};

class KeyboardShot : public GalleryTest {
protected:
  void SetUp() override {
    GalleryTest::SetUp();
    keyboard = &Image(Wide() ? u"/Keyboard480.bmp" : u"/Keyboard.bmp", u"/vga/Keyboard.png", 1);
    highlight = &Image(u"/KeyboardCircuits.bmp", u"/vga/KeyboardCircuits.png", 1);
    space = &Image(u"/SpacebarCircuits.bmp", u"/vga/SpacebarCircuits.png", 1);
  }
  bool Wide() const { return GetParam().width == 480 && !GetParam().vga; }
  int32_t U(int32_t v) const { return v * Unit(); }
  int32_t Pitch() const { return U(21); }
  int32_t KeyboardY() const { return GetParam().height - keyboard->GetHeight() - U(kMenuBarHeight); }
  // Key (i, j) of the left half, or of the wide keyboard's right half.
  Rect Key(int32_t i, int32_t j, bool rightHalf = false) const {
    const int32_t left = j * Pitch() + (GetParam().vga ? 8 : Wide() ? 10 : 5) + (rightHalf ? 231 : 0);
    const int32_t top = KeyboardY() + i * Pitch() + (GetParam().vga ? 0 : 2);
    return Rect{left, top, left + Pitch(), top + Pitch()};
  }
  static std::string Tap(const Rect& r) { return "tap " + Point2((r.left + r.right) / 2, (r.top + r.bottom) / 2) + "\n"; }
  // Where the highlight of a pressed key (i, j) stands.
  Point HighlightAt(int32_t i, int32_t j) const {
    if (GetParam().vga) return Point{2 + 42 * j, KeyboardY() + 10 + 42 * i};
    return Point{1 + 21 * j + (Wide() ? 6 : 0), KeyboardY() + 5 + 21 * i};
  }
  bool Highlighted(const DecodedImage& shot, const Point& at) const {
    return MatchFrame(shot, at.x, at.y, *highlight, 0).share > 0.75;
  }
  // The red frame of a tutorial step round r: on its edge and just outside.
  bool Framed(const DecodedImage& shot, const Rect& r) const {
    const int32_t midY = (r.top + r.bottom) / 2, midX = (r.left + r.right) / 2;
    // The close box reaches one pixel past the screen's right edge.
    const bool rightShown = r.right < shot.width;
    return At(shot, r.left - 1, midY) == kRed && At(shot, r.left, midY) == kRed &&
           (!rightShown || At(shot, r.right, midY) == kRed) && At(shot, midX, r.top - 1) == kRed &&
           At(shot, midX, r.bottom) == kRed && At(shot, r.left + 1, midY) != kRed;
  }
  bool Echoes(const DecodedImage& shot, std::u16string_view text) {
    return ShowsText(shot, U(kEchoX), U(kEchoY), text);
  }
  AppRun RunScreen(const char* screen, const std::string& name, const std::string& script) {
    std::map<std::string, std::optional<std::string>> env{{"QUENMORAL_SCREEN", std::string(GetParam().screen)}};
    if (Wide()) env.emplace("QUENMORAL_LARGE_GRAPHICS", "0");
    return RunScripted(QM_GALLERY_APP, name + "-" + GetParam().screen + (Wide() ? "-wide" : ""), script, env,
                       {screen});
  }

  Sprite *keyboard, *highlight, *space;
};

TEST_P(KeyboardShot, ShiftCapsSpaceAndThePressedKey) {
  const Rect shift = Key(5, 0), caps = Key(4, 0), spaceBar = Key(5, 5);
  std::string script = "frames 1\nshot first.png\n";
  if (Wide()) {
    // Both halves type; the places of Caps and Shift are glyph keys.
    script += Tap(Key(3, 0)) + Tap(Key(3, 0, true)) + Tap(caps) + Tap(shift) + Tap(Key(5, 0, true)) +
              Tap(Key(5, 5, true));
  } else {
    script += Tap(shift) + Tap(Key(3, 0)) + Tap(caps) + "frames 1\nshot caps.png\n" + Tap(Key(3, 1)) + Tap(spaceBar);
    // Caps off, then Shift twice leaves it off.
    script += Tap(caps) + Tap(shift) + "frames 1\nshot shift.png\n" + Tap(shift);
  }
  const Rect q = Key(1, 0);
  script += "down " + Point2(q.left + 5, q.top + 5) + "\nframes 1\nshot pressed.png\nup " +
            Point2(q.left + 5, q.top + 5) + "\nframes 1\nshot released.png\n";
  const AppRun run = RunScreen("keyboard", "keys", script);
  ASSERT_EQ(run.exit, 0) << run.output;

  const DecodedImage first = Shot(run, "first.png");
  EXPECT_GT(MatchFrame(first, 0, KeyboardY(), *keyboard, 0).share, 0.75);
  EXPECT_FALSE(Highlighted(first, HighlightAt(4, 0)));
  EXPECT_TRUE(Echoes(first, u""));

  const DecodedImage pressed = Shot(run, "pressed.png");
  EXPECT_TRUE(Highlighted(pressed, HighlightAt(1, 0)));
  const DecodedImage released = Shot(run, "released.png");
  EXPECT_FALSE(Highlighted(released, HighlightAt(1, 0)));
  if (Wide()) {
    EXPECT_TRUE(Echoes(released, std::u16string{u'z', u'Z', 221, 220, 128, u' ', u'q'}));
    return;
  }
  EXPECT_TRUE(Echoes(released, u"ZX q"));
  // The Caps marker, and the shifted labels with "Clr" while one of the
  // two is on; the arrow when neither is.
  const DecodedImage capsShot = Shot(run, "caps.png");
  EXPECT_TRUE(Highlighted(capsShot, HighlightAt(4, 0)));
  const DecodedImage shiftShot = Shot(run, "shift.png");
  EXPECT_TRUE(Highlighted(shiftShot, HighlightAt(5, 0)));
  const int32_t arrowX = U(219) + (GetParam().vga ? 4 : 0), arrowY = KeyboardY() + U(12);
  for (int32_t dx = 3; dx < 10; ++dx) {
    EXPECT_EQ(At(released, arrowX + dx, arrowY), kYellow) << dx;
  }
  int32_t arrowPixels = 0;
  for (int32_t dx = 3; dx < 10; ++dx) arrowPixels += At(shiftShot, arrowX + dx, arrowY) == kYellow;
  EXPECT_LT(arrowPixels, 7);
}

TEST_P(KeyboardShot, TutorialLeadsKeyByKey) {
  if (Wide()) GTEST_SKIP() << "the tutorial runs the same on the wide keyboard";
  Sprite& cell = Image(u"/SmallButton.bmp", u"/vga/SmallButton.png", 3);
  Sprite& close = Image(u"/CloseButton.bmp", u"/vga/CloseButton.png", 2);
  const int32_t top = U(kBandY);
  const int32_t cellWidth = cell.GetFrameWidth();
  const Rect next{cellWidth, top, 2 * cellWidth, top + cell.GetHeight()};
  const Rect closeBox{Width() - close.GetFrameWidth() + 1, top, Width() + 1, top + close.GetHeight()};
  // "Hi 2": Shift, H, i, the space bar, 2.
  const Rect shift = Key(5, 0), h = Key(2, 5), i = Key(1, 7), two = Key(0, 1);
  const Rect bar{Key(5, 4).left, Key(5, 4).top, Key(5, 6).right, Key(5, 6).bottom};

  std::string script = "frames 1\nshot explain.png\npress right\nframes 1\nshot shift.png\n";
  // A key the step does not ask for does nothing.
  script += Tap(Key(1, 0)) + Tap(shift) + "frames 1\nshot h.png\n" + Tap(h) + Tap(i) + "frames 1\nshot space.png\n";
  script += Tap(bar) + Tap(two) + "frames 2\nshot finished.png\n" + Tap(closeBox) + "frames 1\nshot closed.png\n";
  const AppRun run = RunScreen("tutorial", "tutorial", script);
  ASSERT_EQ(run.exit, 0) << run.output;

  const DecodedImage explain = Shot(run, "explain.png");
  EXPECT_EQ(At(explain, Width() / 2, top - 2), kOrange);
  EXPECT_EQ(At(explain, Width() / 2, top - 1), kOrange);
  EXPECT_EQ(ShownFrame(explain, 0, top, cell), 1);  // step 0: previous latched
  EXPECT_EQ(ShownFrame(explain, closeBox.left, top, close), 0);
  EXPECT_TRUE(Framed(explain, next));

  EXPECT_TRUE(Framed(Shot(run, "shift.png"), shift));
  const DecodedImage hShot = Shot(run, "h.png");
  EXPECT_TRUE(Framed(hShot, h));
  EXPECT_TRUE(Echoes(hShot, u""));
  EXPECT_TRUE(Framed(Shot(run, "space.png"), bar));

  const DecodedImage finished = Shot(run, "finished.png");
  EXPECT_TRUE(Echoes(finished, u"Hi 2"));
  EXPECT_TRUE(Framed(finished, closeBox));
  EXPECT_EQ(ShownFrame(finished, cellWidth, top, cell), 1);  // last step: next latched

  const DecodedImage closed = Shot(run, "closed.png");
  EXPECT_NE(At(closed, Width() / 2, top - 2), kOrange);
  EXPECT_TRUE(Echoes(closed, u"Hi 2"));
}

INSTANTIATE_TEST_SUITE_P(Skins, KeyboardShot, ::testing::ValuesIn(kKeyboardSkins), [](const auto& info) {
  return std::string(info.param.vga ? "Vga" : info.param.width == 480 ? "Wide" : "Small");
});

}  // namespace
}  // namespace qm::test
