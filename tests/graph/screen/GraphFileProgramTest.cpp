// The File commands through the program itself, headless and scripted, in
// both skins: the menu bar's File rows, the new-file box, the save dialog
// typed on the program's keyboard and the file browser. What each did is
// read back from the files the run leaves: the documents, and
// "graphing.da2", which the end of the run writes since the grapher was
// entered. The shots' boxes and dialogs are compared with the same screen
// drawn in this process in the same state.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GraphFilesFixture.h"
#include "tests/app/ProgramRun.h"
#include "tests/tools/ScreenTapSupport.h"
#include "ui/bars/ProgramBar.h"
#include "ui/bars/ProgramIndex.h"
#include "ui/graphics/ImageDecode.h"
#include "ui/popups/PopupMenu.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

using namespace graphscreen;

// One function graph "x^2", one "x^3", and no graphs at all.
constexpr char kParabola[] = "1\n0\n1\n65535\n1\n1\n3\nx^2\n0\n";
constexpr char kCubic[] = "1\n0\n1\n65535\n1\n1\n3\nx^3\n0\n";
constexpr char kNoGraphs[] = "0\n0\n";

constexpr int32_t kNew = 0, kOpen = 1, kSave = 2, kSaveAs = 3;
// The menu bar's mode for the grapher.
constexpr MenuMode kGrapherMenus = MenuMode::Grapher;

std::string TapAt(const Point& p) {
  return "tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\nframes 1\n";
}
std::string TapOn(const Widget& widget) { return TapAt(Centre(widget)); }

class GraphFileProgramTest : public GraphFilesTest {
protected:
  void SetUp() override {
    GraphFilesTest::SetUp();
    gMenuBar->SetMode(kGrapherMenus);
  }

  // A returning user's run whose "graphing.da2" holds the parabola, with
  // the documents given already in the "Graphing" folder.
  AppRun Run(const std::string& name, const std::string& script,
             std::initializer_list<std::pair<const char*, const char*>> documents = {}) {
    const std::string screenName = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    return RunProgram(std::string("graph-files-") + name + "-" + GetParam().name, script,
                      {{"QUENMORAL_SCREEN", screenName}}, [&](const std::filesystem::path& root) {
                        std::filesystem::create_directories(SettingsFolder(root));
                        Put(SettingsFolder(root) / "graphing.da2", kParabola);
                        std::filesystem::create_directories(DocumentsIn(root));
                        for (const auto& [file, bytes] : documents) Put(DocumentsIn(root) / file, bytes);
                      });
  }
  static std::filesystem::path DocumentsIn(const std::filesystem::path& root) {
    return root / "Program Files" / "Quenmoral" / "Graphing";
  }
  static std::string DocumentOf(const AppRun& run, const char* file) {
    return Get(DocumentsIn(run.dir / "root") / file);
  }
  static std::string KeptFileOf(const AppRun& run) { return Get(SettingsFolder(run.dir / "root") / "graphing.da2"); }
  static DecodedImage Shot(const AppRun& run, const char* file) {
    std::optional<DecodedImage> image = ReadShot(run.dir / file);
    EXPECT_TRUE(image) << file;
    return image ? *image : DecodedImage{};
  }

  std::string EnterGrapher() {
    ProgramBar bar;
    return "frames 1\n" + TapAt(Centre(bar.toolBar.GetCellRect(ProgramBar::ProgramCell(kProgramGraphing))));
  }
  // The title opens the File menu; the row's pen-down picks and its pen-up
  // runs.
  std::string FileRow(int32_t row) {
    return TapAt(Centre(gMenuBar->GetTitleRect(MenuBar::kHitFile))) + TapAt(Centre(gMenuBar->GetFileMenu().GetRowRect(row)));
  }

  // The same screen in this process, over the same files, entered.
  void MakeHere(std::initializer_list<std::pair<const char*, const char*>> documents = {}) {
    screen.reset();
    Put(KeptFile(), kParabola);
    std::filesystem::create_directories(Document(""));
    for (const auto& [file, bytes] : documents) Put(Document(file), bytes);
    Make();
    Screen().OnEnter();
    DrawFrame();
  }
  // The boxes' and dialogs' controls, where this process lays them out.
  std::string TapNewFileBox(bool yes) {
    Screen().FileNew();
    DrawFrame();
    const std::string tap = TapOn(yes ? Screen().newFileBox.firstButton : Screen().newFileBox.secondButton);
    Screen().newFileBox.Hide();
    return tap;
  }
  std::string TapSaveDialog(bool save) {
    Screen().FileSaveAs();
    DrawFrame();
    const std::string tap = TapOn(save ? Screen().saveDialog.saveButton : Screen().saveDialog.cancelButton);
    Screen().saveDialog.Close();
    return tap;
  }
  std::string TapBrowser(std::u16string_view name) {
    Screen().FileOpen();
    DrawFrame();
    std::string tap;
    for (const MenuItem& row : Screen().fileBrowser.list.items)
      if (row.text == name) tap = TapAt(Point{(row.rect.left + row.rect.right) / 2, (row.rect.top + row.rect.bottom) / 2});
    if (name.empty()) tap = TapOn(Screen().fileBrowser.cancelButton);
    EXPECT_FALSE(tap.empty());
    Screen().fileBrowser.Close();
    return tap;
  }
};

TEST_P(GraphFileProgramTest, NewAnsweredNoKeepsTheGraphsAndYesClearsThemAndTheDocument) {
  MakeHere();
  const std::string no = TapNewFileBox(false), yes = TapNewFileBox(true), save = TapSaveDialog(true);
  // No, then Save names "kept" after the graphs it kept; Yes, then Save
  // must ask again instead of writing over "kept".
  const AppRun run = Run("new", EnterGrapher() + FileRow(kNew) + "shot new.png\n" + no + FileRow(kSave) +
                                    "type kept\n" + save + FileRow(kNew) + yes + FileRow(kSave) + "type empty\n" +
                                    save);
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_EQ(DocumentOf(run, "kept.pq2"), kParabola);
  EXPECT_EQ(DocumentOf(run, "empty.pq2"), kNoGraphs);
  EXPECT_EQ(KeptFileOf(run), kNoGraphs);

  Screen().FileNew();
  DrawFrame();
  const PromptBox& box = Screen().newFileBox;
  EXPECT_TRUE(SameAsHere(Shot(run, "new.png"), box.GetRect()));
}

TEST_P(GraphFileProgramTest, SaveWritesTheDocumentAndOpenListsAndReadsItBack) {
  MakeHere({{"cubic.pq2", kCubic}});
  const std::string yes = TapNewFileBox(true), save = TapSaveDialog(true);
  Put(Document("parab.pq2"), kParabola);
  const std::string pickParab = TapBrowser(u"parab");
  // Save writes "parab"; New empties the screen; Open reads "parab" back;
  // Save As "cubic" asks before it replaces that document, and Yes does.
  const AppRun run = Run("documents", EnterGrapher() + FileRow(kSave) + "type parab\n" + save + FileRow(kNew) + yes +
                                          FileRow(kOpen) + "shot browser.png\n" + pickParab + FileRow(kSaveAs) +
                                          "type cubic\n" + save + "shot overwrite.png\n" + save,
                         {{"cubic.pq2", kCubic}});
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_EQ(DocumentOf(run, "parab.pq2"), kParabola);
  EXPECT_EQ(DocumentOf(run, "cubic.pq2"), kParabola);
  EXPECT_EQ(KeptFileOf(run), kParabola);

  // The browser lists "cubic" and "parab" as it does here.
  Screen().FileOpen();
  DrawFrame();
  ASSERT_EQ(Screen().fileBrowser.list.items.size(), 2u);
  const Rect rows{0, Screen().fileBrowser.list.items[0].rect.top, GetParam().width,
                  Screen().fileBrowser.list.items[1].rect.bottom};
  EXPECT_TRUE(SameAsHere(Shot(run, "browser.png"), rows));
  Screen().fileBrowser.Close();

  // The question with its Yes and No.
  Screen().FileSaveAs();
  FocusedInsertText(u"cubic");
  DrawFrame();
  TapScreen(Screen(), Centre(Screen().saveDialog.saveButton));
  DrawFrame();
  const SaveDialog& dialog = Screen().saveDialog;
  ASSERT_EQ(dialog.saveButton.caption, u"Yes");
  const DecodedImage overwrite = Shot(run, "overwrite.png");
  EXPECT_TRUE(SameAsHere(overwrite, dialog.message.GetRect()));
  EXPECT_TRUE(SameAsHere(overwrite, dialog.saveButton.GetRect()));
  EXPECT_TRUE(SameAsHere(overwrite, dialog.cancelButton.GetRect()));
}

TEST_P(GraphFileProgramTest, CancelledDialogsWriteAndReadNothing) {
  MakeHere({{"cubic.pq2", kCubic}});
  const std::string cancel = TapSaveDialog(false), cancelBrowser = TapBrowser(u"");
  const AppRun run = Run("cancel", EnterGrapher() + FileRow(kSaveAs) + "type gone\n" + cancel + FileRow(kOpen) +
                                       cancelBrowser + FileRow(kSave) + "type also\n" + cancel,
                         {{"cubic.pq2", kCubic}});
  ASSERT_EQ(run.exit, 0) << run.output;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(DocumentsIn(run.dir / "root")))
    files.push_back(entry.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{"cubic.pq2"});
  EXPECT_EQ(DocumentOf(run, "cubic.pq2"), kCubic);
  EXPECT_EQ(KeptFileOf(run), kParabola);
}

INSTANTIATE_TEST_SUITE_P(Skins, GraphFileProgramTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
