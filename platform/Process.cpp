#include "platform/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

extern char** environ;

namespace qm::platform {

namespace {

using Clock = std::chrono::steady_clock;

// A descriptor that becomes readable when the process ends, so a wait
// returns the moment the child does; -1 where the kernel lacks it.
int OpenExitDescriptor(pid_t pid) {
#ifdef SYS_pidfd_open
  const long fd = ::syscall(SYS_pidfd_open, pid, 0);
  if (fd >= 0) {
    ::fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
    return static_cast<int>(fd);
  }
#endif
  (void)pid;
  return -1;
}

// Sleeps at most ms, or less when the child ends first.
void WaitForExit(int exitFd, std::chrono::milliseconds ms) {
  if (ms.count() <= 0) return;
  if (exitFd >= 0) {
    pollfd entry{exitFd, POLLIN, 0};
    ::poll(&entry, 1, static_cast<int>(ms.count()));
    return;
  }
  std::this_thread::sleep_for(std::min(ms, std::chrono::milliseconds(10)));
}

ProcessExit FromStatus(int status) {
  if (WIFSIGNALED(status)) return {true, WTERMSIG(status)};
  return {false, WIFEXITED(status) ? WEXITSTATUS(status) : 0};
}

// The actions and attributes of one spawn, released however it ends.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

ChildProcess::~ChildProcess() {
  Terminate();
  ForgetChild();
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      exitFd_(std::exchange(other.exitFd_, -1)),
      exit_(std::exchange(other.exit_, std::nullopt)),
      error_(std::move(other.error_)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    Terminate();
    ForgetChild();
    pid_ = std::exchange(other.pid_, -1);
    exitFd_ = std::exchange(other.exitFd_, -1);
    exit_ = std::exchange(other.exit_, std::nullopt);
    error_ = std::move(other.error_);
  }
  return *this;
}

void ChildProcess::ForgetChild() {
  if (exitFd_ >= 0) ::close(exitFd_);
  exitFd_ = -1;
  pid_ = -1;
  exit_.reset();
}

bool ChildProcess::Start(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const ProcessOptions& options) {
  Terminate();
  ForgetChild();
  error_.clear();
  if (program.empty()) {
    error_ = "no program was named";
    return false;
  }

  std::error_code folderError;
  if (!options.workingDirectory.empty() && !std::filesystem::is_directory(options.workingDirectory, folderError)) {
    error_ = options.workingDirectory.string() + ": no such folder to start " + program.string() + " in";
    return false;
  }

  std::vector<std::string> argv = arguments;
  if (argv.empty()) argv.push_back(program.string());
  std::vector<char*> pointers;
  for (std::string& argument : argv) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  SpawnSetup setup;
  posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
  if (!options.outputFile.empty()) {
    posix_spawn_file_actions_addopen(&setup.actions, 1, options.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&setup.actions, 1, 2);
  }
  if (!options.workingDirectory.empty())
    posix_spawn_file_actions_addchdir_np(&setup.actions, options.workingDirectory.c_str());

  // A group of its own, and the signals a child expects: what this process
  // ignores or blocks (SIGPIPE, say) must not be inherited.
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int signal : {SIGTERM, SIGINT, SIGQUIT, SIGHUP, SIGPIPE, SIGCHLD}) sigaddset(&defaults, signal);
  posix_spawnattr_setpgroup(&setup.attributes, 0);
  posix_spawnattr_setsigmask(&setup.attributes, &none);
  posix_spawnattr_setsigdefault(&setup.attributes, &defaults);
  posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t pid = -1;
  const int result = posix_spawn(&pid, program.c_str(), &setup.actions, &setup.attributes, pointers.data(), environ);
  if (result != 0) {
    error_ = program.string() + ": " + std::strerror(result);
    return false;
  }
  pid_ = pid;
  exitFd_ = OpenExitDescriptor(pid);
  return true;
}

bool ChildProcess::Reap(bool block) {
  if (pid_ <= 0 || exit_) return exit_.has_value();
  int status = 0;
  pid_t got;
  do {
    got = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
  } while (got < 0 && errno == EINTR);
  if (got == pid_) {
    exit_ = FromStatus(status);
  } else if (got < 0) {
    // Someone else reaped it (a SIGCHLD handler set to ignore): it is gone
    // all the same, with an unknown status.
    exit_ = ProcessExit{true, 0};
  }
  return exit_.has_value();
}

std::optional<ProcessExit> ChildProcess::Wait(std::chrono::milliseconds timeout, const std::function<bool()>& pump,
                                              std::chrono::milliseconds turn) {
  if (pid_ <= 0) return std::nullopt;
  const Clock::time_point deadline = Clock::now() + timeout;
  if (turn.count() <= 0) turn = std::chrono::milliseconds(1);
  while (!Reap(false)) {
    if (pump && !pump()) return std::nullopt;
    if (Reap(false)) break;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return std::nullopt;
    WaitForExit(exitFd_, std::min(left, turn));
  }
  return exit_;
}

std::optional<ProcessExit> ChildProcess::Terminate(std::chrono::milliseconds grace) {
  if (pid_ <= 0) return std::nullopt;
  if (Reap(false)) return exit_;
  ::kill(-pid_, SIGTERM);
  const Clock::time_point deadline = Clock::now() + grace;
  auto left = [&] { return std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()); };
  while (!Reap(false) && left().count() > 0) WaitForExit(exitFd_, left());
  if (!exit_) {
    ::kill(-pid_, SIGKILL);
    Reap(true);
    return exit_;
  }
  // The child ended, but what it started may ignore SIGTERM: the rest of
  // the group gets what is left of the same grace. (The group's number stays
  // taken while any member lives, so it cannot name another group.)
  while (::kill(-pid_, 0) == 0 && left().count() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ::kill(-pid_, SIGKILL);
  return exit_;
}

}  // namespace qm::platform
