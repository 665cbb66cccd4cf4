#pragma once
// A whole file mapped read-only at a stable address.

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "ui/graphics/KitStatus.h"

namespace qm {

struct KitFileMapping {
  int file = -1;
  const uint8_t* view = nullptr;
  size_t size = 0;
  bool mapped = false;
};

// kKitFileMissing when the file does not exist or cannot be read. An empty
// file maps to no bytes.
KitStatus KitMapFileReadOnly(const std::filesystem::path& path, KitFileMapping& mapping);
void KitUnmapFile(KitFileMapping& mapping);

}  // namespace qm
