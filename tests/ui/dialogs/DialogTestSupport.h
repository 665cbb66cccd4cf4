#pragma once
// The controls' fixture (a 240 x 320 target, solid-colour strips, buttons
// 60 x 18, the uniform font with lines 8 high) with the list's images and a
// fresh device root whose program folder holds the "Calculator" documents.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/ui/controls/ControlTestSupport.h"
#include "ui/lists/MenuList.h"

namespace qm::test {

class DialogTest : public ControlTest {
protected:
  void SetUp() override {
    ControlTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "qm-dialogs-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    ::setenv("QUENMORAL_ROOT", root_.c_str(), 1);
    std::filesystem::create_directories(Document(""));
    TextButton::SetSkin(Strip("/Button2.png"));
    MenuList::SetSkin(Strip("/Track.png"), Strip("/Thumb.png"));
    MenuList::SetIconStrip(Strip("/Icons.png"));
    Slider::SetVerticalSkins(Strip("/VTrack.png"), Strip("/VThumb.png"), 2);
  }
  void TearDown() override {
    MenuList::FreeSkins();
    ::unsetenv("QUENMORAL_ROOT");
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
    ControlTest::TearDown();
  }

  // A file of the documents folder on the real disk.
  std::filesystem::path Document(const std::string& name) const {
    return root_ / "Program Files" / "Quenmoral" / "Calculator" / name;
  }
  void PutDocument(const std::string& name, const std::string& bytes = "old") const {
    std::ofstream(Document(name), std::ios::binary) << bytes;
  }
  std::string ReadDocument(const std::string& name) const {
    std::ifstream in(Document(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  // Down, then up, as the shell delivers them; what the pen-up answered.
  static bool Tap(Widget& w, const Widget& on) {
    const Point at{on.x + on.GetWidth() / 2, on.y + on.GetHeight() / 2};
    return TapAt(w, at);
  }
  static bool TapAt(Widget& w, const Point& at) {
    gPenDown = true;
    gLastPenPoint = at;
    w.OnPenDown(at);
    gPenDown = false;
    return w.OnPenUp(at);
  }

  std::filesystem::path root_;
};

}  // namespace qm::test
