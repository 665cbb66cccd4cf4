/*
 * Maps a pack file and parses its directory into a PackNode tree. Open finds the file and
 * OpenHostFile maps it. Load checks the header, then parses the root recursively, checking each
 * count, name, field and data range against the directory end or the mapped size. Node names point
 * into the mapping, so the tree is usable only while it is mapped. Close therefore detaches every
 * open stream before unmapping and then resets the tree.
 */
#include "ui/pack/ResourcePack.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "ui/pack/PackEntryStream.h"
#include "ui/graphics/KitPath.h"

namespace qm {

namespace {

// Little-endian: bytes 01 02 read as 0x0201.
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// The smallest node: count, length byte and the pad of an empty name.
constexpr uint32_t kMinNodeSize = 4;
// A file node's size, compressed size and data offset, 4 bytes each.
constexpr uint32_t kFileFieldsSize = 12;

}  // namespace

ResourcePack::~ResourcePack() { Close(); }

KitStatus ResourcePack::Open(const char16_t* fileName) {
  if (fileName == nullptr) return kKitInvalidArg;
  // Reopening drops the previous file and any streams still on it.
  Close();
  std::filesystem::path host;
  const KitStatus status = KitFindAssetFile(fileName, host);
  if (status == kKitFileMissing) return kPackFileMissing;
  if (KitFailed(status)) return status;
  return OpenHostFile(host);
}

KitStatus ResourcePack::OpenHostFile(const std::filesystem::path& path) {
  Close();
  if (!mapping_.Open(path)) return kPackFileMissing;
  base_ = mapping_.data();
  const KitStatus status = Load();
  // A failed load leaves no half-parsed tree or mapping behind.
  if (KitFailed(status)) Close();
  return status;
}

KitStatus ResourcePack::Load() {
  if (const KitStatus status = CheckHeader(); KitFailed(status)) return status;
  uint32_t cursor = kPackHeaderSize;
  // Resizing a folder's children can throw for a large count.
  try {
    return ParseNode(cursor, root_, 0);
  } catch (const std::bad_alloc&) {
    return kKitOutOfMemory;
  }
}

KitStatus ResourcePack::CheckHeader() {
  if (!mapping_.IsOpen()) return kPackNotMapped;
  const size_t size = mapping_.size();
  // Each check reads only the bytes it has just verified are there. A file under 4 bytes gives bad
  // magic, under 8 bad version, and under 12 an overrun.
  if (size < 4 || std::memcmp(base_, "GDvf", 4) != 0) return kPackBadMagic;
  if (size < 8 || ReadU32(base_ + 4) != kPackVersion) return kPackBadVersion;
  if (size < kPackHeaderSize) return kPackDirectoryOverrun;
  directoryEnd_ = ReadU32(base_ + 8);
  if (directoryEnd_ > size) return kPackDirectoryOverrun;
  return kKitOk;
}

KitStatus ResourcePack::ParseNode(uint32_t& cursor, PackNode& node, int depth) {
  // All arithmetic in 64 bits: nothing in the file may wrap an offset.
  const uint64_t end = directoryEnd_;
  // Bounds the recursion for a file that nests folders deeply.
  if (depth > kPackMaxDepth) return kPackDirectoryOverrun;
  if (uint64_t{cursor} + 2 + 1 > end) return kPackDirectoryOverrun;
  node.childCount = ReadU16(base_ + cursor);
  const uint8_t length = base_[cursor + 2];
  if (uint64_t{cursor} + 2 + 1 + length > end) return kPackDirectoryOverrun;
  node.name = base_ + cursor + 2;
  // The pad keeps every node at an even offset: L = 4 gives 3 + 4 + 1 = 8 bytes, and L = 5 gives 3
  // + 5 + 0 = 8.
  uint64_t next = uint64_t{cursor} + 2 + 1 + length + ((length + 1) % 2);
  if (node.IsFile()) {
    if (next + kFileFieldsSize > end) return kPackDirectoryOverrun;
    node.size = ReadU32(base_ + next);
    node.compressedSize = ReadU32(base_ + next + 4);
    node.dataOffset = ReadU32(base_ + next + 8);
    next += kFileFieldsSize;
    // The entry's bytes must lie inside the file.
    const uint64_t stored = node.compressedSize != 0 ? node.compressedSize : node.size;
    if (uint64_t{node.dataOffset} + stored > mapping_.size()) return kPackDirectoryOverrun;
    // next is at most end, itself a u32, so the narrowing keeps its value.
    cursor = static_cast<uint32_t>(next);
    return kKitOk;
  }
  // Every child needs at least a few bytes of directory: a count larger than
  // the rest of the directory can hold is refused before anything is allocated.
  if (next > end || uint64_t{node.childCount} * kMinNodeSize > end - next) return kPackDirectoryOverrun;
  cursor = static_cast<uint32_t>(next);
  node.children.resize(node.childCount);
  for (PackNode& child : node.children) {
    if (const KitStatus status = ParseNode(cursor, child, depth + 1); KitFailed(status)) return status;
  }
  return kKitOk;
}

KitStatus ResourcePack::Close() {
  KitStatus status = kKitOk;
  if (!streams_.empty()) {
    status = kPackStreamsOpen;
    // Streams left open forget the pack now, so none of them can read the
    // mapping after it is gone.
    const std::vector<PackEntryStream*> open = streams_;
    // Each stream's Close calls DetachStream, which erases from streams_, so the loop runs over a
    // copy.
    for (PackEntryStream* stream : open) stream->Close();
    streams_.clear();
  }
  mapping_.Close();
  base_ = nullptr;
  directoryEnd_ = 0;
  // Drops the tree, whose names point into the file just unmapped.
  root_ = PackNode{};
  return status;
}

void ResourcePack::AttachStream(PackEntryStream* stream) { streams_.push_back(stream); }

void ResourcePack::DetachStream(PackEntryStream* stream) {
  const auto found = std::find(streams_.begin(), streams_.end(), stream);
  // A stream that is not registered is ignored.
  if (found != streams_.end()) streams_.erase(found);
}

KitStatus FindPackEntry(std::string_view path, const PackNode& root, const PackNode*& found) {
  found = nullptr;
  const std::string_view rootName = root.Name();
  // Example: root "/pack" and path "/pack/vga/Box.png" leave rest "/vga/Box.png". The slash is
  // dropped, "vga" must be a folder and "Box.png" a file.
  if (path.empty() || path[0] != '/' || path.substr(0, rootName.size()) != rootName) {
    return kPackPathNotFound;
  }
  std::string_view rest = path.substr(rootName.size());
  // A root named without a trailing slash is followed by one.
  if (rootName.empty() || rootName.back() != '/') {
    if (rest.empty() || rest[0] != '/') return kPackPathNotFound;
    rest.remove_prefix(1);
  }
  const PackNode* folder = &root;
  while (true) {
    const size_t slash = rest.find('/');
    const std::string_view component = rest.substr(0, slash);
    const bool last = slash == std::string_view::npos;
    // An empty component comes from "//" or a trailing slash and matches nothing.
    if (component.empty()) return kPackPathNotFound;
    const PackNode* match = nullptr;
    // A linear search in stored order; it finds the first child with that name.
    for (const PackNode& child : folder->children) {
      if (child.Name() == component) {
        match = &child;
        break;
      }
    }
    if (match == nullptr) return kPackPathNotFound;
    if (last) {
      // A path that ends at a folder is not an entry.
      if (!match->IsFile()) return kPackPathNotFound;
      found = match;
      return kKitOk;
    }
    if (match->IsFile()) return kPackPathNotFound;
    folder = match;
    rest.remove_prefix(slash + 1);
  }
}

}  // namespace qm
