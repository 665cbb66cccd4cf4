// The start-up as a table of device roots, each run headless as a user
// would: what the settings file found there makes of the calculator, and
// what the run leaves after "Exit". Then the registry value's skin choice
// by screen size.

#include <gtest/gtest.h>

#include <map>

#include "tests/app/ProgramRun.h"
#include "tests/tools/calculator/CalculatorHostSupport.h"

namespace qm::test {
namespace {

// A returning user's settings with some lines (1-based, as the file holds
// them with the default screenshot name) changed.
std::string SettingsWith(const std::map<int, std::string>& changes) {
  std::istringstream in(ReturningUserSettings());
  std::string out, line;
  for (int number = 1; std::getline(in, line); ++number) {
    const auto changed = changes.find(number);
    out += (changed != changes.end() ? changed->second : line) + "\n";
  }
  return out;
}

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::istringstream in(ReadText(file));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The settings file's lines that these cases read, with the screenshot
// name's two lines counted.
constexpr int kProgramLine = 1, kPrecisionLine = 2, kAngleLine = 3, kModeLine = 8, kShowZerosLine = 31,
              kTourLine = 34, kColorLine = 35;

class Startup : public CalculatorHostTest {
protected:
  static std::filesystem::path Fallback(const std::filesystem::path& root) {
    return root / "My Documents" / "Pellquist" / "Quenmoral" / "settings.dat";
  }
  int32_t RedPixelsInFirstRows(const DecodedImage& shot) const {
    int32_t red = 0;
    const int32_t top = 18 * Unit();
    for (int32_t y = top; y < top + 3 * font_->GetLineHeight() && y < shot.height; ++y)
      for (int32_t x = 0; x < shot.width; ++x) red += shot.pixels[static_cast<size_t>(y * shot.width + x)] == 0xF800;
    return red;
  }
};

TEST_P(Startup, TheSettingsFileFoundAtStartDecidesWhatTheCalculatorShowsAndExitWrites) {
  struct Case {
    const char* name;
    // The main folder's file (empty: none) and the fallback folder's.
    std::string settings, fallback;
    const char* input;
    const char* answer;
    // Lines of the main folder's file after "Exit".
    std::map<int, std::string> written;
  };
  const Case cases[] = {
      // A bool reads true only from 1: Show Zeros 2 is off.
      {"zeros-two", SettingsWith({{kPrecisionLine, "3"}, {kShowZerosLine, "2"}}), "", "1/2", "0.5",
       {{kShowZerosLine, "0"}}},
      {"zeros-one", SettingsWith({{kPrecisionLine, "3"}, {kShowZerosLine, "1"}}), "", "1/2", "0.500",
       {{kShowZerosLine, "1"}}},
      // Values out of their ranges are read, used and written back as the
      // first-start values.
      {"out-of-range", SettingsWith({{kPrecisionLine, "50"}, {kAngleLine, "7"}, {kModeLine, "3"}}), "", "cos(60)",
       "-0.9524129804", {{kPrecisionLine, "-1"}, {kAngleLine, "0"}, {kModeLine, "0"}}},
      // Three lines: precision 5 and degrees; every later entry keeps its
      // first-start value, the tour's pending flag too, so the tour runs
      // (nothing is solved under it) and the window's close writes the file.
      {"three-lines", "0\n5\n1\n", "", "cos(60)+1/3", nullptr,
       {{kPrecisionLine, "5"}, {kAngleLine, "1"}, {kTourLine, "1"}, {kColorLine, "63488"}}},
      // The stored program index is not applied: the run starts in the
      // calculator.
      {"program-five", SettingsWith({{kProgramLine, "5"}}), "", "1+2", "3", {{kProgramLine, "0"}}},
      // Only the older folder's file: read there, written to the main one.
      {"fallback-only", "", SettingsWith({{kPrecisionLine, "4"}}), "1/3", "0.3333", {{kPrecisionLine, "4"}}},
  };
  for (const Case& c : cases) {
    const AppRun run = RunHost(std::string("startup-") + c.name,
                               "type " + std::string(c.input) + "\n" + TapSolve() + TapFileRow(4),
                               [&](const std::filesystem::path& root) {
                                 std::filesystem::remove(SettingsFolder(root) / "settings.dat");
                                 if (!c.settings.empty()) WriteText(SettingsFolder(root) / "settings.dat", c.settings);
                                 if (!c.fallback.empty()) {
                                   std::filesystem::create_directories(Fallback(root).parent_path());
                                   WriteText(Fallback(root), c.fallback);
                                 }
                               });
    if (c.answer != nullptr) {
      // "Exit" ends the run before the script does.
      EXPECT_NE(run.output.find("the program ended before this line ran"), std::string::npos) << c.name
                                                                                               << run.output;
      const std::vector<std::string> history = History(run);
      ASSERT_GE(history.size(), 2u) << c.name;
      EXPECT_EQ(history[1], c.answer) << c.name;
    }
    const std::vector<std::string> lines = LinesOf(SettingsFolder(run.dir / "root") / "settings.dat");
    ASSERT_EQ(lines.size(), 36u) << c.name;
    for (const auto& [line, value] : c.written) EXPECT_EQ(lines[line - 1], value) << c.name << " line " << line;
    if (!c.fallback.empty()) {
      EXPECT_EQ(ReadText(Fallback(run.dir / "root")), c.fallback) << c.name;
    }
    // The calculator's file keeps the mode the run used.
    EXPECT_EQ(ReadText(HistoryFile(run)).substr(0, 2), "0\n") << c.name;
  }
}

TEST_P(Startup, AStoredAnswerColourOfZeroShowsRedAndIsWrittenAsRed) {
  const AppRun run = RunHost("colour-zero", SolveRows({"1+2"}) + "shot red.png\n" + TapFileRow(4),
                             [&](const std::filesystem::path& root) {
                               WriteText(SettingsFolder(root) / "settings.dat", SettingsWith({{kColorLine, "0"}}));
                             });
  EXPECT_GT(RedPixelsInFirstRows(Shot(run, "red.png")), 3);
  EXPECT_EQ(LinesOf(SettingsFolder(run.dir / "root") / "settings.dat").at(kColorLine - 1), "63488");
}

INSTANTIATE_TEST_SUITE_P(Skins, Startup, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

// "Large Graphics" decides the skin on a 480 x 640 screen only: off (0, or
// any value but 1) gives the small skin with its 480-wide pieces; on any
// other screen it changes nothing.
TEST(StartupSkin, LargeGraphicsChoosesTheSkinOnlyOnA480By640Screen) {
  KitContext context;
  context.SetDisplayOpen(true);
  ResourcePack pack;
  ASSERT_EQ(pack.OpenHostFile(std::filesystem::path(QM_BINARY_DIR) / "app" / "manifold"), kKitOk);
  Sprite wideSmallBar(&context, &pack, u"/MainMenu480.bmp", 1);
  Sprite vgaBar(&context, &pack, u"/vga/MainMenu.png", 1);
  // The share of the bar image's pixels the shot's bottom rows show.
  auto barShare = [](const DecodedImage& shot, const Sprite& bar) {
    const int32_t y = shot.height - bar.GetHeight();
    int64_t opaque = 0, same = 0;
    for (int32_t j = 0; j < bar.GetHeight(); ++j)
      for (int32_t i = 0; i < bar.GetFrameWidth() && i < shot.width; ++i) {
        const uint16_t pixel = bar.GetSurface()->PixelData()[j * bar.GetSurface()->GetWidth() + i];
        if (pixel == 0) continue;
        ++opaque;
        same += shot.pixels[static_cast<size_t>((y + j) * shot.width + i)] == pixel;
      }
    return opaque > 0 ? static_cast<double>(same) / static_cast<double>(opaque) : 0.0;
  };
  struct Case {
    const char* name;
    const char* screen;
    const char* registry;  // null: no value
  };
  const Case cases[] = {{"480-missing", "480x640", nullptr}, {"480-off", "480x640", "dword:0"},
                        {"480-two", "480x640", "dword:2"},    {"240-missing", "240x320", nullptr},
                        {"240-off", "240x320", "dword:0"},    {"640-missing", "640x480", nullptr},
                        {"640-off", "640x480", "dword:0"}};
  std::map<std::string, DecodedImage> shots;
  for (const Case& c : cases) {
    const AppRun run = RunProgram(std::string("skin-") + c.name, "frames 2\nshot skin.png\n",
                                  {{"QUENMORAL_SCREEN", std::string(c.screen)}}, [&](const std::filesystem::path& root) {
                                    if (c.registry)
                                      WriteText(root / "registry", std::string("Software\\Velmorant\\Quenmoral\\"
                                                                               "Large Graphics=") +
                                                                       c.registry + "\n");
                                  });
    ASSERT_EQ(run.exit, 0) << c.name << run.output;
    const std::optional<DecodedImage> shot = ReadShot(run.dir / "skin.png");
    ASSERT_TRUE(shot) << c.name;
    shots[c.name] = *shot;
    // A value that is not 1 reads as off and is written back as 0.
    const std::string registry = ReadText(run.dir / "root" / "registry");
    EXPECT_NE(registry.find(c.registry && std::string(c.registry) != "dword:1" ? "Large Graphics=dword:0"
                                                                                : "Large Graphics=dword:1"),
              std::string::npos)
        << c.name << registry;
  }
  EXPECT_GT(barShare(shots["480-missing"], vgaBar), 0.8);
  EXPECT_LT(barShare(shots["480-missing"], wideSmallBar), 0.5);
  EXPECT_GT(barShare(shots["480-off"], wideSmallBar), 0.8);
  EXPECT_LT(barShare(shots["480-off"], vgaBar), 0.5);
  EXPECT_EQ(shots["480-two"].pixels, shots["480-off"].pixels);
  EXPECT_EQ(shots["240-off"].pixels, shots["240-missing"].pixels);
  EXPECT_EQ(shots["640-off"].pixels, shots["640-missing"].pixels);
}

}  // namespace
}  // namespace qm::test
