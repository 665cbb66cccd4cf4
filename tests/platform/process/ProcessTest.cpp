// Starting, waiting for and ending child programs.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/Process.h"
#include "tests/ScratchFolder.h"

namespace qm::platform {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path kShell = "/bin/sh";

// Reads the whole file; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// No member of the group is alive (a killed member may stay a zombie for a
// while, until whoever inherited it reaps it).
bool GroupHasLiveMembers(pid_t group) {
  // Non-process entries, and processes that vanish while the scan runs, fail the getline and are
  // skipped.
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // The name field sits in parentheses and may hold spaces or ')', so parsing starts after the
    // last ')'; skipping ") " leaves state, parent pid and process group in that order.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(line.substr(close + 2));
    char state = 0;
    pid_t parent = 0, processGroup = 0;
    fields >> state >> parent >> processGroup;
    // Zombie ('Z') and dead ('X') members no longer run, so they do not count as live.
    if (processGroup == group && state != 'Z' && state != 'X') return true;
  }
  return false;
}

// A SIGKILL takes effect when the member next runs, a moment after it is sent.
bool GroupEnds(pid_t group) {
  // Polls up to 200 times at 10 ms, about two seconds, then checks once more for the answer.
  for (int i = 0; i < 200 && GroupHasLiveMembers(group); ++i) std::this_thread::sleep_for(10ms);
  return !GroupHasLiveMembers(group);
}

TEST(Process, ExitStatusOfChildren) {
  // A plain exit gives its code unsignalled, and "kill -9 $$" makes the shell kill itself, giving
  // SIGKILL as the code with signalled set.
  struct Case {
    const char* script;
    ProcessExit exit;
  } cases[] = {
      {"exit 0", {false, 0}},
      {"exit 3", {false, 3}},
      {"exit 255", {false, 255}},
      {"kill -9 $$", {true, SIGKILL}},
  };
  for (const Case& c : cases) {
    ChildProcess child;
    ASSERT_TRUE(child.Start(kShell, {"sh", "-c", c.script})) << child.Error();
    const std::optional<ProcessExit> exit = child.Wait(10s);
    ASSERT_TRUE(exit) << c.script;
    EXPECT_EQ(exit->signalled, c.exit.signalled) << c.script;
    EXPECT_EQ(exit->code, c.exit.code) << c.script;
    // Succeeded holds only for an unsignalled exit with code 0.
    EXPECT_EQ(exit->Succeeded(), !c.exit.signalled && c.exit.code == 0);
    EXPECT_FALSE(child.IsRunning());
  }
}

// No shell sits between the caller and the program: quotes, semicolons and
// dollars reach it as they are.
TEST(Process, ArgumentsArriveUnchangedAndOutputGoesToTheFile) {
  const test::ScratchFolder scratch("qm-process");
  ASSERT_FALSE(scratch.Path().empty());
  const std::filesystem::path dir = scratch.Path();
  ChildProcess child;
  ProcessOptions options;
  options.workingDirectory = dir;
  options.outputFile = dir / "out.txt";
  // "zero" becomes $0 and is not printed. Each later argument is printed with a "|" after it, then
  // pwd shows the working directory. "err" goes to stderr, and read fails for want of input, so
  // "err" lands in the same file just before "no-input".
  ASSERT_TRUE(child.Start(kShell,
                          {"sh", "-c", "printf '%s|' \"$@\"; pwd; printf err >&2; read line || echo no-input",
                           "zero", "a b", "'; touch pwned", "$HOME", "\"q\""},
                          options))
      << child.Error();
  ASSERT_TRUE(child.Wait(10s));
  EXPECT_EQ(ReadFile(dir / "out.txt"), "a b|'; touch pwned|$HOME|\"q\"|" + dir.string() + "\nerrno-input\n");
  // The "touch pwned" text stayed inside an argument and never ran as a command.
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

TEST(Process, AProgramThatCannotStartSaysWhy) {
  const test::ScratchFolder scratch("qm-process");
  ASSERT_FALSE(scratch.Path().empty());
  const std::filesystem::path dir = scratch.Path();
  std::ofstream(dir / "plain.txt") << "not a program\n";
  ::chmod((dir / "plain.txt").c_str(), 0644);
  struct Case {
    std::filesystem::path program;
    const char* reason;
  } cases[] = {
      {dir / "missing", "No such file or directory"},
      {dir / "plain.txt", "Permission denied"},
      {"sh", "No such file or directory"},  // the search path is not used
      {"", "no program was named"},
  };
  ChildProcess elsewhere;
  // The braces fill workingDirectory and outputFile; a missing working folder stops the start with
  // its own message.
  EXPECT_FALSE(elsewhere.Start(kShell, {"sh", "-c", "exit 0"}, {dir / "no-folder", {}}));
  EXPECT_NE(elsewhere.Error().find("no such folder"), std::string::npos) << elsewhere.Error();
  for (const Case& c : cases) {
    ChildProcess child;
    // A failed start leaves nothing running: Wait and Terminate both give no exit.
    EXPECT_FALSE(child.Start(c.program, {})) << c.program;
    EXPECT_NE(child.Error().find(c.reason), std::string::npos) << child.Error();
    EXPECT_FALSE(child.IsRunning());
    EXPECT_FALSE(child.Wait(10ms));
    EXPECT_FALSE(child.Terminate());
  }
}

TEST(Process, TheChildLeadsAGroupOfItsOwn) {
  ChildProcess child;
  ASSERT_TRUE(child.Start("/bin/sleep", {"sleep", "30"}));
  // A group id equal to the child's pid makes the child the leader of a group apart from the
  // test's own.
  EXPECT_EQ(::getpgid(child.Id()), child.Id());
  EXPECT_NE(::getpgid(child.Id()), ::getpgrp());
}

TEST(Process, WaitingPumpsUntilTheTimeoutThenTerminateEndsASleeper) {
  ChildProcess child;
  ASSERT_TRUE(child.Start("/bin/sleep", {"sleep", "30"}));
  int pumps = 0;
  // The pump returns true and runs every 20 ms, so the 200 ms wait allows about ten calls. The
  // timeout then gives no exit while the sleeper still runs.
  EXPECT_FALSE(child.Wait(200ms, [&] { return ++pumps > 0; }, 20ms));
  EXPECT_GE(pumps, 5);
  EXPECT_TRUE(child.IsRunning());

  // sleep obeys SIGTERM, so it ends by that signal within the default grace, and Exit afterwards
  // reports the same result.
  const std::optional<ProcessExit> exit = child.Terminate();
  ASSERT_TRUE(exit);
  EXPECT_TRUE(exit->signalled);
  EXPECT_EQ(exit->code, SIGTERM);
  EXPECT_EQ(child.Exit(), exit);
}

TEST(Process, APumpThatAsksToStopEndsTheWait) {
  ChildProcess child;
  ASSERT_TRUE(child.Start("/bin/sleep", {"sleep", "30"}));
  int pumps = 0;
  // The third call returns false (1 < 3, 2 < 3, then 3 < 3 fails), which ends the wait at once
  // with no exit.
  EXPECT_FALSE(child.Wait(10s, [&] { return ++pumps < 3; }, 10ms));
  EXPECT_EQ(pumps, 3);
  EXPECT_TRUE(child.IsRunning());
}

// After the grace, SIGKILL ends the whole group: a child that ignores
// SIGTERM, and what a child that obeys it started and left behind.
TEST(Process, TerminateEndsTheWholeGroupAfterTheGrace) {
  struct Case {
    const char* script;
    int signal;  // that ended the child itself
  } cases[] = {
      {"trap '' TERM; sleep 30; sleep 30", SIGKILL},
      {"(trap '' TERM; sleep 30) & wait", SIGTERM},
  };
  for (const Case& c : cases) {
    ChildProcess child;
    ASSERT_TRUE(child.Start(kShell, {"sh", "-c", c.script}));
    // Without the pause the signal could arrive before a trap is set, and the shell would die of
    // SIGTERM.
    std::this_thread::sleep_for(100ms);  // the traps are set
    // The child leads its group, so its pid is the group id; it is taken before Terminate ends the
    // child.
    const pid_t group = child.Id();
    const std::optional<ProcessExit> exit = child.Terminate(300ms);
    ASSERT_TRUE(exit) << c.script;
    EXPECT_TRUE(exit->signalled) << c.script;
    EXPECT_EQ(exit->code, c.signal) << c.script;
    EXPECT_TRUE(GroupEnds(group)) << c.script;
  }
}

TEST(Process, EveryChildIsReaped) {
  pid_t pid = -1;
  {
    ChildProcess child;
    ASSERT_TRUE(child.Start("/bin/sleep", {"sleep", "30"}));
    pid = child.Id();
    // Moving hands over the running child; the moved-from object then reports nothing running.
    ChildProcess moved = std::move(child);
    EXPECT_FALSE(child.IsRunning());
    EXPECT_TRUE(moved.IsRunning());
  }
  errno = 0;
  // ECHILD means the pid is no longer an unreaped child, so destroying its owner reaped it.
  EXPECT_EQ(::waitpid(pid, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);

  // Starting again ends the first child.
  ChildProcess child;
  ASSERT_TRUE(child.Start("/bin/sleep", {"sleep", "30"}));
  const pid_t first = child.Id();
  // Starting again on a running object ends and reaps the sleeper before the new program launches.
  ASSERT_TRUE(child.Start(kShell, {"sh", "-c", "exit 4"}));
  errno = 0;
  EXPECT_EQ(::waitpid(first, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
  ASSERT_TRUE(child.Wait(10s));
  EXPECT_EQ(child.Exit()->code, 4);
}

}  // namespace
}  // namespace qm::platform
