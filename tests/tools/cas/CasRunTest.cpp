// Cas.txt, the program's arguments, Out.txt's answer line and the search for
// the program, with fake programs in the places the hand-off looks.

#include <fstream>

#include "platform/Process.h"

#include "CasFixture.h"

namespace qm::test {
namespace {

using CasRun = CasFixture;

// Splits the text at each '\n' and drops that character, so "a\nb\n" gives two lines with no empty
// third one, and a '\r' before the '\n' stays at the end of its line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The fake program writes its own path and every argument into args.txt under the root, then
// writes a CRLF Out.txt whose fourth line is the answer. RunCas hands that line back as written,
// [-2,2] with brackets, while HandTextToCas in the next test gives braces.
TEST_F(CasRun, WritesCasTxtStartsTheProgramWithItsArgumentsAndReadsTheFourthLine) {
  SetTopDir(u"Program Files");
  PutProgram(TopDirProgram("Program Files"),
             "printf '%s\\n' \"$0\" \"$@\" > \"$QUENMORAL_ROOT/args.txt\"\n"
             "printf '// c\\r\\n1\\r\\n// c\\r\\n[-2,2]\\r\\n' > \"$DATA/Out.txt\"");
  CasRequest request;
  std::u16string text = u"solve(x^2=4,x)";
  ASSERT_TRUE(RunCas(request, text));
  EXPECT_EQ(request.GetStatus(), kCasAnswered);
  EXPECT_EQ(text, u"[-2,2]");
  // Cas.txt holds the radian flag, then the input, each ended by a semicolon and with no line
  // break.
  EXPECT_EQ(CasTxt(), "angle_radian:=1;solve(x^2=4,x);");
  // An argument vector, no shell: the data folder with its space is one
  // argument, the mode digit another.
  EXPECT_EQ(Lines(Get("args.txt")), (std::vector<std::string>{Real(TopDirProgram("Program Files")).string(),
                                                               "My Documents\\Velmorant", "2"}));
}

// Only angle mode 1 writes angle_radian:=0; modes 0 and 2 both write 1. In every mode the answer
// comes back in braces.
TEST_F(CasRun, TheAngleModeGivesTheRadianFlagAndTheAnswerIsTranslatedBack) {
  InstallCopyingProgram(kFourLines);
  const struct {
    int angleMode;
    const char* casTxt;
  } cases[] = {{0, "angle_radian:=1;solve(x^2=4,x);"},
               {1, "angle_radian:=0;solve(x^2=4,x);"},
               {2, "angle_radian:=1;solve(x^2=4,x);"}};
  for (const auto& c : cases) {
    gAngleMode = c.angleMode;
    // Starting from "unchanged" shows that the hand-off really writes the result.
    std::u16string result = u"unchanged";
    ASSERT_TRUE(HandTextToCas(u"solve(x^2=4,x)", result, {}));
    EXPECT_EQ(CasTxt(), c.casTxt) << c.angleMode;
    EXPECT_EQ(result, u"{-2,2}");
  }
}

// Fewer than four lines, or an empty fourth line, gives an empty answer, yet the run still counts
// as answered. A bare '\n' ends a line as "\r\n" does. A last line with no line end still counts.
// A lone '\r' inside the line is kept, so "d\re" comes back whole.
TEST_F(CasRun, OutTxtLines) {
  const struct {
    std::string out;
    std::u16string answer;
  } cases[] = {
      {"", u""},
      {"x", u""},
      {"a\r\nb\r\n", u""},
      {"a\r\nb\r\nc\r\n", u""},
      {"a\r\nb\r\nc\r\n\r\n", u""},
      {"a\nb\nc\nd\n", u"d"},
      {"a\r\nb\r\nc\r\nxy", u"xy"},
      {"a\r\nb\r\nc\r\nd\re\r\nf\r\n", u"d\re"},
  };
  for (const auto& c : cases) {
    InstallCopyingProgram(c.out);
    CasRequest request;
    std::u16string text = u"1";
    EXPECT_TRUE(RunCas(request, text));
    EXPECT_EQ(request.GetStatus(), kCasAnswered);
    EXPECT_EQ(text, c.answer) << c.out;
  }
}

// An Out.txt already holds a fourth line, and the program exits without writing. The run must fail
// rather than read the old answer, and the hand-off then shows the install message.
TEST_F(CasRun, AStaleOutTxtIsNeverTheAnswer) {
  Put(OutTxtPath(), "a\r\nb\r\nc\r\nold answer\r\n");
  SetTopDir(u"Program Files");
  PutProgram(TopDirProgram("Program Files"), "exit 0");
  CasRequest request;
  std::u16string text = u"1";
  EXPECT_FALSE(RunCas(request, text));
  EXPECT_EQ(request.GetStatus(), kCasFailed);
  std::u16string result;
  ASSERT_TRUE(HandTextToCas(u"1", result, {}));
  EXPECT_EQ(result, kCasInstallMessage);
}

// With no program anywhere, the hand-off still returns true and puts the install message in the
// result.
TEST_F(CasRun, WithoutAnyProgramTheInstallMessageShows) {
  std::u16string result;
  ASSERT_TRUE(HandTextToCas(u"x+x", result, {}));
  EXPECT_EQ(result, kCasInstallMessage);
  EXPECT_EQ(result.substr(0, 6), u"Visit ");
  EXPECT_TRUE(result.ends_with(u" to install Xcas."));
  // The request was written all the same.
  EXPECT_EQ(CasTxt(), "angle_radian:=1;x+x;");
}

// Card A has no program, so the search moves on to Card B and stops at its answer. Card C's
// program never runs.
TEST_F(CasRun, TheStorageCardsAreTriedInTheirOrderWhenTopDirHasNoProgram) {
  SetTopDir(u"Nowhere");
  SetStorageCards({"Card A", "Card B", "Card C"});
  PutProgram(CardProgram("Card B"), "printf 'a\\r\\nb\\r\\nc\\r\\nfrom B\\r\\n' > \"$DATA/Out.txt\"");
  PutProgram(CardProgram("Card C"), "printf 'a\\r\\nb\\r\\nc\\r\\nfrom C\\r\\n' > \"$DATA/Out.txt\"");
  CasRequest request;
  std::u16string text = u"1";
  ASSERT_TRUE(RunCas(request, text));
  EXPECT_EQ(text, u"from B");
}

// A top folder of 99 characters is read back and used. One of 100 reads back empty, like the empty
// name. ".." reads back as it stands, but no program lies under it, so the card answers in the
// last three cases.
TEST_F(CasRun, ATopDirOfAHundredCharactersOrEmptyIsMissing) {
  const std::string longest(99, 'd');
  const std::string tooLong(100, 'd');
  PutProgram(TopDirProgram(longest), "printf 'a\\r\\nb\\r\\nc\\r\\n99\\r\\n' > \"$DATA/Out.txt\"");
  PutProgram(TopDirProgram(tooLong), "printf 'a\\r\\nb\\r\\nc\\r\\n100\\r\\n' > \"$DATA/Out.txt\"");
  SetStorageCards({"Card"});
  PutProgram(CardProgram("Card"), "printf 'a\\r\\nb\\r\\nc\\r\\ncard\\r\\n' > \"$DATA/Out.txt\"");
  const struct {
    std::string topDir;
    std::u16string answer;
  } cases[] = {{longest, u"99"}, {tooLong, u"card"}, {"", u"card"}, {"..", u"card"}};
  for (const auto& c : cases) {
    std::u16string topDir(c.topDir.begin(), c.topDir.end());
    SetTopDir(topDir);
    EXPECT_EQ(ReadCasTopDir(), c.topDir.size() < 100 ? topDir : u"");
    CasRequest request;
    std::u16string text = u"1";
    ASSERT_TRUE(RunCas(request, text)) << c.topDir;
    EXPECT_EQ(text, c.answer) << c.topDir;
  }
}

// A number stored under the top-folder value reads back as empty, not as its digits.
TEST_F(CasRun, ATopDirThatIsNotTextIsMissing) {
  platform::RegistryValue number;
  number.number = 7;
  ASSERT_TRUE(platform::WriteRegistryValue(kCasTopDirKey, kCasTopDirValue, number));
  EXPECT_EQ(ReadCasTopDir(), u"");
}

// The installed giac bridge, when it was built.
TEST_F(CasRun, TheRealProgramSolves) {
  const std::filesystem::path installer = std::string(QM_BINARY_DIR) + "/cas/quenmoral-cas-install";
  // The test skips rather than fails when the installer was not built.
  if (!std::filesystem::exists(installer)) GTEST_SKIP() << "the computer-algebra program is not built";
  platform::ChildProcess install;
  // The installer must finish within 60 s and succeed before the real program is asked anything.
  ASSERT_TRUE(install.Start(installer, {}));
  const auto exit = install.Wait(std::chrono::seconds(60));
  ASSERT_TRUE(exit && exit->Succeeded());
  const struct {
    std::u16string_view input;
    std::u16string_view answer;
  } cases[] = {{u"solve(x^2=4,x)", u"{-2,2}"}, {u"expand((x+1)^2)", u"x\u0085+2x+1"}};
  for (const auto& c : cases) {
    std::u16string result;
    ASSERT_TRUE(HandTextToCas(c.input, result, {}));
    EXPECT_EQ(result, c.answer);
  }
}

}  // namespace
}  // namespace qm::test
