// The grid record in a data file: its exact lines, a round trip of both
// shapes, and damaged records that must load to a sound grid.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GridTestSupport.h"
#include "ui/files/DataFile.h"
#include "ui/files/FileHelpers.h"

namespace qm::test {
namespace {

class GridRecordTest : public GridTest {
protected:
  // Each test gets its own temporary root, exported in the environment, with a data directory that
  // SetDataDirectory points at.
  void SetUp() override {
    GridTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "qm-grid-XXXXXX").string();
    // mkdtemp replaces the trailing X's in place, hence the writable buffer from data(); it
    // returns null on failure.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    ::setenv("QUENMORAL_ROOT", root_.c_str(), 1);
    std::filesystem::create_directories(root_ / "data");
    SetDataDirectory(u"\\data");
  }
  // Undoes SetUp in reverse; remove_all takes an error_code so a failed cleanup does not throw.
  void TearDown() override {
    ClearDataDirectory();
    ::unsetenv("QUENMORAL_ROOT");
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
    GridTest::TearDown();
  }
  std::string SaveToBytes(CellGrid& grid) {
    {
      DataFile file;
      EXPECT_TRUE(file.OpenWrite(u"grid.dat"));
      grid.Save(file);
      EXPECT_TRUE(file.Close());
    }
    std::ifstream in(root_ / "data" / "grid.dat", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  void LoadFromBytes(CellGrid& grid, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of this statement, before OpenRead
    // sees the file.
    std::ofstream(root_ / "data" / "grid.dat", std::ios::binary | std::ios::trunc) << bytes;
    DataFile file;
    ASSERT_TRUE(file.OpenRead(u"grid.dat"));
    grid.Load(file);
  }

  std::filesystem::path root_;
};

TEST_F(GridRecordTest, ListSetRecordLineByLine) {
  CellGrid grid;
  FillListSet(grid, {{u"5"}});
  grid.caption = u"L";
  // After the caption "L", position 0, 38 and size 230 by 200, the saved width is the cell area's
  // 230, not the total 240, and the visible count of 3 precedes the one column, whose lines end
  // with the empty entry cell's.
  EXPECT_EQ(SaveToBytes(grid), "1\nL\n0\n38\n230\n200\n3\n1\n0\n2\n1\n5\n0\n");
}

TEST_F(GridRecordTest, BothShapesRoundTrip) {
  CellGrid list;
  FillListSet(list, {{u"1", u"2.5"}, {}, {u"x+1"}});
  list.caption = u"data";
  // One empty header and one with markup check that headers survive exactly.
  list.headers = {u"a", u"", u"[yellow]c[/]"};
  list.SetVisibleColumns(2);
  CellGrid listBack;
  LoadFromBytes(listBack, SaveToBytes(list));
  EXPECT_EQ(listBack.caption, u"data");
  EXPECT_EQ(listBack.x, 0);
  EXPECT_EQ(listBack.y, 38);
  EXPECT_EQ(listBack.GetWidth(), 230);
  EXPECT_EQ(listBack.GetHeight(), list.GetHeight());
  EXPECT_EQ(listBack.GetVisibleColumns(), 2);
  EXPECT_EQ(listBack.headers, list.headers);
  for (int32_t c = 0; c < 3; ++c) {
    EXPECT_EQ(Texts(listBack, c), Texts(list, c)) << c;
    EXPECT_EQ(listBack.GetCellCount(c), list.GetCellCount(c)) << c;
  }

  CellGrid matrix;
  FillMatrix(matrix, 3, 2);
  CellGrid matrixBack;
  // The target is put in matrix shape before loading, so the comparison covers a grid without
  // entry cells.
  matrixBack.entryCellMode = false;
  LoadFromBytes(matrixBack, SaveToBytes(matrix));
  ASSERT_EQ(matrixBack.GetColumnCount(), 3);
  for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(Texts(matrixBack, c), Texts(matrix, c)) << c;
}

TEST_F(GridRecordTest, OnlyInTheFilesDirection) {
  CellGrid grid;
  FillListSet(grid, {{u"7"}});
  const std::string bytes = SaveToBytes(grid);
  {
    DataFile file;
    ASSERT_TRUE(file.OpenRead(u"grid.dat"));
    grid.columns[0][0].caption = u"8";
    grid.Save(file);  // a file open for reading is not written
  }
  {
    DataFile file;
    ASSERT_TRUE(file.OpenWrite(u"other.dat"));
    grid.Load(file);  // nor read from one open for writing
    EXPECT_TRUE(file.Close());
  }
  // The read-mode save wrote nothing and the write-mode load read nothing: the cell keeps "8",
  // other.dat stays empty, and grid.dat still loads "7".
  EXPECT_EQ(grid.columns[0][0].caption, u"8");
  EXPECT_EQ(std::filesystem::file_size(root_ / "data" / "other.dat"), 0u);
  CellGrid back;
  LoadFromBytes(back, bytes);
  EXPECT_EQ(back.columns[0][0].caption, u"7");
}

// Loading into the same grid leaves the focus on the cell at the same column and row.
TEST_F(GridRecordTest, LoadKeepsTheFocusedCell) {
  CellGrid grid;
  FillListSet(grid, {{u"1", u"2", u"3"}});
  const std::string bytes = SaveToBytes(grid);
  SetFocusedTextBox(grid.GetCell(0, 1));
  LoadFromBytes(grid, bytes);
  EXPECT_EQ(gFocusedTextBox, grid.GetCell(0, 1));

  // A focus elsewhere stays there, and no focus stays none.
  TextBox outside;
  SetFocusedTextBox(&outside);
  LoadFromBytes(grid, bytes);
  EXPECT_EQ(gFocusedTextBox, &outside);
  SetFocusedTextBox(nullptr);
  LoadFromBytes(grid, bytes);
  EXPECT_EQ(gFocusedTextBox, nullptr);
}

// Every damaged record loads to a grid that lays out, draws and counts
// soundly; the lines given follow "L", 0, 38, 230, 200.
TEST_F(GridRecordTest, DamagedRecordsLoadSoundly) {
  struct Case {
    const char* what;
    std::string rest;
    int32_t columns;
    int32_t visible;
    std::vector<int32_t> counts;  // GetCellCount of each column after a draw
  };
  // A visible count of 0 means the count is not checked, only that it is at least one; counts
  // holds one entry per loaded column.
  const Case cases[] = {
      {"column count past the file", "3\n999999999\n0\n1\n", 0, 3, {}},
      {"negative column count", "3\n-4\n", 0, 3, {}},
      {"cell count past the file", "3\n1\n0\n2000000000\n1\n5\n", 1, 3, {0}},
      {"negative cell count", "3\n2\n0\n-1\n0\n1\n1\n4\n", 2, 3, {0, 0}},
      {"no visible columns", "0\n1\n0\n2\n1\n5\n0\n", 1, 1, {1}},
      {"negative visible columns", "-7\n1\n0\n2\n1\n5\n0\n", 1, 1, {1}},
      {"no entry cell", "3\n1\n0\n2\n1\n5\n1\n6\n", 1, 3, {2}},
      {"a column without cells", "3\n2\n0\n0\n0\n1\n0\n", 2, 3, {0, 0}},
      {"cut short inside a column", "3\n2\n0\n3\n1\n5\n", 2, 3, {2, 0}},
      {"words for numbers", "three\nfour\n", 0, 0, {}},
  };
  // A record of a great many columns loads in one pass.
  {
    // Each of the 100000 columns is written as "0\n1\n1\n7\n", giving one cell whose count is
    // checked at the last column.
    std::string many = "1\nL\n0\n38\n230\n200\n3\n100000\n";
    for (int i = 0; i < 100000; ++i) many += "0\n1\n1\n7\n";
    CellGrid wide;
    LoadFromBytes(wide, many);
    EXPECT_EQ(wide.GetColumnCount(), 100000);
    EXPECT_EQ(wide.GetCellCount(99999), 1);
  }
  // A position and size no screen has are held to the layout's range.
  {
    CellGrid far;
    // The extreme x and y are held to plus or minus 1 << 15; the height of -5 is then replaced
    // through SetSize before drawing.
    LoadFromBytes(far, "1\nL\n2147483647\n-2147483648\n2147483647\n-5\n1\n1\n0\n2\n1\n5\n0\n");
    EXPECT_EQ(far.x, 1 << 15);
    EXPECT_EQ(far.y, -(1 << 15));
    far.SetSize(far.GetWidth(), 200);
    far.Draw();
    EXPECT_EQ(far.GetCellCount(0), 1);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CellGrid grid;
    LoadFromBytes(grid, "1\nL\n0\n38\n230\n200\n" + c.rest);
    grid.SetSize(240, 200);
    // The draws let every column gain its empty entry cell before the checks below.
    grid.Draw();
    grid.Draw();
    EXPECT_EQ(grid.GetColumnCount(), c.columns);
    if (c.visible > 0) {
      EXPECT_EQ(grid.GetVisibleColumns(), c.visible);
    }
    EXPECT_GE(grid.GetVisibleColumns(), 1);
    for (int32_t k = 0; k < grid.GetColumnCount(); ++k) {
      // Stops before indexing past counts when more columns load than the case expects.
      ASSERT_LT(static_cast<size_t>(k), c.counts.size());
      EXPECT_EQ(grid.GetCellCount(k), c.counts[k]) << k;
      // Every list column ends in its empty entry cell once drawn.
      ASSERT_FALSE(grid.columns[k].empty()) << k;
      EXPECT_TRUE(grid.columns[k].back().caption.empty()) << k;
    }
  }
}

}  // namespace
}  // namespace qm::test
