#pragma once
// Runs the real computer-algebra program on a Cas.txt under a fresh device
// root, the way the calculator does: its own process group, the data folder
// and "2" as arguments. Its standard input is a pipe that never ends, so a
// program that read it would hang; its output and error streams are kept.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/platform/paths/TempDeviceRoot.h"

extern char** environ;

class CasProgramRun : public TempDeviceRoot {
 protected:
  static constexpr const char* kDataFolder = "My Documents/Velmorant";

  void TearDown() override {
    ::unsetenv("QUENMORAL_CAS_SOFT_LIMIT_MS");
    ::unsetenv("QUENMORAL_CAS_HARD_LIMIT_MS");
    if (stdinWriter_ >= 0) ::close(stdinWriter_);
    TempDeviceRoot::TearDown();
  }

  static std::string ProgramPath() { return std::string(QM_BINARY_DIR) + "/cas/quenmoral-cas"; }

  void PutRequest(const std::string& bytes) const { Put(std::string(kDataFolder) + "/Cas.txt", bytes); }
  std::string OutFile() const { return Get(std::string(kDataFolder) + "/Out.txt"); }
  bool OutFileExists() const { return std::filesystem::exists(Real(std::string(kDataFolder) + "/Out.txt")); }
  std::string Streams() const { return Get("streams.txt"); }

  pid_t Start(const std::string& program = ProgramPath(),
              std::vector<std::string> arguments = {"My Documents\\Velmorant", "2"}) {
    std::filesystem::create_directories(Real(kDataFolder));
    int stdinPipe[2];
    EXPECT_EQ(::pipe(stdinPipe), 0);
    if (stdinWriter_ >= 0) ::close(stdinWriter_);
    stdinWriter_ = stdinPipe[1];
    const std::string streams = Real("streams.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, stdinPipe[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, stdinPipe[1]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, streams.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(stdinPipe[0]);
    return pid;
  }

  // The raw wait status.
  static int Wait(pid_t pid) {
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    return status;
  }

  static bool ProcessGroupIsGone(pid_t group) { return ::kill(-group, 0) == -1 && errno == ESRCH; }

  // Processes of the group that still run (a zombie waiting for whoever
  // adopted it runs nothing).
  static int RunningProcessesInGroup(pid_t group) {
    int running = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      std::ifstream statFile(entry.path() / "stat");
      std::string stat;
      if (!std::getline(statFile, stat)) continue;
      const std::size_t afterName = stat.rfind(')');
      if (afterName == std::string::npos) continue;
      std::istringstream fields(stat.substr(afterName + 1));
      char state = 0;
      pid_t parent = 0, processGroup = 0;
      fields >> state >> parent >> processGroup;
      if (processGroup == group && state != 'Z') ++running;
    }
    return running;
  }

  // Runs the program to its end on the request; its exit code.
  int Run(const std::string& request) {
    PutRequest(request);
    const pid_t pid = Start();
    const int status = Wait(pid);
    EXPECT_TRUE(ProcessGroupIsGone(pid));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The fourth line of Out.txt without its CR LF: what the calculator shows.
  std::string AnswerTo(const std::string& request) {
    EXPECT_EQ(Run(request), 0);
    return OutLine(3);
  }

  std::string OutLine(std::size_t index) const {
    const std::string out = OutFile();
    std::size_t start = 0;
    for (std::size_t line = 0; line < index; ++line) {
      const std::size_t end = out.find("\r\n", start);
      if (end == std::string::npos) return "<missing line>";
      start = end + 2;
    }
    const std::size_t end = out.find("\r\n", start);
    return end == std::string::npos ? "<missing line>" : out.substr(start, end - start);
  }

  int stdinWriter_ = -1;
};
