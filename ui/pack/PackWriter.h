#pragma once
// Writes resource packs in the format ResourcePack reads: the skin build
// uses it to make "manifold", and tests to make packs of their own. The same
// entries always give the same bytes: folders list their children sorted by
// name, and entry data follows the directory in that order.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ui/graphics/KitStatus.h"

namespace qm {

class PackWriter {
public:
  // rootName is the leading part every path starts with.
  explicit PackWriter(std::string rootName = "/");

  // path: "/folder/name.png" below the root. E_INVALIDARG for a path that is
  // empty, has an empty component or a name over 255 bytes, names an entry
  // twice, or passes through a file.
  KitStatus AddFile(std::string_view path, std::vector<uint8_t> bytes, bool compress);

  KitStatus Build(std::vector<uint8_t>& out) const;
  KitStatus WriteHostFile(const std::filesystem::path& path) const;

private:
  struct Node {
    std::string name;
    bool file = false;
    bool compressed = false;
    uint32_t size = 0;
    std::vector<uint8_t> data;  // as stored in the pack
    std::vector<Node> children;
  };

  static void Layout(const Node& node, uint64_t& directorySize, uint64_t& dataSize);
  static void Emit(const Node& node, std::vector<uint8_t>& out, uint64_t& dataCursor,
                   std::vector<const Node*>& files);

  Node root_;
};

}  // namespace qm
