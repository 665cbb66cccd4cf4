#pragma once
// Starting another program and waiting for it while the frame keeps pumping
// its messages (the computer-algebra hand-off). The rules that matter:
// - a program is started from a path and an argument vector, never through a
//   shell, so no text the user typed can become a command;
// - it runs in a process group of its own, so that ending it also ends
//   whatever it started;
// - ending is SIGTERM to the group, then SIGKILL after a short grace;
// - the child is always reaped: the destructor ends and reaps a child that
//   is still running.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm::platform {

struct ProcessOptions {
  // Where the child starts; empty: this process's folder.
  std::filesystem::path workingDirectory;
  // A file that takes the child's stdout and stderr; empty: both are
  // inherited. stdin is always /dev/null, so a child cannot wait on input.
  std::filesystem::path outputFile;
};

// How a child ended.
struct ProcessExit {
  bool signalled = false;  // ended by a signal rather than by exiting
  int code = 0;            // the exit status, or the signal number

  bool Succeeded() const { return !signalled && code == 0; }
  bool operator==(const ProcessExit&) const = default;
};

class ChildProcess {
public:
  static constexpr std::chrono::milliseconds kTerminateGrace{500};

  ChildProcess() = default;
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&& other) noexcept;

  // Starts program (a path; the search path is not used) with the argument
  // vector arguments, arguments[0] being the name the child sees (the
  // program's path when empty). False, with the reason in Error(), when it
  // could not be started; a child still running from an earlier start is
  // ended first.
  bool Start(const std::filesystem::path& program, const std::vector<std::string>& arguments,
             const ProcessOptions& options = {});

  bool IsRunning() const { return pid_ > 0 && !exit_; }
  pid_t Id() const { return pid_; }
  const std::string& Error() const { return error_; }
  // Set once the child has ended and was reaped.
  const std::optional<ProcessExit>& Exit() const { return exit_; }

  // Waits until the child ends, at most timeout. pump runs once per turn of
  // at most turn (also before the first wait), so the caller's messages keep
  // flowing; when it returns false the wait stops early. The exit when the
  // child ended, nothing when it still runs.
  std::optional<ProcessExit> Wait(std::chrono::milliseconds timeout, const std::function<bool()>& pump = {},
                                  std::chrono::milliseconds turn = std::chrono::milliseconds(200));

  // Ends the child's group: SIGTERM, then SIGKILL when the child has not
  // ended within grace; returns once it is reaped. Nothing for a child that
  // was never started.
  std::optional<ProcessExit> Terminate(std::chrono::milliseconds grace = kTerminateGrace);

private:
  // Reaps the child when it has ended; blocks when block is set.
  bool Reap(bool block);
  void ForgetChild();

  pid_t pid_ = -1;
  int exitFd_ = -1;  // readable once the child has ended (a pidfd); -1: poll by sleeping
  std::optional<ProcessExit> exit_;
  std::string error_;
};

}  // namespace qm::platform
