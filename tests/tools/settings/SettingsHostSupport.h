#pragma once
// Runs the program headless in one skin on the settings screen and finds
// its controls where its layout puts them, for shot probes and
// scripted taps.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/ProgramRun.h"
#include "tests/ui/gallery/GalleryTestSupport.h"
#include "tools/settings/GeneralSettingsLayout.h"
#include "ui/bars/ProgramBar.h"

namespace qm::test {

// The lines of "settings.dat" (1-based) that hold the screen's settings.
enum SettingsLine : int {
  kLineProgram = 1,
  kLinePrecision = 2,
  kLineAngle = 3,
  kLineNotation = 4,
  kLineComplex = 6,
  kLineCalculatorMode = 8,
  // The byte count of the screenshot block's file name.
  kScreenshotNameLine = 15,
  kLineGraphInRadians = 17,
  kLineShowZeros = 30,
  kLineFraction = 31,
  kLineParentheses = 32,
  kLineTourPending = 33,
  kLineColor = 34,
  kLineCount = 35,
};

class SettingsHostTest : public GalleryTest {
protected:
  void SetUp() override {
    GalleryTest::SetUp();
    radio = &Image(u"/RadioButton.bmp", u"/vga/RadioButton.png", 2);
    check = &Image(u"/CheckBox.bmp", u"/vga/CheckBox.png", GetParam().vga ? 3 : 2);
    track = &Image(u"/SlideBar.bmp", u"/vga/ScrollBar.png", 1);
    thumb = &Image(u"/Slider.bmp", u"/vga/Slider.png", 1);
    cell = &Image(u"/SmallButton.bmp", u"/vga/SmallButton.png", 3);
    button = &Image(u"/Button.bmp", u"/vga/Button.png", 2);
  }

  // The program run with a script on the settings screen, reached as a
  // user reaches it: a tap on its icon. prepare fills the device root
  // first.
  AppRun RunHost(const std::string& name, const std::string& script,
                 const std::function<void(const std::filesystem::path&)>& prepare = {}) {
    return RunProgram(name + "-" + GetParam().screen, TapProgramIcon(kProgramGeneralSettings) + script,
                      {{"QUENMORAL_SCREEN", std::string(GetParam().screen)}}, prepare);
  }
  // A tap on the program's icon, then a frame.
  std::string TapProgramIcon(int32_t program) const {
    const int32_t w = cell->GetFrameWidth();
    return "tap " + Point2(ProgramBar::ProgramCell(program) * w + w / 2, U(9)) + "\nframes 1\n";
  }

  // Both portrait screens double the whole layout with the VGA skin.
  int32_t U(int32_t v) const { return v * Unit(); }
  int32_t ItemX(int32_t i) const { return U(settings::kItemColumns[i]); }
  int32_t GroupY(settings::GroupIndex g) const { return U(settings::kGroupRows[g]); }
  // The top of a group's header band.
  int32_t BandTop(settings::GroupIndex g) const { return GroupY(g) - U(16); }
  int32_t SliderY() const { return track->GetHeight() + U(18) - 2; }
  // The thumb's x at position p of the twelve.
  int32_t ThumbX(int32_t p) const {
    return static_cast<int32_t>(static_cast<float>((Width() - thumb->GetFrameWidth()) * p) /
                                (settings::kPrecisionPositions - 1));
  }
  int32_t PrecisionLabelY() const { return SliderY() - (GetParam().vga ? 25 : 11); }
  Point ShowZeros() const { return Point{U(10), SliderY() + U(19)}; }
  Point ColorParentheses() const { return Point{U(10), ShowZeros().y + check->GetHeight() + U(3)}; }
  Point AnswerColor() const {
    return Point{ShowZeros().x + U(140) - 10 * (Unit() - 1), ShowZeros().y - 2 * (Unit() - 1)};
  }
  Point LargeGraphics() const { return Point{AnswerColor().x, ColorParentheses().y}; }

  std::string TapRadio(settings::GroupIndex g, int32_t i) const {
    return "tap " + Point2(ItemX(i) + radio->GetFrameWidth() / 2, GroupY(g) + radio->GetHeight() / 2) + "\n";
  }
  std::string TapCheck(const Point& at) const {
    return "tap " + Point2(at.x + check->GetFrameWidth() / 2, at.y + check->GetHeight() / 2) + "\n";
  }
  // The close box is the program bar's twelfth cell.
  std::string TapCloseBox() const {
    return "tap " + Point2(11 * cell->GetFrameWidth() + cell->GetFrameWidth() / 2, U(9)) + "\n";
  }
  int32_t SelectedItem(const DecodedImage& shot, settings::GroupIndex g, int32_t count) {
    int32_t selected = -1;
    for (int32_t i = 0; i < count; ++i)
      if (ShownFrame(shot, ItemX(i), GroupY(g), *radio) == 1) selected = selected == -1 ? i : -2;
    return selected;
  }
  // The item each group shows selected, in the order of GroupIndex.
  void ExpectGroups(const DecodedImage& shot, const std::array<int32_t, settings::kGroupCount>& selected) {
    constexpr int32_t kItems[settings::kGroupCount] = {3, 2, 3, 2, 2};
    for (int32_t g = 0; g < settings::kGroupCount; ++g)
      EXPECT_EQ(SelectedItem(shot, static_cast<settings::GroupIndex>(g), kItems[g]), selected[g])
          << "group " << g;
  }
  bool Checked(const DecodedImage& shot, const Point& at) { return ShownFrame(shot, at.x, at.y, *check) == 1; }

  // A label of the screen over its black background; the rows the program
  // bar covers, or a band line crosses, are left out.
  bool ShowsLabel(const DecodedImage& shot, int32_t x, int32_t y, std::u16string_view text, uint32_t color,
                  int32_t endRow = 0) {
    TextLook look;
    look.color = color;
    look.background = 0;
    look.firstRow = U(18);
    look.endRow = endRow;
    return ShowsTextLike(shot, x, y, text, look);
  }
  // A group's preview, in the answer colour, above the band's lower line.
  bool ShowsPreview(const DecodedImage& shot, settings::GroupIndex g, std::u16string_view text,
                    uint32_t color = 0x0000FF) {
    const int32_t top = BandTop(g);
    return ShowsLabel(shot, U(settings::kPreviewX), top + 1, text, color, top + font_->GetLineHeight());
  }
  bool ShowsPrecision(const DecodedImage& shot, std::u16string_view value, std::u16string_view pi) {
    return ShowsLabel(shot, U(settings::kValueX), PrecisionLabelY(), value, 0x0000FF) &&
           ShowsLabel(shot, U(settings::kPreviewX), PrecisionLabelY(), pi, 0x0000FF);
  }

  static std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::istringstream in(ReadText(file));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  static std::filesystem::path SettingsFile(const AppRun& run) {
    return run.dir / "root" / "My Documents" / "Velmorant" / "settings.dat";
  }
  // The settings file the run left holds these values on these lines. The
  // lines are counted with an empty screenshot file name; a name takes one
  // line more (its count, then its text) and moves the later entries down.
  static void ExpectSettings(const AppRun& run, std::initializer_list<std::pair<SettingsLine, const char*>> want) {
    const std::vector<std::string> lines = Lines(SettingsFile(run));
    ASSERT_GE(lines.size(), static_cast<size_t>(kScreenshotNameLine));
    const int shift = lines[kScreenshotNameLine - 1] == "0" ? 0 : 1;
    ASSERT_EQ(lines.size(), static_cast<size_t>(kLineCount + shift));
    for (const auto& [line, value] : want) {
      const int at = line > kScreenshotNameLine ? line + shift : line;
      EXPECT_EQ(lines[at - 1], value) << "line " << line;
    }
  }
  static std::string Registry(const AppRun& run) { return ReadText(run.dir / "root" / "registry"); }

  Sprite *radio, *check, *track, *thumb, *cell, *button;
};

}  // namespace qm::test
