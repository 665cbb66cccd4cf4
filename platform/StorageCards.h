#pragma once
// Storage cards stand in as folders under the device root, named one per line
// in R/storage-cards.

#include <string>
#include <vector>

namespace qm::platform {

// The folder names listed in R/storage-cards that exist under the device
// root, in the file's order; none without
// the file.
std::vector<std::u16string> StorageCards();

}  // namespace qm::platform
