#pragma once
// The graph screen with the folders the shell makes (the documents' folder
// under "My Documents" and the program's own folder), the files it reads
// and writes there as bytes, the on-screen keyboard its save dialog shows,
// and its frame drawn as the shell draws it.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GraphScreenFixture.h"
#include "ui/keyboard/Keyboard.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/widget/InputState.h"

namespace qm::test {

inline void Put(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}
inline std::string Get(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class GraphFilesTest : public GraphScreenTest {
protected:
  void SetUp() override {
    GraphScreenTest::SetUp();
    screen.reset();
    std::filesystem::create_directories(Root() / "My Documents" / "Velmorant");
    std::filesystem::create_directories(Root() / "Program Files" / "Quenmoral");
    Make();
    // The save dialog draws the on-screen keyboard where the pad stands.
    keyboard_.active = false;
    keyboard_.SetPosition(gKeyPad->x, gKeyPad->y);
    gKeyboard = &keyboard_;
  }
  void TearDown() override {
    GraphScreenTest::TearDown();
    gKeyboard = nullptr;
  }

  std::filesystem::path Root() const { return dir_ / "root"; }
  std::filesystem::path KeptFile() const { return Root() / "My Documents" / "Velmorant" / "graphing.da2"; }
  std::filesystem::path Document(const std::string& name) const {
    return Root() / "Program Files" / "Quenmoral" / "Graphing" / name;
  }


  // A screen made again over "graphing.da2" holding these bytes (the
  // screen before it is gone first, so its own write cannot replace them).
  void StartWith(const std::string& bytes) {
    screen.reset();
    Put(KeptFile(), bytes);
    Make();
  }
  // A frame as the shell draws it: black, the pad unless hidden, the
  // screen in the work area, the menu bar.
  void DrawFrame() {
    skin.back.FillArea(nullptr, 0);
    gInputPadHidden = Screen().HidesInputPad();
    const int32_t bottom = gInputPadHidden ? gMenuBar->y : gKeyPad->y;
    if (!gInputPadHidden) gKeyPad->Draw();
    Screen().Draw(Rect{0, gSkinSpacing, GetParam().width, bottom});
    gMenuBar->Draw();
  }
  // What the screen's destruction writes.
  std::string WrittenAtEnd() {
    screen.reset();
    return Get(KeptFile());
  }

private:
  Keyboard keyboard_;
};

}  // namespace qm::test
