#include "cas/run/Sandbox.h"

#include <sched.h>
#include <seccomp.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <initializer_list>

#include "cas/run/Landlock.h"

namespace qm::cas {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceIsShadowed = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSpaceIsShadowed = true;
#else
constexpr bool kAddressSpaceIsShadowed = false;
#endif
#else
constexpr bool kAddressSpaceIsShadowed = false;
#endif

// On what arguments an allowed call is allowed.
enum class Only {
  Always,
  NotExecutable,  // the protection argument (the third) lacks PROT_EXEC
  NewThread,      // clone's flags hold CLONE_THREAD: a thread, never a process
  ThisProcess,    // the first argument is the child's own process id
  LimitReads,     // prlimit64 on the child itself, reading without setting
};

struct AllowedCall {
  int call;
  Only only;
};

// Every call the child may make while it evaluates, and why giac needs it.
constexpr AllowedCall kAllowedCalls[] = {
    // Memory for giac's values, GMP's numbers and thread stacks; new memory
    // is never executable, so no code can be brought in.
    {SCMP_SYS(brk), Only::Always},
    {SCMP_SYS(mmap), Only::NotExecutable},
    {SCMP_SYS(mprotect), Only::NotExecutable},
    {SCMP_SYS(munmap), Only::Always},
    {SCMP_SYS(mremap), Only::Always},
    {SCMP_SYS(madvise), Only::Always},  // a finished thread gives its stack back
    // giac's worker threads (Groebner bases, large determinants).
    {SCMP_SYS(clone), Only::NewThread},
    {SCMP_SYS(futex), Only::Always},
    {SCMP_SYS(set_robust_list), Only::Always},
    {SCMP_SYS(rseq), Only::Always},
    {SCMP_SYS(sched_yield), Only::Always},
    {SCMP_SYS(sched_getaffinity), Only::Always},  // how many threads to start
    {SCMP_SYS(exit), Only::Always},
    {SCMP_SYS(exit_group), Only::Always},
    // giac's handlers around a computation, and the soft time limit's alarm.
    {SCMP_SYS(rt_sigaction), Only::Always},
    {SCMP_SYS(rt_sigprocmask), Only::Always},
    {SCMP_SYS(rt_sigreturn), Only::Always},
    {SCMP_SYS(sigaltstack), Only::Always},
    // abort() and a thread's signals stay inside the child.
    {SCMP_SYS(kill), Only::ThisProcess},
    {SCMP_SYS(tgkill), Only::ThisProcess},
    {SCMP_SYS(getpid), Only::Always},
    {SCMP_SYS(gettid), Only::Always},
    {SCMP_SYS(geteuid), Only::Always},  // giac looks up its user's home once
    // giac's timing and its own time checks.
    {SCMP_SYS(clock_gettime), Only::Always},
    {SCMP_SYS(clock_getres), Only::Always},
    {SCMP_SYS(gettimeofday), Only::Always},
    {SCMP_SYS(time), Only::Always},
    {SCMP_SYS(getrusage), Only::Always},
    {SCMP_SYS(times), Only::Always},
    {SCMP_SYS(nanosleep), Only::Always},
    {SCMP_SYS(clock_nanosleep), Only::Always},
    {SCMP_SYS(prlimit64), Only::LimitReads},  // giac sizes its recursion by the stack limit
    {SCMP_SYS(getrandom), Only::Always},
    // The answers down the pipe, giac's chatter to /dev/null.
    {SCMP_SYS(read), Only::Always},
    {SCMP_SYS(write), Only::Always},
    {SCMP_SYS(readv), Only::Always},
    {SCMP_SYS(writev), Only::Always},
    {SCMP_SYS(close), Only::Always},
};

// clone3 passes its flags in memory the filter cannot read; told that it is
// missing, the C library starts threads through clone instead.
constexpr int kMissingCalls[] = {SCMP_SYS(clone3)};

bool AddAllowedCall(scmp_filter_ctx filter, const AllowedCall& allowed, pid_t self) {
  const auto allowWhen = [&](std::initializer_list<scmp_arg_cmp> conditions) {
    return seccomp_rule_add_array(filter, SCMP_ACT_ALLOW, allowed.call, static_cast<unsigned>(conditions.size()),
                                  conditions.begin()) == 0;
  };
  const auto pid = static_cast<scmp_datum_t>(self);
  switch (allowed.only) {
    case Only::Always: return allowWhen({});
    case Only::NotExecutable: return allowWhen({{2, SCMP_CMP_MASKED_EQ, PROT_EXEC, 0}});
    case Only::NewThread: return allowWhen({{0, SCMP_CMP_MASKED_EQ, CLONE_THREAD, CLONE_THREAD}});
    case Only::ThisProcess: return allowWhen({{0, SCMP_CMP_EQ, pid, 0}});
    case Only::LimitReads: return allowWhen({{0, SCMP_CMP_EQ, 0, 0}, {2, SCMP_CMP_EQ, 0, 0}});
  }
  return false;
}

bool AddFilterRules(scmp_filter_ctx filter) {
  const pid_t self = getpid();
  for (const AllowedCall& allowed : kAllowedCalls) {
    if (!AddAllowedCall(filter, allowed, self)) return false;
  }
  for (const int call : kMissingCalls) {
    if (seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), call, 0) != 0) return false;
  }
  return true;
}

bool LoadFilter() {
  scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ERRNO(EPERM));
  if (filter == nullptr) return false;
  // Every thread of the process, should giac have started any already; a
  // call made through another architecture's entry ends the process.
  const bool loaded = seccomp_attr_set(filter, SCMP_FLTATR_CTL_TSYNC, 1) == 0 &&
                      seccomp_attr_set(filter, SCMP_FLTATR_ACT_BADARCH, SCMP_ACT_KILL_PROCESS) == 0 &&
                      AddFilterRules(filter) && seccomp_load(filter) == 0;
  seccomp_release(filter);
  return loaded;
}

void CloseRange(unsigned first, unsigned last) {
  if (first > last) return;
  if (close_range(first, last, 0) == 0) return;
  // A kernel older than close_range: each descriptor the limit allows.
  rlimit files{};
  const unsigned end = getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < 65536 ? files.rlim_cur : 65536;
  for (unsigned fd = first; fd <= last && fd < end; ++fd) close(static_cast<int>(fd));
}

}  // namespace

bool EnterSandbox(std::size_t addressSpaceBytes, int answerFd) {
  CloseRange(STDERR_FILENO + 1, static_cast<unsigned>(answerFd) - 1);
  CloseRange(static_cast<unsigned>(answerFd) + 1, UINT_MAX);
  // The sanitizers reserve terabytes of shadow memory up front.
  if (!kAddressSpaceIsShadowed) {
    const rlimit limit{addressSpaceBytes, addressSpaceBytes};
    if (setrlimit(RLIMIT_AS, &limit) != 0) return false;
  }
  if (ConfineWithLandlock() == LandlockOutcome::Failed) return false;
  // Last, so that nothing above needs a call the filter refuses.
  return LoadFilter();
}

}  // namespace qm::cas
