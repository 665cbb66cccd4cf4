#pragma once
// The device root stands in for the handheld's file system: every path of the
// form "\My Documents\..." lies under it, and nothing the system opens may
// leave it.

#include <filesystem>

namespace qm::platform {

// $QUENMORAL_ROOT, else $XDG_DATA_HOME/quenmoral, else ~/.local/share/quenmoral.
// Read from the environment on every call so that tests can point it elsewhere.
// The first call for a root removes the temporary files of interrupted writes
// whose writers no longer run.
std::filesystem::path DeviceRoot();

}  // namespace qm::platform
