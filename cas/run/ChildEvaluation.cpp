/*
 * Runs giac's evaluation in a forked child and collects its answers through a pipe.
 * EvaluateInChild blocks SIGTERM, forks, records the child in gChildPid for KillChildAndDie, then
 * reads until the child closes the pipe or the hard deadline passes. RunChild arms the soft timer,
 * builds the evaluator, enters the sandbox and writes one length-prefixed answer per statement.
 * The parent decodes the complete answers that arrived and fills the rest with a failure or
 * time-limit answer.
 */
#include "cas/run/ChildEvaluation.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <string_view>

#include "cas/eval/Answers.h"
#include "cas/eval/StatementEvaluator.h"
#include "cas/giac/GiacSession.h"
#include "cas/run/Sandbox.h"

namespace qm::cas {

namespace {

// This is set only in the parent, between fork and reaping. A value of 0 or a negative fork result
// makes KillChildAndDie kill nothing.
volatile pid_t gChildPid = 0;

void KillChildAndDie(int signal) {
  const pid_t child = gChildPid;
  if (child > 0) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  // The signal stays blocked while its handler runs. The raised one is therefore delivered with
  // the default action once the handler returns, ending the process by that same signal.
  std::signal(signal, SIG_DFL);
  raise(signal);
}

void StopGiacOnAlarm(int) { RequestGiacStop(); }

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    // A write interrupted by a signal, such as the soft-limit alarm, is retried. Any other
    // failure, or a zero-byte write, gives up.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Each answer goes down the pipe as four bytes of length, then its bytes.
bool SendAnswer(int fd, std::string_view answer) {
  // The length is little-endian: an answer of 300 bytes is preceded by 2C 01 00 00.
  const auto length = static_cast<std::uint32_t>(answer.size());
  const char header[4] = {static_cast<char>(length & 0xFF), static_cast<char>(length >> 8 & 0xFF),
                          static_cast<char>(length >> 16 & 0xFF), static_cast<char>(length >> 24 & 0xFF)};
  return WriteAll(fd, std::string_view(header, 4)) && WriteAll(fd, answer);
}

std::vector<std::string> ReceivedAnswers(std::string_view bytes) {
  std::vector<std::string> answers;
  while (bytes.size() >= 4) {
    const auto byteAt = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
    const std::uint32_t length = byteAt(0) | byteAt(1) << 8 | byteAt(2) << 16 | byteAt(3) << 24;
    // A final answer that was cut short, as when the child is killed while writing, is dropped and
    // counts as unanswered.
    if (bytes.size() - 4 < length) break;
    answers.emplace_back(bytes.substr(4, length));
    bytes.remove_prefix(4 + std::size_t{length});
  }
  return answers;
}

void RedirectToNull(int fd, int flags) {
  const int null = open("/dev/null", flags | O_CLOEXEC);
  if (null >= 0) {
    dup2(null, fd);
    close(null);
  }
}

void StartSoftTimer(std::chrono::milliseconds limit) {
  struct sigaction action {};
  action.sa_handler = StopGiacOnAlarm;
  // SA_RESTART lets calls interrupted by the alarm resume instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGALRM, &action, nullptr);
  itimerval timer{};
  timer.it_value.tv_sec = static_cast<time_t>(limit.count() / 1000);
  // A limit of 1500 ms gives 1 s and 500000 µs. With no interval set, the alarm fires once.
  timer.it_value.tv_usec = static_cast<suseconds_t>(limit.count() % 1000 * 1000);
  setitimer(ITIMER_REAL, &timer, nullptr);
}

[[noreturn]] void RunChild(int answerFd, pid_t parent, const std::vector<std::string>& statements,
                           const RunLimits& limits) {
  // The child inherits the parent's SIGTERM handler and its blocked SIGTERM. Both are reset so
  // that a SIGTERM ends the child directly.
  std::signal(SIGTERM, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // This check catches a parent that died before the death signal was set up.
  if (getppid() != parent) _exit(1);
  // giac prints warnings and progress of its own; the calculator reads only
  // Out.txt.
  RedirectToNull(STDOUT_FILENO, O_WRONLY);
  RedirectToNull(STDERR_FILENO, O_WRONLY);
  StartSoftTimer(limits.soft);
  // The evaluator is built before EnterSandbox, whose filter only allows what evaluation needs
  // after giac's set-up.
  StatementEvaluator evaluator;
  if (!EnterSandbox(limits.addressSpaceBytes, answerFd)) {
    // Each statement still gets an answer, so the parent reports the missing sandbox rather than a
    // generic failure.
    for (std::size_t i = 0; i < statements.size(); ++i) SendAnswer(answerFd, kNoSandboxAnswer);
    _exit(1);
  }
  for (const std::string& statement : statements) {
    if (!SendAnswer(answerFd, evaluator.Evaluate(statement))) _exit(1);
  }
  // Straight out: giac's global destructors have nothing to give back.
  _exit(0);
}

// While a child runs user text the parent cannot be traced, nor its memory
// read through /proc or process_vm_readv, by a process without the right to
// trace any process, whatever the machine's ptrace setting. The child starts
// undumpable as well.
class UndumpableScope {
 public:
  UndumpableScope() : wasDumpable_(prctl(PR_GET_DUMPABLE) == 1) { prctl(PR_SET_DUMPABLE, 0); }
  ~UndumpableScope() {
    if (wasDumpable_) prctl(PR_SET_DUMPABLE, 1);
  }
  UndumpableScope(const UndumpableScope&) = delete;
  UndumpableScope& operator=(const UndumpableScope&) = delete;

 private:
  bool wasDumpable_;
};

struct ChildOutput {
  std::string bytes;
  bool finished = false;  // the child closed the pipe before the deadline
};

ChildOutput ReadUntilClosed(int fd, std::chrono::steady_clock::time_point deadline) {
  ChildOutput output;
  char buffer[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Once the deadline passes, finished stays false and the caller kills the child.
    if (left.count() <= 0) return output;
    pollfd waiting{fd, POLLIN, 0};
    const int ready = poll(&waiting, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    // A poll timeout loops back, where the remaining time is then zero or less.
    if (ready <= 0) continue;
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    // End of file, or a read error, means the child's write end is closed.
    if (count <= 0) {
      output.finished = true;
      return output;
    }
    output.bytes.append(buffer, static_cast<std::size_t>(count));
  }
}

}  // namespace

void InstallTerminationHandler() {
  struct sigaction action {};
  action.sa_handler = KillChildAndDie;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
}

std::vector<std::string> EvaluateInChild(const std::vector<std::string>& statements, const RunLimits& limits) {
  // The deadline counts from before fork, so the child's start-up also uses up the hard limit.
  const auto deadline = std::chrono::steady_clock::now() + limits.hard;
  const UndumpableScope undumpable;
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return std::vector<std::string>(statements.size(), std::string(kFailedAnswer));

  // SIGTERM waits until the child's id is known, so that it is never missed.
  sigset_t terminate, previous;
  sigemptyset(&terminate);
  sigaddset(&terminate, SIGTERM);
  // A SIGTERM arriving from here on stays pending until gChildPid is set. It is then delivered,
  // and the handler kills the child.
  sigprocmask(SIG_BLOCK, &terminate, &previous);
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    RunChild(pipeFds[1], parent, statements, limits);
  }
  gChildPid = child;
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  // The parent drops its write end. Otherwise the pipe never reaches end of file, and every read
  // would run to the deadline.
  close(pipeFds[1]);
  if (child < 0) {
    close(pipeFds[0]);
    return std::vector<std::string>(statements.size(), std::string(kFailedAnswer));
  }

  const ChildOutput output = ReadUntilClosed(pipeFds[0], deadline);
  close(pipeFds[0]);
  if (!output.finished) kill(child, SIGKILL);
  int status = 0;
  // This reaps the child in every case, retrying when a signal interrupts the wait.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  gChildPid = 0;

  std::vector<std::string> answers = ReceivedAnswers(output.bytes);
  // Surplus answers are cut and missing ones filled in. After a clean close they get the failure
  // answer; after the deadline they get the time-limit answer.
  answers.resize(statements.size(), std::string(output.finished ? kFailedAnswer : kTimeLimitAnswer));
  return answers;
}

}  // namespace qm::cas
