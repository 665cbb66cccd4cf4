#pragma once
// Reads one pack entry: stored entries straight from the mapping, compressed
// ones through an inflater started on first use.

#include <cstdint>
#include <memory>

#include "ui/pack/PackEntryStream.h"
#include "ui/graphics/KitZlib.h"

namespace qm {

class PackEntryReader : public PackEntryStream {
public:
  PackEntryReader() = default;
  ~PackEntryReader() override;

  KitStatus Open(ResourcePack* pack, const char16_t* path) override;
  void Close() override;

  // Up to *count bytes into buffer; *count becomes the number delivered (0 at
  // the end). Never delivers more than the entry's size; a compressed entry
  // that ends early or is damaged gives kPackCorruptData.
  KitStatus Read(void* buffer, uint32_t* count);
  KitStatus Rewind();

  // The stored bytes in the mapping (null for compressed or closed entries).
  const uint8_t* StoredData() const;
  uint32_t GetPosition() const { return position_; }

private:
  KitStatus StartInflater();

  uint32_t position_ = 0;
  bool inflaterStarted_ = false;
  std::unique_ptr<KitInflater> inflater_;
};

}  // namespace qm
