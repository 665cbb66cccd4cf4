// "settings.dat": the 25 entries in their order, the fallback folder, a
// short or damaged file, and the entries that other owners keep.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "math/Settings.h"
#include "tests/platform/paths/TempDeviceRoot.h"
#include "tools/shell/SettingsFile.h"
#include "ui/files/DataFile.h"
#include "ui/widget/UiSettings.h"

namespace qm {
namespace {

// The settings file's usual place under the device root, which the write tests create by putting a
// file in its folder.
constexpr char kMain[] = "My Documents/Velmorant/settings.dat";
// Read and written only when the first folder cannot be opened, as the fallback test shows.
constexpr char kFallback[] = "My Documents/Pellquist/Quenmoral/settings.dat";

// Owners whose blocks are one marked int each, so their place in the file
// shows.
class MarkedOwners : public SettingsFileOwners {
public:
  int32_t CurrentProgram() const override { return program; }
  void TransferScreenshotBlock(DataFile& file) override { file.TransferInt(screenshot); }
  void TransferFirstKeys(DataFile& file) override { file.TransferInt(firstKeys); }
  bool& ProgramBarFlag() override { return barFlag; }
  bool CloseMinimizes() const override { return minimizes; }
  // Counted so a test can tell whether reading the file applied the close action through this
  // setter.
  void SetCloseMinimizes(bool minimize) override {
    minimizes = minimize;
    ++closeActionsSet;
  }
  void TransferRemainingKeys(DataFile& file) override { file.TransferInt(remainingKeys); }

  // Set to values no default has, so their place in the written file and their return after a read
  // show which entry each block holds.
  int32_t program = 4;
  int screenshot = 901, firstKeys = 902, remainingKeys = 903;
  bool barFlag = true, minimizes = true;
  int closeActionsSet = 0;
};

class SettingsFileTest : public TempDeviceRoot {
protected:
  // The settings live in globals shared by every test in the process, so they are reset both
  // before and after each test.
  void SetUp() override {
    TempDeviceRoot::SetUp();
    ResetSettingsToDefaults();
    ResetUiSettingsToDefaults();
  }
  void TearDown() override {
    ResetSettingsToDefaults();
    ResetUiSettingsToDefaults();
    TempDeviceRoot::TearDown();
  }
  // The file under the device root, split at each newline, so entry n of the file is element n -
  // 1.
  std::vector<std::string> Lines(const std::string& relative) const {
    std::vector<std::string> lines;
    std::istringstream in(Get(relative));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  MarkedOwners owners;
};

TEST_F(SettingsFileTest, WritesTheEntriesInTheirOrder) {
  // Puts a file in the main folder so that the folder exists and the write goes there rather than
  // to the fallback.
  Put("My Documents/Velmorant/.keep", "");
  gPrecision = 3;
  gAngleMode = 1;
  gNotation = 2;
  gComplexFormat = 0;
  gCalculatorMode = 1;
  gAlwaysGraphInRadians = true;
  gShowZeros = true;
  gFractionAnswers = true;
  gColorParentheses = false;
  gWelcomeTourPending = false;
  gResultColor = 0x00FF00;
  gLargeFont = true;
  ASSERT_TRUE(SerializeSettings(DataFileWrite, owners));
  // Each owner block is one int here, giving 25 lines; 0x00FF00 is stored as RGB565 green, 0x07E0
  // = 2016.
  const std::vector<std::string> expected{"4",   "3", "1", "2", "10", "0", "1", "1", "901", "1", "902", "0", "1",
                                          "1",   "0", "0", "0", "0",  "903", "1", "1", "0", "0",
                                          "2016", "1"};
  EXPECT_EQ(Lines(kMain), expected);
}

TEST_F(SettingsFileTest, ReadsBackWhatItWrote) {
  Put("My Documents/Velmorant/.keep", "");
  gPrecision = 7;
  gAngleMode = 2;
  gResultColor = 0x0000FF;
  gShowZeros = true;
  ASSERT_TRUE(SerializeSettings(DataFileWrite, owners));
  ResetSettingsToDefaults();
  ResetUiSettingsToDefaults();
  MarkedOwners reader;
  // Zeroed so that the marked values can only come back from the file.
  reader.screenshot = reader.firstKeys = reader.remainingKeys = 0;
  reader.barFlag = reader.minimizes = false;
  ASSERT_TRUE(SerializeSettings(DataFileRead, reader));
  EXPECT_EQ(gPrecision, 7);
  EXPECT_EQ(gAngleMode, 2);
  // Colours are stored as RGB565: the dropped low bits come back as 0.
  EXPECT_EQ(gResultColor, 0x0000F8u);
  EXPECT_TRUE(gShowZeros);
  EXPECT_EQ(reader.screenshot, 901);
  EXPECT_EQ(reader.firstKeys, 902);
  EXPECT_EQ(reader.remainingKeys, 903);
  EXPECT_TRUE(reader.barFlag);
  EXPECT_TRUE(reader.minimizes);
  // One read applies the stored close action exactly once.
  EXPECT_EQ(reader.closeActionsSet, 1);
}

TEST_F(SettingsFileTest, AShortFileKeepsTheLaterValues) {
  // Entries 1-4; a bool of 2 would read false, but the file ends first.
  Put(kMain, "0\n5\n1\n");
  // Set beyond the file's end, so staying true shows that a short read keeps values already in
  // memory.
  gShowZeros = true;
  ASSERT_TRUE(SerializeSettings(DataFileRead, owners));
  EXPECT_EQ(gPrecision, 5);
  EXPECT_EQ(gAngleMode, 1);
  EXPECT_EQ(gNotation, 0);
  EXPECT_TRUE(gShowZeros);
  EXPECT_EQ(owners.screenshot, 901);
}

TEST_F(SettingsFileTest, ABoolOtherThanOneIsFalseAndAZeroColourIsRed) {
  // Each bool is written as 2, which reads false; a 1 reads true, and the colour entry 0 reads
  // back as red.
  std::string text = "0\n-1\n0\n0\n10\n1\n2\n0\n0\n2\n0\n0\n2\n2\n0\n0\n0\n0\n0\n";
  text += "2\n1\n2\n1\n0\n1\n";  // zeros, fraction, parentheses, tour, colour 0, large font
  Put(kMain, text);
  ASSERT_TRUE(SerializeSettings(DataFileRead, owners));
  EXPECT_FALSE(gSettingsReserved2);
  EXPECT_FALSE(gAlwaysGraphInRadians);
  EXPECT_FALSE(owners.barFlag);
  EXPECT_FALSE(owners.minimizes);
  EXPECT_FALSE(gShowZeros);
  EXPECT_TRUE(gFractionAnswers);
  EXPECT_FALSE(gColorParentheses);
  EXPECT_TRUE(gWelcomeTourPending);
  EXPECT_EQ(gResultColor, 0x0000FFu);
  EXPECT_TRUE(gLargeFont);
}

TEST_F(SettingsFileTest, AValueOutsideItsRangeReadsAsTheFirstStartValue) {
  // Precision, angle mode, notation, complex format, calculator mode: a
  // value in range stays, one outside takes the first-start value.
  struct Case {
    int precision, angle, notation, complex, mode;
    int expected[5];
  };
  // Bounds taken from the cases: precision -1 to 10, angle and notation 0 to 2, complex format and
  // mode 0 or 1; precision 11 becomes -1 while 10 stays.
  const Case cases[] = {
      {50, 7, 3, 2, 3, {-1, 0, 0, 1, 0}},
      {-2, -1, -1, -1, -1, {-1, 0, 0, 1, 0}},
      {11, 3, 5, 9, 2, {-1, 0, 0, 1, 0}},
      {10, 2, 2, 0, 1, {10, 2, 2, 0, 1}},
      {-1, 0, 0, 1, 0, {-1, 0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    // Entries 5 and 7 are fixed at 10 and 1 because they are not under test.
    Put(kMain, "0\n" + std::to_string(c.precision) + "\n" + std::to_string(c.angle) + "\n" +
                   std::to_string(c.notation) + "\n10\n" + std::to_string(c.complex) + "\n1\n" +
                   std::to_string(c.mode) + "\n");
    ASSERT_TRUE(SerializeSettings(DataFileRead, owners));
    const int read[5] = {gPrecision, gAngleMode, gNotation, gComplexFormat, gCalculatorMode};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(read[i], c.expected[i]) << "precision " << c.precision << ", entry " << i;
  }
}

TEST_F(SettingsFileTest, TheFallbackFolderServesWhenTheFirstCannotBeOpened) {
  // Only the fallback folder exists, so both the read and the following write must find it.
  Put(kFallback, "0\n4\n");
  ASSERT_TRUE(SerializeSettings(DataFileRead, owners));
  EXPECT_EQ(gPrecision, 4);
  // Writing too: the first folder does not exist, the fallback does.
  gPrecision = 6;
  ASSERT_TRUE(SerializeSettings(DataFileWrite, owners));
  // Element 1 is the precision entry, after the program.
  EXPECT_EQ(Lines(kFallback).at(1), "6");
}

TEST_F(SettingsFileTest, NeitherFolderTransfersNothing) {
  // Set first so that an unchanged value shows that the failed read left it alone.
  gPrecision = 2;
  EXPECT_FALSE(SerializeSettings(DataFileRead, owners));
  EXPECT_FALSE(SerializeSettings(DataFileWrite, owners));
  EXPECT_EQ(gPrecision, 2);
  // No read took place, so the close-action setter was never called.
  EXPECT_EQ(owners.closeActionsSet, 0);
}

}  // namespace
}  // namespace qm
