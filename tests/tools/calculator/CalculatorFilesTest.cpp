// "calculator.dat" and the documents: the bytes of both layouts, damaged
// files refused with the history kept, and the document path's life.

#include <fstream>
#include <sstream>

#include "tests/tools/calculator/CalculatorFixture.h"
#include "tests/ui/frame/ProcessSupport.h"
#include "ui/files/DataFile.h"
#include "ui/widget/TutorialStepFrame.h"

namespace qm::test {
namespace {

using CalculatorFiles = CalculatorFixture;

TEST_F(CalculatorFiles, HistoryIsWrittenOnlyOnceEntered) {
  Solve(u"1+2");
  Make();  // never entered: nothing written
  EXPECT_FALSE(std::filesystem::exists(HistoryFile()));
  Solve(u"1+2");
  screen->OnEnter();
  screen.reset();
  EXPECT_EQ(ReadText(HistoryFile()), "0\n3\n3\n1+2\n65535\n1\n3\n63488\n0\n65535\n");

  Make();
  ASSERT_EQ(History().rows.size(), 3u);
  EXPECT_EQ(Row(0), u"1+2");
  EXPECT_EQ(Row(1), u"3");
  EXPECT_TRUE(History().rows[1].readOnly);
  EXPECT_EQ(History().rows[1].textColor, 0x0000FFu);
  EXPECT_EQ(History().rows[0].textColor, 0xFFFFFFFFu);
  EXPECT_EQ(History().GetSelected(), 0);
}

TEST_F(CalculatorFiles, RpnLayoutHasNoModeAndNoColours) {
  Solve(u"1+2");
  gCalculatorMode = 1;
  ASSERT_TRUE(screen->TransferFile(u"Calculator\\stack.rpn", DataFileWrite));
  EXPECT_EQ(ReadText(dir_ / "root" / "Program Files" / "Quenmoral" / "Calculator" / "stack.rpn").substr(0, 2),
            "3\n");
}

TEST_F(CalculatorFiles, DamagedFilesLeaveTheHistory) {
  Solve(u"1+2");
  screen->OnEnter();
  for (const std::string& bytes : {std::string("0\n2147483647\n1\na\n"), std::string("0\n-1\n"),
                                   std::string("0\n")}) {
    std::ofstream(HistoryFile(), std::ios::binary) << bytes;
    SetDataDirectory(u"\\My Documents\\Velmorant\\");
    EXPECT_FALSE(screen->TransferFile(u"calculator.dat", DataFileRead)) << bytes;
    ClearDataDirectory();
    ASSERT_EQ(History().rows.size(), 3u) << bytes;
    EXPECT_EQ(Row(0), u"1+2");
  }
  // A mode no screen has keeps the one in memory; no rows make one row.
  screen.reset();
  std::ofstream(HistoryFile(), std::ios::binary) << "7\n0\n";
  Make();
  EXPECT_EQ(gCalculatorMode, 0);
  EXPECT_EQ(History().rows.size(), 1u);
}

// Pairs of input and result rows ending in an input row, every result row
// read-only.
void ExpectStandardShape(const TextBoxList& history) {
  ASSERT_EQ(history.rows.size() % 2, 1u);
  for (size_t i = 0; i < history.rows.size(); ++i) EXPECT_EQ(history.rows[i].readOnly, i % 2 == 1) << i;
  EXPECT_GE(history.GetSelected(), 0);
  EXPECT_LT(history.GetSelected(), static_cast<int32_t>(history.rows.size()));
}

TEST_F(CalculatorFiles, AHistoryEndingOnAResultRowGetsItsInputRowBack) {
  screen.reset();
  std::ofstream(HistoryFile(), std::ios::binary) << "0\n2\n3\n1+2\n65535\n1\n3\n63488\n";
  Make();
  ASSERT_EQ(History().rows.size(), 3u);
  EXPECT_EQ(Row(1), u"3");
  EXPECT_EQ(Row(2), u"");
  ExpectStandardShape(History());
  // The new input row is solved, not the result row above it.
  EXPECT_EQ(Solve(u"4*5"), u"20");
  EXPECT_EQ(Row(1), u"3");
  ExpectStandardShape(History());
  // Delete Line takes whole pairs and never the last input row.
  for (int32_t selected : {1, 2, 0, 0}) {
    History().Select(selected);
    screen->DeleteLine();
    ExpectStandardShape(History());
  }
  EXPECT_EQ(History().rows.size(), 1u);
}

TEST_F(CalculatorFiles, ARowRememberedBeforeAReadIsNotReused) {
  for (int i = 0; i < 4; ++i) Solve(u"1");
  screen->OnEnter();
  screen->Draw(Rect{0, 18, 240, 250}, nullptr, nullptr);
  ASSERT_EQ(History().GetSelected(), 8);
  screen.reset();
  std::ofstream(HistoryFile(), std::ios::binary) << "0\n1\n1\n5\n65535\n";
  Make();
  screen->OnEnter();
  EXPECT_EQ(History().GetSelected(), 0);
}

TEST_F(CalculatorFiles, DocumentsAndThePathsLife) {
  Solve(u"1+2");
  ASSERT_TRUE(screen->SaveDocument(u"Calculator\\one.pqc"));
  Solve(u"4");
  screen->FileSave();  // over the last document
  screen->ClearAll();
  EXPECT_FALSE(screen->OpenDocument(u"Calculator\\missing.pqc"));
  EXPECT_EQ(screen->GetDocumentPath(), u"Calculator\\one.pqc");
  ASSERT_TRUE(screen->OpenDocument(u"Calculator\\one.pqc"));
  ASSERT_EQ(History().rows.size(), 5u);
  EXPECT_EQ(Row(3), u"4");

  // New (run at once while a tutorial restricts input) forgets the path.
  gInputRestricted = true;
  screen->FileNew();
  gInputRestricted = false;
  EXPECT_EQ(screen->GetDocumentPath(), u"");
  EXPECT_EQ(History().rows.size(), 1u);

  // A mode switch clears the history and the path.
  ASSERT_TRUE(screen->OpenDocument(u"Calculator\\one.pqc"));
  gCalculatorMode = 1;
  screen->OnEnter();
  EXPECT_EQ(screen->GetDocumentPath(), u"");
  EXPECT_EQ(History().rows.size(), 1u);
}

TEST_F(CalculatorFiles, NewAsksFirstOutsideATutorial) {
  Solve(u"1+2");
  screen->FileNew();
  EXPECT_TRUE(screen->NewFilePrompt().IsShown());
  EXPECT_EQ(History().rows.size(), 3u);
}

TEST_F(CalculatorFiles, EndingDuringATutorialKeepsTheUsersHistory) {
  Solve(u"1+2");
  screen->OnEnter();
  screen.reset();
  const std::string saved = ReadText(HistoryFile());
  Make();
  screen->OnEnter();
  Solve(u"9");
  gInputRestricted = true;
  screen.reset();
  gInputRestricted = false;
  EXPECT_EQ(ReadText(HistoryFile()), saved);
}

}  // namespace
}  // namespace qm::test
