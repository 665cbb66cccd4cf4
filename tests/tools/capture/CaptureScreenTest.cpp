/*
 * Tests the screenshot screen against a temporary device root: a 24×16 back buffer with distinct
 * pixels is captured, and each saved PNG is decoded and compared with it. Settings reach the
 * screen through a nine-line block that it reads and writes with Serialize; in field order these
 * are three ignored values, the index, another ignored value, the multiple-captures flag, the
 * name's length, the name and the storage index. Each capture is requested first and then done by
 * the next CaptureFrame, with OnScreenshotKeyUp ending a held key. UpdateFolder stands in for the
 * draw that reads the widgets back into the stored values.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/platform/paths/TempDeviceRoot.h"
#include "tools/capture/CaptureScreen.h"
#include "tools/capture/ScreenshotPath.h"
#include "ui/files/DataFile.h"
#include "ui/files/FileHelpers.h"
#include "ui/graphics/ImageDecode.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitSurface.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/widget/InputState.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Relative path for Real() with forward slashes, while the screen itself reports folders with
// backslashes.
const std::string kShots = "My Documents/Velmorant/ScreenShots/";

class CaptureScreenTest : public TempDeviceRoot {
protected:
  void SetUp() override {
    TempDeviceRoot::SetUp();
    // Cleared in both set-up and tear-down so a text box focused by another test cannot take this
    // test's keys.
    gFocusedTextBox = nullptr;
    context_.SetDisplayOpen(true);
    ASSERT_FALSE(KitFailed(back_.CreateSurface(24, 16)));
    // Every pixel different, so a shot of the wrong buffer or with the
    // channels mixed up cannot pass.
    uint16_t* pixels = back_.MutablePixelData();
    // The product wraps in 32-bit unsigned arithmetic and the shift keeps its top 16 bits as the
    // pixel.
    for (int i = 0; i < 24 * 16; ++i) pixels[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
  }
  void TearDown() override {
    // One test sets a data directory of its own; clearing it here keeps later tests from resolving
    // files under it.
    ClearDataDirectory();
    gFocusedTextBox = nullptr;
    TempDeviceRoot::TearDown();
  }

  // A settings block read into the screen from the given bytes.
  void ReadBlock(CaptureScreen& screen, const std::string& bytes) {
    Put("block.dat", bytes);
    DataFile file;
    // The file is opened relative to the root, and the directory is cleared before Serialize so
    // the screen reads with no data directory set.
    SetDataDirectory(u"\\");
    ASSERT_TRUE(file.OpenRead(u"block.dat"));
    ClearDataDirectory();
    screen.Serialize(file);
  }
  std::string WrittenBlock(CaptureScreen& screen) {
    DataFile file;
    SetDataDirectory(u"\\");
    EXPECT_TRUE(file.OpenWrite(u"block.dat"));
    ClearDataDirectory();
    screen.Serialize(file);
    // Close must succeed before the bytes are read back; the EXPECT records a failed write without
    // ending the helper.
    EXPECT_TRUE(file.Close());
    return Get("block.dat");
  }
  // The list file names every card, but only those in present get a folder, and a listed card with
  // no folder stays out of the storage list.
  void Cards(const std::string& list, const std::vector<std::string>& present) {
    Put("storage-cards", list);
    for (const std::string& card : present) fs::create_directories(Real(card));
  }
  std::vector<std::string> ShotFiles(const std::string& folder) const {
    std::vector<std::string> names;
    // A missing folder gives an empty list instead of an error, which the empty-folder checks rely
    // on.
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(Real(folder), ignored))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Whether the file is a PNG of exactly the back buffer's pixels.
  bool ShowsTheBuffer(const std::string& file) const {
    std::ifstream in(Real(file), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    DecodedImage image;
    // Fewer than eight bytes cannot be a PNG, so decoding is skipped and the file does not match.
    if (bytes.size() < 8 || KitFailed(KitDecodeImage(bytes.data(), bytes.size(), image))) return false;
    return image.width == 24 && image.height == 16 &&
           std::equal(image.pixels.begin(), image.pixels.end(), back_.PixelData());
  }

  KitContext context_;
  // Declared after context_ so the context it points to is built first and destroyed last.
  KitSurface back_{&context_};
};

TEST_F(CaptureScreenTest, AShotBeforeTheScreenIsShownGoesToTheScreenshotFolder) {
  fs::create_directories(Real("My Documents"));
  CaptureScreen screen;
  EXPECT_EQ(screen.GetFolder(), u"\\My Documents\\Velmorant\\ScreenShots\\");
  EXPECT_EQ(screen.GetFileName(), u"Type file name here");
  // The folder exists before any capture, so the constructor makes it.
  EXPECT_TRUE(fs::is_directory(Real(kShots)));
  screen.RequestCapture();
  EXPECT_EQ(screen.CaptureFrame(back_), kKitOk);
  // Default name plus index 0 gives "Type file name here0.png".
  EXPECT_TRUE(ShowsTheBuffer(kShots + "Type file name here0.png"));
  EXPECT_FALSE(fs::exists(Real("Program Files/Quenmoral/0.png")));
}

TEST_F(CaptureScreenTest, EachShotTakesTheNextIndexAndTheBoxShowsIt) {
  CaptureScreen screen;
  ReadBlock(screen, "0\n0\n0\n7\n0\n0\n4\nshot\n0\n");
  screen.RequestCapture();
  EXPECT_EQ(screen.CaptureFrame(back_), kKitOk);
  EXPECT_TRUE(ShowsTheBuffer(kShots + "shot7.png"));
  EXPECT_EQ(screen.GetScreenshotIndex(), 8);
  EXPECT_EQ(screen.IndexBox().GetText(), u"8");
  // One press, one shot: the next frame saves nothing.
  EXPECT_FALSE(screen.IsCaptureRequested());
  // Nothing is requested, so this frame must add no file.
  screen.CaptureFrame(back_);
  // A draw reads the index back from the box; the next shot is not the old
  // file again.
  screen.UpdateFolder();
  screen.RequestCapture();
  // Key released before the frame; the request still yields exactly one shot, shot8.
  screen.OnScreenshotKeyUp();
  screen.CaptureFrame(back_);
  EXPECT_EQ(ShotFiles(kShots), (std::vector<std::string>{"shot7.png", "shot8.png"}));
}

TEST_F(CaptureScreenTest, APressLetGoBeforeTheNextFrameStillGivesItsShot) {
  for (bool multiple : {false, true}) {
    CaptureScreen screen;
    // The names qs and qm tell the single and multiple runs apart in the shared folder; each must
    // leave one file and index 1.
    ReadBlock(screen, std::string("0\n0\n0\n0\n0\n") + (multiple ? "1" : "0") + "\n2\nq" + (multiple ? "m" : "s") +
                          "\n0\n");
    screen.RequestCapture();
    screen.OnScreenshotKeyUp();
    screen.CaptureFrame(back_);
    // The second frame after the release must save nothing in either mode.
    screen.CaptureFrame(back_);
    EXPECT_EQ(screen.GetScreenshotIndex(), 1) << multiple;
  }
  EXPECT_EQ(ShotFiles(kShots), (std::vector<std::string>{"qm0.png", "qs0.png"}));
}

TEST_F(CaptureScreenTest, MultipleCapturesSaveEveryFrameWhileTheKeyIsHeld) {
  CaptureScreen screen;
  ReadBlock(screen, "0\n0\n0\n0\n0\n1\n5\nburst\n0\n");
  screen.RequestCapture();
  for (int frame = 0; frame < 3; ++frame) screen.CaptureFrame(back_);
  screen.OnScreenshotKeyUp();
  // The key is up, so this fourth frame adds no burst3 and clears the request.
  screen.CaptureFrame(back_);
  EXPECT_EQ(ShotFiles(kShots), (std::vector<std::string>{"burst0.png", "burst1.png", "burst2.png"}));
  EXPECT_FALSE(screen.IsCaptureRequested());
}

TEST_F(CaptureScreenTest, ANameThatCouldLeaveTheFolderSavesNothingAndSaysSo) {
  // Backslash, slash, question mark, colon and quotes each make NextShotPath return nothing.
  for (const char* name : {"..\\evil", "a/b", "what?", "x:y", "\"q\""}) {
    CaptureScreen screen;
    const std::string raw = name;
    ReadBlock(screen, "0\n0\n0\n3\n0\n0\n" + std::to_string(raw.size()) + "\n" + raw + "\n0\n");
    EXPECT_FALSE(screen.NextShotPath()) << name;
    screen.RequestCapture();
    EXPECT_TRUE(KitFailed(screen.CaptureFrame(back_))) << name;
    // The failure path of a full card: not shown, the index advances.
    EXPECT_EQ(screen.GetScreenshotIndex(), 4) << name;
  }
  EXPECT_TRUE(ShotFiles(kShots).empty());
  // Only the ScreenShots folder may exist under Velmorant, so no stray folder came from the name.
  EXPECT_TRUE(ShotFiles("My Documents/Velmorant").size() == 1);  // ScreenShots only
  EXPECT_FALSE(fs::exists(Real("My Documents/evil3.png")));
}

TEST_F(CaptureScreenTest, TheIndexStopsAtTheLargestInt) {
  CaptureScreen screen;
  // Index 2147483647 must save z2147483647 and then stay there instead of wrapping negative.
  ReadBlock(screen, "0\n0\n0\n2147483647\n0\n0\n1\nz\n0\n");
  screen.RequestCapture();
  screen.CaptureFrame(back_);
  EXPECT_EQ(screen.GetScreenshotIndex(), INT_MAX);
  EXPECT_EQ(NextScreenshotIndex(INT_MAX - 1), INT_MAX);
  // A negative index restarts at 0.
  EXPECT_EQ(NextScreenshotIndex(-1), 0);
}

TEST_F(CaptureScreenTest, AStorageCardGetsItsOwnFoldersAndTheShots) {
  Cards("Storage Card\nGone\n", {"Storage Card"});
  CaptureScreen screen;
  // "Gone" has no folder, so the list holds main memory and the one present card.
  ASSERT_EQ(screen.StorageList().items, (std::vector<std::u16string>{u"Main Memory", u"Storage Card"}));
  ReadBlock(screen, "0\n0\n0\n0\n0\n0\n4\ncard\n1\n");
  EXPECT_EQ(screen.GetStorageIndex(), 1);
  EXPECT_EQ(screen.GetFolder(), u"\\Storage Card\\My Documents\\Velmorant\\ScreenShots\\");
  screen.RequestCapture();
  EXPECT_EQ(screen.CaptureFrame(back_), kKitOk);
  EXPECT_TRUE(ShowsTheBuffer("Storage Card/My Documents/Velmorant/ScreenShots/card0.png"));
  EXPECT_FALSE(fs::exists(Real(kShots + "card0.png")));
  // The folders are made by full path: another screen's data directory is
  // neither used nor cleared.
  SetDataDirectory(u"\\My Documents\\Velmorant\\");
  screen.UpdateFolder();
  EXPECT_EQ(gDataDirectory, u"\\My Documents\\Velmorant\\");
  // A card-relative path joined onto that data directory would have made this folder.
  EXPECT_FALSE(fs::exists(Real("My Documents/Velmorant/Storage Card")));
}

TEST_F(CaptureScreenTest, AShotToACardThatIsGoneFailsWithoutMakingTheCard) {
  Cards("Card\n", {"Card"});
  CaptureScreen screen;
  ReadBlock(screen, "0\n0\n0\n0\n0\n0\n1\nx\n1\n");
  // The card vanishes after the block is read, so UpdateFolder must notice it and the capture must
  // not recreate it.
  fs::remove_all(Real("Card"));
  screen.UpdateFolder();
  screen.RequestCapture();
  EXPECT_TRUE(KitFailed(screen.CaptureFrame(back_)));
  EXPECT_FALSE(fs::exists(Real("Card")));
  // The failed capture still advances the index from 0 to 1.
  EXPECT_EQ(screen.GetScreenshotIndex(), 1);
}

TEST_F(CaptureScreenTest, AStorageIndexTheListDoesNotHaveFallsBackToMainMemory) {
  Cards("Card\n", {"Card"});
  // With one card only indices 0 and 1 exist; 2, 99 and -1 all fall back to main memory.
  for (const char* stored : {"2", "-1", "99"}) {
    CaptureScreen screen;
    ReadBlock(screen, std::string("0\n0\n0\n0\n0\n0\n1\nx\n") + stored + "\n");
    EXPECT_EQ(screen.GetStorageIndex(), 0) << stored;
    EXPECT_EQ(screen.GetFolder(), u"\\My Documents\\Velmorant\\ScreenShots\\") << stored;
  }
}

TEST_F(CaptureScreenTest, TheBlockIsWrittenInItsOrder) {
  CaptureScreen screen;
  // The default name "Type file name here" is 19 characters, hence the length line.
  EXPECT_EQ(WrittenBlock(screen), "0\n0\n0\n0\n0\n0\n19\nType file name here\n0\n");
  ReadBlock(screen, "5\n6\n7\n12\n9\n1\n4\nshot\n0\n");
  // The ignored values are written as zeros.
  EXPECT_EQ(WrittenBlock(screen), "0\n0\n0\n12\n0\n1\n4\nshot\n0\n");
}

// The stored name and "Multiple Captures" survive the draw that reads the
// widgets back; a short file keeps what the widgets show for the rest.
TEST_F(CaptureScreenTest, StoredValuesReachTheWidgetsAndAShortFileKeepsTheRest) {
  CaptureScreen screen;
  ReadBlock(screen, "0\n0\n0\n41\n0\n1\n6\nholder\n0\n");
  screen.UpdateFolder();
  EXPECT_EQ(screen.GetFileName(), u"holder");
  EXPECT_EQ(screen.FileNameBox().GetText(), u"holder");
  EXPECT_TRUE(screen.GetMultipleCaptures());
  EXPECT_TRUE(screen.MultipleCapturesBox().checked);
  EXPECT_EQ(screen.IndexBox().GetText(), u"41");

  CaptureScreen fresh;
  // The block ends after the index, so the name and flag keep their defaults.
  ReadBlock(fresh, "0\n0\n0\n5\n");
  fresh.UpdateFolder();
  EXPECT_EQ(fresh.GetScreenshotIndex(), 5);
  EXPECT_EQ(fresh.GetFileName(), u"Type file name here");
  EXPECT_FALSE(fresh.GetMultipleCaptures());
}

TEST_F(CaptureScreenTest, TheDrawClosesANamePopupLeftOpen) {
  CalculatorKeyPad pad(240, 320, nullptr, nullptr);
  pad.OpenVarsPopup();
  ASSERT_TRUE(pad.IsPopupOpen());
  // The draw finds the popup through gKeyPad; it is reset before the check since pad is local to
  // this test.
  gKeyPad = &pad;
  CaptureScreen screen;
  screen.Draw(Rect{0, 18, 240, 302});
  gKeyPad = nullptr;
  EXPECT_FALSE(pad.IsPopupOpen());
}

TEST(ScreenshotPathTest, FolderNameIndexAndExtension) {
  EXPECT_EQ(ScreenshotFilePath(ScreenshotFolder(u""), u"shot", 7),
            u"\\My Documents\\Velmorant\\ScreenShots\\shot7.png");
  // An empty name and a negative index are joined as given, giving "-3.png".
  EXPECT_EQ(ScreenshotFilePath(ScreenshotFolder(u"SD"), u"", -3), u"\\SD\\My Documents\\Velmorant\\ScreenShots\\-3.png");
  // Each folder from the outermost in, without a trailing backslash, so they can be created in
  // order.
  EXPECT_EQ(ScreenshotFolderChain(u"SD"), (std::vector<std::u16string>{u"\\SD\\My Documents", u"\\SD\\My Documents\\Velmorant",
                                                                     u"\\SD\\My Documents\\Velmorant\\ScreenShots"}));
}

}  // namespace
}  // namespace qm
