#pragma once
// One open entry of a resource pack. The stream registers with its pack, so
// that closing the pack first detaches it instead of leaving it pointing
// into a mapping that is gone.

#include <cstdint>
#include <string>

#include "ui/graphics/KitStatus.h"

namespace qm {

class ResourcePack;

class PackEntryStream {
public:
  PackEntryStream() = default;
  PackEntryStream(const PackEntryStream&) = delete;
  PackEntryStream& operator=(const PackEntryStream&) = delete;
  virtual ~PackEntryStream();

  // The path is converted to the pack's narrow bytes (characters above 0xFF
  // become "?", which no stored name holds).
  virtual KitStatus Open(ResourcePack* pack, const char16_t* path);
  virtual void Close();
  virtual KitStatus GetSize(uint32_t* size, bool* compressed) const;

  bool IsOpen() const { return open_; }
  uint32_t GetCompressedSize() const { return compressedSize_; }

protected:
  ResourcePack* pack_ = nullptr;
  uint32_t dataOffset_ = 0;
  uint32_t size_ = 0;
  uint32_t compressedSize_ = 0;
  bool open_ = false;
};

// The narrow form of a pack path.
std::string PackPathToNarrow(const char16_t* path);

}  // namespace qm
