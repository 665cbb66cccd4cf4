/*
 * Checks the resource pack format end to end. PackWriter must build the exact byte layout of a
 * worked example. ResourcePack opens the written file, and FindPackEntry resolves paths in its
 * node tree. PackEntryReader streams stored and compressed entries. The read tests share one pack
 * built in PackReadTest::SetUp from the worked example plus two compressed text entries; a reader
 * needs an open pack, and the pack counts the readers open on it so that Close can report them.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "PackFixtures.h"
#include "ui/pack/PackEntryReader.h"
#include "ui/pack/ResourcePack.h"

namespace qm {
namespace {

using test::Bytes;

// Three entries whose names show both the padded and the unpadded node.
PackWriter WorkedExample() {
  // The entries are added out of name order; the layout test shows them come out as ab, c.bmp, vga
  // whichever order they were added in.
  PackWriter writer;
  EXPECT_EQ(writer.AddFile("/vga/Font.png", Bytes("PNGDATA"), false), kKitOk);
  EXPECT_EQ(writer.AddFile("/c.bmp", Bytes("BM"), false), kKitOk);
  EXPECT_EQ(writer.AddFile("/ab", Bytes("xyz"), false), kKitOk);
  return writer;
}

TEST(PackWriter, WritesTheWorkedLayout) {
  std::vector<uint8_t> bytes;
  ASSERT_EQ(WorkedExample().Build(bytes), kKitOk);
  // The header is 12 bytes. A folder node is a 2-byte child count, a length byte and the name. A
  // file node is 0xFFFF, the length byte, the name, one pad byte when length byte plus name is
  // odd, then size, a zero word and data offset. The directory runs 12 + 4 (root) + 18 (ab) + 20
  // (c.bmp) + 6 (vga) + 24 (Font.png) = 84, so data starts there: xyz at 84, BM at 87, PNGDATA at
  // 89.
  const std::vector<uint8_t> expected = {
      'G', 'D', 'v', 'f', 1, 0, 0, 0, 84, 0, 0, 0,               // magic, version, directory end
      3, 0, 1, '/',                                             // root "/": 1 + 1 is even, no pad
      0xFF, 0xFF, 2, 'a', 'b', 0, 3, 0, 0, 0, 0, 0, 0, 0, 84, 0, 0, 0,  // "ab" + pad, stored at 84
      0xFF, 0xFF, 5, 'c', '.', 'b', 'm', 'p', 2, 0, 0, 0, 0, 0, 0, 0, 87, 0, 0, 0,  // no pad
      1, 0, 3, 'v', 'g', 'a',                                   // folder with one child
      0xFF, 0xFF, 8, 'F', 'o', 'n', 't', '.', 'p', 'n', 'g', 0, 7, 0, 0, 0, 0, 0, 0, 0, 89, 0, 0, 0,
      'x', 'y', 'z', 'B', 'M', 'P', 'N', 'G', 'D', 'A', 'T', 'A'};
  EXPECT_EQ(bytes, expected);

  // The same entries in another order give the same bytes.
  PackWriter reordered;
  reordered.AddFile("/ab", Bytes("xyz"), false);
  reordered.AddFile("/c.bmp", Bytes("BM"), false);
  reordered.AddFile("/vga/Font.png", Bytes("PNGDATA"), false);
  std::vector<uint8_t> again;
  ASSERT_EQ(reordered.Build(again), kKitOk);
  EXPECT_EQ(again, bytes);
}

TEST(PackWriter, RefusesPathsThePackCannotHold) {
  PackWriter writer;
  ASSERT_EQ(writer.AddFile("/dir/file", Bytes("1"), false), kKitOk);
  // Refused in turn: the empty path, the root itself, no leading slash, a duplicate, a path below
  // a file, and empty components from doubled or trailing slashes.
  for (const char* path : {"", "/", "dir/x", "/dir/file", "/dir/file/below", "/dir//x", "/dir/", "//x"}) {
    EXPECT_EQ(writer.AddFile(path, Bytes("2"), false), kKitInvalidArg) << path;
  }
  // A name sits behind one length byte, so 255 characters is the longest accepted.
  EXPECT_EQ(writer.AddFile("/" + std::string(256, 'n'), Bytes("2"), false), kKitInvalidArg);
  EXPECT_EQ(writer.AddFile("/" + std::string(255, 'n'), Bytes("2"), false), kKitOk);
}

class PackReadTest : public ::testing::Test {
protected:
  void SetUp() override {
    PackWriter writer = WorkedExample();
    // Both extra entries are compressed; the empty one covers a zero-length compressed entry.
    ASSERT_EQ(writer.AddFile("/text/long.txt", Bytes(test::LongText()), true), kKitOk);
    ASSERT_EQ(writer.AddFile("/text/empty", {}, true), kKitOk);
    std::vector<uint8_t> bytes;
    ASSERT_EQ(writer.Build(bytes), kKitOk);
    // Written to an absolute path in the working folder; the fixture's pack stays open on it for
    // the whole test.
    path = test::WritePackBytes(bytes, "read.pack");
    ASSERT_EQ(pack.OpenHostFile(path), kKitOk);
  }
  std::filesystem::path path;
  ResourcePack pack;
};

TEST_F(PackReadTest, PathLookUps) {
  const PackNode* node = nullptr;
  // Lookups walk from the root node and hand back the file node, whose size field is the entry's
  // uncompressed length.
  EXPECT_EQ(FindPackEntry("/ab", pack.GetRoot(), node), kKitOk);
  EXPECT_EQ(node->size, 3u);
  EXPECT_EQ(FindPackEntry("/vga/Font.png", pack.GetRoot(), node), kKitOk);
  EXPECT_EQ(node->size, 7u);
  // Matching is exact and case-sensitive, so each of these misses: folders, the root, trailing or
  // doubled slashes, a prefix or extension of a name, and anything below a file. The out node is
  // reset to nullptr on each miss.
  for (const char* path : {"ab", "/AB", "/Ab", "/vga/font.png", "/vga", "/vga/", "/ab/", "/ab/x", "//ab",
                           "/vga//Font.png", "/vga/Font.png/", "/", "", "/a", "/abc", "/text/long.txt/x"}) {
    EXPECT_EQ(FindPackEntry(path, pack.GetRoot(), node), kPackPathNotFound) << path;
    EXPECT_EQ(node, nullptr);
  }
  PackEntryReader reader;
  // A UTF-16 path holding a code unit above one byte finds nothing, and the reader stays closed.
  EXPECT_EQ(reader.Open(&pack, u"/vga/Font\u0100png"), kPackPathNotFound);
  EXPECT_FALSE(reader.IsOpen());
}

TEST_F(PackReadTest, StoredReadsStopAtTheEntrysEnd) {
  PackEntryReader reader;
  ASSERT_EQ(reader.Open(&pack, u"/ab"), kKitOk);
  uint32_t size = 0;
  bool compressed = true;
  ASSERT_EQ(reader.GetSize(&size, &compressed), kKitOk);
  EXPECT_EQ(size, 3u);
  EXPECT_FALSE(compressed);
  char buffer[16] = {};
  // Read takes the requested count and overwrites it with the number of bytes delivered.
  uint32_t count = 2;
  ASSERT_EQ(reader.Read(buffer, &count), kKitOk);
  EXPECT_EQ(count, 2u);
  count = 10;  // more than remains: exactly the remaining byte
  ASSERT_EQ(reader.Read(buffer + 2, &count), kKitOk);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(std::string(buffer, 3), "xyz");
  // At the entry's end a read still succeeds but delivers nothing.
  count = 10;
  ASSERT_EQ(reader.Read(buffer, &count), kKitOk);
  EXPECT_EQ(count, 0u);
  // Rewind puts the position back at the entry's first byte.
  ASSERT_EQ(reader.Rewind(), kKitOk);
  count = 16;
  ASSERT_EQ(reader.Read(buffer, &count), kKitOk);
  EXPECT_EQ(count, 3u);
}

TEST_F(PackReadTest, CompressedReadsInChunksAndRewinds) {
  const std::string text = test::LongText();
  PackEntryReader reader;
  ASSERT_EQ(reader.Open(&pack, u"/text/long.txt"), kKitOk);
  uint32_t size = 0;
  bool compressed = false;
  ASSERT_EQ(reader.GetSize(&size, &compressed), kKitOk);
  EXPECT_EQ(size, text.size());
  EXPECT_TRUE(compressed);
  // GetCompressedSize reports the stored byte count, which LongText's repetition keeps below its
  // 13,090 text bytes.
  EXPECT_LT(reader.GetCompressedSize(), size);
  // The second pass runs after Rewind, so it checks that a rewound compressed entry gives the
  // whole text again from its start.
  for (int pass = 0; pass < 2; ++pass) {
    std::string got;
    // A 7-byte chunk makes most reads stop partway through a line and forces many calls; the guard
    // bounds the loop if a read never reports zero.
    char chunk[7];
    for (int guard = 0; guard < 10000; ++guard) {
      uint32_t count = sizeof chunk;
      ASSERT_EQ(reader.Read(chunk, &count), kKitOk);
      if (count == 0) break;
      got.append(chunk, count);
    }
    EXPECT_EQ(got, text);
    ASSERT_EQ(reader.Rewind(), kKitOk);
  }
  // An empty compressed entry opens, and its first read gives zero bytes.
  PackEntryReader empty;
  ASSERT_EQ(empty.Open(&pack, u"/text/empty"), kKitOk);
  char byte;
  uint32_t count = 1;
  EXPECT_EQ(empty.Read(&byte, &count), kKitOk);
  EXPECT_EQ(count, 0u);
}

TEST_F(PackReadTest, ResultCodesOfStreamsAndPack) {
  PackEntryReader reader;
  uint32_t size = 0;
  bool compressed = false;
  char buffer[4];
  uint32_t count = 4;
  // A reader that was never opened refuses every call, and Read also zeroes the count.
  EXPECT_EQ(reader.GetSize(&size, &compressed), kPackStreamNotOpen);
  EXPECT_EQ(reader.Read(buffer, &count), kPackStreamNotOpen);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(reader.Rewind(), kPackStreamNotOpen);
  EXPECT_EQ(reader.Open(nullptr, u"/ab"), kKitInvalidArg);
  EXPECT_EQ(reader.Open(&pack, nullptr), kKitInvalidArg);

  ASSERT_EQ(reader.Open(&pack, u"/ab"), kKitOk);
  EXPECT_EQ(reader.GetSize(nullptr, &compressed), kKitInvalidArg);
  EXPECT_EQ(reader.GetSize(&size, nullptr), kKitInvalidArg);
  count = 4;
  // A null argument fails with the count zeroed and leaves the stream open, as the open stream
  // count of one shows.
  EXPECT_EQ(reader.Read(nullptr, &count), kKitInvalidArg);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(reader.Read(buffer, nullptr), kKitInvalidArg);
  EXPECT_EQ(pack.GetOpenStreamCount(), 1);

  // Reopening on a path that is not there leaves the reader closed.
  EXPECT_EQ(reader.Open(&pack, u"/nothing"), kPackPathNotFound);
  EXPECT_FALSE(reader.IsOpen());
  // The failed open closed the earlier stream, so the pack no longer counts it.
  EXPECT_EQ(pack.GetOpenStreamCount(), 0);

  PackEntryReader compressedReader;
  ASSERT_EQ(reader.Open(&pack, u"/ab"), kKitOk);
  ASSERT_EQ(compressedReader.Open(&pack, u"/text/long.txt"), kKitOk);
  count = 4;
  // One read first, so the compressed stream is partway into its entry when the pack closes under
  // it.
  ASSERT_EQ(compressedReader.Read(buffer, &count), kKitOk);
  EXPECT_EQ(pack.GetOpenStreamCount(), 2);
  // Closing the pack under open streams: reported, closed anyway, and the
  // streams no longer reach the unmapped file.
  EXPECT_EQ(pack.Close(), kPackStreamsOpen);
  EXPECT_FALSE(pack.IsOpen());
  EXPECT_FALSE(reader.IsOpen());
  count = 4;
  EXPECT_EQ(reader.Read(buffer, &count), kPackStreamNotOpen);
  count = 4;
  EXPECT_EQ(compressedReader.Read(buffer, &count), kPackStreamNotOpen);
  // A second Close on a pack that is already closed succeeds.
  EXPECT_EQ(pack.Close(), kKitOk);
  // Opening a reader on a closed pack reports kPackNotMapped rather than a missing path.
  EXPECT_EQ(reader.Open(&pack, u"/ab"), kPackNotMapped);

  // Open takes a pack name and OpenHostFile takes a host path; both report a file that isn't there
  // as kPackFileMissing.
  EXPECT_EQ(pack.Open(nullptr), kKitInvalidArg);
  EXPECT_EQ(pack.OpenHostFile("no-such.pack"), kPackFileMissing);
  EXPECT_EQ(pack.Open(u"no-such-pack-name"), kPackFileMissing);
}

TEST_F(PackReadTest, OpensBySystemPathUnderTheDeviceRoot) {
  const std::filesystem::path root = std::filesystem::absolute("device");
  // QUENMORAL_ROOT names the host folder standing for the device root; the pack is copied under
  // its Program Files/Quenmoral folder.
  setenv("QUENMORAL_ROOT", root.c_str(), 1);
  std::filesystem::create_directories(root / "Program Files" / "Quenmoral");
  std::filesystem::copy_file(path, root / "Program Files" / "Quenmoral" / "manifold",
                             std::filesystem::copy_options::overwrite_existing);
  ResourcePack byName;
  // A bare name is looked up in that program folder.
  EXPECT_EQ(byName.Open(u"manifold"), kKitOk);
  ResourcePack byPath;
  // A backslash path is taken from the device root and reaches the same copy.
  EXPECT_EQ(byPath.Open(u"\\Program Files\\Quenmoral\\manifold"), kKitOk);
  PackEntryReader reader;
  EXPECT_EQ(reader.Open(&byPath, u"/c.bmp"), kKitOk);
  // Cleared so that later tests resolve names without this root.
  unsetenv("QUENMORAL_ROOT");
}

}  // namespace
}  // namespace qm
