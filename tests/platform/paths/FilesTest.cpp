/*
 * Checks the file layer that works on device paths under a temporary root. A write goes to a
 * temporary and replaces the target only on Close, and Abandon discards it. Reads, folder
 * creation, deletion, listing and pattern matching stay inside the root and see only names the
 * device can hold. It also covers whole-file helpers on real paths, the program folder, asset
 * lookup and memory-mapped files, inspecting the root on disk through the fixture's Put, Get and
 * Real.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TempDeviceRoot.h"

namespace {

namespace pf = qm::platform;

class FilesTest : public TempDeviceRoot {};

TEST_F(FilesTest, WriteReplacesTheFileOnlyWhenClosed) {
  Put("doc.dat", "old\n");
  pf::FileStream stream;
  ASSERT_TRUE(stream.Open(u"\\doc.dat", pf::FileMode::Write));
  ASSERT_TRUE(stream.Write("new contents\n"));
  // Interrupted here (a crash, a full card): the old file is still whole.
  EXPECT_EQ(Get("doc.dat"), "old\n");
  // Until Close, the old contents stay whole. Close then puts the new contents in place in one
  // step.
  EXPECT_TRUE(stream.Close());
  EXPECT_EQ(Get("doc.dat"), "new contents\n");
  // A single entry in the root shows no temporary was left beside the replaced file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_), {}), 1);
}

TEST_F(FilesTest, AbandonedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  Put("doc.dat", "old\n");
  {
    pf::FileStream stream;
    // A path without a leading backslash also resolves from the root.
    ASSERT_TRUE(stream.Open(u"doc.dat", pf::FileMode::Write));
    stream.Write("half");
    // Abandon discards the temporary, so the stream's destruction at the end of the scope writes
    // nothing.
    stream.Abandon();
  }
  EXPECT_EQ(Get("doc.dat"), "old\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_), {}), 1);
}

TEST_F(FilesTest, WriteThatCannotBePutInPlaceIsReported) {
  pf::FileStream stream;
  ASSERT_TRUE(stream.Open(u"\\doc.dat", pf::FileMode::Write));
  stream.Write("x");
  // A folder now holds the target name, so Close reports false and leaves only that folder, with
  // no temporary beside it.
  std::filesystem::create_directories(Real("doc.dat/inside"));  // something took its place
  EXPECT_FALSE(stream.Close());
  EXPECT_TRUE(std::filesystem::is_directory(Real("doc.dat")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_), {}), 1);
}

TEST_F(FilesTest, OpeningFailsForMissingFoldersFoldersAndRefusedPaths) {
  pf::FileStream stream;
  EXPECT_FALSE(stream.Open(u"\\missing\\doc.dat", pf::FileMode::Write));
  // Reading a file that does not exist fails, and opening a folder fails in either mode.
  EXPECT_FALSE(stream.Open(u"\\doc.dat", pf::FileMode::Read));
  std::filesystem::create_directories(Real("folder"));
  EXPECT_FALSE(stream.Open(u"\\folder", pf::FileMode::Read));
  EXPECT_FALSE(stream.Open(u"\\folder", pf::FileMode::Write));
  EXPECT_FALSE(stream.Open(u"\\..\\doc.dat", pf::FileMode::Write));
  // After only failed opens, the stream stays closed.
  EXPECT_FALSE(stream.IsOpen());
}

TEST_F(FilesTest, WholeRealFilesRoundTripAndOnlyRegularFilesAreRead) {
  // The bytes include a NUL and 0xFF, so the round trip must carry binary content byte for byte.
  const std::string bytes("a\0b\xFF", 4);
  ASSERT_TRUE(pf::WriteWholeRealFile(Real("whole.bin"), bytes));
  std::vector<std::uint8_t> read;
  ASSERT_TRUE(pf::ReadWholeRealFile(Real("whole.bin"), read));
  EXPECT_EQ(std::string(read.begin(), read.end()), bytes);
  // The whole-file writer leaves no temporary behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_), {}), 1);

  EXPECT_FALSE(pf::WriteWholeRealFile(Real("missing/whole.bin"), bytes));
  EXPECT_FALSE(pf::ReadWholeRealFile(Real("missing.bin"), read));
  // A failed read leaves the output vector empty.
  EXPECT_TRUE(read.empty());
  // A FIFO is refused at once rather than waited on for a writer.
  ASSERT_EQ(::mkfifo(Real("pipe").c_str(), 0600), 0);
  // This read must return false at once, with no writer ever opening the FIFO.
  EXPECT_FALSE(pf::ReadWholeRealFile(Real("pipe"), read));
}

TEST_F(FilesTest, ReadLineStopsAfterALineFeedOrAtItsLimit) {
  Put("lines", "abc\ndefghij\nk");
  pf::FileStream stream;
  ASSERT_TRUE(stream.Open(u"lines", pf::FileMode::Read));
  // The length is 13: "abc\n" is 4 bytes, "defghij\n" is 8 and "k" is 1.
  EXPECT_EQ(stream.Length(), 13);
  std::string line;
  ASSERT_TRUE(stream.ReadLine(line, 10));
  EXPECT_EQ(line, "abc\n");
  // A limit of 4 cuts "defghij\n" after "defg", and the next call resumes at "hij\n". A final line
  // without a line feed is returned as it stands.
  ASSERT_TRUE(stream.ReadLine(line, 4));
  EXPECT_EQ(line, "defg");
  ASSERT_TRUE(stream.ReadLine(line, 10));
  EXPECT_EQ(line, "hij\n");
  ASSERT_TRUE(stream.ReadLine(line, 10));
  EXPECT_EQ(line, "k");
  // ReadLine returns false once nothing is left, and Rewind goes back to the first byte.
  EXPECT_FALSE(stream.ReadLine(line, 10));
  EXPECT_TRUE(stream.Rewind());
  EXPECT_EQ(stream.ReadByte(), 'a');
}

TEST_F(FilesTest, FoldersAreMadeOneLevelAtATime) {
  // CreateFolder makes no missing parents, so the nested folder fails until its parent exists, and
  // creating an existing folder fails too.
  EXPECT_FALSE(pf::CreateFolder(u"\\My Documents\\Velmorant"));
  EXPECT_TRUE(pf::CreateFolder(u"\\My Documents"));
  EXPECT_TRUE(pf::CreateFolder(u"\\My Documents\\Velmorant"));
  EXPECT_FALSE(pf::CreateFolder(u"\\My Documents\\Velmorant"));
  EXPECT_TRUE(pf::FolderExists(u"\\My Documents\\Velmorant"));
  EXPECT_FALSE(pf::FileExists(u"\\My Documents\\Velmorant"));
  // The escaping path is refused, and nothing is made beside the root.
  EXPECT_FALSE(pf::CreateFolder(u"\\My Documents\\..\\..\\escape"));
  EXPECT_FALSE(std::filesystem::exists(root_.parent_path() / "escape"));
}

TEST_F(FilesTest, DeleteRemovesRegularFilesOnly) {
  Put("a/doc.pqc", "x");
  // Deleting a folder fails and leaves it in place, and deleting a file that is already gone
  // fails.
  EXPECT_FALSE(pf::DeleteFile(u"\\a"));
  EXPECT_TRUE(pf::DeleteFile(u"\\a\\doc.pqc"));
  EXPECT_FALSE(pf::DeleteFile(u"\\a\\doc.pqc"));
  EXPECT_TRUE(std::filesystem::is_directory(Real("a")));
}

TEST_F(FilesTest, ListingMatchesCaseInsensitivelyAndShowsOnlyStorableFiles) {
  // Names that are not valid UTF-8, hold a character beyond Latin-1 or contain a backslash cannot
  // be device names, so they never appear in a listing.
  for (const char* name : {"one.pqc", "TWO.PQC", "three.rpn", "caf\xC3\xA9.pqc", "bad\xFF.pqc", "euro\xE2\x82\xAC.pqc",
                           "a\\b.pqc"}) {
    Put(std::string("Calculator/") + name, "x");
  }
  std::filesystem::create_directories(Real("Calculator/folder.pqc"));
  pf::FileStream pending;  // a write in progress leaves a temporary file
  ASSERT_TRUE(pending.Open(u"\\Calculator\\four.pqc", pf::FileMode::Write));

  // Results come in code-unit order, so uppercase TWO.PQC comes first. The folder named folder.pqc
  // and the pending write's temporary are left out.
  const std::vector<std::u16string> expected = {u"TWO.PQC", u"caf\u00E9.pqc", u"one.pqc"};
  EXPECT_EQ(pf::ListFiles(u"\\Calculator\\*pqc*"), expected);
  EXPECT_EQ(pf::ListFiles(u"\\Calculator\\*"),
            (std::vector<std::u16string>{u"TWO.PQC", u"caf\u00E9.pqc", u"one.pqc", u"three.rpn"}));
  EXPECT_TRUE(pf::ListFiles(u"\\Nowhere\\*").empty());
  // A pattern whose folder would leave the root lists nothing.
  EXPECT_TRUE(pf::ListFiles(u"\\..\\*").empty());
  // Abandon removes the pending write's temporary.
  pending.Abandon();
}

TEST_F(FilesTest, PatternMatching) {
  struct Case {
    std::u16string name, pattern;
    bool match;
  };
  // Matching ignores case, Latin-1 letters included, and '?' needs exactly one character. An empty
  // pattern matches only an empty name. The long name has no 'c', so no placement of the stars can
  // match.
  const Case cases[] = {
      {u"notes.pqc", u"*pqc*", true},   {u"notes.PQC", u"*.pqc", true}, {u"\u00C9t\u00E9", u"\u00E9T\u00C9", true},
      {u"notes.pq2", u"*pqc*", false},  {u"ab", u"a?", true},           {u"a", u"a?", false},
      {u"abcabd", u"*abd", true},       {u"", u"*", true},              {u"x", u"", false},
      {u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", u"*a*a*a*a*a*a*a*a*c", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pf::MatchesPattern(c.name, c.pattern), c.match) << std::string(c.name.begin(), c.name.end());
  }
}

TEST_F(FilesTest, ProgramFolderExistsOnceTheExecutablePathIsAsked) {
  // Asking for the executable path creates the program folder under the root, which the next line
  // checks.
  EXPECT_EQ(pf::ProgramExecutablePath(), u"\\Program Files\\Quenmoral\\Quenmoral.exe");
  EXPECT_TRUE(std::filesystem::is_directory(Real("Program Files/Quenmoral")));
}

TEST_F(FilesTest, AssetsAreFoundInTheProgramFolderFirst) {
  EXPECT_FALSE(pf::FindAsset("qm-test-asset-nowhere"));
  Put("Program Files/Quenmoral/qm-test-asset", "pack bytes");
  const auto found = pf::FindAsset("qm-test-asset");
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, Real("Program Files/Quenmoral/qm-test-asset"));
  // Parent steps are refused with either separator, even when they lead back to the same folder.
  EXPECT_FALSE(pf::FindAsset("..\\qm-test-asset"));
  EXPECT_FALSE(pf::FindAsset("../Quenmoral/qm-test-asset"));

  pf::MappedFile mapped;
  ASSERT_TRUE(mapped.Open(*found));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(mapped.data()), mapped.size()), "pack bytes");
  // Moving transfers the mapping: the source reports closed, and the target keeps the 10 bytes.
  pf::MappedFile moved = std::move(mapped);
  EXPECT_FALSE(mapped.IsOpen());
  EXPECT_EQ(moved.size(), 10u);
}

TEST_F(FilesTest, AssetsBesideTheExecutableAreFoundNext) {
  // The test executable itself stands in for an asset lying beside it.
  const std::filesystem::path executable = pf::RealExecutablePath();
  ASSERT_FALSE(executable.empty());
  // The executable's own file name resolves to its full path beside it, because nothing of that
  // name lies in the program folder.
  EXPECT_EQ(pf::FindAsset(executable.filename().string()), executable);
}

TEST_F(FilesTest, MappingAnEmptyFileGivesSizeZero) {
  Put("empty", "");
  pf::MappedFile mapped;
  ASSERT_TRUE(mapped.Open(Real("empty")));
  EXPECT_EQ(mapped.size(), 0u);
  // A failed Open leaves the MappedFile closed, even after an earlier successful Open.
  EXPECT_FALSE(mapped.Open(Real("missing")));
  EXPECT_FALSE(mapped.IsOpen());
}

}  // namespace
