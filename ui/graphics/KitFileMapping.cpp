/*
 * Maps a whole file read-only with mmap; the mapping keeps its descriptor open beside the view
 * until KitUnmapFile unmaps, closes and resets the struct.
 */
#include "ui/graphics/KitFileMapping.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {

KitStatus KitMapFileReadOnly(const std::filesystem::path& path, KitFileMapping& mapping) {
  // Any earlier mapping held in the struct is released first.
  KitUnmapFile(mapping);
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return kKitFileMissing;
  struct stat info {};
  if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(file);
    return kKitFileMissing;
  }
  const size_t size = static_cast<size_t>(info.st_size);
  const uint8_t* view = nullptr;
  // mmap rejects a zero length, so an empty file is recorded as mapped with no view, and its
  // descriptor stays open.
  if (size > 0) {
    void* address = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    if (address == MAP_FAILED) {
      ::close(file);
      return kKitOutOfMemory;
    }
    view = static_cast<const uint8_t*>(address);
  }
  mapping.file = file;
  mapping.view = view;
  mapping.size = size;
  mapping.mapped = true;
  return kKitOk;
}

void KitUnmapFile(KitFileMapping& mapping) {
  if (mapping.view != nullptr) ::munmap(const_cast<uint8_t*>(mapping.view), mapping.size);
  if (mapping.file >= 0) ::close(mapping.file);
  mapping = {};
}

}  // namespace qm
