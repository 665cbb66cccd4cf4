/*
 * Runs the built qm_packwriter tool on manifest files and reads back the packs it writes through
 * ResourcePack and PackEntryReader. It also checks that the tool refuses bad manifests and bad
 * arguments.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "PackFixtures.h"
#include "ui/pack/PackEntryReader.h"
#include "ui/pack/ResourcePack.h"

namespace qm {
namespace {

int RunTool(const std::string& arguments) {
  // Error output is discarded; the status from std::system is non-zero whenever the tool fails.
  const std::string command = std::string(QM_BINARY_DIR) + "/ui/qm_packwriter " + arguments + " 2>/dev/null";
  return std::system(command.c_str());
}

TEST(PackWriterTool, BuildsAPackFromAManifest) {
  std::filesystem::create_directories("tool/src");
  std::ofstream("tool/src/a.bmp", std::ios::binary) << "BMstored";
  std::ofstream("tool/src/b c.png", std::ios::binary) << test::LongText();
  // Covers a comment line, a blank line, runs of spaces, a CRLF ending and a source path
  // containing a space. The sources are found under tool/, so source paths are relative to the
  // manifest's folder.
  std::ofstream("tool/manifest.txt") << "# skin entries\n"
                                        "stored  /a.bmp  src/a.bmp\n\n"
                                        "deflate /vga/b.png src/b c.png\r\n";
  ASSERT_EQ(RunTool("tool/out.pack tool/manifest.txt"), 0);
  ResourcePack pack;
  ASSERT_EQ(pack.OpenHostFile("tool/out.pack"), kKitOk);
  PackEntryReader reader;
  ASSERT_EQ(reader.Open(&pack, u"/vga/b.png"), kKitOk);
  uint32_t size = 0;
  bool compressed = false;
  ASSERT_EQ(reader.GetSize(&size, &compressed), kKitOk);
  EXPECT_TRUE(compressed);
  // Reads the whole decompressed entry in one call, sized from GetSize.
  std::string text(size, '\0');
  uint32_t count = size;
  ASSERT_EQ(reader.Read(text.data(), &count), kKitOk);
  EXPECT_EQ(text, test::LongText());
  reader.Close();
  ASSERT_EQ(reader.Open(&pack, u"/a.bmp"), kKitOk);
  ASSERT_EQ(reader.GetSize(&size, &compressed), kKitOk);
  EXPECT_FALSE(compressed);
  // "BMstored" is 8 bytes and is kept as is.
  EXPECT_EQ(size, 8u);

  // Deterministic: a second run gives the same bytes.
  ASSERT_EQ(RunTool("tool/again.pack tool/manifest.txt"), 0);
  std::ifstream first("tool/out.pack", std::ios::binary), second("tool/again.pack", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}),
            std::string(std::istreambuf_iterator<char>(second), {}));
}

TEST(PackWriterTool, RefusesBadManifests) {
  std::filesystem::create_directories("tool");
  std::ofstream("tool/x") << "x";
  // In turn: an unknown method, a missing source, a pack path without its leading slash, a source
  // file that doesn't exist, and the same entry twice.
  for (const char* manifest : {"zip /a x\n", "stored /a\n", "stored a x\n", "stored /a missing-file\n",
                               "stored /a x\nstored /a x\n"}) {
    std::ofstream("tool/bad.txt") << manifest;
    EXPECT_NE(RunTool("tool/bad.pack tool/bad.txt"), 0) << manifest;
  }
  EXPECT_NE(RunTool("tool/bad.pack tool/no-manifest.txt"), 0);
  EXPECT_NE(RunTool("only-one-argument"), 0);
}

}  // namespace
}  // namespace qm
