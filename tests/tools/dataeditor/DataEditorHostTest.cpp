// The data editor end to end through the screen host in both skins: the
// program entered from the program bar, its pages tapped through, the
// prepared files shown and the files the run leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/tools/dataeditor/DataEditorHostSupport.h"
#include "tests/tools/dataeditor/SampleDataFiles.h"

namespace qm::test {
namespace {

class DataEditorPages : public DataEditorHost {
protected:
  AppRun Run(const std::string& name, const std::string& script, bool prepared) {
    return prepared ? RunHost(name, script, kSampleTables, kSampleMatrices) : RunHost(name, script);
  }
  // The first row of a chooser, just below the tab bar.
  std::string TapFirstRow() const { return "tap " + Point2(U(40), TabBottom() + U(8)) + "\n"; }
};

TEST_P(DataEditorPages, EmptyPagesShowTheirLabelsAndTheFilesAreWritten) {
  const AppRun run =
      Run("empty",
              TapCell(4) + "frames 1\nshot list.png\n" + TapTab(1) + "frames 1\nshot matrix.png\n" + TapTab(2) +
                  "frames 1\nshot editor.png\n" + TapTab(3) + "frames 1\nshot stat.png\n" + TapTab(4) +
                  "frames 1\nshot options.png\n" + TapCloseBox(),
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

TEST_P(DataEditorPages, APreparedSetOpensInTheEditorAndIsSavedBack) {
  const AppRun run = Run("prepared",
                             TapCell(4) + "frames 1\nshot list.png\n" + TapFirstRow() +
                                 "frames 2\nshot editor.png\n" + TapTab(1) + "frames 1\nshot matrix.png\n" +
                                 TapTab(4) + "frames 1\nshot options.png\n" + TapTab(2) + "frames 1\n" + TapCloseBox(),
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

INSTANTIATE_TEST_SUITE_P(Skins, DataEditorPages, ::testing::ValuesIn(kGallerySkins), SkinName);

}  // namespace
}  // namespace qm::test
