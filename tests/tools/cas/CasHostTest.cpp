// The hand-off end to end: solve(x^2=4,x) typed in the calculator on the
// screen host and answered by the installed giac bridge (skipped when it
// was not built).

#include <chrono>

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

// A program that would run for half a minute: a key cancels it, and so
// does the window's close, which then ends the run at once.
TEST_P(CasHost, AKeyOrTheWindowCloseCancelsAProgramThatRunsOn) {
  const auto install = [](const std::filesystem::path& root) {
    const std::filesystem::path program = root / "Program Files" / "Dravnic" / "cas.exe";
    std::filesystem::create_directories(program.parent_path());
    WriteText(program, "#!/bin/sh\nsleep 30\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    WriteText(root / "registry", "PMail\\Attachments\\TopDir=sz:Program Files\n");
  };
  const std::vector<std::string> cancelled{"int(x,x)", "Cancelled Xcas.", ""};
  const AppRun key = RunHost("cancel-key", "type int(x,x)\n" + TapSolve() + "press a\nframes 2\n", install);
  ASSERT_EQ(key.exit, 0) << key.output;
  EXPECT_EQ(History(key), cancelled);

  const auto start = std::chrono::steady_clock::now();
  const AppRun close = RunHost("cancel-close", "type int(x,x)\n" + TapSolve(), install);
  // A guard against waiting out the program, not a measurement.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  ASSERT_EQ(close.exit, 0) << close.output;
  EXPECT_EQ(History(close), cancelled);
}

INSTANTIATE_TEST_SUITE_P(Skins, CasHost, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test
