#pragma once
// Runs the screen host headless in one skin with the finance screen as the
// current program, and finds its rows, timing items, launcher and the menu
// bar's areas where their layouts put them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/ProgramRun.h"
#include "tests/tools/TutorialHostSupport.h"
#include "tests/ui/gallery/GalleryTestSupport.h"
#include "ui/bars/ProgramBar.h"
#include "ui/bars/ProgramIndex.h"

namespace qm::test {

class FinanceHostTest : public GalleryTest {
protected:
  void SetUp() override {
    GalleryTest::SetUp();
    radio = &Image(u"/RadioButton.bmp", u"/vga/RadioButton.png", 2);
    cell = &Image(u"/SmallButton.bmp", u"/vga/SmallButton.png", 3);
    button = &Image(u"/Button.bmp", u"/vga/Button.png", 2);
  }

  static std::filesystem::path FinanceFile(const std::filesystem::path& root) {
    return root / "My Documents" / "Velmorant" / "finance.dat";
  }
  // The host run with a script after switching to the finance program;
  // fileBytes, when given, is the finance.dat the run starts with. The
  // program logs its frames' states (the rows among them) for States.
  AppRun RunFinance(const std::string& name, const std::string& script, const char* fileBytes = nullptr) {
    const std::string enter = "tap " + Point2(ProgramBar::ProgramCell(kProgramFinance) * cell->GetFrameWidth() +
                                                  cell->GetFrameWidth() / 2,
                                              U(9)) +
                              "\nframes 1\n";
    const std::filesystem::path dir = FreshDirectory(name + "-" + GetParam().screen);
    return RunProgramIn(dir, QM_OBSERVED_PROGRAM, enter + script,
                        {{"QUENMORAL_SCREEN", std::string(GetParam().screen)},
                         {"QUENMORAL_STATE_LOG", (dir / "states.txt").string()}},
                        [&](const std::filesystem::path& root) {
                          if (fileBytes == nullptr) return;
                          std::filesystem::create_directories(FinanceFile(root).parent_path());
                          WriteText(FinanceFile(root), fileBytes);
                        });
  }
  static std::string FinanceBytes(const AppRun& run) { return ReadText(FinanceFile(run.dir / "root")); }
  static std::vector<HostState> States(const AppRun& run) { return ReadHostStates(run.dir / "states.txt"); }

  int32_t U(int32_t v) const { return v * Unit(); }
  int32_t Height() const { return GetParam().height; }
  // Rows are selected with the navigation pad: the first press selects
  // row 0.
  static std::string SelectRow(int32_t row) {
    std::string keys;
    for (int32_t i = 0; i <= row; ++i) keys += "press down\n";
    return keys;
  }
  // The menu bar's action button and "?" area (titles a quarter of the
  // width less 50, or a fifth less one with the VGA skin).
  std::string TapSolve() const {
    const int32_t title = GetParam().vga ? Width() / 5 - 1 : (Width() - 50) / 4;
    return "tap " + Point2(3 * title + title / 2, Height() - U(5)) + "\nframes 1\n";
  }
  std::string TapHelp() const { return "tap " + Point2(U(202), Height() - U(5)) + "\nframes 1\n"; }
  std::string TapBegin() const {
    return "tap " + Point2(U(160) + radio->GetFrameWidth() / 2, U(152) + radio->GetHeight() / 2) + "\nframes 1\n";
  }
  // The launcher's "Go" button, one pixel above the row at (5, spacing + 5).
  std::string TapGo() const {
    return "tap " + Point2(5 + button->GetFrameWidth() / 2, U(18) + 4 + button->GetHeight() / 2) + "\nframes 1\n";
  }
  // The program bar's twelfth cell.
  std::string TapCloseBox() const {
    return "tap " + Point2(11 * cell->GetFrameWidth() + cell->GetFrameWidth() / 2, U(9)) + "\n";
  }

  Sprite *radio, *cell, *button;
};

}  // namespace qm::test
