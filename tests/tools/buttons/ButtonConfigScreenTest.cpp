/*
 * Tests the button configuration screen inside the test's process. Key presses reach OnKeyDown
 * with a key list that says which codes are the A, B, C and start buttons. Each command's line
 * names its bound key, and the accessors return the raw codes. ButtonSettingsTest writes the two
 * settings blocks through a DataFile in a temporary device root, then reads them back from that
 * file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/WindowMessages.h"
#include "tests/platform/paths/TempDeviceRoot.h"
#include "tools/buttons/ButtonConfigScreen.h"
#include "ui/files/DataFile.h"
#include "ui/files/FileHelpers.h"

namespace qm {
namespace {

using namespace platform;

// Every test passes this list, so naming and binding resolve the same codes throughout.
KeyList PortraitKeys() {
  KeyList keys;
  keys.up = kVkUp;
  keys.down = kVkDown;
  keys.left = 0x25;
  keys.right = 0x27;
  keys.buttonA = kVkHardwareA;
  keys.buttonB = kVkHardwareB;
  keys.buttonC = kVkHardwareC;
  keys.start = kVkHardwareStart;
  return keys;
}

// One "Button: ..." text per command, from command 0 to the last.
std::vector<std::u16string> Lines(const ButtonConfigScreen& screen) {
  std::vector<std::u16string> lines;
  for (int32_t i = 0; i < kButtonCommandCount; ++i) lines.push_back(screen.ButtonLineText(i, PortraitKeys()));
  return lines;
}

TEST(ButtonConfigScreenTest, StartsWithNothingBoundTheFirstCommandSelectedAndTheCloseBoxClosing) {
  ButtonConfigScreen screen;
  EXPECT_EQ(screen.GetSelectedCommand(), 0);
  for (const std::u16string& line : Lines(screen)) EXPECT_EQ(line, u"Button: None");
  // The OR is zero only when all five accessors are zero.
  EXPECT_EQ(screen.ScreenshotKey() | screen.ToolbarsKey() | screen.PlotKey() | screen.SolveKey() |
                screen.MinimizeKey(),
            0u);
  EXPECT_FALSE(screen.CloseMinimizes());
  ASSERT_EQ(screen.CommandList().GetCount(), 5);
  EXPECT_EQ(screen.CommandList().items[3].caption, u"Solve/Enter Equations");
}

// Each key press unbinds the key everywhere first, so a key ends up bound to
// one command at most, and only the four application keys bind.
TEST(ButtonConfigScreenTest, KeyPressesBindMoveAndUnbind) {
  // The start key is named D on the screen.
  const uint32_t A = kVkHardwareA, B = kVkHardwareB, C = kVkHardwareC, D = kVkHardwareStart, up = kVkUp,
                 down = kVkDown;
  // Each case presses its keys on a fresh screen, then checks the selection and the five lines.
  // For example, A, down, down, A binds A to command 0, moves to command 2 and moves A there. Six
  // downs from command 0 stop at command 4.
  struct Case {
    const char* why;
    std::vector<uint32_t> keys;
    int32_t selected;
    std::vector<std::u16string> names;  // commands 0-4
  } cases[] = {
      {"down, down, A binds command 2", {down, down, A}, 2, {u"None", u"None", u"A", u"None", u"None"}},
      {"rebinding A moves it", {A, down, down, A}, 2, {u"None", u"None", u"A", u"None", u"None"}},
      {"start is shown as D", {D}, 0, {u"D", u"None", u"None", u"None", u"None"}},
      {"each command its own key", {B, down, C, down, D, down, A}, 3, {u"B", u"C", u"D", u"A", u"None"}},
      {"the same key twice stays bound", {A, A}, 0, {u"A", u"None", u"None", u"None", u"None"}},
      {"a letter key binds nothing and leaves A", {A, 'Q'}, 0, {u"A", u"None", u"None", u"None", u"None"}},
      {"up at the top is ignored", {up, B}, 0, {u"B", u"None", u"None", u"None", u"None"}},
      {"down at the bottom is ignored", {down, down, down, down, down, down, C}, 4,
       {u"None", u"None", u"None", u"None", u"C"}},
      {"binding B where A was keeps A off", {A, B}, 0, {u"B", u"None", u"None", u"None", u"None"}},
  };
  for (const Case& c : cases) {
    ButtonConfigScreen screen;
    for (uint32_t key : c.keys) screen.OnKeyDown(key, PortraitKeys());
    EXPECT_EQ(screen.GetSelectedCommand(), c.selected) << c.why;
    std::vector<std::u16string> expected;
    for (const std::u16string& name : c.names) expected.push_back(u"Button: " + name);
    EXPECT_EQ(Lines(screen), expected) << c.why;
  }
}

TEST(ButtonConfigScreenTest, TheAccessorsGiveTheBoundCodes) {
  ButtonConfigScreen screen;
  const KeyList keys = PortraitKeys();
  // A goes on command 0, B on 1, C on 2 and start on 3; the last down leaves command 4 selected
  // and unbound.
  for (uint32_t key : {kVkHardwareA, kVkDown, kVkHardwareB, kVkDown, kVkHardwareC, kVkDown, kVkHardwareStart,
                       kVkDown})
    screen.OnKeyDown(key, keys);
  EXPECT_EQ(screen.ScreenshotKey(), kVkHardwareA);
  EXPECT_EQ(screen.ToolbarsKey(), kVkHardwareB);
  EXPECT_EQ(screen.PlotKey(), kVkHardwareC);
  EXPECT_EQ(screen.SolveKey(), kVkHardwareStart);
  EXPECT_EQ(screen.MinimizeKey(), 0u);
  // The keys follow the turned key list, not fixed codes.
  KeyList turned = keys;
  // HardwareKeyName matches codes against the list passed in. Once buttonA changes, the old A code
  // names "Other" and the new code names "A".
  turned.buttonA = 0x99;
  EXPECT_EQ(HardwareKeyName(kVkHardwareA, turned), u"Other");
  EXPECT_EQ(HardwareKeyName(0x99, turned), u"A");
}

TEST(ButtonConfigScreenTest, TheCloseActionIsSetAndRead) {
  ButtonConfigScreen screen;
  screen.SetCloseActionMinimize();
  EXPECT_TRUE(screen.CloseMinimizes());
  // Minimize is the close-action list's second item, index 1.
  EXPECT_EQ(screen.CloseActionList().GetSelected(), 1);
  screen.SetCloseActionClose();
  EXPECT_FALSE(screen.CloseMinimizes());
}

// Points the data directory at My Documents\Velmorant inside the temporary root, so DataFile names
// resolve there; TearDown clears it before the root is deleted.
class ButtonSettingsTest : public TempDeviceRoot {
protected:
  void SetUp() override {
    TempDeviceRoot::SetUp();
    std::filesystem::create_directories(Real("My Documents/Velmorant"));
    SetDataDirectory(u"\\My Documents\\Velmorant\\");
  }
  void TearDown() override {
    ClearDataDirectory();
    TempDeviceRoot::TearDown();
  }
  // One block as the settings file holds it: entry 11 (first) or entry 19.
  std::string Written(ButtonConfigScreen& screen, bool first) {
    DataFile file;
    EXPECT_TRUE(file.OpenWrite(u"keys.dat"));
    if (first)
      screen.SerializeFirstKeys(file);
    else
      screen.SerializeRemainingKeys(file);
    // Closing before Get makes the written bytes reach the file before they are read back.
    EXPECT_TRUE(file.Close());
    return Get("My Documents/Velmorant/keys.dat");
  }
  void Read(ButtonConfigScreen& screen, const std::string& first, const std::string& remaining) {
    // Both blocks go into one file back to back and are read in the same order, first block then
    // the remaining one.
    Put("My Documents/Velmorant/keys.dat", first + remaining);
    DataFile file;
    ASSERT_TRUE(file.OpenRead(u"keys.dat"));
    screen.SerializeFirstKeys(file);
    screen.SerializeRemainingKeys(file);
  }
};

TEST_F(ButtonSettingsTest, TheBlocksHoldTheCodesOfCommandsZeroToThreeAndOfCommandFour) {
  ButtonConfigScreen screen;
  screen.OnKeyDown(kVkHardwareA, PortraitKeys());
  // The first block holds four decimal codes, one per line, for commands 0 to 3. A writes 193 and
  // unbound commands write 0, while the second block holds command 4 alone.
  EXPECT_EQ(Written(screen, true), "193\n0\n0\n0\n");
  EXPECT_EQ(Written(screen, false), "0\n");
  // Four downs move from command 0 to command 4, which start then binds. Its code 196 lands in the
  // second block, and the first block is unchanged.
  for (int i = 0; i < 4; ++i) screen.OnKeyDown(kVkDown, PortraitKeys());
  screen.OnKeyDown(kVkHardwareStart, PortraitKeys());
  EXPECT_EQ(Written(screen, true), "193\n0\n0\n0\n");
  EXPECT_EQ(Written(screen, false), "196\n");
}

TEST_F(ButtonSettingsTest, StoredCodesAreKeptAsTheyAreAndAShortFileKeepsTheRest) {
  ButtonConfigScreen screen;
  screen.OnKeyDown(kVkDown, PortraitKeys());
  screen.OnKeyDown(kVkDown, PortraitKeys());
  screen.OnKeyDown(kVkHardwareC, PortraitKeys());
  // 0x26 is the up key: it can only come from a file, and shows as "Other".
  Read(screen, "38\n194\n", "");
  // The file gave codes only for commands 0 and 1, so command 2 keeps the C bound before. The
  // empty second block leaves command 4 unbound.
  EXPECT_EQ(Lines(screen), (std::vector<std::u16string>{u"Button: Other", u"Button: B", u"Button: C",
                                                         u"Button: None", u"Button: None"}));
  EXPECT_EQ(screen.ScreenshotKey(), 0x26u);
  // The up key then unbinds it, as any key unbinds itself.
  screen.OnKeyDown(kVkUp, PortraitKeys());
  EXPECT_EQ(screen.ScreenshotKey(), 0u);

  ButtonConfigScreen other;
  // Codes land by position: 196 on the fourth line binds start to Solve, command 3. The 193 alone
  // in the second block binds A to Minimize, command 4.
  Read(other, "0\n0\n0\n196\n", "193\n");
  EXPECT_EQ(other.SolveKey(), kVkHardwareStart);
  EXPECT_EQ(other.MinimizeKey(), kVkHardwareA);
}

}  // namespace
}  // namespace qm
