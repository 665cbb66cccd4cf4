// The general-settings screen end to end through the screen host in both
// skins: scripted taps and drags, the shots checked against the skin's own
// frames and the font's own drawing, and the settings file and registry
// value the host leaves.
#include <gtest/gtest.h>

#include "SettingsHostSupport.h"
#include "math/Glyphs.h"
#include "ui/controls/ColorPalette.h"
#include "ui/graphics/KitBlend.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

using namespace settings;

class SettingsScreenShot : public SettingsHostTest {};

TEST_P(SettingsScreenShot, FirstStartShowsTheDefaults) {
  const AppRun run = RunHost("first", "frames 1\nshot first.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage shot = Shot(run, "first.png");
  ASSERT_EQ(shot.width, Width());

  ExpectGroups(shot, {0, 0, 0, 1, 0});
  EXPECT_FALSE(Checked(shot, ShowZeros()));
  EXPECT_TRUE(Checked(shot, ColorParentheses()));
  EXPECT_FALSE(Checked(shot, Point{U(10), U(kGraphInRadiansRow)}));
  EXPECT_TRUE(ShowsPrecision(shot, u"Float", u"3.1415926536"));
  EXPECT_TRUE(ShowsLabel(shot, kHeaderX, PrecisionLabelY(), u"Precision", kHeaderColor));

  for (int32_t g = 0; g < kGroupCount; ++g) {
    const GroupIndex group = static_cast<GroupIndex>(g);
    EXPECT_TRUE(ShowsLabel(shot, kHeaderX, BandTop(group) + 1, kGroupHeaders[g], kHeaderColor,
                           BandTop(group) + font_->GetLineHeight()))
        << g;
    EXPECT_EQ(At(shot, 0, BandTop(group) - 2), ReduceColor(kBandLineColor)) << g;
    EXPECT_EQ(At(shot, Width() - 1, BandTop(group) + font_->GetLineHeight()), ReduceColor(kBandLineColor)) << g;
  }
  EXPECT_TRUE(ShowsPreview(shot, kAngleGroup, std::u16string(u"cos(2") + kGlyphPi + u") = 1"));
  EXPECT_TRUE(ShowsPreview(shot, kAnswerGroup, u"0.25"));
  EXPECT_TRUE(ShowsPreview(shot, kNotationGroup, u"123456"));
  EXPECT_TRUE(ShowsPreview(shot, kComplexGroup, std::u16string(u"a+b") + kGlyphImaginaryUnit));

  // The answer swatch in red; "Large Graphics" only on a 480-wide screen.
  const Point swatch = AnswerColor();
  EXPECT_EQ(At(shot, swatch.x + U(8), swatch.y + U(8)), ReduceColor(0x0000FF));
  const Point large = LargeGraphics();
  if (Width() == 480) {
    EXPECT_TRUE(Checked(shot, large));
  } else {
    EXPECT_EQ(BestFrame(shot, large.x, large.y, *check).share, 0.0);
  }

  // A first start writes the defaults, the welcome tour recorded as done.
  ExpectSettings(run, {{kLinePrecision, "-1"}, {kLineComplex, "1"}, {kLineTourPending, "0"}});
}

TEST_P(SettingsScreenShot, PrecisionSliderPositions) {
  const int32_t y = SliderY() + track->GetHeight() / 2;
  const std::string right = "tap " + Point2(Width() - 3, y) + "\n";
  const int32_t thumbCentre = thumb->GetFrameWidth() / 2;
  const AppRun run = RunHost("precision", "frames 1\nshot p0.png\n" + right + right + right +
                                              "frames 2\nshot p3.png\n"
                                              // drag the thumb to the right end
                                              "down " + Point2(ThumbX(3) + thumbCentre, y) + "\n" +
                                              "move " + Point2(Width() - 1, y) + "\nframes 1\n" +
                                              "up " + Point2(Width() - 1, y) + "\nframes 2\nshot p11.png\n" +
                                              TapCloseBox());
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_TRUE(ShowsPrecision(Shot(run, "p0.png"), u"Float", u"3.1415926536"));
  EXPECT_TRUE(ShowsPrecision(Shot(run, "p3.png"), u"2", u"3.14"));
  EXPECT_TRUE(ShowsPrecision(Shot(run, "p11.png"), u"10", u"3.1415926536"));
  ExpectSettings(run, {{kLinePrecision, "10"}});
}

TEST_P(SettingsScreenShot, GroupsChangeTheirPreviewsAndSettings) {
  const AppRun run = RunHost("groups", TapRadio(kAngleGroup, 1) + TapRadio(kAnswerGroup, 1) +
                                           TapRadio(kNotationGroup, 1) + TapRadio(kComplexGroup, 0) +
                                           TapRadio(kModeGroup, 1) + TapCheck(ShowZeros()) +
                                           TapCheck(ColorParentheses()) +
                                           TapCheck(Point{U(10), U(kGraphInRadiansRow)}) +
                                           "frames 2\nshot groups.png\n" + TapRadio(kAngleGroup, 2) +
                                           "frames 2\nshot grads.png\n" + TapCloseBox());
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage shot = Shot(run, "groups.png");
  ExpectGroups(shot, {1, 1, 1, 0, 1});
  EXPECT_TRUE(ShowsPreview(shot, kAngleGroup, u"cos(360) = 1"));
  EXPECT_TRUE(ShowsPreview(shot, kAnswerGroup, u"1/4"));
  EXPECT_TRUE(ShowsPreview(shot, kNotationGroup, std::u16string(u"1.23456") + kGlyphExponentMark + u"5"));
  EXPECT_TRUE(ShowsPreview(shot, kComplexGroup,
                           std::u16string(u"r") + kGlyphE + u"^" + kGlyphTheta + kGlyphImaginaryUnit));
  EXPECT_TRUE(ShowsPreview(Shot(run, "grads.png"), kAngleGroup, u"cos(400) = 1"));

  // Grads, Fraction, Scientific, Polar and RPN (which the calculator takes
  // at its next entry), with the three check boxes flipped.
  ExpectSettings(run, {{kLineAngle, "2"},
                       {kLineNotation, "1"},
                       {kLineComplex, "0"},
                       {kLineCalculatorMode, "1"},
                       {kLineFraction, "1"},
                       {kLineShowZeros, "1"},
                       {kLineParentheses, "0"},
                       {kLineGraphInRadians, "1"}});
}

TEST_P(SettingsScreenShot, ThePaletteAloneShowsAndItsPickColoursTheAnswers) {
  // The palette's cells where the skin puts them.
  const bool wasVga = gVgaSkin;
  gVgaSkin = GetParam().vga;
  const PaletteLayout layout = CurrentPaletteLayout();
  gVgaSkin = wasVga;
  // A light green, which text shows in.
  const int32_t cellIndex = 8 * kPaletteShades + 3;
  const Rect cellRect = PaletteCellRect(layout, cellIndex);
  const uint32_t picked = PaletteCellColor(cellIndex);
  ASSERT_GT(picked & 0x00FF00, 0x008000u);
  const Point swatch = AnswerColor();
  const AppRun run = RunHost("palette", "tap " + Point2(swatch.x + U(8), swatch.y + U(8)) +
                                            "\nframes 1\nshot palette.png\n" + "tap " +
                                            Point2((cellRect.left + cellRect.right) / 2,
                                                   (cellRect.top + cellRect.bottom) / 2) +
                                            "\nframes 2\nshot picked.png\n" + TapCloseBox());
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage palette = Shot(run, "palette.png");
  EXPECT_EQ(At(palette, cellRect.left + 2, cellRect.top + 2), ReduceColor(picked));
  EXPECT_EQ(BestFrame(palette, ItemX(0), GroupY(kAngleGroup), *radio).share, 0.0);
  EXPECT_FALSE(ShowsPrecision(palette, u"Float", u"3.1415926536"));

  const DecodedImage shot = Shot(run, "picked.png");
  EXPECT_EQ(At(shot, swatch.x + U(8), swatch.y + U(8)), ReduceColor(picked));
  EXPECT_TRUE(ShowsPreview(shot, kAnswerGroup, u"0.25", picked));
  EXPECT_TRUE(ShowsLabel(shot, U(kValueX), PrecisionLabelY(), u"Float", picked));
  const std::string stored = std::to_string(ReduceColor(picked));
  ExpectSettings(run, {{kLineColor, stored.c_str()}});
}

// Black is not offered: a tap on a black cell leaves the palette open and
// the colour as it was, so no answer is drawn in a colour that the settings
// file could not keep (it reads 0 as red).
TEST_P(SettingsScreenShot, ABlackCellLeavesThePaletteOpen) {
  const bool wasVga = gVgaSkin;
  gVgaSkin = GetParam().vga;
  const PaletteLayout layout = CurrentPaletteLayout();
  gVgaSkin = wasVga;
  const int32_t blackCell = 2 * kPaletteShades - 1;  // red to black, its last shade
  ASSERT_EQ(PaletteCellColor(blackCell), 0u);
  const Rect black = PaletteCellRect(layout, blackCell);
  const Rect green = PaletteCellRect(layout, 8 * kPaletteShades + 3);
  const Point swatch = AnswerColor();
  const AppRun run = RunHost("black", "tap " + Point2(swatch.x + U(8), swatch.y + U(8)) + "\nframes 1\ntap " +
                                          Point2((black.left + black.right) / 2, (black.top + black.bottom) / 2) +
                                          "\nframes 2\nshot black.png\n" + TapCloseBox());
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage shot = Shot(run, "black.png");
  EXPECT_EQ(At(shot, green.left + 2, green.top + 2), ReduceColor(PaletteCellColor(8 * kPaletteShades + 3)));
  ExpectSettings(run, {{kLineColor, std::to_string(ReduceColor(0x0000FF)).c_str()}});
}

// A settings file with values no control can show: each falls back to its
// first-start value, on the screen and in the file written back.
TEST_P(SettingsScreenShot, DamagedSettingsFallBackToTheirFirstValues) {
  const auto damaged = [](const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "My Documents" / "Velmorant");
    // program, precision 99, angle 7, notation -3, kept, complex 5, kept,
    // mode 9, the screenshot block, radians, four keys, 0, flag, close,
    // four zeros, a key, zeros 2 (not 1: false), fraction, parentheses,
    // tour, colour 0, large font.
    WriteText(root / "My Documents" / "Velmorant" / "settings.dat",
              "0\n99\n7\n-3\n10\n5\n1\n9\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n"
              "2\n0\n1\n0\n0\n0\n");
  };
  const AppRun run = RunHost("damaged", "frames 1\nshot damaged.png\n" + TapCloseBox(), damaged);
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage shot = Shot(run, "damaged.png");
  ExpectGroups(shot, {0, 0, 0, 1, 0});
  EXPECT_FALSE(Checked(shot, ShowZeros()));
  EXPECT_TRUE(ShowsPrecision(shot, u"Float", u"3.1415926536"));
  const Point swatch = AnswerColor();
  EXPECT_EQ(At(shot, swatch.x + U(8), swatch.y + U(8)), ReduceColor(0x0000FF));

  const std::string red = std::to_string(ReduceColor(0x0000FF));
  ExpectSettings(run, {{kLinePrecision, "-1"},
                       {kLineAngle, "0"},
                       {kLineNotation, "0"},
                       {kLineComplex, "1"},
                       {kLineCalculatorMode, "0"},
                       {kLineShowZeros, "0"},
                       {kLineColor, red.c_str()}});
}

TEST_P(SettingsScreenShot, LargeGraphicsOnlyWhereItIsDrawn) {
  const AppRun run = RunHost("large", TapCheck(LargeGraphics()) + "frames 1\nshot large.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage shot = Shot(run, "large.png");
  if (Width() != 480) {
    // Not drawn, so a tap where it would be changes nothing.
    EXPECT_EQ(BestFrame(shot, LargeGraphics().x, LargeGraphics().y, *check).share, 0.0);
    EXPECT_NE(Registry(run).find("Large Graphics=dword:1"), std::string::npos) << Registry(run);
    return;
  }
  // Turned off while the VGA skin is in use: the prompt, and the value
  // written to the registry at the end of the run.
  EXPECT_TRUE(ShowsLabel(shot, 5, kPromptTop + U(5), kLargeGraphicsMessage, 0xFFFFFF));
  EXPECT_EQ(At(shot, Width() / 2, kPromptTop), ReduceColor(0x007FFF));
  EXPECT_NE(Registry(run).find("Large Graphics=dword:0"), std::string::npos) << Registry(run);
}

INSTANTIATE_TEST_SUITE_P(Skins, SettingsScreenShot, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test
