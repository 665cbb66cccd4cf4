#pragma once
// What the evaluating child may still do once it runs user text. giac's
// secure mode refuses most file and system commands, but not all of them
// (writergb, for one, still writes its file), so the kernel enforces the
// rule as well: no file is opened for writing or created, renamed or
// removed, no program is started and no process is made; threads still are.
// Memory is capped by the address-space limit, so that a runaway answer ends
// in an out-of-memory error instead of taking the machine's memory.

#include <cstddef>

namespace qm::cas {

// False when the kernel refused the filter; the child must then evaluate
// nothing.
bool EnterSandbox(std::size_t addressSpaceBytes);

}  // namespace qm::cas
