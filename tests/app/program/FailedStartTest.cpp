// Starts that end early: a screen size the program does not support and a
// missing skin end with the reason and status 1, the stored "Large
// Graphics" left alone; a second start while a first copy runs asks the
// first to come forward and exits 0 within a moment, having changed nothing
// under the device root.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "platform/SingleInstance.h"
#include "tests/app/ProgramRun.h"

namespace qm::test {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

constexpr char kRegistryOff[] = "Software\\Velmorant\\Quenmoral\\Large Graphics=dword:0\n";

// Every regular file under the root with its bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files[std::filesystem::relative(entry.path(), root).string()] = ReadText(entry.path());
  return files;
}

void PrepareRegistryOff(const std::filesystem::path& root) { WriteText(root / "registry", kRegistryOff); }

TEST(FailedStart, AnUnsupportedScreenEndsWithTheReasonAndWritesNothing) {
  const AppRun run = RunProgram("unsupported-screen", "frames 2\n", {{"QUENMORAL_SCREEN", "800x600"}},
                                PrepareRegistryOff);
  EXPECT_EQ(run.exit, 1);
  EXPECT_THAT(run.output, HasSubstr("QUENMORAL_SCREEN=\"800x600\" is not a supported screen"));
  std::map<std::string, std::string> files = Snapshot(run.dir / "root");
  // Nothing but the lock beside what the test put there.
  EXPECT_EQ(files.erase(".Quenmoral_WndCls.lock"), 1u);
  EXPECT_EQ(files, (std::map<std::string, std::string>{{"registry", kRegistryOff},
                                                       {"My Documents/Velmorant/settings.dat",
                                                        ReturningUserSettings()}}));
}

TEST(FailedStart, AMissingSkinEndsWithAMessageThatNamesIt) {
  // A copy of the program with no "manifold" beside it, in the device
  // root's program folder or in an install data folder.
  const std::filesystem::path dir = FreshDirectory("missing-skin");
  std::filesystem::create_directories(dir / "bin");
  std::filesystem::copy_file(QM_PROGRAM, dir / "bin" / "quenmoral");
  const AppRun run = RunProgramIn(dir, (dir / "bin" / "quenmoral").string(), "frames 2\n", {}, PrepareRegistryOff);
  EXPECT_EQ(run.exit, 1);
  EXPECT_THAT(run.output, HasSubstr("\"manifold\""));
  EXPECT_EQ(ReadText(run.dir / "root" / "registry"), kRegistryOff);
}

TEST(FailedStart, ASecondStartRaisesTheFirstAndChangesNothing) {
  const std::filesystem::path dir = FreshDirectory("second-start");
  const std::filesystem::path root = dir / "root";
  std::filesystem::create_directories(SettingsFolder(root));
  WriteText(SettingsFolder(root) / "settings.dat", ReturningUserSettings());
  PrepareRegistryOff(root);
  // The test holds the lock as a running first copy does.
  platform::SingleInstance first;
  ASSERT_EQ(first.Acquire(root, "Quenmoral WndCls"), platform::SingleInstance::Result::Acquired);
  const std::map<std::string, std::string> before = Snapshot(root);

  WriteText(dir / "script.txt", "frames 2\nshot second.png\n");
  const auto started = std::chrono::steady_clock::now();
  ChildProcess second({QM_PROGRAM},
                      ChildEnvironment({{"QUENMORAL_HEADLESS", "1"},
                                        {"QUENMORAL_SCRIPT", "script.txt"},
                                        {"QUENMORAL_SCREEN", std::nullopt},
                                        {"QUENMORAL_ROOT", root.string()}}),
                      dir, dir / "output.txt");
  EXPECT_EQ(second.Wait(30s), 0) << ReadText(dir / "output.txt");
  EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
  EXPECT_EQ(Snapshot(root), before);
  EXPECT_FALSE(std::filesystem::exists(dir / "second.png"));
  EXPECT_TRUE(first.TakeRaiseRequest());
}

}  // namespace
}  // namespace qm::test
