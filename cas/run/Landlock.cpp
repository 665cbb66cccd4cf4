#include "cas/run/Landlock.h"

#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace qm::cas {

namespace {

// The kernel's struct landlock_ruleset_attr as of ABI 6; a kernel that knows
// fewer fields accepts the larger struct as long as the fields it does not
// know are zero.
struct RulesetAttributes {
  std::uint64_t handledAccessFs = 0;
  std::uint64_t handledAccessNet = 0;
  std::uint64_t scoped = 0;
};

// What each ABI version added; all of it is handled and none of it allowed.
struct AbiRights {
  long abi;
  std::uint64_t fs;
  std::uint64_t net;
  std::uint64_t scoped;
};
constexpr AbiRights kRightsByAbi[] = {
    {1, (std::uint64_t{1} << 13) - 1, 0, 0},  // execute, read, write, list, make and remove of every kind
    {2, std::uint64_t{1} << 13, 0, 0},        // refer: link or rename across folders
    {3, std::uint64_t{1} << 14, 0, 0},        // truncate
    {4, 0, 0b11, 0},                          // TCP bind and connect
    {5, std::uint64_t{1} << 15, 0, 0},        // ioctl on devices
    {6, 0, 0, 0b11},                          // abstract UNIX sockets and signals outside the domain
};

constexpr unsigned kCreateRulesetVersion = 1U << 0;

}  // namespace

LandlockOutcome ConfineWithLandlock() {
  const long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, kCreateRulesetVersion);
  if (abi < 0) return errno == ENOSYS || errno == EOPNOTSUPP ? LandlockOutcome::NotAvailable : LandlockOutcome::Failed;
  RulesetAttributes attributes;
  for (const AbiRights& rights : kRightsByAbi) {
    if (rights.abi > abi) break;
    attributes.handledAccessFs |= rights.fs;
    attributes.handledAccessNet |= rights.net;
    attributes.scoped |= rights.scoped;
  }
  const long ruleset = syscall(SYS_landlock_create_ruleset, &attributes, sizeof attributes, 0);
  if (ruleset < 0) return LandlockOutcome::Failed;
  const bool confined = prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
                        syscall(SYS_landlock_restrict_self, static_cast<int>(ruleset), 0) == 0;
  close(static_cast<int>(ruleset));
  return confined ? LandlockOutcome::Confined : LandlockOutcome::Failed;
}

}  // namespace qm::cas
