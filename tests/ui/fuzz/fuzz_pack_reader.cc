// Any bytes as a resource pack: open it, walk its tree, read every entry in
// small pieces and whole, decode every entry as an image, and close the pack
// under an open reader.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ui/pack/PackEntryReader.h"
#include "ui/pack/ResourcePack.h"
#include "ui/pack/ResourcePackImage.h"

namespace {

void CollectPaths(const qm::PackNode& node, const std::string& prefix, std::vector<std::string>& paths) {
  for (const qm::PackNode& child : node.children) {
    const std::string path = prefix + std::string(child.Name());
    if (child.IsFile()) {
      paths.push_back(path);
    } else {
      CollectPaths(child, path + "/", paths);
    }
  }
}

std::u16string Wide(const std::string& narrow) {
  std::u16string wide;
  for (char c : narrow) wide.push_back(static_cast<unsigned char>(c));
  return wide;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("qm-fuzz-pack-" + std::to_string(::getpid()));
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  static qm::KitContext context;
  context.SetDisplayOpen(true);
  qm::ResourcePack pack;
  if (pack.OpenHostFile(file) != qm::kKitOk) return 0;
  std::vector<std::string> paths;
  std::string root(pack.GetRoot().Name());
  if (root.empty() || root.back() != '/') root += "/";
  CollectPaths(pack.GetRoot(), root, paths);
  if (paths.size() > 64) paths.resize(64);
  qm::PackEntryReader held;
  for (const std::string& path : paths) {
    const std::u16string wide = Wide(path);
    qm::PackEntryReader reader;
    if (reader.Open(&pack, wide.c_str()) != qm::kKitOk) continue;
    uint8_t buffer[97];
    for (int i = 0; i < 200; ++i) {
      uint32_t count = sizeof buffer;
      if (reader.Read(buffer, &count) != qm::kKitOk || count == 0) break;
    }
    reader.Rewind();
    qm::KitSurface surface(&context);
    qm::LoadImageFromPackEntry(&surface, 0, &reader);
    if (!held.IsOpen()) held.Open(&pack, wide.c_str());
  }
  pack.Close();
  uint8_t byte;
  uint32_t count = 1;
  held.Read(&byte, &count);  // must report "not open", never touch the old mapping
  return 0;
}
