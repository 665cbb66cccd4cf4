#pragma once
// The device root stands in for the handheld's file system: every path of the
// form "\My Documents\..." lies under it, and nothing the system opens may
// leave it.

#include <filesystem>

namespace qm::platform {

// $QUENMORAL_ROOT, else $XDG_DATA_HOME/quenmoral, else ~/.local/share/quenmoral.
// Read from the environment on every call so that tests can point it elsewhere.
// Naming it costs nothing beyond that: the root may be a large home or card
// folder, and what interrupted writes left is cleared folder by folder as the
// program writes (FileStream).
std::filesystem::path DeviceRoot();

// Makes the root when it does not exist yet, as on a fresh machine; every
// write into it (a file, a folder, the registry) asks first. False when it
// is missing and cannot be made.
bool MakeDeviceRoot();

}  // namespace qm::platform
