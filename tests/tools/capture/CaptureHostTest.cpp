// The screenshots end to end through the screen host in both skins: the
// screenshot key saves the frame as it was, to main memory or to a card,
// one file a press or one a frame with "Multiple Captures", and the block
// the host writes back.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/tools/ToolHostSupport.h"
#include "ui/bars/ProgramIndex.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

constexpr int kKeyA = 0xC1;
const fs::path kShotFolder = fs::path("My Documents") / "Velmorant" / "ScreenShots";

class CaptureHost : public ToolHostTest {
protected:
  void SetUp() override {
    ToolHostTest::SetUp();
    dropDown = &Image(u"/DropDownBox.bmp", u"/vga/DropDownBox.png", 1);
    textBox = &Image(u"/Textbox.bmp", u"/vga/TextBox.png", 1);
  }
  static ToolSettings KeyAShoots(int index, const std::string& name) {
    ToolSettings settings;
    settings.screenshotIndex = index;
    settings.fileName = name;
    settings.firstKeys[0] = kKeyA;
    return settings;
  }
  // The storage list's box and its row i when open.
  Point StorageBox() const { return Point{U(128), U(19) + U(18)}; }
  std::string TapStorageRow(int32_t i) const {
    const Point box = StorageBox();
    const int32_t h = dropDown->GetHeight();
    return "tap " + Point2(box.x + dropDown->GetFrameWidth() / 2, box.y + h / 2) + "\nframes 1\n" + "tap " +
           Point2(box.x + U(30), box.y + h * (i + 1) + h / 2) + "\nframes 1\n";
  }
  Point IndexBox() const { return Point{0, StorageBox().y + U(22)}; }
  std::string TapIndexBox() const {
    return "tap " + Point2(Width() / 2, IndexBox().y + textBox->GetHeight() / 2) + "\nframes 1\n";
  }
  static std::vector<std::string> Files(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Whether two PNG files hold the same pixels.
  static bool SamePixels(const fs::path& a, const fs::path& b) {
    const std::optional<DecodedImage> x = ReadShot(a), y = ReadShot(b);
    return x && y && x->width == y->width && x->height == y->height && x->pixels == y->pixels;
  }

  Sprite *dropDown = nullptr, *textBox = nullptr;
};

// The key goes down after a frame the script saves too: the shot taken at
// the start of the next frame is that frame, pixel for pixel.
TEST_P(CaptureHost, TheKeySavesTheFrameToMainMemoryUnderTheNextIndex) {
  const AppRun run = RunWith("main", TapProgram(kProgramScreenshots) + "shot before.png\nframes 1\nkey f1\nframes 1\nkeyup f1\n" +
                                         "frames 2\n" + TapCloseBox(),
                             KeyAShoots(7, "shot"));
  ASSERT_EQ(run.exit, 0) << run.output;
  const fs::path folder = Root(run) / kShotFolder;
  EXPECT_EQ(Files(folder), std::vector<std::string>{"shot7.png"});
  EXPECT_TRUE(SamePixels(folder / "shot7.png", run.dir / "before.png"));
  // The index then is 8, in the file the close box saves.
  const std::vector<std::string> lines = Lines(SettingsFile(run));
  ASSERT_GT(lines.size(), 12u);
  EXPECT_EQ(lines[11], "8");
}

// Each press saves the next file, not the same one again, and a number
// typed into the index box is the next file's number.
TEST_P(CaptureHost, EachPressTakesTheNextIndexAndATypedIndexIsTheNext) {
  const AppRun run = RunWith("typed",
                             TapProgram(kProgramScreenshots) + "press f1\nframes 1\npress f1\nframes 1\n" +
                                 TapIndexBox() + "press backspace\ntype 42\nframes 1\npress f1\nframes 2\n" +
                                 TapCloseBox(),
                             KeyAShoots(7, "shot"));
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_EQ(Files(Root(run) / kShotFolder), (std::vector<std::string>{"shot42.png", "shot7.png", "shot8.png"}));
  const std::vector<std::string> lines = Lines(SettingsFile(run));
  ASSERT_GT(lines.size(), 12u);
  EXPECT_EQ(lines[11], "43");
}

// Held for three frames (the key's own and two more) with "Multiple
// Captures" ticked on the screen: one file a frame, and none once the key
// is up.
TEST_P(CaptureHost, MultipleCapturesSaveOneFileAFrameWhileTheKeyIsHeld) {
  const int32_t boxSize = check->GetHeight();
  const std::string tapCheck = "tap " + Point2(U(4) + boxSize / 2, U(30) + boxSize / 2) + "\nframes 1\n";
  const AppRun run = RunWith("burst",
                             TapProgram(kProgramScreenshots) + tapCheck + "shot ticked.png\nframes 1\nkey f1\nframes 2\n" +
                                 "keyup f1\nframes 3\n" + TapCloseBox(),
                             KeyAShoots(0, "burst"));
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_TRUE(Checked(Shot(run, "ticked.png"), Point{U(4), U(30)}));
  EXPECT_EQ(Files(Root(run) / kShotFolder),
            (std::vector<std::string>{"burst0.png", "burst1.png", "burst2.png"}));
  // Multiple captures are stored on.
  const std::vector<std::string> lines = Lines(SettingsFile(run));
  ASSERT_GT(lines.size(), 14u);
  EXPECT_EQ(lines[13], "1");
}

// The stored name and "Multiple Captures" are what the screen shows, so
// the draws that read the widgets back keep them for the next save.
TEST_P(CaptureHost, TheStoredNameAndMultipleCapturesSurviveTheScreen) {
  ToolSettings stored = KeyAShoots(4, "keep");
  stored.multipleCaptures = true;
  const AppRun run = RunWith("kept", TapProgram(kProgramScreenshots) + "frames 2\nshot kept.png\nframes 1\n" +
                                         TapCloseBox(),
                             stored);
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_TRUE(Checked(Shot(run, "kept.png"), Point{U(4), U(30)}));
  const std::vector<std::string> lines = Lines(SettingsFile(run));
  ASSERT_GT(lines.size(), 16u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 11, lines.begin() + 17),
            (std::vector<std::string>{"4", "0", "1", "4", "keep", "0"}));
}

// The card chosen in the storage list gets the folders and the shots, and
// the choice is stored; main memory gets nothing.
TEST_P(CaptureHost, AShotGoesToTheStorageCardChosenInTheList) {
  const AppRun run = RunWith("card", TapProgram(kProgramScreenshots) + TapStorageRow(1) + "shot list.png\n" +
                                         "press f1\nframes 2\n" + TapCloseBox(),
                             KeyAShoots(3, "card"), {"Storage Card"});
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_EQ(Files(Root(run) / "Storage Card" / kShotFolder), std::vector<std::string>{"card3.png"});
  EXPECT_TRUE(Files(Root(run) / kShotFolder).empty());
  const std::vector<std::string> lines = Lines(SettingsFile(run));
  ASSERT_GT(lines.size(), 16u);
  EXPECT_EQ(lines[16], "1");
}

// A stored name that could leave the folder saves nothing anywhere; the
// index still advances.
TEST_P(CaptureHost, ANameWithAPathSeparatorSavesNothing) {
  const AppRun run =
      RunWith("escape", "press f1\nframes 2\n" + TapCloseBox(), KeyAShoots(5, "..\\..\\Program Files\\x"));
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_TRUE(Files(Root(run) / kShotFolder).empty());
  EXPECT_FALSE(fs::exists(Root(run) / "Program Files" / "x5.png"));
  const std::vector<std::string> lines = Lines(SettingsFile(run));
  ASSERT_GT(lines.size(), 12u);
  EXPECT_EQ(lines[11], "6");
}

// The "Button Config" icon takes its own room in the hint's line: the words
// before and after it are whole, and a space's width of background lies
// between the icon and each of them.
TEST_P(CaptureHost, TheButtonConfigIconStandsBetweenTheWords) {
  const AppRun run = RunWith("hint", TapProgram(kProgramScreenshots) + "shot hint.png\n", ToolSettings{});
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage shot = Shot(run, "hint.png");
  const Sprite& icons = Image(u"/ImageList.bmp", u"/vga/ImageList.png", 39);
  constexpr int32_t kIcon = 30;
  const int32_t iconY = U(114);
  int32_t iconX = -1;
  for (int32_t x = 0; x + icons.GetFrameWidth() <= shot.width && iconX < 0; ++x)
    if (MatchFrame(shot, x, iconY, icons, kIcon).share >= 0.99) iconX = x;
  ASSERT_GE(iconX, 0) << "no icon on its row";
  const int32_t labelX = U(5);
  const int32_t labelY = IndexBox().y + textBox->GetHeight() + U(42);
  const uint32_t grey = 0xC8C8C8;
  EXPECT_TRUE(ShowsText(shot, labelX, labelY, u"You can set the snapshot button in", 0, 0, grey, 0x000000));
  int32_t buttonX = -1;
  for (int32_t x = iconX; x < shot.width && buttonX < 0; ++x)
    if (ShowsText(shot, x, labelY, u"Button Config.", 0, 0, grey, 0x000000) ||
        ShowsText(shot, x, labelY, u"Button", 0, 0, grey, 0x000000))
      buttonX = x;
  ASSERT_GE(buttonX, 0) << "no whole \"Button\" after the icon";
  // The icon's ink on the label's rows, and a space of background on
  // either side of it.
  const int32_t rowsEnd = labelY + font_->GetLineHeight();
  const auto inkInColumn = [&](int32_t x) {
    for (int32_t y = labelY; y < rowsEnd; ++y)
      if (At(shot, x, y) != 0) return true;
    return false;
  };
  int32_t first = iconX, last = iconX + icons.GetFrameWidth() - 1;
  while (first < last && !inkInColumn(first)) ++first;
  while (last > first && !inkInColumn(last)) --last;
  const int32_t space = font_->GetTextWidth(u" ");
  for (int32_t k = 1; k <= space; ++k) {
    EXPECT_FALSE(inkInColumn(first - k)) << "ink " << k << " left of the icon";
    EXPECT_FALSE(inkInColumn(last + k)) << "ink " << k << " right of the icon";
  }
}

// The screen has no action, so the menu bar's action title stays empty
// whichever program was shown before: the same pixels after the calculator
// ("Solve") as after the formulas ("Enter"), and not the calculator's.
TEST_P(CaptureHost, TheActionTitleIsBlankWhicheverProgramCameBefore) {
  const AppRun run = RunWith("action", TapProgram(kProgramCalculator) + "shot calculator.png\n" +
                                           TapProgram(kProgramScreenshots) + "shot after-solve.png\n" +
                                           TapProgram(kProgramFormulas) + TapProgram(kProgramScreenshots) +
                                           "shot after-enter.png\n",
                             ToolSettings{});
  ASSERT_EQ(run.exit, 0) << run.output;
  const Sprite& bar = Image(u"/MainMenu.bmp", u"/vga/MainMenu.png", 1);
  const int32_t title = GetParam().vga ? Width() / 5 - 1 : (Width() - 50) / 4;
  const auto titlePixels = [&](const char* file) {
    const std::optional<DecodedImage> shot = ReadShot(run.dir / file);
    std::vector<uint16_t> pixels;
    if (!shot) return pixels;
    for (int32_t y = shot->height - bar.GetHeight(); y < shot->height; ++y)
      for (int32_t x = 3 * title; x < 4 * title; ++x) pixels.push_back(shot->pixels[static_cast<size_t>(y * shot->width + x)]);
    return pixels;
  };
  const std::vector<uint16_t> solve = titlePixels("calculator.png"), afterSolve = titlePixels("after-solve.png"),
                              afterEnter = titlePixels("after-enter.png");
  ASSERT_FALSE(afterSolve.empty());
  EXPECT_EQ(afterSolve, afterEnter);
  EXPECT_NE(afterSolve, solve);
}

INSTANTIATE_TEST_SUITE_P(Skins, CaptureHost, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test
