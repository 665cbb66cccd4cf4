// The gallery's simple-controls screen end to end in both skins: scripted
// taps and drags through the real event path, checked in the shots against
// the skin's own frames and the font's own drawing.
#include <gtest/gtest.h>

#include "GalleryTestSupport.h"
#include "tests/ui/gallery/app/SimpleControlsLayout.h"
#include "ui/controls/ColorPalette.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

using namespace gallery::simple;

// Tests the simple-controls screen of the gallery program in both skins by running it with a tap,
// drag and shot script and checking the saved shots. SetUp loads each control's skin image, and
// the helpers turn layout units and slider positions into the pixels where a control or thumb
// should be drawn or hit. Every test runs the program once and then reads its shots in script
// order, comparing them with sprite frames, single pixels and the font's text drawing. The palette
// test also calls the program's own layout code, which is why it sets and then clears the shared
// skin flag. A last, unparameterised test checks that the program refuses a screen name it does
// not know.
class SimpleControlsShot : public GalleryTest {
protected:
  void SetUp() override {
    GalleryTest::SetUp();
    radio = &Image(u"/RadioButton.bmp", u"/vga/RadioButton.png", 2);
    // The VGA check box image holds three frames and the small one two, so frame matching must be
    // told the count for each skin.
    check = &Image(u"/CheckBox.bmp", u"/vga/CheckBox.png", GetParam().vga ? 3 : 2);
    button = &Image(u"/Button.bmp", u"/vga/Button.png", 2);
    close = &Image(u"/CloseButton.bmp", u"/vga/CloseButton.png", 2);
    cell = &Image(u"/SmallButton.bmp", u"/vga/SmallButton.png", 3);
    icons = &Image(u"/ImageList.bmp", u"/vga/ImageList.png", 39);
    // Both skins load the same divider bitmap; the VGA shot places it twice instead.
    divider = &Image(u"/Divider.bmp", u"/Divider.bmp", 1);
    thumb = &Image(u"/Slider.bmp", u"/vga/Slider.png", 1);
    vthumb = &Image(u"/VerticalSlider.bmp", u"/vga/VerticalSlider.png", 1);
  }
  int32_t U(int32_t v) const { return v * Unit(); }
  // The centre of a control whose image is at (x, y).
  std::string Centre(int32_t x, int32_t y, const Sprite& image) const {
    return Point2(x + image.GetFrameWidth() / 2, y + image.GetHeight() / 2);
  }
  // The horizontal thumb is hit one offset below the slider's top but drawn two offsets below, so
  // ThumbCentre adds one offset and the match checks add two.
  int32_t Offset() const { return Unit(); }  // the horizontal thumb's offset
  int32_t ThumbX(int32_t p) const {
    // Spreads positions 0 to kSliderCount - 1 evenly over the track and truncates toward zero.
    // With a 240-pixel screen, a 10-pixel thumb and 11 positions, for example, position 6 gives
    // 230 * 6 / 10 = 138.
    return static_cast<int32_t>(static_cast<float>((Width() - thumb->GetFrameWidth()) * p) / (kSliderCount - 1));
  }
  int32_t VThumbY(int32_t p) const {
    // The thumb travels the slider's scaled length less its own height, so the last position puts
    // its bottom edge at the slider's end.
    const int32_t travel = U(kVSliderLength) - vthumb->GetHeight();
    return U(kVSliderY) + static_cast<int32_t>(static_cast<float>(travel * p) / (kVSliderCount - 1));
  }
  // The middle of the horizontal thumb's hit box at position p.
  std::string ThumbCentre(int32_t p) const {
    return Point2(ThumbX(p) + thumb->GetFrameWidth() / 2, U(kSliderY) + Offset() + thumb->GetHeight() / 2);
  }
  int32_t IconX(int32_t i) const { return U(kIconX + kIconPitch * i); }
  // The icon sits inside its cell, inset by 5 by 4 pixels in VGA and 2 by 2 in the small skin.
  Point IconAt(int32_t i) const { return Point{IconX(i) + (GetParam().vga ? 5 : 2), U(kIconY) + (GetParam().vga ? 4 : 2)}; }

  Sprite *radio, *check, *button, *close, *cell, *icons, *divider, *thumb, *vthumb;
};

TEST_P(SimpleControlsShot, EveryControlInItsFirstState) {
  const AppRun run = Run("first", "frames 1\nshot first.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage shot = Shot(run, "first.png");
  ASSERT_EQ(shot.width, Width());

  // Labels: centred, cut to the clip width, plain.
  const int32_t titleLeft = (Width() >> 1) - (font_->GetTextWidth(kTitle) >> 1);
  EXPECT_TRUE(ShowsText(shot, titleLeft, U(kTitleY), kTitle));
  // The text must be wider than the clip, or the clipped check below would pass without any
  // clipping.
  EXPECT_GT(font_->GetTextWidth(kClippedText), U(kClipWidth));
  EXPECT_TRUE(ShowsText(shot, U(kClipLabelX), U(kClipLabelY), kClippedText, U(kClipWidth)));
  EXPECT_TRUE(ShowsText(shot, U(kStatusX), U(kStatusY), StatusText(0, 0)));
  EXPECT_TRUE(ShowsText(shot, U(kValueX), U(kValueY), PositionText(kSliderStart, kVSliderStart)));

  for (int i = 0; i < 3; ++i) EXPECT_EQ(ShownFrame(shot, U(kRadioX + kRadioPitch * i), U(kRadioY), *radio), 0) << i;
  EXPECT_EQ(ShownFrame(shot, U(kCheckX[0]), U(kCheckY), *check), 0);
  EXPECT_EQ(ShownFrame(shot, U(kCheckX[1]), U(kCheckY), *check), 1);
  EXPECT_EQ(ShownFrame(shot, U(kButtonX[0]), U(kButtonY), *button), 0);
  EXPECT_EQ(ShownFrame(shot, U(kButtonX[1]), U(kButtonY), *button), 1);  // latched
  EXPECT_EQ(ShownFrame(shot, Width() - close->GetFrameWidth(), 0, *close), 0);
  EXPECT_EQ(ShownFrame(shot, U(kGoX), U(kGoY) - 1, *button), 0);

  // Cells: up, latched, inactive, bound (false), with a caption, and an
  // icon past the strip; the icons where the strip puts them.
  const int32_t cellFrames[kIconCount] = {0, 1, 2, 0, 0, 0};
  for (int i = 0; i < kIconCount; ++i) {
    // BestFrame is used because an icon covers part of the cell, so no frame matches fully.
    const FrameMatch m = BestFrame(shot, IconX(i), U(kIconY), *cell);
    EXPECT_EQ(m.frame, cellFrames[i]) << i;
    const Point at = IconAt(i);
    // Only indices inside the 39-frame strip draw an icon; any other value leaves the cell bare.
    if (kIcons[i] >= 0 && kIcons[i] < 39) {
      EXPECT_GE(MatchFrame(shot, at.x, at.y, *icons, kIcons[i]).share, 0.99) << i;
      EXPECT_GT(m.share, 0.3) << i;
    } else {
      // No icon at all: the cell shows whole (but for the caption).
      EXPECT_GE(m.share, i == 4 ? 0.75 : 0.99) << i;
    }
  }

  // The small divider: once across a small screen, twice across VGA.
  EXPECT_GE(MatchFrame(shot, 0, U(kDividerY), *divider, 0).share, 0.99);
  if (GetParam().vga) {
    EXPECT_GE(MatchFrame(shot, 240, U(kDividerY), *divider, 0).share, 0.99);
  }

  // Thumbs at their positions, the horizontal one two offsets down.
  EXPECT_GE(MatchFrame(shot, ThumbX(kSliderStart), U(kSliderY) + 2 * Offset(), *thumb, 0).share, 0.99);
  EXPECT_GE(MatchFrame(shot, U(kVSliderX) + 2 * Unit(), VThumbY(kVSliderStart), *vthumb, 0).share, 0.99);

  // The swatch: red inside a grey frame.
  const int32_t side = U(16);
  // The swatch is 16 units square; the centre shows the starting colour and the two corner pixels
  // one past its edges show the grey frame.
  EXPECT_EQ(At(shot, U(kSelectorX) + side / 2, U(kSelectorY) + side / 2), ReduceColor(kSelectorStart));
  EXPECT_EQ(At(shot, U(kSelectorX) - 1, U(kSelectorY) - 1), ReduceColor(0x7D7D7D));
  EXPECT_EQ(At(shot, U(kSelectorX) + side + 1, U(kSelectorY) + side + 1), ReduceColor(0x7D7D7D));
}

TEST_P(SimpleControlsShot, TapsChangeTheFramesAndCountClicks) {
  const std::string okCentre = Centre(U(kButtonX[0]), U(kButtonY), *button);
  const std::string closeCentre = Centre(Width() - close->GetFrameWidth(), 0, *close);
  // The script's order matters: each shot records the state after everything before it, and
  // ok-down and cell-down are taken while the pen is still down.
  const AppRun run = Run("taps", "tap " + Centre(U(kRadioX + kRadioPitch), U(kRadioY), *radio) + "\n" +
                                     "tap " + Centre(U(kCheckX[0]), U(kCheckY), *check) + "\n" +
                                     "tap " + Centre(U(kCheckX[1]), U(kCheckY), *check) + "\n" +
                                     "tap " + Centre(IconX(3), U(kIconY), *cell) + "\n" +
                                     "tap " + Centre(IconX(2), U(kIconY), *cell) + "\n" +
                                     "down " + okCentre + "\nshot ok-down.png\nup " + okCentre + "\n" +
                                     "down " + Centre(IconX(0), U(kIconY), *cell) + "\nshot cell-down.png\n" +
                                     "up " + Centre(IconX(0), U(kIconY), *cell) + "\n" +
                                     // on the button's left edge: no click
                                     "tap " + Point2(U(kButtonX[0]), U(kButtonY) + 5) + "\n" +
                                     "tap " + Centre(U(kGoX), U(kGoY) - 1, *button) + "\n" +
                                     // the radio item already selected: nothing changes
                                     "tap " + Centre(U(kRadioX + kRadioPitch), U(kRadioY), *radio) + "\n" +
                                     "down " + closeCentre + "\nshot tapped.png\nup " + closeCentre +
                                     "\nframes 1\nshot released.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;

  const DecodedImage okDown = Shot(run, "ok-down.png");
  // While held, OK shows its pressed frame, but the status still reads 0, 0, so its click is
  // counted only on release.
  EXPECT_EQ(ShownFrame(okDown, U(kButtonX[0]), U(kButtonY), *button), 1);
  EXPECT_TRUE(ShowsText(okDown, U(kStatusX), U(kStatusY), StatusText(0, 0)));
  const DecodedImage cellDown = Shot(run, "cell-down.png");
  EXPECT_EQ(BestFrame(cellDown, IconX(0), U(kIconY), *cell).frame, 1);
  EXPECT_EQ(ShownFrame(cellDown, U(kButtonX[0]), U(kButtonY), *button), 0);  // released: up again
  // By now OK has been released, and the first count is 1.
  EXPECT_TRUE(ShowsText(cellDown, U(kStatusX), U(kStatusY), StatusText(1, 0)));

  const DecodedImage tapped = Shot(run, "tapped.png");
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(ShownFrame(tapped, U(kRadioX + kRadioPitch * i), U(kRadioY), *radio), i == 1 ? 1 : 0) << i;
  EXPECT_EQ(ShownFrame(tapped, U(kCheckX[0]), U(kCheckY), *check), 1);
  EXPECT_EQ(ShownFrame(tapped, U(kCheckX[1]), U(kCheckY), *check), 0);
  // Cell 2 stays inactive after its tap, and cell 3 toggles to 1; cell 0 is up again once
  // released.
  const int32_t cellFrames[kIconCount] = {0, 1, 2, 1, 0, 0};
  for (int i = 0; i < kIconCount; ++i) EXPECT_EQ(BestFrame(tapped, IconX(i), U(kIconY), *cell).frame, cellFrames[i]) << i;
  EXPECT_EQ(ShownFrame(tapped, Width() - close->GetFrameWidth(), 0, *close), 1);
  // Between cell-down and this shot, the first count stays 1 and the second goes from 0 to 1.
  EXPECT_TRUE(ShowsText(tapped, U(kStatusX), U(kStatusY), StatusText(1, 1)));

  const DecodedImage released = Shot(run, "released.png");
  // The extra frame after the release lets the close box redraw in its up frame.
  EXPECT_EQ(ShownFrame(released, Width() - close->GetFrameWidth(), 0, *close), 0);
}

TEST_P(SimpleControlsShot, SliderTapsDragsAndAStillPenDown) {
  // y is the middle of the thumb's hit box, so every tap and drag on this row lands inside it.
  const int32_t y = U(kSliderY) + Offset() + thumb->GetHeight() / 2;
  const int32_t vx = U(kVSliderX) + U(5);
  // Tapping three quarters across the track moves the thumb one step to position 6, and dragging
  // from that thumb to the right edge takes it to the last position.
  const AppRun run = Run("slider", "tap " + Point2(Width() * 3 / 4, y) + "\nshot step.png\n" +
                                       "down " + ThumbCentre(6) + "\nmove " + Point2(Width() - 1, y) +
                                       "\nshot drag.png\nup " + Point2(Width() - 1, y) + "\n" +
                                       "tap " + Point2(U(20), y) + "\n" +
                                       // a pen-down on the thumb with no motion
                                       "down " + ThumbCentre(10) + "\nframes 2\nshot still.png\nup " +
                                       ThumbCentre(10) + "\n" + "tap " + Point2(vx, VThumbY(kVSliderStart) + U(40)) +
                                       "\nshot vertical.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const auto thumbShown = [&](const DecodedImage& shot, int32_t x) {
    return MatchFrame(shot, x, U(kSliderY) + 2 * Offset(), *thumb, 0).share;
  };

  const DecodedImage step = Shot(run, "step.png");
  EXPECT_GE(thumbShown(step, ThumbX(6)), 0.99);
  EXPECT_TRUE(ShowsText(step, U(kValueX), U(kValueY), PositionText(6, kVSliderStart)));

  const DecodedImage drag = Shot(run, "drag.png");
  const int32_t end = Width() - thumb->GetFrameWidth();
  EXPECT_GE(thumbShown(drag, end), 0.99);
  EXPECT_LT(thumbShown(drag, ThumbX(6)), 0.5);
  EXPECT_TRUE(ShowsText(drag, U(kValueX), U(kValueY), PositionText(kSliderCount - 1, kVSliderStart)));

  // Holding the pen on the thumb at position 10 without moving it, even across two frames, must
  // leave the thumb there and not jump to the end.
  const DecodedImage still = Shot(run, "still.png");
  EXPECT_GE(thumbShown(still, ThumbX(10)), 0.99);
  EXPECT_LT(thumbShown(still, end), 0.5);
  EXPECT_TRUE(ShowsText(still, U(kValueX), U(kValueY), PositionText(10, kVSliderStart)));

  const DecodedImage vertical = Shot(run, "vertical.png");
  // A tap 40 units below the vertical thumb moves it down one position, and the horizontal slider
  // keeps 10.
  EXPECT_GE(MatchFrame(vertical, U(kVSliderX) + 2 * Unit(), VThumbY(kVSliderStart + 1), *vthumb, 0).share, 0.99);
  EXPECT_TRUE(ShowsText(vertical, U(kValueX), U(kValueY), PositionText(10, kVSliderStart + 1)));
}

TEST_P(SimpleControlsShot, ThePaletteOpensModalAndTakesThePenBeforeTheSlider) {
  // Where the palette lies in this skin, as the program decides it.
  gVgaSkin = GetParam().vga;
  const PaletteLayout layout = CurrentPaletteLayout();
  gVgaSkin = false;
  const auto cellCentre = [&](int32_t n) {
    const Rect r = PaletteCellRect(layout, n);
    return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  };
  const std::string swatch = Point2(U(kSelectorX) + U(8), U(kSelectorY) + U(8));
  const Rect cell12 = PaletteCellRect(layout, 12);
  // Cell 71 lies over the horizontal slider's track.
  const Rect cell71 = PaletteCellRect(layout, 71);
  // The point is inside cell 71 and also over the slider's track, so one tap shows whether the
  // palette or the slider takes the pen.
  const Point overSlider{(cell71.left + cell71.right) / 2, U(kSliderY) + U(3)};
  ASSERT_LT(overSlider.y, cell71.bottom);
  // The tap just right of cell 12 lands in a gap; the open palette must absorb it and stay open.
  const AppRun run = Run("palette", "tap " + swatch + "\nshot open.png\n" + "tap " +
                                        Point2(cell12.right + 2, cellCentre(12).y) + "\nshot still-open.png\n" +
                                        "tap " + Point2(overSlider.x, overSlider.y) + "\nshot picked.png\n" +
                                        "tap " + swatch + "\ntap " + Point2(cellCentre(12).x, cellCentre(12).y) +
                                        "\nshot red.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;

  for (const char* file : {"open.png", "still-open.png"}) {
    const DecodedImage open = Shot(run, file);
    // The sampled cells must show their own colours in both shots, which shows that the tap in the
    // gap neither closed nor changed the palette.
    for (int32_t n : {0, 12, 23, 71, 140, 148, 159, 164}) {
      const Point c = cellCentre(n);
      EXPECT_EQ(At(open, c.x, c.y), ReduceColor(PaletteCellColor(n))) << file << " cell " << n;
    }
    // Nothing else is drawn: the title's row and the gaps show the background.
    EXPECT_FALSE(ShowsText(open, (Width() >> 1) - (font_->GetTextWidth(kTitle) >> 1), U(kTitleY), kTitle)) << file;
    EXPECT_EQ(At(open, cell12.right + 2, cellCentre(12).y), ReduceColor(gallery::kGalleryBackground)) << file;
    EXPECT_EQ(ShownFrame(open, Width() - close->GetFrameWidth(), 0, *close), -1) << file;
  }

  const DecodedImage picked = Shot(run, "picked.png");
  const int32_t side = U(16);
  EXPECT_EQ(At(picked, U(kSelectorX) + side / 2, U(kSelectorY) + side / 2), ReduceColor(PaletteCellColor(71)));
  // The slider under the cell did not move.
  EXPECT_GE(MatchFrame(picked, ThumbX(kSliderStart), U(kSliderY) + 2 * Offset(), *thumb, 0).share, 0.99);
  EXPECT_TRUE(ShowsText(picked, U(kValueX), U(kValueY), PositionText(kSliderStart, kVSliderStart)));
  // The checkbox underneath also kept its frame, so the palette's tap reached nothing below it.
  EXPECT_EQ(ShownFrame(picked, U(kCheckX[1]), U(kCheckY), *check), 1);

  const DecodedImage red = Shot(run, "red.png");
  // Reopening the palette with the swatch and tapping cell 12 sets this colour.
  EXPECT_EQ(At(red, U(kSelectorX) + side / 2, U(kSelectorY) + side / 2), ReduceColor(0x0000E6));
}

TEST(GalleryProgram, AnUnknownScreenNameIsRefusedWithTheList) {
  // By the program's argument and by the environment.
  struct Case {
    std::vector<std::string> args;
    std::map<std::string, std::optional<std::string>> env;
  } cases[] = {{{"no-such-screen"}, {}}, {{}, {{"QUENMORAL_GALLERY", "no-such-screen"}}}};
  int n = 0;
  for (const Case& c : cases) {
    const AppRun run = RunScripted(QM_GALLERY_APP, "unknown-" + std::to_string(n++), "frames 1\n", c.env, c.args);
    // exit must hold a value before it is read; the program is expected to end with status 2.
    ASSERT_TRUE(run.exit);
    EXPECT_EQ(*run.exit, 2);
    EXPECT_NE(run.output.find("no gallery screen is called \"no-such-screen\""), std::string::npos) << run.output;
    // The refusal message must also list the known screens, including simple-controls.
    EXPECT_NE(run.output.find("simple-controls"), std::string::npos) << run.output;
  }
}

// Each skin's width becomes its test name, so the skins in kGallerySkins need distinct widths.
INSTANTIATE_TEST_SUITE_P(BothSkins, SimpleControlsShot, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::to_string(info.param.width); });

}  // namespace
}  // namespace qm::test
