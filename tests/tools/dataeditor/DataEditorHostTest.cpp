// The data editor end to end through the screen host in both skins: the
// program entered from the program bar, its pages tapped through, the
// prepared files shown and the files the run leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/tools/dataeditor/SampleDataFiles.h"
#include "tests/ui/frame/ProcessSupport.h"
#include "tests/ui/gallery/GalleryTestSupport.h"

namespace qm::test {
namespace {

constexpr char kFolder[] = "My Documents/Velmorant";

class DataEditorHost : public GalleryTest {
protected:
  void SetUp() override {
    GalleryTest::SetUp();
    cell = &Image(u"/SmallButton.bmp", u"/vga/SmallButton.png", 3);
    tab = &Image(u"/TabControlButton.bmp", u"/vga/TabControlButton.png", 1);
    left = &Image(u"/TabControlLeft.bmp", u"/vga/TabControlLeft.png", 1);
  }
  AppRun RunHost(const std::string& name, const std::string& script, bool prepared) {
    return RunScripted(QM_SCREEN_HOST, name + "-" + GetParam().screen, script,
                       {{"QUENMORAL_SCREEN", std::string(GetParam().screen)}}, {},
                       [prepared](const std::filesystem::path& root) {
                         std::filesystem::create_directories(root / kFolder);
                         if (!prepared) return;
                         WriteText(root / kFolder / "tables.dat", kSampleTables);
                         WriteText(root / kFolder / "matrix.dat", kSampleMatrices);
                       });
  }
  int32_t U(int32_t v) const { return v * Unit(); }
  int32_t BarHeight() const { return U(18); }
  std::string TapCell(int32_t c) const {
    return "tap " + Point2(c * cell->GetFrameWidth() + cell->GetFrameWidth() / 2, U(9)) + "\n";
  }
  std::string TapTab(int32_t i) const {
    return "tap " + Point2(left->GetFrameWidth() + i * tab->GetFrameWidth() + tab->GetFrameWidth() / 2,
                           BarHeight() + tab->GetHeight() / 2) +
           "\n";
  }
  // The first row of a chooser, just below the tab bar.
  std::string TapFirstRow() const { return "tap " + Point2(U(40), BarHeight() + tab->GetHeight() + U(8)) + "\n"; }
  int32_t LabelY() const { return tab->GetHeight() + BarHeight() + 8; }
  // White text over the screen's black.
  bool ShowsLabel(const DecodedImage& shot, std::u16string_view text) {
    TextLook look;
    look.background = 0;
    return ShowsTextLike(shot, U(5), LabelY(), text, look);
  }
  static std::string File(const AppRun& run, const char* name) {
    return ReadText(run.dir / "root" / kFolder / name);
  }
  static bool AllBlack(const DecodedImage& shot, int32_t top, int32_t bottom) {
    for (int32_t y = top; y < bottom; ++y)
      for (int32_t x = 0; x < shot.width; ++x)
        if (shot.pixels[static_cast<size_t>(y * shot.width + x)] != 0) return false;
    return true;
  }

  Sprite* cell = nullptr;
  Sprite* tab = nullptr;
  Sprite* left = nullptr;
};

TEST_P(DataEditorHost, EmptyPagesShowTheirLabelsAndTheFilesAreWritten) {
  const AppRun run =
      RunHost("empty",
              TapCell(4) + "frames 1\nshot list.png\n" + TapTab(1) + "frames 1\nshot matrix.png\n" + TapTab(2) +
                  "frames 1\nshot editor.png\n" + TapTab(3) + "frames 1\nshot stat.png\n" + TapTab(4) +
                  "frames 1\nshot options.png\n" + TapCell(11),
              false);
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_TRUE(ShowsLabel(Shot(run, "list.png"), u"No list sets have been created."));
  EXPECT_TRUE(ShowsLabel(Shot(run, "matrix.png"), u"No matrices have been created."));
  EXPECT_TRUE(ShowsLabel(Shot(run, "editor.png"), u"Select a list set or a matrix to edit."));
  EXPECT_FALSE(AllBlack(Shot(run, "stat.png"), BarHeight() + tab->GetHeight(), U(280)));
  EXPECT_TRUE(ShowsLabel(Shot(run, "options.png"), u"Select a list set or a matrix to edit."));
  // Left on the Options page, no grids, nothing selected.
  EXPECT_EQ(File(run, "tables.dat"), "0\n0\n4\n0\n0\n0\n3\n-1\n");
  EXPECT_EQ(File(run, "matrix.dat"), "0\n0\n4\n0\n0\n0\n3\n-1\n");
}

TEST_P(DataEditorHost, APreparedSetOpensInTheEditorAndIsSavedBack) {
  const AppRun run = RunHost("prepared",
                             TapCell(4) + "frames 1\nshot list.png\n" + TapFirstRow() +
                                 "frames 2\nshot editor.png\n" + TapTab(1) + "frames 1\nshot matrix.png\n" +
                                 TapTab(4) + "frames 1\nshot options.png\n" + TapTab(2) + "frames 1\n" + TapCell(11),
                             true);
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_FALSE(ShowsLabel(Shot(run, "list.png"), u"No list sets have been created."));
  EXPECT_FALSE(AllBlack(Shot(run, "editor.png"), BarHeight() + tab->GetHeight(), U(200)));
  EXPECT_FALSE(ShowsLabel(Shot(run, "options.png"), u"Select a list set or a matrix to edit."));
  const std::string tables = File(run, "tables.dat");
  ASSERT_GT(tables.size(), 20u);
  EXPECT_EQ(tables.substr(0, 9), "1\n4\ndata\n");
  // The Editor page, the set selected.
  EXPECT_EQ(tables.substr(tables.size() - 14), "0\n2\n0\n0\n0\n3\n0\n");
  const std::string matrices = File(run, "matrix.dat");
  EXPECT_EQ(matrices.substr(0, 6), "1\n1\nM\n");
  EXPECT_EQ(matrices.substr(matrices.size() - 15), "0\n2\n0\n0\n0\n3\n-1\n");
  EXPECT_NE(matrices.find("0\n2\n1\n2\n1\n5\n"), std::string::npos) << matrices;
}

INSTANTIATE_TEST_SUITE_P(Skins, DataEditorHost, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "vga" : "small"); });

}  // namespace
}  // namespace qm::test
