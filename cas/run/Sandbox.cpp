#include "cas/run/Sandbox.h"

#include <fcntl.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/resource.h>

#include <cerrno>
#include <initializer_list>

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

// Opening for writing, creating or truncating, on the flags argument.
bool DenyWritingOpens(scmp_filter_ctx filter, int syscall, unsigned flagsArgument) {
  const auto flagsWith = [&](scmp_datum_t mask, scmp_datum_t value) {
    const scmp_arg_cmp cmp{flagsArgument, SCMP_CMP_MASKED_EQ, mask, value};
    return seccomp_rule_add_array(filter, SCMP_ACT_ERRNO(EACCES), syscall, 1, &cmp) == 0;
  };
  return flagsWith(O_ACCMODE, O_WRONLY) && flagsWith(O_ACCMODE, O_RDWR) && flagsWith(O_CREAT, O_CREAT) &&
         flagsWith(O_TRUNC, O_TRUNC);
}

bool AddFilterRules(scmp_filter_ctx filter) {
  for (int syscall : {SCMP_SYS(execve), SCMP_SYS(execveat), SCMP_SYS(fork), SCMP_SYS(vfork), SCMP_SYS(creat),
                      SCMP_SYS(unlink), SCMP_SYS(unlinkat), SCMP_SYS(rename), SCMP_SYS(renameat),
                      SCMP_SYS(renameat2), SCMP_SYS(mkdir), SCMP_SYS(mkdirat), SCMP_SYS(rmdir), SCMP_SYS(link),
                      SCMP_SYS(linkat), SCMP_SYS(symlink), SCMP_SYS(symlinkat), SCMP_SYS(truncate),
                      SCMP_SYS(chmod), SCMP_SYS(fchmodat), SCMP_SYS(chown), SCMP_SYS(lchown),
                      SCMP_SYS(fchownat), SCMP_SYS(mknod), SCMP_SYS(mknodat)}) {
    if (seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), syscall, 0) != 0) return false;
  }
  // clone3 and openat2 pass their flags in memory the filter cannot read;
  // without them the C library falls back to clone and openat.
  for (int syscall : {SCMP_SYS(clone3), SCMP_SYS(openat2)}) {
    if (seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), syscall, 0) != 0) return false;
  }
  const scmp_arg_cmp newProcess{0, SCMP_CMP_MASKED_EQ, CLONE_THREAD, 0};
  if (seccomp_rule_add_array(filter, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(clone), 1, &newProcess) != 0) return false;
  return DenyWritingOpens(filter, SCMP_SYS(open), 1) && DenyWritingOpens(filter, SCMP_SYS(openat), 2);
}

}  // namespace

bool EnterSandbox(std::size_t addressSpaceBytes) {
  // The sanitizers reserve terabytes of shadow memory up front.
  if (!kAddressSpaceIsShadowed) {
    const rlimit limit{addressSpaceBytes, addressSpaceBytes};
    if (setrlimit(RLIMIT_AS, &limit) != 0) return false;
  }
  scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
  if (filter == nullptr) return false;
  // Every thread of the process, should giac have started any already.
  const bool loaded = seccomp_attr_set(filter, SCMP_FLTATR_CTL_TSYNC, 1) == 0 && AddFilterRules(filter) &&
                      seccomp_load(filter) == 0;
  seccomp_release(filter);
  return loaded;
}

}  // namespace qm::cas
