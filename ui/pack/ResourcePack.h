#pragma once
// The read-only resource pack: one file mapped whole, whose directory tree
// names the entries (images, the font) by slash-separated, case-sensitive
// paths. The file is untrusted input: every offset and size in it is checked
// against the mapping before it is used.
//
// Layout (little-endian): "GDvf", u32 version 1, u32 directory end, then the
// root node and its descendants in pre-order, then entry data. A node is
// u16 child count (0xFFFF = file), u8 name length L, L name bytes, a pad byte
// when L + 1 is odd, and for files u32 size, u32 compressed size (0 = stored)
// and u32 data offset.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "ui/pack/PackNode.h"
#include "platform/MappedFile.h"
#include "ui/graphics/KitStatus.h"

namespace qm {

class PackEntryStream;

constexpr uint32_t kPackVersion = 1;
constexpr uint32_t kPackHeaderSize = 12;
// Folders nest at most this deep; deeper trees are refused as corrupt.
constexpr int kPackMaxDepth = 64;

class ResourcePack {
public:
  ResourcePack() = default;
  ResourcePack(const ResourcePack&) = delete;
  ResourcePack& operator=(const ResourcePack&) = delete;
  ~ResourcePack();

  // A system path: absolute ("\...") or relative to the program's folder.
  KitStatus Open(const char16_t* fileName);
  // A file on this machine (the build's tools and tests).
  KitStatus OpenHostFile(const std::filesystem::path& path);
  // 0, or kPackStreamsOpen when streams were still open (closed anyway: they
  // are detached and read as not open from then on).
  KitStatus Close();

  bool IsOpen() const { return mapping_.IsOpen(); }
  const uint8_t* GetBase() const { return base_; }
  size_t GetMappedSize() const { return mapping_.size(); }
  uint32_t GetDirectoryEnd() const { return directoryEnd_; }
  const PackNode& GetRoot() const { return root_; }
  int GetOpenStreamCount() const { return static_cast<int>(streams_.size()); }

private:
  friend class PackEntryStream;
  void AttachStream(PackEntryStream* stream);
  void DetachStream(PackEntryStream* stream);
  KitStatus Load();
  KitStatus CheckHeader();
  KitStatus ParseNode(uint32_t& cursor, PackNode& node, int depth);

  uint32_t directoryEnd_ = 0;
  const uint8_t* base_ = nullptr;
  PackNode root_;
  platform::MappedFile mapping_;
  std::vector<PackEntryStream*> streams_;
};

// The file node for a narrow path, or kPackPathNotFound.
KitStatus FindPackEntry(std::string_view path, const PackNode& root, const PackNode*& found);

}  // namespace qm
