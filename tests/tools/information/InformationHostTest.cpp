// The information screen end to end through the screen host in both skins:
// the splash picture the screen width picks, where the layout puts it, and
// the ten lines centred as the font draws them.
#include <gtest/gtest.h>

#include "tests/tools/ToolHostSupport.h"
#include "ui/graphics/KitBlend.h"
#include "tools/information/InformationLines.h"
#include "ui/bars/ProgramIndex.h"

namespace qm::test {
namespace {

class InformationHost : public ToolHostTest {};

TEST_P(InformationHost, TheSplashAndTheLinesAreWhereTheLayoutPutsThem) {
  const AppRun run = RunWith("info", TapProgram(kProgramInformation) + "shot info.png\nframes 1\n", ToolSettings{});
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage shot = Shot(run, "info.png");
  ASSERT_EQ(shot.width, Width());

  const bool vgaPicture = Width() == 480;
  Sprite& splash = Image(u"/Quenmoral.jpg", u"/QuenmoralVga.jpg", 1);
  Sprite& picture = vgaPicture ? splash : Image(u"/Quenmoral.jpg", u"/Quenmoral.jpg", 1);
  const int32_t x = vgaPicture ? 0 : (Width() - picture.GetFrameWidth()) / 2;
  const int32_t y = vgaPicture ? 0 : 18;
  // The program bar covers the VGA picture's top rows.
  EXPECT_GT(MatchFrame(shot, x, y, picture, 0).share, vgaPicture ? 0.9 : 0.99);

  const InformationLayout layout = MakeInformationLayout(GetParam().height, GetParam().vga);
  int shownLines = 0;
  for (const InformationLine& line : layout.lines) {
    if (line.text.empty()) continue;
    const int32_t left = (Width() >> 1) + line.x - (font_->GetTextWidth(line.text) >> 1);
    const std::string name(line.text.begin(), line.text.end());
    if (line.y + font_->GetLineHeight() <= GetParam().height) {
      EXPECT_TRUE(ShowsLabel(shot, left, line.y, line.text, line.color)) << name;
    } else {
      // The VGA layout's last line runs a row past the screen's bottom: its
      // ink is there, in its colour, and nowhere left of it.
      int32_t firstInk = -1;
      for (int32_t row = line.y; row < GetParam().height && firstInk < 0; ++row)
        for (int32_t col = 0; col < Width() && firstInk < 0; ++col)
          if (At(shot, col, row) == ReduceColor(line.color)) firstInk = col;
      EXPECT_GE(firstInk, left) << name;
      EXPECT_LT(firstInk, left + font_->GetTextWidth(u"A")) << name;
    }
    ++shownLines;
  }
  EXPECT_EQ(shownLines, GetParam().vga ? 8 : 10);
}

INSTANTIATE_TEST_SUITE_P(Skins, InformationHost, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test
