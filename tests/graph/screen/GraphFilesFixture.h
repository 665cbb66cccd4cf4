#pragma once
// The graph screen with the folders the shell makes (the documents' folder
// under "My Documents" and the program's own folder), and the files it
// reads and writes there as bytes.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GraphScreenFixture.h"

namespace qm::test {

class GraphFilesTest : public GraphScreenTest {
protected:
  void SetUp() override {
    GraphScreenTest::SetUp();
    screen.reset();
    std::filesystem::create_directories(Root() / "My Documents" / "Velmorant");
    std::filesystem::create_directories(Root() / "Program Files" / "Quenmoral");
    Make();
  }

  std::filesystem::path Root() const { return dir_ / "root"; }
  std::filesystem::path KeptFile() const { return Root() / "My Documents" / "Velmorant" / "graphing.da2"; }
  std::filesystem::path Document(const std::string& name) const {
    return Root() / "Program Files" / "Quenmoral" / "Graphing" / name;
  }

  static void Put(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Get(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  // A screen made again over "graphing.da2" holding these bytes (the
  // screen before it is gone first, so its own write cannot replace them).
  void StartWith(const std::string& bytes) {
    screen.reset();
    Put(KeptFile(), bytes);
    Make();
  }
  // What the screen's destruction writes.
  std::string WrittenAtEnd() {
    screen.reset();
    return Get(KeptFile());
  }
};

}  // namespace qm::test
