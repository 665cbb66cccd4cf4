// The key pad's name pop-up as the program routes it: a row inserts its
// name into the focused box, with "(" after a function; and while the
// pop-up is open the program under it is not drawn, so its rows show on the
// formulas screen as on the calculator's. A first run learns where the keys,
// the action button and the pop-up's rows stand; the second one taps them.

#include <gtest/gtest.h>

#include "tests/app/shell/InProcessApplication.h"
#include "tests/ui/gallery/GalleryTestSupport.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/keypad/KeyPadLayouts.h"
#include "ui/textbox/TextBox.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

constexpr int32_t kVarsKey = 14, kDistrKey = 35;

std::string TapAt(const Rect& r) {
  return "tap " + std::to_string((r.left + r.right) / 2) + " " + std::to_string((r.top + r.bottom) / 2) +
         "\nframes 1\n";
}

struct Layout {
  Rect vars, distr, action, firstRow, formulasIcon;
  int32_t padTop = 0, workTop = 0;
};

Layout LearnLayout(const std::string& screen) {
  InProcessRun run("popup-layout-" + screen, "frames 3\n", ProgramStart::Returning, screen);
  Layout layout;
  WatchedApplication app;
  app.onFrame = [&](int frame) {
    if (frame == 1) {
      layout.vars = gKeyPad->GetKeyRect(kVarsKey);
      layout.distr = gKeyPad->GetKeyRect(kDistrKey);
      layout.action = gMenuBar->GetTitleRect(MenuBar::kHitAction);
      layout.formulasIcon =
          app.GetProgramBar()->toolBar.GetCell(ProgramBar::ProgramCell(kProgramFormulas))->GetRect();
      layout.padTop = gKeyPad->y;
      layout.workTop = app.WorkArea().top;
      gKeyPad->OpenDistrPopup();
    }
    if (frame == 2) {
      layout.firstRow = gKeyPad->GetNamePopup().GetItemRect(0);
      gKeyPad->ClosePopup();
    }
  };
  EXPECT_EQ(app.Run(), 0);
  return layout;
}

class PadPopup : public ::testing::TestWithParam<const char*> {};

TEST_P(PadPopup, ARowInsertsItsNameAndAFunctionGetsItsParenthesis) {
  const Layout at = LearnLayout(GetParam());
  // After "A=5" the Vars pop-up lists A; Distr's first row is a function.
  const std::string script = "frames 1\ntype A=5\n" + TapAt(at.action) + TapAt(at.distr) + TapAt(at.firstRow) +
                             TapAt(at.vars) + TapAt(at.firstRow) + "frames 1\n";
  InProcessRun run(std::string("popup-pick-") + GetParam(), script, ProgramStart::Returning, GetParam());
  std::u16string distrName, varsName;
  int32_t distrIcon = -1, varsIcon = -1;
  std::vector<std::u16string> typed;
  {
    WatchedApplication app;
    app.onFrame = [&](int) {
      MenuList& popup = gKeyPad->GetNamePopup();
      if (gKeyPad->IsPopupOpen() && !popup.items.empty()) {
        std::u16string& name = gKeyPad->GetPopupKind() == kPopupDistr ? distrName : varsName;
        int32_t& icon = gKeyPad->GetPopupKind() == kPopupDistr ? distrIcon : varsIcon;
        name = popup.items[0].text;
        icon = popup.items[0].icon;
      }
      const std::u16string text = gFocusedTextBox != nullptr ? gFocusedTextBox->GetText() : u"-";
      if (typed.empty() || typed.back() != text) typed.push_back(text);
    };
    ASSERT_EQ(app.Run(), 0);
  }
  ASSERT_FALSE(distrName.empty());
  EXPECT_EQ(distrIcon, 0);
  EXPECT_EQ(varsName, u"A");
  EXPECT_NE(varsIcon, 0);
  // The function with its parenthesis, then the variable alone.
  EXPECT_NE(std::find(typed.begin(), typed.end(), distrName + u"("), typed.end());
  EXPECT_EQ(typed.back(), distrName + u"(A");
}

TEST_P(PadPopup, TheFormulasScreenIsNotDrawnOverTheOpenPopUp) {
  const Layout at = LearnLayout(GetParam());
  // Shots named by their whole path: the backend writes a bare name into
  // the current folder.
  const std::filesystem::path shots = FreshDirectory(std::string("popup-guard-shots-") + GetParam());
  const std::string script = "frames 1\n" + TapAt(at.distr) + "shot " + (shots / "calculator.png").string() + "\n" +
                             TapAt(at.distr) + TapAt(at.formulasIcon) + TapAt(at.distr) + "shot " +
                             (shots / "formulas.png").string() + "\n";
  InProcessRun run(std::string("popup-guard-") + GetParam(), script, ProgramStart::Returning, GetParam());
  {
    WatchedApplication app;
    ASSERT_EQ(app.Run(), 0);
  }
  const std::optional<DecodedImage> calculator = ReadShot(shots / "calculator.png");
  const std::optional<DecodedImage> formulas = ReadShot(shots / "formulas.png");
  ASSERT_TRUE(calculator && formulas);
  // Between the program bar and the pad the two shots show the same: the
  // pop-up over black, whichever program is current.
  const size_t from = static_cast<size_t>(at.workTop) * static_cast<size_t>(calculator->width);
  const size_t to = static_cast<size_t>(at.padTop) * static_cast<size_t>(calculator->width);
  size_t differing = 0;
  for (size_t i = from; i < to; ++i) differing += calculator->pixels[i] != formulas->pixels[i];
  EXPECT_EQ(differing, 0u);
  // And the pop-up is there: its rows are not black.
  size_t lit = 0;
  for (size_t i = from; i < to; ++i) lit += formulas->pixels[i] != 0;
  EXPECT_GT(lit, (to - from) / 20);
}

INSTANTIATE_TEST_SUITE_P(Skins, PadPopup, ::testing::Values("240x320", "480x640"),
                         [](const auto& info) { return std::string(info.param[0] == '2' ? "Small" : "Vga"); });

}  // namespace
}  // namespace qm::test
