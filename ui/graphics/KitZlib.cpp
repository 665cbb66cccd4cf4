/*
 * Wraps zlib for the resource pack: KitInflater keeps a z_stream behind its State, Start must come
 * before Inflate, and End (also run by Start and the destructor) frees it. KitCompress makes one
 * stream at the best level, and FromZlib turns zlib results into kit statuses.
 */
#include "ui/graphics/KitZlib.h"

#include <zlib.h>

#include <new>

namespace qm {

namespace {

KitStatus FromZlib(int result) {
  switch (result) {
    case Z_OK:
    case Z_STREAM_END:
      return kKitOk;
    case Z_VERSION_ERROR:
      return kPackZlibVersion;
    case Z_MEM_ERROR:
      return kKitOutOfMemory;
    default:  // Z_NEED_DICT, Z_BUF_ERROR, Z_DATA_ERROR, Z_STREAM_ERROR
      return kPackCorruptData;
  }
}

}  // namespace

struct KitInflater::State {
  z_stream stream{};
};

KitInflater::KitInflater() = default;

KitInflater::~KitInflater() { End(); }

KitStatus KitInflater::Start(const uint8_t* input, uint32_t size) {
  // Ending first lets Start be called again on a running stream without leaking zlib's state.
  End();
  try {
    state_ = std::make_unique<State>();
  } catch (const std::bad_alloc&) {
    return kKitOutOfMemory;
  }
  z_stream& stream = state_->stream;
  stream.next_in = const_cast<Bytef*>(input);
  stream.avail_in = size;
  // The version of the zlib actually linked, not of the headers compiled against.
  const int result = inflateInit_(&stream, zlibVersion(), static_cast<int>(sizeof(z_stream)));
  // started_ stays false, so End skips inflateEnd and Inflate refuses with kPackCorruptData.
  if (result != Z_OK) {
    state_.reset();
    return FromZlib(result);
  }
  started_ = true;
  return kKitOk;
}

KitStatus KitInflater::Inflate(uint8_t* output, uint32_t room, uint32_t& produced, bool& ended) {
  produced = 0;
  ended = false;
  if (!started_) return kPackCorruptData;
  z_stream& stream = state_->stream;
  stream.next_out = output;
  stream.avail_out = room;
  const int result = inflate(&stream, Z_SYNC_FLUSH);
  // No preset dictionary is ever supplied, so a stream that asks for one counts as corrupt.
  if (result == Z_NEED_DICT) return kPackCorruptData;
  const KitStatus status = FromZlib(result);
  if (KitFailed(status)) return status;
  // Example: a room of 4096 with 1000 bytes of avail_out left gives produced 3096.
  produced = room - stream.avail_out;
  ended = result == Z_STREAM_END;
  return kKitOk;
}

void KitInflater::End() {
  if (started_) inflateEnd(&state_->stream);
  started_ = false;
  state_.reset();
}

KitStatus KitCompress(const uint8_t* data, size_t size, std::vector<uint8_t>& out) {
  out.clear();
  // uLong may be 32 bits wide, so larger inputs are refused before the cast.
  if (size > 0xFFFFFFFFu) return kKitInvalidArg;
  uLongf bound = compressBound(static_cast<uLong>(size));
  try {
    out.resize(bound);
  } catch (const std::bad_alloc&) {
    return kKitOutOfMemory;
  }
  // An empty input still needs a non-null source pointer, so a static byte is passed instead.
  static const uint8_t kNothing = 0;
  const int result = compress2(out.data(), &bound, size > 0 ? data : &kNothing, static_cast<uLong>(size),
                               Z_BEST_COMPRESSION);
  if (result != Z_OK) {
    out.clear();
    return FromZlib(result);
  }
  out.resize(bound);
  return kKitOk;
}

// Example: 100 compressed bytes give 100 * 1032 + 64 = 103264.
uint64_t KitMaxInflatedSize(uint64_t compressedSize) {
  // Deflate cannot expand a byte of input to more than 1032 bytes of output.
  return compressedSize * 1032 + 64;
}

}  // namespace qm
