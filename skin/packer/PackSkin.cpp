// qm_skin_pack PACK_DIR OUT_FILE
// Packs every file under PACK_DIR into a resource pack at its path below the
// root "/". BMP images are stored zlib-compressed (they shrink a lot); PNG
// and JPEG images, already compressed, are stored as they are. The files are
// added in sorted order, and the writer sorts too, so the pack's bytes depend
// only on the files.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ui/PackWriter.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PACK_DIR OUT_FILE\n", argv[0]);
    return 2;
  }
  const fs::path root = argv[1];
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file()) files.push_back(it->path());
  if (ec || files.empty()) {
    std::fprintf(stderr, "qm_skin_pack: no files under %s\n", argv[1]);
    return 1;
  }
  std::sort(files.begin(), files.end());
  qm::PackWriter writer("/");
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string path = "/" + fs::relative(file, root).generic_string();
    const bool compress = file.extension() == ".bmp";
    if (!in.good() && !in.eof()) {
      std::fprintf(stderr, "qm_skin_pack: cannot read %s\n", file.c_str());
      return 1;
    }
    if (writer.AddFile(path, std::move(bytes), compress) != 0) {
      std::fprintf(stderr, "qm_skin_pack: cannot add %s\n", path.c_str());
      return 1;
    }
  }
  if (writer.WriteHostFile(argv[2]) != 0) {
    std::fprintf(stderr, "qm_skin_pack: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
