/*
 * Tests DataFile, a save format with one value per text line, kept in the data directory under a
 * temporary device root. Ints, bools and longs are decimal lines. Colours are stored in a 16-bit
 * form, and strings are a byte-count line followed by a text line. Each Transfer call writes or
 * reads depending on how the file was opened. The tests check the exact bytes, atoi-like parsing,
 * the end-of-file and HasEnded rules, cut and binary input, the atomic replacement of the previous
 * file, and refused names.
 */
#include "ui/files/DataFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/platform/paths/TempDeviceRoot.h"

namespace {

using qm::DataFile;
using qm::DataFileRead;
using qm::DataFileWrite;

class DataFileTest : public TempDeviceRoot {
 protected:
  void SetUp() override {
    TempDeviceRoot::SetUp();
    std::filesystem::create_directories(Real("My Documents/Velmorant"));
    qm::SetDataDirectory(u"\\My Documents\\Velmorant");
  }
  void TearDown() override {
    qm::ClearDataDirectory();
    TempDeviceRoot::TearDown();
  }
  std::string Saved() const { return Get("My Documents/Velmorant/test.dat"); }
  void Save(const std::string& bytes) const { Put("My Documents/Velmorant/test.dat", bytes); }
  void OpenForReading(DataFile& file) const { ASSERT_TRUE(file.Open(u"test.dat", DataFileRead)); }
};

TEST_F(DataFileTest, WritesTheLineFormatByteForByte) {
  DataFile file;
  ASSERT_TRUE(file.Open(u"test.dat", DataFileWrite));
  int i = -12;
  bool b = true, f = false;
  std::uint32_t color = 0x007FFF, white = 0x00FFFFFF;
  std::u16string s = u"x\u0085+1", empty, latin = u"\u00E9\u0100";
  std::int32_t big = -2147483647 - 1;
  file.TransferInt(i);
  file.TransferBool(b);
  file.TransferColor(color);
  file.TransferString(s);
  file.TransferBool(f);
  file.TransferColor(white);
  file.TransferString(empty);
  file.TransferLong(big);
  file.WriteBytes("ab");
  file.WriteBytes("");
  file.WriteNewline();
  file.WriteColorValue(0x00F8FCF8);
  file.TransferString(latin);
  EXPECT_TRUE(file.Close());
  // A bool is 0 or 1. A string is its count, then the low byte of each character, and an empty
  // string has no text line; WriteBytes uses the same form. The last string stops at U+0100, whose
  // low byte is zero, so only \xE9 is written, with count 1.
  EXPECT_EQ(Saved(),
            "-12\n1\n64480\n4\nx\x85+1\n"
            "0\n65535\n0\n-2147483648\n2\nab\n0\n\n65535\n1\n\xE9\n");
}

TEST_F(DataFileTest, ValuesReadBackWithTheirConversions) {
  Save("-12\n1\n65535\n4\nx\x85+1\n7\n");
  DataFile file;
  OpenForReading(file);
  int i = 0;
  bool b = false;
  std::uint32_t color = 0;
  std::u16string s;
  std::int32_t l = 0;
  file.TransferInt(i);
  file.TransferBool(b);
  file.TransferColor(color);
  file.TransferString(s);
  file.TransferLong(l);
  EXPECT_EQ(i, -12);
  EXPECT_TRUE(b);
  EXPECT_EQ(color, 0x00F8FCF8u);  // the dropped low bits come back as 0
  // Each text byte becomes the character of the same value, so \x85 comes back as U+0085.
  EXPECT_EQ(s, u"x\u0085+1");
  EXPECT_EQ(l, 7);
}

TEST_F(DataFileTest, NumberLinesReadLikeAtoi) {
  struct Case {
    const char* line;
    int value;
    bool flag;
  };
  const Case cases[] = {
      {"2\n", 2, false},          {"1\n", 1, true},          {"12abc\n", 12, false}, {"  \t-7x\n", -7, false},
      {"+1\n", 1, true},          {"abc\n", 0, false},       {"\n", 0, false},       {"3 4\n", 3, false},
      {"99999999999\n", 2147483647, false}, {"-99999999999\n", -2147483647 - 1, false},
  };
  for (const Case& c : cases) {
    // Each line is saved twice, so the same text is read once as an int and once as a bool. The
    // bool is true only when the number is 1, as with "1" and "+1".
    Save(std::string(c.line) + c.line);
    DataFile file;
    OpenForReading(file);
    int value = 5;
    bool flag = !c.flag;
    file.TransferInt(value);
    file.TransferBool(flag);
    EXPECT_EQ(value, c.value) << c.line;
    EXPECT_EQ(flag, c.flag) << c.line;
  }
}

TEST_F(DataFileTest, TheEndOfTheFileLeavesEveryVariableAsItWas) {
  Save("3\n");
  DataFile file;
  OpenForReading(file);
  int i = 0, after = 41;
  std::int32_t l = 42;
  bool b = true;
  std::uint32_t color = 0x123456;
  std::u16string s = u"keep";
  file.TransferInt(i);
  // The file holds one line, so every read from here on finds the end and leaves its variable
  // alone.
  file.TransferInt(after);
  file.TransferLong(l);
  file.TransferBool(b);
  file.TransferColor(color);
  file.TransferString(s);
  EXPECT_EQ(i, 3);
  EXPECT_EQ(after, 41);
  EXPECT_EQ(l, 42);
  EXPECT_TRUE(b);
  EXPECT_EQ(color, 0x123456u);
  EXPECT_EQ(s, u"keep");
  EXPECT_FALSE(file.ReadInt(i));
  EXPECT_FALSE(file.ReadColorValue(color));
  EXPECT_FALSE(file.ReadString(s));
}

TEST_F(DataFileTest, TheEndedFlagTellsACompleteFileFromACutOne) {
  // Every value read, or one more asked for; a string cut after its count
  // line counts as cut. Opening again starts afresh.
  struct Case {
    const char* bytes;
    bool ended;
  };
  // "3\n0\n" is complete because an empty string has no text line. "3\n2\n" counts as cut because
  // its count promises a text line.
  for (const Case& c : {Case{"3\n2\nab\n", false}, Case{"3\n", true}, Case{"3\n2\n", true},
                        Case{"3\n0\n", false}}) {
    SCOPED_TRACE(c.bytes);
    Save(c.bytes);
    DataFile file;
    OpenForReading(file);
    int i = 0;
    std::u16string s;
    file.TransferInt(i);
    file.TransferString(s);
    EXPECT_EQ(file.HasEnded(), c.ended);
    if (!c.ended) continue;
    // Reading past the end keeps the flag set; reopening the file clears it.
    file.TransferInt(i);  // stays set
    EXPECT_TRUE(file.HasEnded());
    OpenForReading(file);
    EXPECT_FALSE(file.HasEnded());
  }
}

TEST_F(DataFileTest, StringReadBackRules) {
  struct Case {
    const char* bytes;
    std::u16string text;  // what the string holds afterwards, starting as "old"
    bool result;
    int next;  // the int read after it, or -1 when none is left
  };
  // A read takes the count line, then the text line up to n + 2 bytes or through its line feed,
  // and only the first n of those bytes become the text. A count of 0 empties the string but
  // returns false; a missing or negative count leaves "old".
  const Case cases[] = {
      {"0\n5\n", u"", false, 5},
      {"3\nabc\n5\n", u"abc", true, 5},
      {"3\nab\n5\n", u"ab\n", true, 5},        // shorter line: keeps its line feed
      {"3\nabcdef\n", u"abc", true, 0},        // longer: n + 2 bytes read, "f" is the next value
      {"3\nabc78\n", u"abc", true, 0},
      {"3\nabc7\n", u"abc", true, -1},
      {"3\nabc\r\n5\n", u"abc", true, 5},      // a carriage return before the line feed is dropped
      {"3\n", u"old", true, -1},               // count without its text line
      {"", u"old", false, -1},
      {"-4\nabc\n", u"old", false, 0},         // a negative count reads nothing more
      {"2147483647\nab\n5\n", u"ab\n", true, 5},  // a huge count allocates by what is there
  };
  for (const Case& c : cases) {
    Save(c.bytes);
    DataFile file;
    OpenForReading(file);
    std::u16string text = u"old";
    EXPECT_EQ(file.ReadString(text), c.result) << c.bytes;
    EXPECT_EQ(text, c.text) << c.bytes;
    int next = -1;
    file.ReadInt(next);
    EXPECT_EQ(next, c.next) << c.bytes;
  }
}

TEST_F(DataFileTest, LineFeedsAndZeroLowBytesCannotCorruptLaterValues) {
  const std::u16string written[] = {u"a\nb", u"ab\u0100cd", u"\u0000x", u"\u010Ay", u"\u0141"};
  const std::u16string readBack[] = {u"a b", u"ab", u"", u" y", u"A"};
  {
    DataFile file;
    ASSERT_TRUE(file.OpenWrite(u"test.dat"));
    for (std::u16string text : written) file.TransferString(text);
    int marker = 77;
    file.TransferInt(marker);
    ASSERT_TRUE(file.Close());
  }
  EXPECT_EQ(Saved(), "3\na b\n2\nab\n0\n2\n y\n1\nA\n77\n");
  DataFile file;
  ASSERT_TRUE(file.OpenRead(u"test.dat"));
  for (const std::u16string& expected : readBack) {
    std::u16string text = u"old";
    file.TransferString(text);
    EXPECT_EQ(text, expected);
  }
  int marker = 0;
  file.TransferInt(marker);
  // Because each count matches its text line, the marker after the five strings reads back in
  // place.
  EXPECT_EQ(marker, 77);
}

TEST_F(DataFileTest, CountsBeyondWhatTheFileHoldsAreRefused) {
  Save("3\n1\n2\n3\n" "999999\n1\n" "-1\n");
  DataFile file;
  OpenForReading(file);
  int count = -5;
  ASSERT_TRUE(file.ReadCount(count));
  EXPECT_EQ(count, 3);
  for (int i = 0, value = 0; i < count; ++i) file.ReadInt(value);
  // A count larger than the rest of the file could hold (999999) or a negative one (-1) is
  // refused. The refused line is still consumed, and count keeps its last accepted value, 3.
  EXPECT_FALSE(file.ReadCount(count));
  EXPECT_EQ(count, 3);
  int value = 0;
  file.ReadInt(value);
  EXPECT_FALSE(file.ReadCount(count));
  EXPECT_FALSE(file.ReadCount(count));  // end of the file
  EXPECT_EQ(count, 3);
}

TEST_F(DataFileTest, TruncatedAndBinaryFilesReadWithoutHarm) {
  std::string junk;
  for (int i = 0; i < 4096; ++i) junk.push_back(static_cast<char>((i * 37 + 11) % 256));
  // The inputs are a fixed 4096-byte pattern, a number without its line feed, a string cut inside
  // its text, and one 300-byte line of digits. In each case, 200 rounds of reads must run off the
  // end and stop there.
  for (const std::string& bytes : {junk, std::string("12"), std::string("5\nab"), std::string(300, '7')}) {
    Save(bytes);
    DataFile file;
    OpenForReading(file);
    std::u16string text;
    int value = 0;
    for (int i = 0; i < 200; ++i) {
      file.TransferString(text);
      file.TransferInt(value);
    }
    EXPECT_FALSE(file.ReadInt(value));
  }
}

TEST_F(DataFileTest, AFailedOrInterruptedWriteKeepsThePreviousFile) {
  Save("1\n2\n");
  {
    DataFile file;
    ASSERT_TRUE(file.OpenWrite(u"test.dat"));
    file.WriteInt(9);
    // Until Close, the written bytes go elsewhere and the data file keeps its old content.
    EXPECT_EQ(Saved(), "1\n2\n");  // interrupted here, the old file is whole
    std::filesystem::remove(Real("My Documents/Velmorant/test.dat"));
    // Replacing the file with a non-empty directory makes the final replace fail. Close then
    // returns false, and the folder holds only that directory, with no leftover file.
    std::filesystem::create_directories(Real("My Documents/Velmorant/test.dat/x"));
    EXPECT_FALSE(file.Close());
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Real("My Documents/Velmorant")), {}), 1);
}

TEST_F(DataFileTest, AProcessDyingMidWriteLeavesThePreviousFile) {
  Save("1\n2\n");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    DataFile file;
    if (!file.OpenWrite(u"test.dat")) std::_Exit(2);
    for (int i = 0; i < 1000; ++i) file.WriteInt(i);
    // The child exits without closing, and the parent then finds the old bytes, reading back the
    // first value 1.
    std::_Exit(0);  // no close, no destructor: the process is gone
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Saved(), "1\n2\n");
  DataFile file;
  OpenForReading(file);
  int value = 0;
  file.TransferInt(value);
  EXPECT_EQ(value, 1);
}

TEST_F(DataFileTest, OpenFailures) {
  DataFile file;
  // A mode of 2 is neither read nor write and is refused.
  EXPECT_FALSE(file.Open(u"test.dat", 2));
  EXPECT_FALSE(file.Open(u"missing.dat", DataFileRead));
  qm::SetDataDirectory(u"\\No Such Folder");
  EXPECT_FALSE(file.Open(u"test.dat", DataFileWrite));
  EXPECT_FALSE(file.IsOpen());
  int value = 3;
  file.TransferInt(value);  // a closed file does nothing
  EXPECT_EQ(value, 3);
  // Closing a file that never opened reports true.
  EXPECT_TRUE(file.Close());
}

// A name no other part of the system could name again is not created.
TEST_F(DataFileTest, NamesTheHandheldCannotHoldAreNotCreated) {
  // Names with a colon, question mark, asterisk, drive path or quote are refused and leave the
  // folder empty. Dots inside a name are allowed.
  for (const char16_t* name : {u"a:b.dat", u"what?.dat", u"x*.dat", u"C:\\Windows\\x.dat", u"q\"uote.dat"}) {
    DataFile file;
    EXPECT_FALSE(file.Open(name, DataFileWrite)) << std::string(name, name + std::char_traits<char16_t>::length(name));
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Real("My Documents/Velmorant")), {}), 0);
  DataFile plain;
  EXPECT_TRUE(plain.Open(u"a.b.dat", DataFileWrite));
}

}  // namespace
