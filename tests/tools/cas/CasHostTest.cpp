// The hand-off end to end: solve(x^2=4,x) typed in the calculator on the
// screen host and answered by the installed giac bridge (skipped when it
// was not built).

#include "tests/tools/calculator/CalculatorHostSupport.h"

namespace qm::test {
namespace {

class CasHost : public CalculatorHostTest {};

TEST_P(CasHost, TheRealProgramAnswersASolveTypedInTheCalculator) {
  const std::filesystem::path installer = std::string(QM_BINARY_DIR) + "/cas/quenmoral-cas-install";
  if (!std::filesystem::exists(installer)) GTEST_SKIP() << "the computer-algebra program is not built";
  bool installed = false;
  // The wait polls the script without drawing, so the frames after the tap
  // must outlast the real program's answer, however slow the build.
  const AppRun run = RunHost("solve", "type solve(x^2=4,x)\n" + TapSolve() + "frames 150\nshot answer.png\n",
                             [&](const std::filesystem::path& root) {
                               std::filesystem::create_directories(root);
                               ChildProcess install({installer.string()},
                                                    ChildEnvironment({{"QUENMORAL_ROOT", root.string()}}), root,
                                                    root / "install.txt");
                               installed = install.Started() && install.Wait(std::chrono::seconds(60)) == 0;
                             });
  ASSERT_TRUE(installed);
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_EQ(History(run), (std::vector<std::string>{"solve(x^2=4,x)", "{-2,2}", ""}));
  EXPECT_EQ(ReadText(DataFolder(run) / "Cas.txt"), "angle_radian:=1;solve(x^2=4,x);");
  // The answer is drawn in the result row.
  const DecodedImage shot = Shot(run, "answer.png");
  TextLook look;
  look.background = 0;
  look.color = 0x0000FF;
  // The row's line, above the separator of the row after it.
  const int32_t pitch = font_->GetLineHeight() + 1, rowY = U(18) + 1 + pitch;
  look.endRow = rowY + pitch - 3;
  EXPECT_TRUE(ShowsTextLike(shot, 2, rowY, u"{-2,2}", look));
}

INSTANTIATE_TEST_SUITE_P(Skins, CasHost, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test
