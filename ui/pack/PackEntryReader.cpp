/*
 * Delivers one pack entry's bytes. A stored entry is copied straight from the pack's mapping. A
 * compressed one goes through a KitInflater that is created and started on the first Read and
 * restarted by Rewind. position_ counts the bytes delivered and never passes the entry's size, so
 * size_ - position_ is what is left. Open and Close wrap the base stream's so that the inflater
 * and position are reset along with the pack registration.
 */
#include "ui/pack/PackEntryReader.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "ui/pack/ResourcePack.h"

namespace qm {

PackEntryReader::~PackEntryReader() { PackEntryReader::Close(); }

KitStatus PackEntryReader::Open(ResourcePack* pack, const char16_t* path) {
  // Reopening an open reader first drops the old inflater and detaches it from its old pack.
  if (IsOpen()) Close();
  const KitStatus status = PackEntryStream::Open(pack, path);
  if (KitFailed(status)) {
    Close();
    return status;
  }
  position_ = 0;
  return kKitOk;
}

void PackEntryReader::Close() {
  if (inflater_) inflater_->End();
  inflater_.reset();
  inflaterStarted_ = false;
  position_ = 0;
  PackEntryStream::Close();
}

const uint8_t* PackEntryReader::StoredData() const {
  // Only stored entries have their bytes laid out as they are in the mapping.
  if (!open_ || compressedSize_ != 0 || pack_ == nullptr || pack_->GetBase() == nullptr) return nullptr;
  return pack_->GetBase() + dataOffset_;
}

KitStatus PackEntryReader::StartInflater() {
  if (!inflater_) {
    try {
      inflater_ = std::make_unique<KitInflater>();
    } catch (const std::bad_alloc&) {
      return kKitOutOfMemory;
    }
  }
  // A restart inflates from the entry's first byte, so the position goes back with it.
  position_ = 0;
  const KitStatus status = inflater_->Start(pack_->GetBase() + dataOffset_, compressedSize_);
  // While this stays false, including after a failed start, the next Read tries to start the
  // inflater again.
  inflaterStarted_ = !KitFailed(status);
  return status;
}

KitStatus PackEntryReader::Read(void* buffer, uint32_t* count) {
  if (buffer == nullptr) {
    if (count != nullptr) *count = 0;
    return kKitInvalidArg;
  }
  if (count == nullptr) return kKitInvalidArg;
  if (!open_ || pack_ == nullptr || pack_->GetBase() == nullptr) {
    *count = 0;
    return kPackStreamNotOpen;
  }
  const uint32_t remaining = size_ - position_;
  if (compressedSize_ == 0) {
    // Example: size 10, position 6 and *count 8 give n = 4 and position 10; a later call gets 0
    // with kKitOk, which marks the end.
    const uint32_t n = std::min(*count, remaining);
    if (n > 0) std::memcpy(buffer, pack_->GetBase() + dataOffset_ + position_, n);
    *count = n;
    position_ += n;
    return kKitOk;
  }
  if (!inflaterStarted_) {
    if (const KitStatus status = StartInflater(); KitFailed(status)) {
      *count = 0;
      return status;
    }
  }
  // Room is limited to what the entry still holds, so a stream that inflates
  // to more than its recorded size cannot overrun the caller's expectations.
  const uint32_t room = std::min(*count, remaining);
  if (room == 0) {
    *count = 0;
    return kKitOk;
  }
  uint32_t produced = 0;
  bool ended = false;
  const KitStatus status = inflater_->Inflate(static_cast<uint8_t*>(buffer), room, produced, ended);
  // A stream that ends before the entry's size is damaged: the caller would
  // otherwise go on with bytes that were never written.
  if (KitFailed(status) || (ended && produced < remaining)) {
    *count = 0;
    return KitFailed(status) ? status : kPackCorruptData;
  }
  *count = produced;
  position_ += produced;
  return kKitOk;
}

KitStatus PackEntryReader::Rewind() {
  if (!open_ || pack_ == nullptr) return kPackStreamNotOpen;
  if (compressedSize_ == 0) {
    position_ = 0;
    return kKitOk;
  }
  // Inflation cannot seek back, so a compressed entry that has delivered bytes starts over. At
  // position 0 nothing has been consumed and the inflater can stay as it is.
  if (position_ != 0) return StartInflater();
  return kKitOk;
}

}  // namespace qm
