// The stack on the screen host, driven through taps on the key pad and the
// menu bar's "Enter": the levels on the screen, the error prompt, and the
// stack in "calculator.dat" after the run.

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

#include "tests/app/ProgramRun.h"
#include "tests/tools/HistoryFileTexts.h"
#include "tests/ui/gallery/GalleryTestSupport.h"
#include "ui/bars/ProgramBar.h"
#include "ui/bars/ProgramIndex.h"

namespace qm::test {
namespace {

// Keys of the standard pad: layer and index.
struct PadKey {
  // Layer 0 keys are tapped alone; Key() reaches layer 1 through the second key and layer 2
  // through the third key first. The index counts across a grid of 7 columns, row by row, as
  // TapKeyIndex reads it.
  int32_t layer, index;
};
// Pad indices of the keys that switch layers: the second key is the top-left key and the third key
// starts the second row.
constexpr int32_t kSecondKey = 0;
constexpr int32_t kThirdKey = 7;

// A label missing from the table makes at() throw std::out_of_range, so a misspelt key fails the
// test rather than tapping somewhere.
PadKey KeyFor(const std::string& label) {
  static const std::map<std::string, PadKey> kKeys = {
      {"x", {0, 1}},     {"swap", {0, 12}}, {"last", {0, 13}}, {"=", {0, 15}},  {"7", {0, 16}},  {"8", {0, 17}},
      {"9", {0, 18}},    {"/", {0, 19}},    {"root", {0, 20}}, {"4", {0, 23}},  {"5", {0, 24}},  {"6", {0, 25}},
      {"*", {0, 26}},    {"^", {0, 27}},    {"1", {0, 30}},    {"2", {0, 31}},  {"3", {0, 32}},  {"-", {0, 33}},
      {"E", {0, 36}},    {"+/-", {0, 37}},  {"0", {0, 38}},    {".", {0, 39}},  {"+", {0, 40}},  {"{", {1, 12}},
      {"}", {1, 13}},    {"!", {1, 27}},    {"nPr", {1, 35}},  {"{{", {2, 12}}, {"}}", {2, 13}}, {"},{", {2, 19}},
  };
  return kKeys.at(label);
}

class RpnHost : public GalleryTest {
protected:
  // Key sizes come from the skin's pad and menu bar images, so the same scripts tap the right
  // places on the small and VGA screens.
  void SetUp() override {
    GalleryTest::SetUp();
    const Sprite& pad = Image(u"/CalculatorButtonPad.bmp", u"/vga/CalculatorButtonPad.png", 1);
    const Sprite& bar = Image(u"/MainMenu.bmp", u"/vga/MainMenu.png", 1);
    const bool vga = GetParam().vga;
    barHeight = bar.GetHeight();
    // The pad sits directly above the menu bar at the bottom of the screen.
    padY = GetParam().height - barHeight - pad.GetHeight();
    // The frame width less the side margins, split into 7 columns. The height less its margin is
    // split into 6 rows.
    keyWidth = (pad.GetFrameWidth() - (vga ? 12 : 6)) / 7;
    keyHeight = (pad.GetHeight() - (vga ? 8 : 1)) / 6;
  }

  // Settings with the calculator in RPN mode: the defaults a first start
  // writes, with the mode line changed.
  static std::string RpnSettings() {
    // Lines are counted from 1. Only line kModeLine is replaced with "1", and every line written
    // back ends in a newline.
    std::istringstream in(ReturningUserSettings());
    std::string line, out;
    for (int number = 1; std::getline(in, line); ++number) out += (number == kModeLine ? "1" : line) + "\n";
    return out;
  }

  // The run name carries the screen, so each skin gets its own folder. The root is prepared with
  // the RPN settings.dat before the program reads it.
  AppRun RunHost(const std::string& name, const std::string& script) {
    const std::string settings = RpnSettings();
    return RunProgram("rpn-" + name + "-" + GetParam().screen, script,
                      {{"QUENMORAL_SCREEN", std::string(GetParam().screen)}}, [&](const std::filesystem::path& root) {
                         const std::filesystem::path folder = root / "My Documents" / "Velmorant";
                         std::filesystem::create_directories(folder);
                         std::ofstream(folder / "settings.dat", std::ios::binary) << settings;
                       });
  }

  std::string TapKeyIndex(int32_t index) const {
    // Column is index % 7 and row is index / 7, and the tap lands on the key's centre. For "4"
    // (index 23) that is column 2 and row 3: x = 2*keyWidth + 6 + keyWidth/2 and y = padY +
    // 3*keyHeight + 3 + keyHeight/2.
    const int32_t left = (index % 7) * keyWidth + 6;
    const int32_t top = padY + (index / 7) * keyHeight + 3;
    return "tap " + std::to_string(left + keyWidth / 2) + " " + std::to_string(top + keyHeight / 2) + "\n";
  }
  // Words are pad keys, "Enter" the action button; a number is typed digit
  // by digit.
  std::string Keys(std::initializer_list<std::string> words) const {
    std::string script;
    for (const std::string& word : words) {
      if (word == "Enter") {
        script += TapEnter();
      } else if (word.size() > 1 && (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '.')) {
        for (char c : word) script += Key(std::string(1, c));
      } else {
        script += Key(word);
      }
      // Each word is followed by one frame, so its taps are handled before the next word's taps
      // arrive.
      script += "frames 1\n";
    }
    return script;
  }
  std::string Key(const std::string& label) const {
    const PadKey key = KeyFor(label);
    std::string script;
    // A layer-1 or layer-2 label costs two taps: the layer key, then the key at its index.
    if (key.layer == 1) script += TapKeyIndex(kSecondKey);
    if (key.layer == 2) script += TapKeyIndex(kThirdKey);
    return script + TapKeyIndex(key.index);
  }
  // The action button is the menu bar's fourth title.
  std::string TapEnter() const {
    // Title width differs per skin. On a 240-wide small screen it is (240-50)/4 = 47, so the tap
    // is at x = 141 + 23 = 164, in the middle of the bar's height.
    const int32_t title = GetParam().vga ? Width() / 5 - 1 : (Width() - 50) / 4;
    return "tap " + std::to_string(3 * title + title / 2) + " " + std::to_string(GetParam().height - barHeight / 2) +
           "\n";
  }
  // Pixels of the result colour (red by default) in the band of the first
  // history line: the "1: " label.
  int32_t RedInFirstLine(const DecodedImage& shot) const {
    int32_t red = 0;
    // Only the left quarter of the first history line is scanned, where the level label stands.
    // 0xF800 is pure red in the 16-bit pixels.
    const int32_t top = 18 * Unit();
    for (int32_t y = top; y < top + font_->GetLineHeight() && y < shot.height; ++y)
      for (int32_t x = 0; x < shot.width / 4; ++x) red += shot.pixels[static_cast<size_t>(y * shot.width + x)] == 0xF800;
    return red;
  }

  // The settings line that holds the calculator's input mode.
  static constexpr int kModeLine = 8;
  int32_t barHeight = 0, padY = 0, keyWidth = 0, keyHeight = 0;
};

TEST_P(RpnHost, SumOfTwoLevelsLeavesOneLabelledLevel) {
  const AppRun run = RunHost("sum", Keys({"3", "Enter", "4", "+"}) + "frames 1\nshot sum.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_EQ(ReadText(HistoryFile(run)), "2\n1\n7\n0\n");
  // More than 3 red pixels shows the level label was drawn in the result colour.
  EXPECT_GT(RedInFirstLine(Shot(run, "sum.png")), 3);
}

struct HostCase {
  const char* name;
  std::initializer_list<std::string> keys;
  std::vector<std::string> stack;
};

TEST_P(RpnHost, KeyTable) {
  const HostCase cases[] = {
      {"duplicate", {"5", "Enter", "Enter"}, {"5", "5", ""}},
      {"list", {"{", "1", "Enter", "2", "}"}, {"{1,2}", ""}},
      {"last", {"3", "Enter", "4", "+", "last"}, {"7", "3", "4", ""}},
      {"factorial", {"5", "!"}, {"120", ""}},
      {"power", {"2", "Enter", "3", "^"}, {"8", ""}},
      {"exponent", {"1", "Enter", "5", "E"}, {"100000", ""}},
      {"sign", {"3.2", "+/-", "Enter", "3.2", "+/-", "+/-"}, {"-3.2", "3.2"}},
      {"assign", {"x", "Enter", "5", "Enter", "=", "x", "Enter", "2", "*"}, {"10", ""}},
      {"root", {"{", "9", "Enter", "16", "Enter", "25", "}", "root"}, {"{3,4,5}", ""}},
      {"decimal", {"31.5", "Enter", "200", "+"}, {"231.5", ""}},
      {"swap", {"5", "Enter", "7", "swap"}, {"7", "5", ""}},
  };
  // Each case gets a run of its own.
  for (const HostCase& c : cases) {
    // A fresh run per case keeps one case's stack from carrying into the next.
    const AppRun run = RunHost(c.name, Keys(c.keys));
    ASSERT_EQ(run.exit, 0) << c.name << run.output;
    EXPECT_EQ(HistoryTexts(ReadText(HistoryFile(run)), false), c.stack) << c.name;
  }
}

TEST_P(RpnHost, DivisionByZeroShowsOverflowAndKeepsTheLevels) {
  const AppRun run = RunHost("overflow", Keys({"1", "Enter", "0", "/"}) + "frames 1\nshot overflow.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_EQ(HistoryTexts(ReadText(HistoryFile(run)), false), (std::vector<std::string>{"1", "0", ""}));
  // The prompt's band with its message and OK button stands from y = 80.
  const DecodedImage before = Shot(run, "overflow.png");
  // The second run stops before "/", so any difference between the two shots comes from the error
  // prompt.
  const AppRun plain = RunHost("levels", Keys({"1", "Enter", "0"}) + "frames 1\nshot levels.png\n");
  ASSERT_EQ(plain.exit, 0) << plain.output;
  const DecodedImage after = Shot(plain, "levels.png");
  // Both shots must be the same size for pixel-by-pixel comparison.
  ASSERT_EQ(before.pixels.size(), after.pixels.size());
  int32_t differing = 0;
  for (int32_t y = 80 * Unit(); y < 130 * Unit(); ++y)
    for (int32_t x = 0; x < before.width; ++x) {
      const size_t i = static_cast<size_t>(y * before.width + x);
      differing += before.pixels[i] != after.pixels[i];
    }
  // More than two full pixel rows' worth of difference in the band is taken as the prompt being
  // drawn there.
  EXPECT_GT(differing, 2 * before.width);
}

TEST_P(RpnHost, DeterminantThroughTheMatrixRows) {
  // "{{", "},{" and "}}" are layer-2 keys, each preceded by the third key. "3.2" then "+/-" enters
  // -3.2.
  const AppRun run = RunHost("matrix", Keys({"{{", "12", "Enter", "3.2", "+/-", "},{", "41", "Enter", "9.8", "}}"}) +
                                           "frames 1\nshot matrix.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_EQ(HistoryTexts(ReadText(HistoryFile(run)), false), (std::vector<std::string>{"{{12,-3.2},{41,9.8}}", ""}));
}

// The pad is shown on the formulas screen too; its keys there are not
// stack operations (the 3 stays alone on level 1, nothing was added to it).
TEST_P(RpnHost, PadKeysOnAnotherProgramLeaveTheStackAlone) {
  // Program cells are one SmallButton frame wide, so a cell's centre is ProgramCell(...) * w + w /
  // 2, tapped 9 units down.
  Sprite& cell = Image(u"/SmallButton.bmp", u"/vga/SmallButton.png", 3);
  const int32_t w = cell.GetFrameWidth();
  const std::string formulas =
      "tap " + std::to_string(ProgramBar::ProgramCell(kProgramFormulas) * w + w / 2) + " " + std::to_string(9 * Unit()) +
      "\nframes 1\n";
  const std::string calculator =
      "tap " + std::to_string(ProgramBar::ProgramCell(kProgramCalculator) * w + w / 2) + " " +
      std::to_string(9 * Unit()) + "\nframes 1\n";
  // "7" and "+" are tapped while the formulas screen is shown, then the calculator is brought back
  // before the run ends.
  const AppRun run = RunHost("elsewhere", Keys({"3", "Enter"}) + formulas + Keys({"7", "+"}) + calculator);
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<std::string> stack = HistoryTexts(ReadText(HistoryFile(run)), false);
  // Two texts mean the stack still holds only the 3 and the empty input level.
  ASSERT_EQ(stack.size(), 2u);
  EXPECT_EQ(stack[0], "3");
}

// Test names carry the screen name, unlike the other suites' Vga/Small.
INSTANTIATE_TEST_SUITE_P(Skins, RpnHost, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.screen); });

}  // namespace
}  // namespace qm::test
