// qm_packwriter OUTPUT MANIFEST
//
// Writes a resource pack from a manifest, one entry a line:
//   stored  /pack/path  source-file
//   deflate /pack/path  source-file
// Blank lines and lines starting with "#" are skipped; a relative source
// file is taken from the manifest's folder. The same manifest and sources
// always give the same pack.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ui/pack/PackWriter.h"

namespace {

bool ReadFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT MANIFEST\n", argv[0]);
    return 2;
  }
  const std::filesystem::path output = argv[1];
  const std::filesystem::path manifest = argv[2];
  std::ifstream in(manifest);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read the manifest\n", manifest.c_str());
    return 1;
  }
  qm::PackWriter writer;
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream fields(line);
    std::string mode, packPath;
    if (!(fields >> mode) || mode[0] == '#') continue;
    std::string source;
    fields >> packPath >> std::ws;
    std::getline(fields, source);
    if ((mode != "stored" && mode != "deflate") || packPath.empty() || source.empty()) {
      std::fprintf(stderr, "%s:%d: expected \"stored|deflate /path file\"\n", manifest.c_str(), lineNumber);
      return 1;
    }
    std::filesystem::path file = source;
    if (file.is_relative()) file = manifest.parent_path() / file;
    std::vector<uint8_t> bytes;
    if (!ReadFile(file, bytes)) {
      std::fprintf(stderr, "%s:%d: cannot read %s\n", manifest.c_str(), lineNumber, file.c_str());
      return 1;
    }
    if (writer.AddFile(packPath, std::move(bytes), mode == "deflate") != qm::kKitOk) {
      std::fprintf(stderr, "%s:%d: the pack cannot hold %s\n", manifest.c_str(), lineNumber, packPath.c_str());
      return 1;
    }
  }
  if (writer.WriteHostFile(output) != qm::kKitOk) {
    std::fprintf(stderr, "%s: cannot write the pack\n", output.c_str());
    return 1;
  }
  return 0;
}
