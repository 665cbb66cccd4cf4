// The whole program as a user meets it, headless in both skins: one run
// that works in every program on a returning user's device root and ends
// by "Exit", then a second run on the files the first one left.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/tools/HistoryFileTexts.h"
#include "tests/tools/InProcessScreen.h"
#include "tests/tools/dataeditor/DataEditorHostSupport.h"
#include "tests/tools/formulas/FormulasScreenFixture.h"
#include "tools/formulas/FormulaArithmetic.h"
#include "tools/settings/GeneralSettingsLayout.h"
#include "ui/bars/MenuBar.h"
#include "ui/bars/ProgramIndex.h"
#include "ui/tutorial/TutorialFrame.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

const fs::path kShotFolder = fs::path(kDataFolder) / "ScreenShots";

class WholeProgram : public DataEditorHost {
protected:
  void SetUp() override {
    DataEditorHost::SetUp();
    radio = &Image(u"/RadioButton.bmp", u"/vga/RadioButton.png", 2);
    textBox = &Image(u"/Textbox.bmp", u"/vga/TextBox.png", 1);
    // The formulas screen and the menu bar laid out in this process on the
    // same skin, for the places a script taps.
    ASSERT_NO_FATAL_FAILURE(skin_.Load(Width(), Height()));
    gTutorialFrame = &TutorialFrame::GetInstance();
    formulas_ = std::make_unique<FormulasScreen>(FormulasArea());
    menu_ = std::make_unique<MenuBar>();
    menu_->SetPosition(0, Height() - menu_->GetHeight());
    menu_->SetMode(MenuMode::Calculator);
  }
  void TearDown() override {
    TutorialFrame::GetInstance().Stop();
    menu_.reset();
    formulas_.reset();
    InProcessSkin::ResetGlobals();
  }

  Rect FormulasArea() const { return Rect{0, gSkinSpacing, Width(), Height()}; }
  static std::string TapAt(const Point& p) { return Tap(p.x, p.y); }
  std::string TapFormulaRow(size_t row) {
    const Rect r = FormulaRowRect(*formulas_, FormulasArea(), kFormulaQuadratic, row);
    return TapAt(Point{r.right - 8, (r.top + r.bottom) / 2});
  }
  // The calculator's File menu ends with "Exit", which runs on the pen-down
  // that picks it: the run ends there.
  std::string TapExit() const {
    const Point exit = Centre(menu_->GetFileMenu().GetRowRect(4));
    return TapAt(Centre(menu_->GetTitleRect(MenuBar::kHitFile))) + "down " + Point2(exit.x, exit.y) + "\n";
  }
  std::string TapDegrees() const {
    return Tap(U(settings::kItemColumns[1]) + radio->GetFrameWidth() / 2,
               U(settings::kGroupRows[settings::kAngleGroup]) + radio->GetHeight() / 2);
  }
  // The screenshot name's box stands at the foot of the work area, over the
  // key pad; a tap at its right end puts the caret after the text.
  std::string RenameScreenshots(const std::string& name) const {
    const int32_t padTop = Height() - bar->GetHeight() - pad->GetHeight();
    return Tap(Width() - U(6), padTop - textBox->GetHeight() / 2) + Erase(19) + "type " + name + "\n";
  }
  // Rows chosen with the navigation pad: the first press selects row 0.
  static std::string FinanceRows(std::initializer_list<const char*> values) {
    std::string out;
    for (const char* value : values) out += std::string("press down\n") + (*value ? "type " + std::string(value) + "\n" : "");
    return out;
  }
  std::string ShotKey(const std::string& before) const {
    return "shot " + before + "\nframes 1\nkey f1\nframes 1\nkeyup f1\nframes 2\n";
  }
  static bool SamePixels(const fs::path& a, const fs::path& b) {
    const std::optional<DecodedImage> x = ReadShot(a), y = ReadShot(b);
    return x && y && x->width == y->width && x->height == y->height && x->pixels == y->pixels;
  }
  static std::vector<std::string> LinesOf(const fs::path& file) {
    std::vector<std::string> lines;
    std::istringstream in(ReadText(file));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  Sprite *radio = nullptr, *textBox = nullptr;
  InProcessSkin skin_;
  std::unique_ptr<FormulasScreen> formulas_;
  std::unique_ptr<MenuBar> menu_;
};

TEST_P(WholeProgram, EveryProgramWorksInOneRunAndTheNextRunFindsItsFiles) {
  const fs::path dir = FreshDirectory(std::string("whole-") + GetParam().screen);
  const std::map<std::string, std::optional<std::string>> env{{"QUENMORAL_SCREEN", std::string(GetParam().screen)}};

  std::string script = "frames 1\n" + Solve("1+2");
  script += TapProgram(kProgramGeneralSettings) + TapDegrees();
  script += TapProgram(kProgramCalculator) + Solve("cos(360)");
  script += TapProgram(kProgramDataEditor) + NewListSet("data", 1) + TapGridCell(0, 0, 1) + "type 4\n" + TapTitle(3);
  script += TapProgram(kProgramFormulas) + TapFormulaRow(0) + "type 1\n" + TapFormulaRow(1) + "type -3\n" +
            TapFormulaRow(2) + "type 2\nframes 1\nshot formulas.png\n";
  script += TapProgram(kProgramFinance) + FinanceRows({"360", "6", "100000", "", "0", "12", "12"}) + "press up\npress up\npress up\n" + TapTitle(3);
  script += TapProgram(kProgramButtonConfig) + "press f1\nframes 1\n";
  script += TapProgram(kProgramScreenshots) + RenameScreenshots("e2e");
  script += TapProgram(kProgramInformation) + ShotKey("information.png");
  script += TapProgram(kProgramGraphing) + "frames 2\nshot graphing.png\n";
  script += TapProgram(kProgramCalculator) + TapExit();
  const AppRun first = RunProgramIn(dir, QM_PROGRAM, script, env);
  ASSERT_EQ(first.exit, 0) << first.output;

  const fs::path root = dir / "root";
  EXPECT_EQ(HistoryTexts(ReadText(HistoryFile(first))),
            (std::vector<std::string>{"1+2", "3", "cos(360)", "1", ""}));
  EXPECT_TRUE(ShowsFormulaOutputs(*formulas_, skin_.back, FormulasArea(), Shot(first, "formulas.png"),
                                  kFormulaQuadratic, {u"1", u"-3", u"2"}));
  const std::string finance = ReadText(root / kDataFolder / "finance.dat");
  EXPECT_NE(finance.find("\n-599.5505252\n"), std::string::npos) << finance;
  EXPECT_NE(ReadText(root / kDataFolder / "tables.dat").find("data"), std::string::npos);
  EXPECT_TRUE(SamePixels(root / kShotFolder / "e2e0.png", dir / "information.png"));
  EXPECT_TRUE(fs::exists(dir / "graphing.png"));
  // Degrees; key A bound to "Take Screenshot"; one shot taken under "e2e".
  const std::vector<std::string> settings = LinesOf(root / kDataFolder / "settings.dat");
  ASSERT_EQ(settings.size(), 36u);
  EXPECT_EQ(settings[2], "1");
  EXPECT_EQ(settings[11], "1");
  EXPECT_EQ(std::vector<std::string>(settings.begin() + 14, settings.begin() + 16),
            (std::vector<std::string>{"3", "e2e"}));
  EXPECT_EQ(std::vector<std::string>(settings.begin() + 18, settings.begin() + 22),
            (std::vector<std::string>{"193", "0", "0", "0"}));
  EXPECT_NE(ReadText(root / "registry").find("Software\\Velmorant\\Quenmoral\\Large Graphics=dword:1"),
            std::string::npos);

  // The same root again: no tour, the history back, degrees at once, the
  // list set's values once the data editor has been entered, and the next
  // shot's number.
  const AppRun second = RunProgramIn(dir, QM_PROGRAM,
                                     "frames 1\nshot again.png\n" + Solve("cos(360)") + TapProgram(kProgramDataEditor) +
                                         TapProgram(kProgramCalculator) + Solve("sum(data)") +
                                         ShotKey("calculator.png") + TapExit(),
                                     env, {}, ProgramStart::AsPrepared);
  ASSERT_EQ(second.exit, 0) << second.output;
  EXPECT_EQ(HistoryTexts(ReadText(HistoryFile(second))),
            (std::vector<std::string>{"1+2", "3", "cos(360)", "1", "cos(360)", "1", "sum(data)", "4", ""}));
  EXPECT_TRUE(SamePixels(root / kShotFolder / "e2e1.png", dir / "calculator.png"));
  EXPECT_FALSE(fs::exists(root / kShotFolder / "e2e2.png"));
}

// A first start: the welcome tour walked by doing what each step asks,
// Calculator I (which its close starts) closed on its band, then "Exit";
// the next start on that root is a returning user's, with no tour.
TEST_P(WholeProgram, AFirstStartWalksTheTourAndTheNextStartIsAReturningUsers) {
  const fs::path dir = FreshDirectory(std::string("whole-first-") + GetParam().screen);
  const std::map<std::string, std::optional<std::string>> env{{"QUENMORAL_SCREEN", std::string(GetParam().screen)}};
  const Sprite& close = Image(u"/CloseButton.bmp", u"/vga/CloseButton.png", 2);
  const std::string closeBand =
      Tap(Width() - close.GetFrameWidth() / 2, U(100) + close.GetHeight() / 2);
  const AppRun first = RunProgramIn(dir, QM_PROGRAM, "frames 1\ntap-allowed 15\nframes 2\n" + closeBand + TapExit(),
                                    env, {}, ProgramStart::AsPrepared);
  ASSERT_EQ(first.exit, 0) << first.output;
  const fs::path settingsFile = dir / "root" / kDataFolder / "settings.dat";
  // The tour's pending flag, behind the default screenshot name's two lines.
  ASSERT_EQ(LinesOf(settingsFile).size(), 36u);
  EXPECT_EQ(LinesOf(settingsFile)[33], "0");

  const AppRun second =
      RunProgramIn(dir, QM_PROGRAM, "frames 1\n" + Solve("1+2") + TapExit(), env, {}, ProgramStart::AsPrepared);
  ASSERT_EQ(second.exit, 0) << second.output;
  EXPECT_EQ(HistoryTexts(ReadText(HistoryFile(second))), (std::vector<std::string>{"1+2", "3", ""}));
}

INSTANTIATE_TEST_SUITE_P(Skins, WholeProgram, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test
