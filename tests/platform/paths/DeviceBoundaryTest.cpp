// What may not leave the device root or be named on it: links that point
// away, names the handheld cannot hold, and what interrupted writes left.

#include <gtest/gtest.h>
#include <unistd.h>

#include "TempDeviceRoot.h"
#include "platform/DeviceRoot.h"
#include "platform/Files.h"
#include "platform/PathTranslation.h"
#include "tests/KilledWriter.h"

namespace {

namespace pf = qm::platform;

// Adds a folder beside the device root, named after it with "-outside" appended, so links can
// point out of the root. TearDown removes that folder before the base fixture cleans up.
class DeviceBoundaryTest : public TempDeviceRoot {
 protected:
  // A folder outside the device root with a file in it.
  std::filesystem::path Outside() {
    // Deriving the name from root_ puts each test's outside folder next to that test's own root.
    const std::filesystem::path outside = root_.string() + "-outside";
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "secret.txt") << "not on the device\n";
    return outside;
  }
  void TearDown() override {
    std::error_code ignored;
    // The error_code overload keeps a missing folder, in tests that never call Outside, from
    // throwing.
    std::filesystem::remove_all(root_.string() + "-outside", ignored);
    TempDeviceRoot::TearDown();
  }
};

TEST_F(DeviceBoundaryTest, LinksThatLeaveTheRootAreRefusedLikeDotDot) {
  const std::filesystem::path outside = Outside();
  std::filesystem::create_directories(Real("Calculator"));
  Put("Calculator/inside.pqc", "kept\n");
  std::filesystem::create_symlink(outside / "secret.txt", Real("Calculator/away.pqc"));
  std::filesystem::create_symlink(outside, Real("Away"));
  std::filesystem::create_symlink(Real("Calculator/inside.pqc"), Real("Calculator/near.pqc"));

  struct Case {
    std::u16string path;
    bool allowed;
  } cases[] = {
      {u"\\Calculator\\away.pqc", false},  {u"\\Away\\secret.txt", false}, {u"\\Away", false},
      {u"\\Away\\new.txt", false},         {u"\\Calculator\\near.pqc", true}, {u"\\Calculator\\inside.pqc", true},
      {u"\\Calculator\\new.pqc", true},
  };
  for (const Case& c : cases) {
    // A path is refused when any link along it resolves outside the root, even when the final name
    // does not exist yet, as "\\Away\\new.txt" shows.
    EXPECT_EQ(pf::TranslatePath(c.path).has_value(), c.allowed) << std::string(c.path.begin(), c.path.end());
  }
  pf::FileStream stream;
  EXPECT_FALSE(stream.Open(u"\\Calculator\\away.pqc", pf::FileMode::Read));
  EXPECT_FALSE(stream.Open(u"\\Away\\new.txt", pf::FileMode::Write));
  // The refused write must not have created anything in the linked folder.
  EXPECT_FALSE(std::filesystem::exists(outside / "new.txt"));
  EXPECT_TRUE(stream.Open(u"\\Calculator\\near.pqc", pf::FileMode::Read));
  EXPECT_FALSE(pf::FolderExists(u"\\Away"));
  EXPECT_TRUE(pf::ListFiles(u"\\Away\\*").empty());
  // Listing keeps near.pqc, whose link stays inside, beside inside.pqc and omits away.pqc.
  EXPECT_EQ(pf::ListFiles(u"\\Calculator\\*.pqc"), (std::vector<std::u16string>{u"inside.pqc", u"near.pqc"}));
}

TEST_F(DeviceBoundaryTest, NamesTheHandheldCannotHoldAreRefused) {
  // Colons, wildcards, quotes, angle brackets, pipes and a drive letter are each refused by
  // translation, by opening for write and by folder creation.
  const std::u16string refused[] = {u"a:b.dat", u"\\Calculator\\x?.pqc", u"C:\\Windows\\x", u"\\a*b", u"q\"uote",
                                    u"\\a<b", u"\\a>b", u"\\a|b"};
  for (const std::u16string& path : refused) {
    EXPECT_FALSE(pf::TranslatePath(path)) << std::string(path.begin(), path.end());
    pf::FileStream stream;
    EXPECT_FALSE(stream.Open(path, pf::FileMode::Write)) << std::string(path.begin(), path.end());
    EXPECT_FALSE(pf::CreateFolder(path));
  }
  // None of the refused calls may have created anything under the root.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_), {}), 0);

  // Such names made on disk by another program are not listed either.
  Put("Calculator/a:b.pqc", "x");
  // A disk name with a colon, made directly on disk, must not appear in the listing.
  Put("Calculator/ok.pqc", "x");
  EXPECT_EQ(pf::ListFiles(u"\\Calculator\\*"), std::vector<std::u16string>{u"ok.pqc"});
  // Turning that disk name back into a device name is refused as well.
  EXPECT_FALSE(pf::DeviceNameFromDisk("a:b.pqc"));
}

using qm::test::PidOfAnEndedProcess;

// A device root may be a large home or card folder: naming it reads nothing,
// and a write sweeps only the folder it writes into.
TEST_F(DeviceBoundaryTest, AWriteRemovesTheTemporariesOfEndedWritersInItsFolderOnly) {
  // A temporary whose writer's pid belongs to an ended process can never be finished, so it is the
  // only kind of temporary a write may remove.
  const pid_t ended = PidOfAnEndedProcess();
  ASSERT_GT(ended, 0);
  const std::string prefix = ".~qm\xE2\x80\xA6";
  // Temporary names are the prefix, the writer's pid, a dot and a counter. The parent's pid and
  // this process's pid are both live, and "notanumber" holds no pid, so those three are kept.
  const std::string stale = prefix + std::to_string(ended) + ".0";
  const std::string dataStale = "My Documents/Velmorant/" + prefix + std::to_string(ended) + ".7";
  const std::string elsewhere = "Photos/2024/" + prefix + std::to_string(ended) + ".2";
  const std::string live = prefix + std::to_string(::getppid()) + ".3";  // its writer still runs
  const std::string own = prefix + std::to_string(::getpid()) + ".1";
  const std::string other = prefix + "notanumber.1";
  for (const std::string& name : {stale, dataStale, elsewhere, live, own, other, std::string("settings.dat")})
    Put(name, "x");

  EXPECT_TRUE(pf::FileExists(u"\\settings.dat"));
  // A read-side translation must leave the stale temporary in place.
  EXPECT_TRUE(std::filesystem::exists(Real(stale))) << "a translation sweeps nothing";

  ASSERT_TRUE(pf::WriteWholeFile(u"\\settings.dat", "y"));
  EXPECT_FALSE(std::filesystem::exists(Real(stale)));
  for (const std::string& kept : {live, own, other, dataStale, elsewhere})
    EXPECT_TRUE(std::filesystem::exists(Real(kept))) << kept;
  ASSERT_TRUE(pf::WriteWholeFile(u"\\My Documents\\Velmorant\\calculator.dat", "0\n"));
  EXPECT_FALSE(std::filesystem::exists(Real(dataStale)));
  // The photo folder never receives a write, so its stale temporary survives.
  EXPECT_TRUE(std::filesystem::exists(Real(elsewhere))) << "nothing was written into its folder";
  EXPECT_EQ(Get("settings.dat"), "y");
}

TEST_F(DeviceBoundaryTest, AssetsInFoldersAreLookedUpLikeTheOthers) {
  Put("Program Files/Quenmoral/Landscape/MainMenu.png", "png");
  // Backslash and slash separators both find the asset in the program folder.
  for (const char* name : {"Landscape\\MainMenu.png", "Landscape/MainMenu.png"}) {
    const auto found = pf::FindAsset(name);
    ASSERT_TRUE(found) << name;
    EXPECT_EQ(*found, Real("Program Files/Quenmoral/Landscape/MainMenu.png"));
  }
  // Parent steps, a leading separator, a "." component, an empty name and a missing file are all
  // refused.
  for (const char* name : {"Landscape\\..\\..\\x", "\\Landscape\\MainMenu.png", "Landscape\\.\\MainMenu.png", "",
                           "Landscape\\Nothing.png"})
    EXPECT_FALSE(pf::FindAsset(name)) << name;

  // Beside the executable, in a folder of its own.
  const std::filesystem::path beside = pf::RealExecutablePath().parent_path() / "qm-asset-folder";
  // The asset folder is made beside the executable and removed at the end of the test, so nothing
  // stays there for later runs.
  std::filesystem::create_directories(beside);
  std::ofstream(beside / "pad.png") << "png";
  EXPECT_EQ(pf::FindAsset("qm-asset-folder\\pad.png"), beside / "pad.png");
  std::filesystem::remove_all(beside);
}

}  // namespace
