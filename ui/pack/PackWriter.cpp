/*
 * Builds a pack in memory. AddFile grows a tree of folder and file nodes and compresses data as it
 * is added. Build sums the directory and data sizes with Layout and writes the header. It then
 * emits the nodes in pre-order, with each folder's children sorted by name, giving each file the
 * next data offset, and appends the file data in that same order. Layout and Emit must agree on
 * each node's header size, or the offsets written would not match where the data lands.
 */
#include "ui/pack/PackWriter.h"

#include <algorithm>

#include "ui/pack/ResourcePack.h"
#include "ui/graphics/KitPath.h"
#include "ui/graphics/KitZlib.h"

namespace qm {

namespace {

// Little-endian, as ResourcePack reads it.
void PutU16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint64_t NodeHeaderSize(const std::string& name, bool file) {
  const uint64_t length = name.size();
  // 2-byte count, length byte, name, a pad that makes the header even, and 12 bytes of file
  // fields. A file "a" gives 2 + 1 + 1 + 0 + 12 = 16; a folder "font" gives 2 + 1 + 4 + 1 = 8.
  return 2 + 1 + length + ((length + 1) % 2) + (file ? 12 : 0);
}

}  // namespace

PackWriter::PackWriter(std::string rootName) { root_.name = std::move(rootName); }

KitStatus PackWriter::AddFile(std::string_view path, std::vector<uint8_t> bytes, bool compress) {
  const std::string_view rootName = root_.name;
  // The path must be strictly longer than the root name, so the root itself can never be added as
  // a file.
  if (path.size() <= rootName.size() || path.substr(0, rootName.size()) != rootName) return kKitInvalidArg;
  std::string_view rest = path.substr(rootName.size());
  if (rootName.empty() || rootName.back() != '/') {
    if (rest.empty() || rest[0] != '/') return kKitInvalidArg;
    rest.remove_prefix(1);
  }
  // The size is written as a u32 field.
  if (bytes.size() > 0xFFFFFFFFu) return kKitInvalidArg;
  Node* folder = &root_;
  while (true) {
    const size_t slash = rest.find('/');
    const std::string_view component = rest.substr(0, slash);
    if (component.empty() || component.size() > 255) return kKitInvalidArg;
    auto existing = std::find_if(folder->children.begin(), folder->children.end(),
                                 [&](const Node& child) { return child.name == component; });
    if (slash == std::string_view::npos) {
      if (existing != folder->children.end()) return kKitInvalidArg;
      // A folder lists at most 0xFFFE children, because a count of kPackFileNode marks a file.
      if (folder->children.size() >= kPackFileNode) return kKitInvalidArg;
      Node file;
      file.name = std::string(component);
      file.file = true;
      file.size = static_cast<uint32_t>(bytes.size());
      file.compressed = compress;
      if (compress) {
        if (const KitStatus status = KitCompress(bytes.data(), bytes.size(), file.data); KitFailed(status)) {
          return status;
        }
      } else {
        file.data = std::move(bytes);
      }
      folder->children.push_back(std::move(file));
      return kKitOk;
    }
    if (existing == folder->children.end()) {
      if (folder->children.size() >= kPackFileNode) return kKitInvalidArg;
      Node child;
      child.name = std::string(component);
      folder->children.push_back(std::move(child));
      // push_back can invalidate the iterator from find_if, so it is taken again from the new last
      // element.
      existing = folder->children.end() - 1;
    } else if (existing->file) {
      return kKitInvalidArg;
    }
    // From here on only this child's own children grow, so the pointer stays valid for the rest of
    // the walk.
    folder = &*existing;
    rest.remove_prefix(slash + 1);
  }
}

void PackWriter::Layout(const Node& node, uint64_t& directorySize, uint64_t& dataSize) {
  directorySize += NodeHeaderSize(node.name, node.file);
  if (node.file) {
    dataSize += node.data.size();
    return;
  }
  // Only sums are kept, so the unsorted order gives the same sizes as Emit's sorted one.
  for (const Node& child : node.children) Layout(child, directorySize, dataSize);
}

void PackWriter::Emit(const Node& node, std::vector<uint8_t>& out, uint64_t& dataCursor,
                      std::vector<const Node*>& files) {
  PutU16(out, node.file ? kPackFileNode : static_cast<uint32_t>(node.children.size()));
  out.push_back(static_cast<uint8_t>(node.name.size()));
  out.insert(out.end(), node.name.begin(), node.name.end());
  if ((node.name.size() + 1) % 2 != 0) out.push_back(0);
  if (node.file) {
    PutU32(out, node.size);
    // Zero tells the reader the entry is stored.
    PutU32(out, node.compressed ? static_cast<uint32_t>(node.data.size()) : 0);
    PutU32(out, static_cast<uint32_t>(dataCursor));
    dataCursor += node.data.size();
    // Files are collected in emit order, so their data follows in the order the offsets were
    // handed out.
    files.push_back(&node);
    return;
  }
  std::vector<const Node*> sorted;
  for (const Node& child : node.children) sorted.push_back(&child);
  std::sort(sorted.begin(), sorted.end(), [](const Node* a, const Node* b) { return a->name < b->name; });
  for (const Node* child : sorted) Emit(*child, out, dataCursor, files);
}

KitStatus PackWriter::Build(std::vector<uint8_t>& out) const {
  out.clear();
  if (root_.name.size() > 255) return kKitInvalidArg;
  uint64_t directorySize = 0;
  uint64_t dataSize = 0;
  Layout(root_, directorySize, dataSize);
  // Example: root "/" with one stored 10-byte file "a" gives a directory of 4 + 16 = 20,
  // directoryEnd 32, the file at offset 32 and a 42-byte pack.
  const uint64_t directoryEnd = kPackHeaderSize + directorySize;
  if (directoryEnd + dataSize > 0xFFFFFFFFu) return kKitInvalidArg;
  out.reserve(static_cast<size_t>(directoryEnd + dataSize));
  out.insert(out.end(), {'G', 'D', 'v', 'f'});
  PutU32(out, kPackVersion);
  PutU32(out, static_cast<uint32_t>(directoryEnd));
  uint64_t dataCursor = directoryEnd;
  std::vector<const Node*> files;
  Emit(root_, out, dataCursor, files);
  for (const Node* file : files) out.insert(out.end(), file->data.begin(), file->data.end());
  return kKitOk;
}

KitStatus PackWriter::WriteHostFile(const std::filesystem::path& path) const {
  std::vector<uint8_t> bytes;
  if (const KitStatus status = Build(bytes); KitFailed(status)) return status;
  // A failed Build returns before any file is written.
  return KitWriteFileAtomically(path, bytes);
}

}  // namespace qm
