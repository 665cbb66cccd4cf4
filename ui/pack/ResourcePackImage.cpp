/*
 * Loads an image entry into a surface. Stored bytes are passed to the surface directly from the
 * mapping. Compressed bytes are first checked against a size bound, then inflated into a buffer
 * and decoded, and the surface adopts the pixels.
 */
#include "ui/pack/ResourcePackImage.h"

#include <new>
#include <utility>
#include <vector>

#include "ui/graphics/ImageDecode.h"

namespace qm {

KitStatus LoadImageFromPack(KitSurface* surface, uint32_t flags, ResourcePack* pack, const char16_t* path) {
  if (surface == nullptr || pack == nullptr || path == nullptr) return kKitInvalidArg;
  // Checked before opening, so a surface that cannot take an image costs no entry lookup.
  if (const KitStatus status = surface->CanLoadImage(); KitFailed(status)) return status;
  PackEntryReader reader;
  KitStatus status = reader.Open(pack, path);
  if (!KitFailed(status)) status = LoadImageFromPackEntry(surface, flags, &reader);
  // Runs on every path, so the reader is detached from the pack whether or not the load worked.
  reader.Close();
  return status;
}

KitStatus LoadImageFromPackEntry(KitSurface* surface, uint32_t flags, PackEntryReader* reader) {
  if (surface == nullptr || reader == nullptr) return kKitInvalidArg;
  if (const KitStatus status = surface->CanLoadImage(); KitFailed(status)) return status;
  uint32_t size = 0;
  bool compressed = false;
  if (const KitStatus status = reader->GetSize(&size, &compressed); KitFailed(status)) return status;
  if (!compressed) {
    const uint8_t* data = reader->StoredData();
    if (data == nullptr) return kPackStreamNotOpen;
    return surface->LoadImageBytes(data, size, flags);
  }
  // A size that the compressed bytes could never inflate to is refused
  // before anything is allocated for it.
  if (size > KitMaxInflatedSize(reader->GetCompressedSize())) return kPackCorruptData;
  std::vector<uint8_t> buffer;
  try {
    buffer.resize(size);
  } catch (const std::bad_alloc&) {
    return kKitOutOfMemory;
  }
  // Reading starts from byte 0 even if this reader was read before it was passed in.
  if (const KitStatus status = reader->Rewind(); KitFailed(status)) return status;
  uint32_t count = size;
  // A zero-size entry skips the read; count then stays 0 and matches size.
  if (size > 0) {
    // One Read call has to deliver the whole entry for the check below to pass.
    if (const KitStatus status = reader->Read(buffer.data(), &count); KitFailed(status)) return status;
  }
  // Decode only bytes that were really inflated.
  if (count != size) return kPackCorruptData;
  DecodedImage image;
  if (const KitStatus status = KitDecodeImage(buffer.data(), buffer.size(), image); KitFailed(status)) {
    return status;
  }
  return surface->AdoptPixels(image.width, image.height, std::move(image.pixels));
}

}  // namespace qm
