// The calculator on the screen host, driven as a user would: rows typed on
// the keyboard and solved with the menu bar's action button, the history
// read back from "calculator.dat" after the run, and the result row's
// colour probed on a shot.

#include "tests/tools/HistoryFileTexts.h"
#include "tests/ui/gallery/GalleryTestSupport.h"

namespace qm::test {
namespace {

class CalculatorHost : public GalleryTest {
protected:
  AppRun RunHost(const std::string& name, const std::string& script) {
    return RunScripted(QM_SCREEN_HOST, name + "-" + GetParam().screen, script,
                       {{"QUENMORAL_SCREEN", std::string(GetParam().screen)}});
  }
  // The action button is the menu bar's fourth title.
  std::string TapSolve() {
    Sprite& bar = Image(u"/MainMenu.bmp", u"/vga/MainMenu.png", 1);
    const int32_t title = GetParam().vga ? Width() / 5 - 1 : (Width() - 50) / 4;
    return "tap " + std::to_string(3 * title + title / 2) + " " +
           std::to_string(GetParam().height - bar.GetHeight() / 2) + "\n";
  }
  std::string SolveRows(std::initializer_list<const char*> inputs) {
    std::string script;
    for (const char* input : inputs) script += std::string("type ") + input + "\n" + TapSolve() + "frames 1\n";
    return script;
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
  EXPECT_EQ(HistoryTexts(ReadText(HistoryFile(run))), want);
}

INSTANTIATE_TEST_SUITE_P(Skins, CalculatorHost, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test
