/*
 * Feeds crafted and cut pack files to ResourcePack and checks the status code each open returns:
 * bad magic, bad version or directory overrun for the header and directory, and the corrupt-data
 * code when a compressed entry is read through PackEntryReader. Good packs come from PackWriter
 * and are then damaged by overwriting little-endian 32-bit fields with PutU32. Every pack reaches
 * ResourcePack as a host file written by WritePackBytes. In the cases checked, a failed open
 * leaves the pack closed.
 */
#include <gtest/gtest.h>

#include "PackFixtures.h"
#include "ui/pack/PackEntryReader.h"
#include "ui/pack/ResourcePack.h"

namespace qm {
namespace {

using test::Bytes;
using test::PutU32;

KitStatus OpenBytes(ResourcePack& pack, const std::vector<uint8_t>& bytes) {
  return pack.OpenHostFile(test::WritePackBytes(bytes, "crafted.pack"));
}

// The twelve header bytes are four magic bytes, version 1 as a 32-bit little-endian value, and the
// directory end at offset 8.
std::vector<uint8_t> Header(uint32_t directoryEnd) {
  std::vector<uint8_t> bytes = {'G', 'D', 'v', 'f', 1, 0, 0, 0, 0, 0, 0, 0};
  PutU32(bytes, 8, directoryEnd);
  return bytes;
}

TEST(PackCorrupt, HeaderAndDirectoryCodes) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    KitStatus expected;
  };
  // The root node's bytes follow the header, and a directory end of 16 covers exactly a four-byte
  // root.
  auto withRoot = [](std::vector<uint8_t> tail, uint32_t end) {
    std::vector<uint8_t> bytes = Header(end);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
  };
  // Fewer than four bytes or a wrong-case magic fail on the magic, and the magic alone or version
  // 2 fail on the version. After that, any directory end, name length or child count that would
  // read past its bounds gives the overrun code, and only the well-formed empty root opens.
  const Case cases[] = {
      {"empty file", {}, kPackBadMagic},
      {"three bytes", {'G', 'D', 'v'}, kPackBadMagic},
      {"magic case", Bytes("gDvf\1\0\0\0\14\0\0\0"), kPackBadMagic},
      {"magic only", Bytes("GDvf"), kPackBadVersion},
      {"version 2", Bytes(std::string("GDvf\2\0\0\0\14\0\0\0", 12)), kPackBadVersion},
      {"no directory end", Bytes(std::string("GDvf\1\0\0\0\14\0", 10)), kPackDirectoryOverrun},
      {"end before the root", Header(12), kPackDirectoryOverrun},
      {"end past the file", withRoot({0, 0, 1, '/'}, 100), kPackDirectoryOverrun},
      {"name past the end", withRoot({0, 0, 9, '/'}, 16), kPackDirectoryOverrun},
      {"children missing", withRoot({2, 0, 1, '/'}, 16), kPackDirectoryOverrun},
      {"huge child count", withRoot({0xFE, 0xFF, 1, '/'}, 16), kPackDirectoryOverrun},
      {"file fields cut", withRoot({0xFF, 0xFF, 1, '/', 1, 0, 0, 0}, 20), kPackDirectoryOverrun},
      {"empty root", withRoot({0, 0, 1, '/'}, 16), kKitOk},
  };
  for (const Case& c : cases) {
    ResourcePack pack;
    EXPECT_EQ(OpenBytes(pack, c.bytes), c.expected) << c.what;
    EXPECT_EQ(pack.IsOpen(), c.expected == kKitOk) << c.what;
  }
}

TEST(PackCorrupt, EntriesThatRunPastTheFileAreRefused) {
  PackWriter writer;
  writer.AddFile("/a", Bytes("hello"), false);
  std::vector<uint8_t> bytes;
  ASSERT_EQ(writer.Build(bytes), kKitOk);
  // The file node's fields follow the header, the root node "/" and the
  // node's own count, length byte and name "a" (1 + 1 is even: no pad).
  const size_t fields = 12 + 4 + 4;
  // Each copy changes one field of the file node so that it reaches past the file: a size of 6 for
  // five stored bytes, an offset near 2^32, or a compressed size of 1000.
  auto bigSize = bytes;
  PutU32(bigSize, fields, 6);
  auto farOffset = bytes;
  PutU32(farOffset, fields + 8, 0xFFFFFFF0u);
  auto bigCompressed = bytes;
  PutU32(bigCompressed, fields + 4, 1000);
  for (const auto& crafted : {bigSize, farOffset, bigCompressed}) {
    ResourcePack pack;
    EXPECT_EQ(OpenBytes(pack, crafted), kPackDirectoryOverrun);
  }
  ResourcePack pack;
  EXPECT_EQ(OpenBytes(pack, bytes), kKitOk);
}

TEST(PackCorrupt, DeepTreesAreRefusedWithoutExhaustingTheStack) {
  // Each level is a node with one child named "d", closed by a childless node, so a depth of n
  // nests n + 1 nodes.
  auto nested = [](int depth) {
    std::vector<uint8_t> directory;
    for (int i = 0; i < depth; ++i) directory.insert(directory.end(), {1, 0, 1, 'd'});
    directory.insert(directory.end(), {0, 0, 1, 'd'});
    std::vector<uint8_t> bytes = Header(static_cast<uint32_t>(12 + directory.size()));
    bytes.insert(bytes.end(), directory.begin(), directory.end());
    return bytes;
  };
  ResourcePack pack;
  // Exactly kPackMaxDepth levels are accepted and one more is refused. A depth of 200000 must also
  // return the overrun code rather than exhaust the stack.
  EXPECT_EQ(OpenBytes(pack, nested(kPackMaxDepth)), kKitOk);
  EXPECT_EQ(OpenBytes(pack, nested(kPackMaxDepth + 1)), kPackDirectoryOverrun);
  EXPECT_EQ(OpenBytes(pack, nested(200000)), kPackDirectoryOverrun);
}

class CompressedCorruptTest : public ::testing::Test {
protected:
  void SetUp() override {
    PackWriter writer;
    ASSERT_EQ(writer.AddFile("/z", Bytes(test::LongText()), true), kKitOk);
    ASSERT_EQ(writer.Build(bytes), kKitOk);
    const size_t fields = 12 + 4 + 4;
    sizeAt = fields;
    // Only the two low bytes of the entry's little-endian data offset are read, so the compressed
    // stream is taken to start below offset 65536.
    dataAt = bytes[fields + 8] | bytes[fields + 9] << 8;
  }
  // Reads the whole entry in one call as the image loader does.
  KitStatus ReadAll(const std::vector<uint8_t>& crafted, uint32_t& count) {
    ResourcePack pack;
    EXPECT_EQ(OpenBytes(pack, crafted), kKitOk);
    PackEntryReader reader;
    EXPECT_EQ(reader.Open(&pack, u"/z"), kKitOk);
    // The buffer is 100 bytes longer than the text and filled with 0xEE, and count comes back as
    // the number of bytes the read delivered.
    std::vector<uint8_t> buffer(test::LongText().size() + 100, 0xEE);
    count = static_cast<uint32_t>(buffer.size());
    return reader.Read(buffer.data(), &count);
  }
  std::vector<uint8_t> bytes;
  size_t sizeAt = 0;
  size_t dataAt = 0;
};

TEST_F(CompressedCorruptTest, DamagedStreamsGiveTheCorruptCode) {
  uint32_t count = 0;
  EXPECT_EQ(ReadAll(bytes, count), kKitOk);
  EXPECT_EQ(count, test::LongText().size());

  auto header = bytes;
  // A damaged zlib header, a scrambled body and a recorded size longer than the stream all give
  // the corrupt code; the first and the last also report zero bytes delivered.
  header[dataAt] = 0x00;  // not a zlib header
  EXPECT_EQ(ReadAll(header, count), kPackCorruptData);
  EXPECT_EQ(count, 0u);

  auto body = bytes;
  for (size_t i = dataAt + 10; i < dataAt + 40; ++i) body[i] ^= 0xA5;
  EXPECT_EQ(ReadAll(body, count), kPackCorruptData);

  // Claims more bytes than the stream holds: an early end is damage, not
  // success with a short buffer.
  auto longer = bytes;
  PutU32(longer, sizeAt, static_cast<uint32_t>(test::LongText().size() + 5));
  EXPECT_EQ(ReadAll(longer, count), kPackCorruptData);
  EXPECT_EQ(count, 0u);

  // Claims fewer: never more than the recorded size is delivered.
  auto shorter = bytes;
  PutU32(shorter, sizeAt, 10);
  EXPECT_EQ(ReadAll(shorter, count), kKitOk);
  EXPECT_EQ(count, 10u);
}

TEST(PackCorrupt, EveryTruncationOfAGoodPackFailsCleanly) {
  PackWriter writer;
  writer.AddFile("/one.bmp", Bytes("BMxx"), false);
  writer.AddFile("/vga/two.png", Bytes(test::LongText()), true);
  std::vector<uint8_t> bytes;
  ASSERT_EQ(writer.Build(bytes), kKitOk);
  // Every prefix from the empty file up to one byte short is opened, and each must fail with one
  // of the three header or directory codes.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    ResourcePack pack;
    const std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    const KitStatus status = OpenBytes(pack, part);
    EXPECT_TRUE(status == kPackBadMagic || status == kPackBadVersion || status == kPackDirectoryOverrun)
        << cut << " " << std::hex << status;
  }
}

}  // namespace
}  // namespace qm
