// The formulas screen in the screen host, driven by scripted taps and
// typing: the program bar enters it, the rows take typed text, the chooser
// switches formulas, the menu bar's "?" and action button reach it, and the
// tutorial runs to its end. The places to tap come from the same screen
// laid out in this process on the same skin.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/ProgramRun.h"
#include "tests/tools/formulas/FormulasScreenFixture.h"
#include "tests/ui/frame/ProcessSupport.h"
#include "tools/formulas/FormulasTutorial.h"
#include "ui/bars/MenuBar.h"
#include "ui/bars/ProgramBar.h"
#include "ui/bars/ProgramIndex.h"

namespace qm::test {
namespace {

constexpr uint16_t kRed565 = 0xF800;

class FormulasHost : public FormulasScreenTest {
protected:
  AppRun RunHost(const std::string& name, const std::string& script) {
    const std::string screen = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    return RunProgram(std::string("formulas-") + name + "-" + GetParam().name, script, {{"QUENMORAL_SCREEN", screen}});
  }
  static std::string TapAt(const Point& p) { return "tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; }
  std::string EnterFormulas() {
    ProgramBar bar;
    return "frames 1\n" + TapAt(Centre(bar.toolBar.GetCellRect(ProgramBar::ProgramCell(kProgramFormulas)))) +
           "frames 1\n";
  }
  Rect RowRect(int32_t formula, size_t row) { return FormulaRowRect(Screen(), WorkArea(), formula, row); }
  std::string TapRow(int32_t formula, size_t row) {
    const Rect r = RowRect(formula, row);
    return TapAt(Point{r.right - 8, (r.top + r.bottom) / 2});
  }
  // Pure-red pixels (the outputs' colour) inside a row.
  int32_t RedPixels(const DecodedImage& shot, int32_t formula, size_t row) {
    const Rect r = RowRect(formula, row);
    int32_t count = 0;
    for (int32_t y = r.top; y < r.bottom; ++y)
      for (int32_t x = std::max(r.left, 0); x < std::min(r.right, shot.width); ++x)
        count += shot.pixels[static_cast<size_t>(y * shot.width + x)] == kRed565;
    return count;
  }
  bool ShowsOutputs(const DecodedImage& shot, int32_t formula, std::initializer_list<std::u16string> inputs) {
    return ShowsFormulaOutputs(Screen(), Back(), WorkArea(), shot, formula, inputs);
  }
  static DecodedImage Shot(const AppRun& run, const char* file) {
    std::optional<DecodedImage> image = ReadShot(run.dir / file);
    EXPECT_TRUE(image) << file;
    return image ? *image : DecodedImage{};
  }
};

TEST_P(FormulasHost, TypedInputsShowTheRootsAndTheChooserSwitchesFormulas) {
  std::string script = EnterFormulas() + "shot empty.png\n";
  script += TapRow(kFormulaQuadratic, 0) + "type 1\n" + TapRow(kFormulaQuadratic, 1) + "type -3\n" +
            TapRow(kFormulaQuadratic, 2) + "type 2\nframes 1\nshot quadratic.png\n";
  BigDropDownList& chooser = Screen().Chooser();
  script += TapAt(Centre(chooser.GetRect())) + "frames 1\n";
  chooser.Open();
  script += TapAt(Centre(chooser.GetRowRect(kFormulaSphere))) + "frames 1\n";
  chooser.Close();
  script += TapRow(kFormulaSphere, 0) + "type 2\nframes 1\nshot sphere.png\n";
  const AppRun run = RunHost("typed", script);
  ASSERT_EQ(run.exit, 0) << run.output;

  const DecodedImage quadratic = Shot(run, "quadratic.png");
  EXPECT_TRUE(ShowsOutputs(quadratic, kFormulaQuadratic, {u"1", u"-3", u"2"}));
  // The labels "x1=" and "x2=" are red before any input; the values add more.
  const int32_t labelOnly = RedPixels(Shot(run, "empty.png"), kFormulaQuadratic, 3);
  EXPECT_GT(RedPixels(quadratic, kFormulaQuadratic, 3), labelOnly);
  EXPECT_GT(RedPixels(quadratic, kFormulaQuadratic, 4), labelOnly);
  const DecodedImage sphere = Shot(run, "sphere.png");
  EXPECT_TRUE(ShowsOutputs(sphere, kFormulaSphere, {u"2"}));
  EXPECT_GT(RedPixels(sphere, kFormulaSphere, 1), 0);
  EXPECT_GT(RedPixels(sphere, kFormulaSphere, 2), 0);
}

TEST_P(FormulasHost, TypingBeforeABoxIsTappedReachesNoHiddenScreen) {
  // The calculator's entry row had the focus when the program was left.
  const AppRun run = RunHost("no-hidden-focus", EnterFormulas() + "type 77\nframes 1\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::string history = ReadText(run.dir / "root" / "My Documents" / "Velmorant" / "calculator.dat");
  EXPECT_EQ(history.find("77"), std::string::npos) << history;
}

TEST_P(FormulasHost, TheTutorialRunsFromTheQuestionMarkToItsEnd) {
  MenuBar menu;
  menu.SetPosition(0, GetParam().height - menu.GetHeight());
  std::string script = EnterFormulas() + TapAt(Centre(menu.GetTitleRect(MenuBar::kHitHelp))) +
                       "frames 1\nshot list.png\n" + TapAt(Centre(Screen().TutorialRow().button.GetRect())) +
                       "frames 1\nshot started.png\n";
  Frame().SetPosition(0, formulas::kTutorialFrameTop);
  const std::string next = TapAt(Centre(Frame().GetNextButton().GetRect())) + "frames 1\n";
  // Steps 0 and 1 by "next", step 2 by the action button, the rest by "next".
  script += next + next + TapAt(Centre(menu.GetTitleRect(MenuBar::kHitAction))) + "frames 1\n";
  for (int i = 0; i < 3; ++i) script += next;
  script += "shot finished.png\n";
  const AppRun run = RunHost("tutorial", script);
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage finished = Shot(run, "finished.png");
  EXPECT_TRUE(ShowsOutputs(finished, kFormulaQuadratic, {u"6+6", u"589", u"-89/2"}));
  const int32_t labelOnly = RedPixels(Shot(run, "started.png"), kFormulaQuadratic, 3);
  EXPECT_GT(RedPixels(finished, kFormulaQuadratic, 3), labelOnly);
  EXPECT_GT(RedPixels(finished, kFormulaQuadratic, 4), labelOnly);
}

INSTANTIATE_TEST_SUITE_P(Skins, FormulasHost, ::testing::ValuesIn(kFormulasScreenCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
