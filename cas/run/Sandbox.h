#pragma once
// What the evaluating child may still do once it runs user text: only what
// evaluation needs after giac's set-up. giac's secure mode refuses most file
// and system commands, but not all of them (writergb still writes its file,
// insmod still loads a library), so the kernel enforces the rule:
// - the seccomp filter is an allow-list (the table in Sandbox.cpp); every
//   other call fails with EPERM, among them every call that names a path,
//   sockets, io_uring, ptrace and process_vm_*, exec and fork, signals to
//   other processes and any mapping of executable memory;
// - Landlock, where the kernel has it, closes the file system as a second
//   wall (Landlock.h); without it the allow-list alone keeps every path shut;
// - descriptors the program inherited are closed, so the pipe back to the
//   parent and the standard streams (all /dev/null) are all the child holds;
// - memory is capped by the address-space limit, so that a runaway answer
//   ends in an out-of-memory error instead of taking the machine's memory.

#include <cstddef>

namespace qm::cas {

// False when the kernel refused the filter; the child must then evaluate
// nothing. `answerFd` is the one descriptor besides 0, 1 and 2 left open.
bool EnterSandbox(std::size_t addressSpaceBytes, int answerFd);

}  // namespace qm::cas
