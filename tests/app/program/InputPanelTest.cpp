// The program's pad area and tutorial endings, as a user meets them: the menu
// bar's keyboard item swaps the key pad for the on-screen keyboard, whose
// keys type into the calculator's input row; a calculator tutorial closed
// with the frame's close box gives the user's history back, and so does
// the end of the run while one is still going.
#include <gtest/gtest.h>

#include "tests/app/ProgramRun.h"
#include "tests/tools/HistoryFileTexts.h"
#include "tests/ui/gallery/GalleryTestSupport.h"

namespace qm::test {
namespace {

// The user's history: "1+2" solved.
constexpr char kUserHistory[] = "0\n3\n3\n1+2\n65535\n1\n3\n63488\n0\n65535\n";

class InputPanels : public GalleryTest {
protected:
  AppRun RunHost(const std::string& name, const std::string& script, bool userHistory = false) {
    return RunProgram(name + "-" + GetParam().screen, script, {{"QUENMORAL_SCREEN", std::string(GetParam().screen)}},
                      [&](const std::filesystem::path& root) {
                         if (!userHistory) return;
                         std::filesystem::create_directories(root / "My Documents" / "Velmorant");
                         WriteText(root / "My Documents" / "Velmorant" / "calculator.dat", kUserHistory);
                       });
  }
  Sprite& Bar() { return Image(u"/MainMenu.bmp", u"/vga/MainMenu.png", 1); }
  Sprite& Pad() { return Image(u"/CalculatorButtonPad.bmp", u"/vga/CalculatorButtonPad.png", 1); }
  Sprite& Board() { return Image(u"/Keyboard.bmp", u"/vga/Keyboard.png", 1); }
  // The key pad's top, where the keyboard stands too.
  int32_t PanelY() { return GetParam().height - Bar().GetHeight() - Pad().GetHeight(); }
  std::string Tap(int32_t x, int32_t y) const { return "tap " + Point2(x, y) + "\nframes 1\n"; }
  // The menu bar's titles: File, Edit, the keyboard item, the action.
  std::string TapTitle(int32_t i) {
    const int32_t title = GetParam().vga ? Width() / 5 - 1 : (Width() - 50) / 4;
    return Tap(i * title + title / 2, GetParam().height - Bar().GetHeight() / 2);
  }
  std::string TapHelp() { return Tap(202 * Unit(), GetParam().height - Bar().GetHeight() / 2); }
  // The middle of key (row, column): a pitch of 21 (42), from 5 (8) right
  // of the keyboard's left edge and 2 (0) below its top.
  std::string TapKey(int32_t row, int32_t column) {
    const int32_t g = 21 * Unit();
    const int32_t left = column * g + (GetParam().vga ? 8 : 5), top = PanelY() + row * g + (GetParam().vga ? 0 : 2);
    return Tap(left + g / 2, top + g / 2);
  }
  // Starts "Calculator I: Basics" from the calculator's tutorial list.
  std::string StartFirstTutorial() {
    const int32_t spacing = 25 * Unit();
    return TapHelp() + Tap(5 + 8, 18 * Unit() + 5 + spacing + 8 * Unit());
  }
  // The frame's close box: wherever the band stands, at the right edge.
  std::string TapFrameClose(const DecodedImage& shot) {
    Sprite& close = Image(u"/CloseButton.bmp", u"/vga/CloseButton.png", 2);
    const int32_t x = Width() - close.GetFrameWidth() + 1;
    int32_t bestY = -1;
    double best = 0.9;
    for (int32_t y = 0; y + close.GetHeight() <= shot.height; ++y) {
      const FrameMatch match = BestFrame(shot, x, y, close);
      if (match.share > best) best = match.share, bestY = y;
    }
    EXPECT_GE(bestY, 0) << "no close box on the band";
    return Tap(x + close.GetFrameWidth() / 2 - 1, bestY + close.GetHeight() / 2);
  }
};

TEST_P(InputPanels, TheKeyboardItemSwapsThePadForTheKeyboardThatTypesIntoTheInputRow) {
  // "ab" solved, then "2+3" with the one-shot Shift for "+", each solved
  // with the action button; then the pad comes back.
  const std::string script = "frames 1\nshot pad.png\n" + TapTitle(2) + "shot keyboard.png\n" + TapKey(2, 0) +
                             TapKey(3, 4) + TapTitle(3) + TapKey(0, 1) + TapKey(5, 0) + TapKey(2, 10) +
                             TapKey(0, 2) + TapTitle(3) + TapTitle(2) + "shot back.png\n";
  const AppRun run = RunHost("keyboard", script);
  ASSERT_EQ(run.exit, 0) << run.output;
  const int32_t y = PanelY();
  const DecodedImage pad = Shot(run, "pad.png"), keyboard = Shot(run, "keyboard.png"), back = Shot(run, "back.png");
  EXPECT_GT(MatchFrame(pad, 0, y, Pad(), 0).share, 0.9);
  EXPECT_LT(MatchFrame(pad, 0, y, Board(), 0).share, 0.5);
  EXPECT_GT(MatchFrame(keyboard, 0, y, Board(), 0).share, 0.8);
  EXPECT_LT(MatchFrame(keyboard, 0, y, Pad(), 0).share, 0.5);
  EXPECT_GT(MatchFrame(back, 0, y, Pad(), 0).share, 0.9);
  const std::vector<std::string> rows = HistoryTexts(ReadText(HistoryFile(run)));
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], "ab");
  EXPECT_EQ(rows[2], "2+3");
  EXPECT_EQ(rows[3], "5");
}

TEST_P(InputPanels, ClosingACalculatorTutorialGivesTheUserHistoryBack) {
  const AppRun started = RunHost("tutorial-started", StartFirstTutorial() + "shot band.png\n", true);
  ASSERT_EQ(started.exit, 0) << started.output;
  // Ending the run during the tutorial: the file is still the user's.
  EXPECT_EQ(ReadText(HistoryFile(started)), kUserHistory);

  // Closed on the band, the tutorial's empty history gives way to the
  // user's, which the run's end saves again.
  const std::string close = TapFrameClose(Shot(started, "band.png"));
  const AppRun closed = RunHost("tutorial-closed", StartFirstTutorial() + close + "frames 2\n", true);
  ASSERT_EQ(closed.exit, 0) << closed.output;
  EXPECT_EQ(ReadText(HistoryFile(closed)), kUserHistory);
}

INSTANTIATE_TEST_SUITE_P(Skins, InputPanels, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test
