#pragma once
// zlib streams (RFC 1950) for the resource pack: an inflater that reports in
// kit status codes, and the deterministic compressor the pack writer uses.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/graphics/KitStatus.h"

namespace qm {

class KitInflater {
public:
  KitInflater();
  KitInflater(const KitInflater&) = delete;
  KitInflater& operator=(const KitInflater&) = delete;
  ~KitInflater();

  // Starts a stream over input (which must stay valid until End).
  KitStatus Start(const uint8_t* input, uint32_t size);
  // One inflate call with a sync flush into room bytes; produced is what it
  // wrote, ended whether the stream's end (and check value) was reached.
  KitStatus Inflate(uint8_t* output, uint32_t room, uint32_t& produced, bool& ended);
  void End();
  bool IsStarted() const { return started_; }

private:
  struct State;
  std::unique_ptr<State> state_;
  bool started_ = false;
};

// Compresses at the best level; the same bytes always give the same stream.
KitStatus KitCompress(const uint8_t* data, size_t size, std::vector<uint8_t>& out);

// The largest number of bytes a zlib stream of this many bytes can inflate to.
uint64_t KitMaxInflatedSize(uint64_t compressedSize);

}  // namespace qm
