#pragma once
// The evaluating child's second wall, where the kernel has Landlock: a
// domain that handles every file-system access right the kernel knows and
// allows none, so that no path opens, whether to read, write, list, create,
// remove or execute. Where the kernel knows them, TCP bind and connect,
// abstract UNIX sockets and signals to processes outside the domain are
// refused as well; a process in the domain can never trace or read the
// memory of one outside it. The answer still travels through the pipe the
// child already holds.

namespace qm::cas {

enum class LandlockOutcome {
  Confined,
  NotAvailable,  // the kernel was built without Landlock or boots with it off
  Failed,        // the kernel has Landlock but refused the domain
};

LandlockOutcome ConfineWithLandlock();

}  // namespace qm::cas
