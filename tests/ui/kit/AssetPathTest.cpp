// Where the kit finds the program's read-only files.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/Files.h"
#include "ui/graphics/KitPath.h"

namespace qm {
namespace {

// The loose landscape images are named with their folder; they are found
// beside the executable (and in the install data folder) like "manifold".
TEST(KitAssets, NamesWithAFolderAreFoundBesideTheProgram) {
  std::string pattern = (std::filesystem::temp_directory_path() / "qm-kit-root-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  ::setenv("QUENMORAL_ROOT", pattern.c_str(), 1);
  const std::filesystem::path beside = platform::RealExecutablePath().parent_path() / "Landscape";
  std::filesystem::create_directories(beside);
  std::ofstream(beside / "qm-kit-test.png", std::ios::binary) << "image";

  for (const char16_t* name : {u"Landscape\\qm-kit-test.png", u"Landscape/qm-kit-test.png"}) {
    std::vector<uint8_t> bytes;
    EXPECT_EQ(KitReadAssetFile(name, bytes), kKitOk);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "image");
  }
  std::filesystem::path host;
  EXPECT_EQ(KitFindAssetFile(u"\\Landscape\\qm-kit-test.png", host), kKitFileMissing);  // rooted: the device only
  EXPECT_EQ(KitFindAssetFile(u"Landscape\\..\\Landscape\\qm-kit-test.png", host), kKitFileMissing);

  std::filesystem::remove(beside / "qm-kit-test.png");
  std::error_code notEmpty;
  std::filesystem::remove(beside, notEmpty);
  ::unsetenv("QUENMORAL_ROOT");
  std::filesystem::remove_all(pattern);
}

}  // namespace
}  // namespace qm
