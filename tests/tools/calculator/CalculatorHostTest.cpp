// The calculator on the screen host, driven as a user would: rows typed on
// the keyboard and solved with the menu bar's action button, the history
// read back from "calculator.dat" after the run, and the result row's
// colour probed on a shot.

#include "tests/tools/calculator/CalculatorHostSupport.h"
#include "ui/keypad/CalculatorKeyPad.h"

namespace qm::test {
namespace {

class CalculatorHost : public CalculatorHostTest {
protected:
  // The lowest history separator line above bottom, -1 when none.
  int32_t LowestSeparator(const DecodedImage& shot, int32_t bottom) const {
    const uint16_t separator = ReduceColor(0x7D7D7D);
    int32_t lowest = -1;
    for (int32_t y = U(18); y < bottom; ++y)
      if (At(shot, U(5), y) == separator && At(shot, Width() / 2, y) == separator) lowest = y;
    return lowest;
  }
};

TEST_P(CalculatorHost, OnePlusTwoIsThreeInRed) {
  const AppRun run = RunHost("sum", SolveRows({"1+2"}) + "shot sum.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_EQ(ReadText(HistoryFile(run)), "0\n3\n3\n1+2\n65535\n1\n3\n63488\n0\n65535\n");
  // The result row holds red text and no white.
  const DecodedImage shot = Shot(run, "sum.png");
  int32_t red = 0;
  const int32_t top = 18 * Unit();
  for (int32_t y = top; y < top + 3 * font_->GetLineHeight() && y < shot.height; ++y)
    for (int32_t x = 0; x < shot.width; ++x) red += shot.pixels[static_cast<size_t>(y * shot.width + x)] == 0xF800;
  EXPECT_GT(red, 3);
}

TEST_P(CalculatorHost, ErrorsAndAssignmentsInTheHistory) {
  const AppRun run = RunHost("errors", SolveRows({"10^400", "2+", "sin", "{1,2}+{1,2,3}", "x=5", "x={1,2}",
                                                  "y=q", "2x=3", "x*2"}));
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<std::string> want = {"10^400",
                                         "OverFlow",
                                         "2+",
                                         "Syntax Error",
                                         "sin",
                                         "A function cannot be used as a variable.",
                                         "{1,2}+{1,2,3}",
                                         "Lists must be the same length",
                                         "x=5",
                                         "x=5",
                                         "x={1,2}",
                                         "x is a number and cannot be converted into a list.",
                                         "y=q",
                                         "Error solving variable.",
                                         "2x=3",
                                         "The name of a variable cannot start with 2",
                                         "x*2",
                                         "10",
                                         ""};
  EXPECT_EQ(History(run), want);
}

// Enough solves to fill the history: the work area ends at the pad, the
// history stays above it, and the new input row is drawn (so it takes the
// keys of the next row) at the bottom of the history after every solve.
TEST_P(CalculatorHost, AFullHistoryKeepsItsInputRowInViewAboveThePad) {
  std::string script = "frames 1\nshot empty.png\n";
  std::vector<std::string> want;
  for (int i = 1; i <= 14; ++i) {
    const std::string input = std::to_string(i) + "+" + std::to_string(i);
    script += "type " + input + "\n" + TapSolve();
    want.push_back(input);
    want.push_back(std::to_string(2 * i));
  }
  want.emplace_back();
  const AppRun run = RunHost("full", script + "shot full.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_EQ(History(run), want);

  ASSERT_NE(gKeyPad, nullptr);
  const int32_t padTop = gKeyPad->y, barTop = bar_->y;
  const DecodedImage empty = Shot(run, "empty.png"), full = Shot(run, "full.png");
  ASSERT_EQ(full.width, Width());
  // Nothing of the history, its scroll bar included, is drawn over the pad.
  int32_t changed = 0;
  for (int32_t y = padTop; y < barTop; ++y)
    for (int32_t x = 0; x < Width(); ++x) changed += At(empty, x, y) != At(full, x, y);
  EXPECT_EQ(changed, 0);
  // The lowest separator stands above the empty input row, which fits
  // above the pad; the last result ("28", red) is just above it.
  const uint16_t red = ReduceColor(0x0000FF);
  const int32_t lowestSeparator = LowestSeparator(full, padTop);
  ASSERT_GT(lowestSeparator, 0);
  const int32_t lineHeight = font_->GetLineHeight();
  EXPECT_LE(lowestSeparator + 2 + lineHeight, padTop);
  int32_t redAbove = 0, redBelow = 0;
  for (int32_t y = lowestSeparator - lineHeight - 2; y < padTop; ++y)
    for (int32_t x = 0; x < Width() / 2; ++x)
      if (At(full, x, y) == red) (y < lowestSeparator ? redAbove : redBelow) += 1;
  EXPECT_GT(redAbove, 3);
  EXPECT_EQ(redBelow, 0);
}

// Folding the pad away gives the history the screen down to the menu bar;
// resized, the history still shows its input row, which takes the next row.
TEST_P(CalculatorHost, FoldingThePadKeepsTheInputRowInView) {
  std::string script;
  for (int i = 1; i <= 14; ++i) script += "type " + std::to_string(i) + "\n" + TapSolve();
  script += Tap(bar_->GetTitleRect(MenuBar::kHitFold)) + "type 99\n" + TapSolve() + "shot folded.png\n";
  const AppRun run = RunHost("fold", script);
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<std::string> rows = History(run);
  ASSERT_EQ(rows.size(), 31u);
  EXPECT_EQ(rows[28], "99");
  EXPECT_EQ(rows[29], "99");
  // The empty input row under the last separator fits above the menu bar.
  const DecodedImage shot = Shot(run, "folded.png");
  const int32_t lowestSeparator = LowestSeparator(shot, bar_->y);
  ASSERT_GT(lowestSeparator, gKeyPad != nullptr ? gKeyPad->y : 0);
  EXPECT_LE(lowestSeparator + 2 + font_->GetLineHeight(), bar_->y);
}

INSTANTIATE_TEST_SUITE_P(Skins, CalculatorHost, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test
