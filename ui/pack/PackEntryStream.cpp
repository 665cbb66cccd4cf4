/*
 * Opens a pack entry by looking up its narrow path in the pack's directory. It copies the node's
 * offset and sizes, then registers the stream with the pack until Close detaches it.
 */
#include "ui/pack/PackEntryStream.h"

#include "ui/pack/ResourcePack.h"

namespace qm {

std::string PackPathToNarrow(const char16_t* path) {
  std::string narrow;
  // Each UTF-16 unit up to 0xFF becomes the byte of the same value, so u"/a.png" gives "/a.png".
  for (const char16_t* c = path; *c != 0; ++c) narrow.push_back(*c <= 0xFF ? static_cast<char>(*c) : '?');
  return narrow;
}

PackEntryStream::~PackEntryStream() { PackEntryStream::Close(); }

KitStatus PackEntryStream::Open(ResourcePack* pack, const char16_t* path) {
  if (pack == nullptr || path == nullptr) return kKitInvalidArg;
  if (open_) Close();
  if (pack->GetBase() == nullptr) return kPackNotMapped;
  const PackNode* node = nullptr;
  if (const KitStatus status = FindPackEntry(PackPathToNarrow(path), pack->GetRoot(), node);
      KitFailed(status)) {
    return status;
  }
  dataOffset_ = node->dataOffset;
  size_ = node->size;
  compressedSize_ = node->compressedSize;
  pack_ = pack;
  open_ = true;
  pack->AttachStream(this);
  return kKitOk;
}

void PackEntryStream::Close() {
  // Close can run more than once (the destructor, the pack's Close). pack_ is null after the
  // first, so the pack is told only once.
  if (pack_ != nullptr) pack_->DetachStream(this);
  pack_ = nullptr;
  open_ = false;
}

KitStatus PackEntryStream::GetSize(uint32_t* size, bool* compressed) const {
  if (size == nullptr || compressed == nullptr) return kKitInvalidArg;
  if (!open_) return kPackStreamNotOpen;
  *size = size_;
  *compressed = compressedSize_ != 0;
  return kKitOk;
}

}  // namespace qm
