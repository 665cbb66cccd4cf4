#pragma once
// One node of a resource pack's directory tree, parsed once when the pack
// opens. The name stays in the mapped file.

#include <cstdint>
#include <string_view>
#include <vector>

namespace qm {

constexpr uint16_t kPackFileNode = 0xFFFF;

struct PackNode {
  uint32_t size = 0;            // file nodes: uncompressed size
  uint32_t compressedSize = 0;  // 0 = stored
  uint32_t dataOffset = 0;
  uint16_t childCount = 0;      // kPackFileNode for a file
  std::vector<PackNode> children;
  const uint8_t* name = nullptr;  // the name's length byte in the mapping

  bool IsFile() const { return childCount == kPackFileNode; }
  std::string_view Name() const {
    if (name == nullptr) return {};
    return std::string_view(reinterpret_cast<const char*>(name + 1), name[0]);
  }
};

}  // namespace qm
