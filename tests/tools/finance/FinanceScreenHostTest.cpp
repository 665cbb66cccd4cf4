// The finance screen end to end through the screen host in both skins:
// rows filled from finance.dat, scripted navigation, timing taps and Solve,
// and the finance.dat the run leaves behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "FinanceHostSupport.h"

namespace qm::test {
namespace {

// N 360, I% 6, PV 100000, PMT empty, FV 0, P/Y 12, C/Y as given.
std::string MortgageFile(const char* compounds) {
  const size_t n = std::string(compounds).size();
  return "3\n360\n1\n6\n6\n100000\n0\n1\n0\n2\n12\n" + std::to_string(n) + "\n" + compounds + "\n";
}

class FinanceScreenHost : public FinanceHostTest {};

TEST_P(FinanceScreenHost, SolvesThePaymentOfAMortgage) {
  struct Case {
    const char* name;
    bool begin;
    const char* compounds;
    const char* payment;
  };
  for (const Case& c : {Case{"end", false, "12", "-599.5505252"}, Case{"begin", true, "12", "-596.5676867"},
                        Case{"quarterly", false, "4", "-597.6390217"}}) {
    SCOPED_TRACE(c.name);
    const std::string file = MortgageFile(c.compounds);
    const AppRun run = RunFinance(std::string("payment-") + c.name,
                                  (c.begin ? TapBegin() : "") + SelectRow(3) + TapSolve() + "frames 1\nshot solved.png\n" +
                                      TapCloseBox(),
                                  file.c_str());
    ASSERT_EQ(run.exit, 0) << run.output;
    const std::string p(c.payment);
    EXPECT_EQ(FinanceBytes(run), "3\n360\n1\n6\n6\n100000\n" + std::to_string(p.size()) + "\n" + p + "\n1\n0\n2\n12\n" +
                                     std::to_string(std::string(c.compounds).size()) + "\n" + c.compounds + "\n");
    const DecodedImage shot = Shot(run, "solved.png");
    EXPECT_EQ(ShownFrame(shot, U(100), U(152), *radio), c.begin ? 0 : 1);
    EXPECT_EQ(ShownFrame(shot, U(160), U(152), *radio), c.begin ? 1 : 0);
  }
}

TEST_P(FinanceScreenHost, SolvesTheInterestRateOfASavingsPlan) {
  const AppRun run = RunFinance("rate", SelectRow(1) + TapSolve() + TapCloseBox(),
                                "3\n240\n0\n2\n10\n1\n5\n5\n-3000\n2\n12\n1\n5\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_EQ(FinanceBytes(run), "3\n240\n12\n8.0524718873\n2\n10\n1\n5\n5\n-3000\n2\n12\n1\n5\n");
}

// Taps as quick as the script can make them land where the step asks: the
// allowed area follows the step in the same frame, so three taps type the
// three digits of "240" and no more.
TEST_P(FinanceScreenHost, QuickTapsTypeWhatTheStepAsks) {
  const AppRun run = RunFinance("quick", TapHelp() + TapGo() + "tap-allowed\ntap-allowed 3\n" + TapCloseBox());
  ASSERT_EQ(run.exit, 0) << run.output;
  const HostState last = LastTutorialState(States(run));
  ASSERT_EQ(last.toolRows.size(), 7u) << last.text;
  EXPECT_EQ(last.toolRows[0], "240");
  EXPECT_EQ(last.toolRows[1], "");
}

TEST_P(FinanceScreenHost, TheTutorialWalkedByNextSolvesTheRate) {
  std::string walk = TapHelp() + "shot launcher.png\n" + TapGo() + "shot start.png\n";
  for (int step = 0; step < 14; ++step) {
    walk += "press right\nframes 2\n";
    if (step == 11) walk += "shot select-rate.png\n";
  }
  walk += "shot finished.png\n";
  // Whatever the rows held before, the tutorial starts from empty rows;
  // the run's end puts the user's back before the file is written.
  const char* const sevens = "1\n7\n1\n7\n1\n7\n1\n7\n1\n7\n1\n7\n1\n7\n";
  const AppRun run = RunFinance("tutorial", walk + TapCloseBox(), sevens);
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<HostState> states = States(run);
  const auto started = std::find_if(states.begin(), states.end(), [](const HostState& s) { return s.step == 0; });
  ASSERT_NE(started, states.end());
  EXPECT_EQ(started->toolRows, std::vector<std::string>(7, ""));
  EXPECT_EQ(LastTutorialState(states).toolRows,
            (std::vector<std::string>{"240", "8.0524718873", "10", "5", "-3000", "12", "5"}));
  EXPECT_EQ(FinanceBytes(run), sevens);
  // The launcher list shows the "Go" button, the rows do not.
  EXPECT_EQ(ShownFrame(Shot(run, "launcher.png"), 5, U(18) + 4, *button), 0);
  EXPECT_LT(BestFrame(Shot(run, "start.png"), 5, U(18) + 4, *button).share, 0.5);
}

// Under the launcher list neither the timing nor the rows take a tap.
TEST_P(FinanceScreenHost, TheHiddenTimingIgnoresTapsUnderTheLauncherList) {
  const AppRun run = RunFinance("hidden", TapHelp() + TapBegin() + TapHelp() + SelectRow(3) + TapSolve() +
                                              TapCloseBox(),
                                MortgageFile("12").c_str());
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_NE(FinanceBytes(run).find("\n-599.5505252\n"), std::string::npos) << FinanceBytes(run);
}

TEST_P(FinanceScreenHost, FileNewEmptiesTheRows) {
  const int32_t title = GetParam().vga ? Width() / 5 - 1 : (Width() - 50) / 4;
  // "New" is the first of the two rows that rise above the title.
  const std::string openFile = "tap " + Point2(title / 2, Height() - U(5)) + "\nframes 1\nshot menu.png\n";
  const AppRun run = RunFinance("new", openFile + "tap " + Point2(title / 2, Height() - U(52)) + "\nframes 1\n" +
                                           TapCloseBox(),
                                MortgageFile("12").c_str());
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_EQ(FinanceBytes(run), "0\n0\n0\n0\n0\n0\n0\n");
}

// A run that never enters the screen leaves the file as it was, even one
// the screen could not make sense of; a damaged file opens without harm.
TEST_P(FinanceScreenHost, DamagedFileIsReadWithoutHarmAndKeptUnlessEntered) {
  const char* damaged = "999999999\nabc\n-5\nxyz\n\n2\n";
  const AppRun untouched = RunProgram(std::string("unentered-") + GetParam().screen, "frames 1\n" + TapCloseBox(),
                                      {{"QUENMORAL_SCREEN", std::string(GetParam().screen)}},
                                      [&](const std::filesystem::path& root) {
                                         std::filesystem::create_directories(FinanceFile(root).parent_path());
                                         WriteText(FinanceFile(root), damaged);
                                       });
  ASSERT_EQ(untouched.exit, 0) << untouched.output;
  EXPECT_EQ(FinanceBytes(untouched), damaged);

  const AppRun entered = RunFinance("damaged", "frames 2\n" + SelectRow(3) + TapSolve() + TapCloseBox(), damaged);
  ASSERT_EQ(entered.exit, 0) << entered.output;
  // Rewritten as seven strings, whatever it held.
  const std::vector<std::string> lines = [&] {
    std::vector<std::string> out;
    std::istringstream in(FinanceBytes(entered));
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }();
  EXPECT_GE(lines.size(), 7u);
}

INSTANTIATE_TEST_SUITE_P(Skins, FinanceScreenHost, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test
