// The gallery's cell-grid screen end to end in both skins: a list set and a
// matrix as they open, typing into an entry cell, scrolling the columns by
// the horizontal bar and moving through the matrix by keys, checked in the
// shots against the font's own drawing and the grid's colours.
#include <gtest/gtest.h>

#include "GalleryTestSupport.h"
#include "tests/ui/gallery/app/CellGridLayout.h"

namespace qm::test {
namespace {

using namespace gallery::grid;

class CellGridShot : public GalleryTest {
protected:
  void SetUp() override {
    GalleryTest::SetUp();
    verticalTrack = &Image(u"/VerticalSlideBar.bmp", u"/vga/VerticalScrollBar.png", 1);
    horizontalTrack = &Image(u"/SlideBar.bmp", u"/vga/ScrollBar.png", 1);
  }
  int32_t U(int32_t v) const { return v * Unit(); }
  AppRun RunGrid(const std::string& name, const std::string& script) {
    return RunScripted(QM_GALLERY_APP, "grid-" + name + "-" + GetParam().screen, script,
                       {{"QUENMORAL_SCREEN", std::string(GetParam().screen)}}, {"cell-grid"});
  }
  int32_t RowHeight() const { return font_->GetLineHeight() + 2; }
  int32_t ColumnWidth() const { return (Width() - verticalTrack->GetFrameWidth()) / 3; }
  int32_t ColumnX(int32_t k) const { return ColumnWidth() * k; }
  // The top of the cell in visible column k, row j of a grid at gridY.
  int32_t CellTop(int32_t gridY, int32_t j) const { return RowHeight() * (j + 1) + gridY + 2; }
  std::string InCell(int32_t gridY, int32_t k, int32_t j) const {
    return Point2(ColumnX(k) + ColumnWidth() / 2, CellTop(gridY, j) + RowHeight() / 2);
  }
  bool CellShows(const DecodedImage& shot, int32_t gridY, int32_t k, int32_t j, std::u16string_view text) {
    return ShowsText(shot, ColumnX(k) + 3, CellTop(gridY, j), text);
  }
  // Header text sits on the band's dark fill, centred on its column.
  bool HeaderShows(const DecodedImage& shot, int32_t gridY, int32_t k, std::u16string_view text) {
    const int32_t left = ColumnX(k) + ColumnWidth() / 2 - font_->GetTextWidth(text) / 2 - 2;
    int32_t ink = 0;
    for (int32_t y = gridY + 2; y < gridY + RowHeight() - 1; ++y)
      for (int32_t x = left; x < left + font_->GetTextWidth(text); ++x) {
        const uint16_t p = At(shot, x, y);
        if (p != ReduceColor(0x282828)) {
          if (p != 0xFFFF) return false;
          ++ink;
        }
      }
    return ink > 0;
  }
  // The entry cell's light mark across its row.
  bool EntryMarked(const DecodedImage& shot, int32_t gridY, int32_t k, int32_t j) const {
    return At(shot, ColumnX(k) + 3, CellTop(gridY, j) + 1) == ReduceColor(0xC8C8C8) &&
           At(shot, ColumnX(k) + ColumnWidth() - 4, CellTop(gridY, j) + 1) == ReduceColor(0xC8C8C8);
  }
  bool StatusShows(const DecodedImage& shot, const std::u16string& text) {
    return ShowsText(shot, U(kStatusX), U(kStatusY), text);
  }

  Sprite *verticalTrack, *horizontalTrack;
};

// The caret blinks off 500 ms after the last key or tap; shots wait for it.
constexpr char kCaretOff[] = "frames 21\n";

TEST_P(CellGridShot, ListSetAndMatrixAsTheyOpen) {
  const AppRun run = RunGrid("first", "frames 2\nshot first.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage shot = Shot(run, "first.png");
  ASSERT_EQ(shot.width, Width());
  const int32_t listY = U(kListY), matrixY = U(kMatrixY);

  for (int32_t k = 0; k < 3; ++k) {
    EXPECT_TRUE(HeaderShows(shot, listY, k, Number(k + 1))) << k;
    EXPECT_TRUE(HeaderShows(shot, matrixY, k, Number(k + 1))) << k;
  }
  for (int32_t k = 0; k < 3; ++k) {
    const std::vector<std::u16string>& texts = kListColumns[static_cast<size_t>(k)];
    for (size_t j = 0; j < texts.size(); ++j)
      EXPECT_TRUE(CellShows(shot, listY, k, static_cast<int32_t>(j), texts[j])) << k << " " << j;
    EXPECT_TRUE(EntryMarked(shot, listY, k, static_cast<int32_t>(texts.size()))) << k;
  }
  for (int32_t c = 0; c < kMatrixSize; ++c)
    for (int32_t r = 0; r < kMatrixSize; ++r) EXPECT_TRUE(CellShows(shot, matrixY, c, r, MatrixText(c, r)));
  // The matrix has no entry cells, and rules its rows.
  EXPECT_FALSE(EntryMarked(shot, matrixY, 0, kMatrixSize));
  EXPECT_EQ(At(shot, 5, CellTop(matrixY, 0) + RowHeight() - 2), ReduceColor(0x7D7D7D));
  // Only the list set has more columns than it shows: a horizontal bar.
  const int32_t listBottom = listY + U(kListHeight);
  const int32_t barTop = listBottom - horizontalTrack->GetHeight();
  EXPECT_NE(At(shot, Width() / 2, barTop + horizontalTrack->GetHeight() / 2), ReduceColor(gallery::kGalleryBackground));
  EXPECT_TRUE(StatusShows(shot, StatusText({3, 2, 0, 1}, -1, -1)));
}

TEST_P(CellGridShot, TypingIntoAnEntryCellGrowsTheColumn) {
  const int32_t listY = U(kListY), matrixY = U(kMatrixY);
  std::string script = "frames 1\ntap " + InCell(listY, 2, 0) + "\ntype 42\nframes 1\nshot typing.png\n";
  // Away to the matrix, so that the typed cell shows without its caret.
  script += "tap " + InCell(matrixY, 0, 0) + "\n" + kCaretOff + "shot typed.png\n";
  const AppRun run = RunGrid("typing", script);
  ASSERT_EQ(run.exit, 0) << run.output;

  const DecodedImage typing = Shot(run, "typing.png");
  EXPECT_TRUE(StatusShows(typing, StatusText({3, 2, 1, 1}, 2, 0)));
  const DecodedImage typed = Shot(run, "typed.png");
  EXPECT_TRUE(CellShows(typed, listY, 2, 0, u"42"));
  EXPECT_TRUE(EntryMarked(typed, listY, 2, 1));
  EXPECT_TRUE(StatusShows(typed, StatusText({3, 2, 1, 1}, 0, 0)));
}

TEST_P(CellGridShot, HorizontalBarScrollsTheColumns) {
  const int32_t listY = U(kListY);
  const int32_t barY = listY + U(kListHeight) - horizontalTrack->GetHeight() / 2;
  const AppRun run = RunGrid("scroll", "frames 1\ntap " + Point2(Width() - U(20), barY) +
                                            "\nframes 2\nshot scrolled.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage shot = Shot(run, "scrolled.png");
  for (int32_t k = 0; k < 3; ++k) EXPECT_TRUE(HeaderShows(shot, listY, k, Number(k + 2))) << k;
  // Column 4 holds "7", now in the third place.
  EXPECT_TRUE(CellShows(shot, listY, 2, 0, u"7"));
  EXPECT_TRUE(CellShows(shot, listY, 0, 1, u"20"));
}

TEST_P(CellGridShot, KeysMoveThroughTheMatrix) {
  const int32_t matrixY = U(kMatrixY);
  const AppRun run = RunGrid("keys", "frames 1\ntap " + InCell(matrixY, 0, 0) +
                                          "\npress right\npress down\npress down\npress down\npress right\n"
                                          "frames 1\nshot moved.png\npress right\nframes 1\nshot wrapped.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_TRUE(StatusShows(Shot(run, "moved.png"), StatusText({3, 2, 0, 1}, 2, 2)));
  // Right from the last cell of the last column: the first cell.
  EXPECT_TRUE(StatusShows(Shot(run, "wrapped.png"), StatusText({3, 2, 0, 1}, 0, 0)));
}

INSTANTIATE_TEST_SUITE_P(Skins, CellGridShot, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test
