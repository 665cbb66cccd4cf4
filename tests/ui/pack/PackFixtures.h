#pragma once
// Packs written by the pack writer into the test's folder, and a way to
// patch their bytes into crafted, broken ones.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ui/pack/PackWriter.h"
#include "ui/graphics/KitPath.h"

namespace qm::test {

inline std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

inline std::filesystem::path WritePackBytes(const std::vector<uint8_t>& bytes, const std::string& name) {
  const std::filesystem::path path = std::filesystem::absolute(name);
  const KitStatus status = KitWriteFileAtomically(path, bytes);
  (void)status;
  return path;
}

inline void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A text long and repetitive enough to compress well.
inline std::string LongText() {
  std::string text;
  for (int i = 0; i < 400; ++i) text += "line " + std::to_string(i) + " of the compressed entry\n";
  return text;
}

}  // namespace qm::test
