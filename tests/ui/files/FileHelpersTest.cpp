/*
 * Tests the path helpers on a TempDeviceRoot, where Real and Put map device paths such as "\My
 * Documents" to a temporary host folder. They cover the global data directory, how a name is
 * resolved into it or into the program folder, folder creation, streams, deleting, listing, name
 * checks and storage cards. TearDown clears the data directory so that its global setting does not
 * carry into the next test.
 */
#include "ui/files/FileHelpers.h"

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "tests/platform/paths/TempDeviceRoot.h"
#include "ui/files/DataFile.h"

namespace {

class FileHelpersTest : public TempDeviceRoot {
 protected:
  void TearDown() override {
    qm::ClearDataDirectory();
    TempDeviceRoot::TearDown();
  }
};

TEST_F(FileHelpersTest, DataDirectoryEndsInABackslash) {
  // SetDataDirectory adds a trailing backslash when none is present, keeps one that is there, and
  // leaves an empty name empty.
  qm::SetDataDirectory(u"\\My Documents");
  EXPECT_EQ(qm::gDataDirectory, u"\\My Documents\\");
  qm::SetDataDirectory(u"\\My Documents\\Velmorant\\");
  EXPECT_EQ(qm::gDataDirectory, u"\\My Documents\\Velmorant\\");
  qm::SetDataDirectory(u"");
  EXPECT_EQ(qm::gDataDirectory, u"");
  qm::SetDataDirectory(u"x");
  qm::ClearDataDirectory();
  EXPECT_EQ(qm::gDataDirectory, u"");
}

TEST_F(FileHelpersTest, TheStartUpFoldersAreReallyCreated) {
  // The shell's sequence: a name starting with "\" is a full path, not one
  // below the data directory.
  EXPECT_TRUE(qm::platform::CreateFolder(u"\\My Documents"));
  qm::SetDataDirectory(u"\\My Documents");
  EXPECT_TRUE(qm::CreateDataDirectory(u"\\My Documents\\Velmorant"));
  EXPECT_TRUE(qm::CreateDataDirectory(u"\\My Documents\\Velmorant\\ScreenShots"));
  EXPECT_TRUE(qm::CreateDataDirectory(u"\\My Documents\\Velmorant"));  // existing: no error
  EXPECT_TRUE(std::filesystem::is_directory(Real("My Documents/Velmorant/ScreenShots")));
  // Had the full path been joined to the data directory, a "My Documents/My Documents" folder
  // would exist.
  EXPECT_FALSE(std::filesystem::exists(Real("My Documents/My Documents")));
}

TEST_F(FileHelpersTest, NamesAreOpenedInTheDataDirectoryOrTheProgramFolder) {
  // With no data directory set, relative names resolve under the program folder, for both paths
  // and folder creation.
  EXPECT_EQ(qm::DataDirectoryPath(u"Calculator\\a.pqc"), u"\\Program Files\\Quenmoral\\Calculator\\a.pqc");
  EXPECT_TRUE(qm::CreateDataDirectory(u"Calculator"));
  EXPECT_TRUE(std::filesystem::is_directory(Real("Program Files/Quenmoral/Calculator")));

  Put("My Documents/Velmorant/settings.dat", "1\n");
  qm::SetDataDirectory(u"\\My Documents\\Velmorant\\");
  EXPECT_EQ(qm::DataDirectoryPath(u"settings.dat"), u"\\My Documents\\Velmorant\\settings.dat");
  EXPECT_TRUE(qm::ExistsInDataDirectory(u"settings.dat"));
  EXPECT_FALSE(qm::ExistsInDataDirectory(u"calculator.dat"));
  // A name starting with a backslash is kept as given.
  EXPECT_EQ(qm::DataDirectoryPath(u"\\Other\\x.dat"), u"\\Other\\x.dat");
  qm::DataStream stream = qm::OpenInDataDirectory(u"settings.dat", qm::platform::FileMode::Read);
  ASSERT_TRUE(qm::IsStreamOpen(stream));
  stream->ReadByte();
  // After one ReadByte the position is 1, the length is the file's 2 bytes, and the next read
  // returns the first byte again.
  EXPECT_EQ(qm::GetStreamLength(stream), 2);
  EXPECT_EQ(stream->ReadByte(), '1');  // the length leaves the stream at its start
  EXPECT_TRUE(qm::RewindStream(stream));
  EXPECT_TRUE(qm::CloseStream(stream));
  EXPECT_FALSE(qm::IsStreamOpen(stream));
  // A closed stream reports a length of -1 and cannot be rewound.
  EXPECT_EQ(qm::GetStreamLength(stream), -1);
  EXPECT_FALSE(qm::RewindStream(stream));
}

TEST_F(FileHelpersTest, NoNameReachesOutsideTheDeviceRoot) {
  // A file beside the root, named after it so that parallel runs keep apart.
  const std::string outside = root_.filename().string() + "-outside.dat";
  const std::u16string wide(outside.begin(), outside.end());
  Put("../" + outside, "secret");
  // Each name climbs out through "..": as a relative name, from the root, after a made-up folder
  // and after a real one. None is found, created or deleted, and a data directory of "\..\.." does
  // not help either.
  for (const std::u16string& name : {u"..\\" + wide, u"\\..\\" + wide, u"a\\..\\..\\" + wide,
                                     u"\\My Documents\\..\\..\\" + wide}) {
    EXPECT_FALSE(qm::ExistsInDataDirectory(name));
    qm::DataFile file;
    EXPECT_FALSE(file.Open(name, qm::DataFileWrite));
    EXPECT_FALSE(qm::DeleteProgramFile(name));
  }
  qm::SetDataDirectory(u"\\..\\..");
  EXPECT_FALSE(qm::ExistsInDataDirectory(wide));
  EXPECT_EQ(Get("../" + outside), "secret");
  std::filesystem::remove(Real("../" + outside));
}

TEST_F(FileHelpersTest, DeletingUsesTheProgramFolderOnly) {
  Put("Program Files/Quenmoral/Calculator/a.pqc", "x");
  Put("My Documents/Calculator/a.pqc", "x");
  qm::SetDataDirectory(u"\\My Documents");
  // The relative name resolves under the program folder even while a data directory is set. The
  // same-named file under My Documents stays, and a second delete fails because the file is gone.
  EXPECT_TRUE(qm::DeleteProgramFile(u"Calculator\\a.pqc"));
  EXPECT_FALSE(std::filesystem::exists(Real("Program Files/Quenmoral/Calculator/a.pqc")));
  EXPECT_TRUE(std::filesystem::exists(Real("My Documents/Calculator/a.pqc")));
  EXPECT_FALSE(qm::DeleteProgramFile(u"Calculator\\a.pqc"));
}

TEST_F(FileHelpersTest, ProgramPathAndDocumentListing) {
  std::u16string path = u"[";
  // AppendProgramPath adds the program folder and the name after whatever the string already
  // holds, here after "[".
  qm::AppendProgramPath(path, u"Graphing\\*pq2*");
  EXPECT_EQ(path, u"[\\Program Files\\Quenmoral\\Graphing\\*pq2*");
  Put("Program Files/Quenmoral/Graphing/b.pq2", "");
  Put("Program Files/Quenmoral/Graphing/A.PQ2", "");
  Put("Program Files/Quenmoral/Graphing/c.pqc", "");
  // The pattern "*pq2*" matches regardless of case and skips the .pqc file.
  EXPECT_EQ(qm::ListMatchingFiles(path.substr(1)), (std::vector<std::u16string>{u"A.PQ2", u"b.pq2"}));
}

TEST_F(FileHelpersTest, FileNameCheck) {
  for (const char16_t* bad : {u"a\"b", u"a/b", u"a:b", u"a*", u"a?", u"<a", u"a>", u"a|b", u"a\\b"}) {
    EXPECT_FALSE(qm::IsValidFileName(bad));
  }
  for (const char16_t* good : {u"notes.pqc", u"", u"my file (2)", u"caf\u00E9"}) EXPECT_TRUE(qm::IsValidFileName(good));
  EXPECT_EQ(qm::kInvalidFileNameMessage, std::u16string(u"A file name cannot have [white]\\ / : * ? ") + u'"' + u" < > |[/]");
}

TEST_F(FileHelpersTest, StorageCardsInTheirOrder) {
  std::vector<std::u16string> cards = {u"stale"};
  // ListStorageCards empties the vector first, and with no "storage-cards" file the list stays
  // empty.
  qm::ListStorageCards(cards);
  EXPECT_TRUE(cards.empty());
  std::filesystem::create_directories(Real("Storage Card"));
  std::filesystem::create_directories(Real("CF Card"));
  Put("storage-cards", "Storage Card\nNone\nCF Card\n");
  qm::ListStorageCards(cards);
  // "None" has no folder and is left out, and the other names keep the order in which the file
  // lists them.
  EXPECT_EQ(cards, (std::vector<std::u16string>{u"Storage Card", u"CF Card"}));
}

}  // namespace
