// The gallery's list screens end to end in both skins: a sorted file list
// picked by a tap, a framed catalogue with headers, icons and right texts,
// and two list selectors whose shared picker opens and loads a column, all
// checked in the shots against the skin's images and the font's drawing.
#include <gtest/gtest.h>

#include "GalleryTestSupport.h"
#include "tests/ui/gallery/app/ListsLayout.h"

namespace qm::test {
namespace {

using namespace gallery::lists;

class ListsShot : public GalleryTest {
protected:
  void SetUp() override {
    GalleryTest::SetUp();
    icons = &Image(u"/MenuSystemIconList.bmp", u"/vga/MenuSystemIconList.png", 4);
    header = &Image(u"/MenuSystemHeader.bmp", u"/vga/MenuSystemHeader.png", 1);
    cell = &Image(u"/SmallButton.bmp", u"/vga/SmallButton.png", 3);
    bar = &Image(u"/MenuSelector.bmp", u"/vga/MenuSelector.png", 1);
  }
  AppRun RunScreen(const char* screen, const std::string& script) {
    return RunScripted(QM_GALLERY_APP, std::string(screen) + "-" + GetParam().screen, script,
                       {{"QUENMORAL_SCREEN", std::string(GetParam().screen)}}, {screen});
  }
  bool Vga() const { return GetParam().vga; }
  int32_t U(int32_t v) const { return v * Unit(); }
  int32_t RowHeight() const { return icons->GetHeight() + 6 - (Vga() ? 0 : 4); }
  // Where row i of a list at listY is drawn (before the 3-pixel hit
  // offset), with no headers above it.
  int32_t RowTop(int32_t listY, int32_t i) const { return RowHeight() * i + listY + 3; }
  int32_t TextX() const { return U(24); }
  int32_t TextY(int32_t rowTop) const { return rowTop + 3 + (Vga() ? 6 : 0); }
  int32_t IconY(int32_t rowTop) const { return rowTop + (Vga() ? 4 : 0); }
  // The share of the selector bar's opaque pixels, placed for the row drawn
  // at rowTop, that the shot shows off the background: the bar pulses, so
  // its exact colours vary from frame to frame.
  double BarShare(const DecodedImage& shot, int32_t rowTop) const {
    const KitSurface* surface = bar->GetSurface();
    const uint16_t background = ReduceColor(gallery::kGalleryBackground);
    int64_t opaque = 0, shown = 0;
    for (int32_t j = 0; j < bar->GetHeight(); ++j) {
      for (int32_t i = 0; i < std::min(bar->GetFrameWidth(), Width()); ++i) {
        if (surface->PixelData()[j * surface->GetWidth() + i] == 0) continue;
        ++opaque;
        if (At(shot, i, rowTop - 3 + j) != background) ++shown;
      }
    }
    return opaque ? static_cast<double>(shown) / static_cast<double>(opaque) : 0;
  }
  static bool HasColor(const DecodedImage& shot, const Rect& area, uint16_t color) {
    for (int32_t yy = area.top; yy < area.bottom; ++yy)
      for (int32_t xx = area.left; xx < area.right; ++xx)
        if (shot.pixels[static_cast<size_t>(yy * shot.width + xx)] == color) return true;
    return false;
  }

  Sprite *icons, *header, *cell, *bar;
};

TEST_P(ListsShot, TheFileListIsSortedAndATapOpensAName) {
  const int32_t listY = U(kFilesY);
  const int32_t physics = RowTop(listY, 2);
  const AppRun run = RunScreen("file-list", "frames 1\nshot first.png\ntap 60 " +
                                                std::to_string(physics + RowHeight() / 2) + "\nframes 1\nshot picked.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage first = Shot(run, "first.png");
  ASSERT_EQ(first.width, Width());
  const char16_t* sorted[] = {u"Alpha", u"Budget", u"Physics", u"Week 10", u"Week 2", u"areas"};
  for (int32_t i = 0; i < 6; ++i) {
    const int32_t top = RowTop(listY, i);
    EXPECT_TRUE(ShowsText(first, TextX(), TextY(top), sorted[i])) << i;
    EXPECT_EQ(ShownFrame(first, 2, IconY(top), *icons), kFileIcon) << i;
    EXPECT_LT(BarShare(first, top), 0.3) << i;
  }
  // Only the rows inside the list are drawn.
  const int32_t rowsShown = (U(kFilesHeight) - 3) / RowHeight();
  EXPECT_EQ(ShownFrame(first, 2, IconY(RowTop(listY, rowsShown - 1)), *icons), kFileIcon);
  EXPECT_EQ(ShownFrame(first, 2, IconY(RowTop(listY, rowsShown)), *icons), -1);

  const DecodedImage picked = Shot(run, "picked.png");
  EXPECT_TRUE(ShowsText(picked, U(4), U(kPickedY), PickedText(u"Physics")));
  EXPECT_GT(BarShare(picked, physics), 0.95);
  EXPECT_LT(BarShare(picked, RowTop(listY, 1)), 0.3);
  EXPECT_LT(BarShare(picked, RowTop(listY, 3)), 0.3);
}

TEST_P(ListsShot, TheCatalogueShowsHeadersIconsAndRightTexts) {
  const AppRun run = RunScreen("catalogue", "frames 2\nshot catalogue.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage shot = Shot(run, "catalogue.png");
  const int32_t listY = U(kCatalogueY);
  const int32_t line = font_->GetLineHeight();
  const int32_t headerTextX = header->GetFrameWidth() + U(4) + TextX();
  const auto headerTextY = [&](int32_t imageY) { return imageY + header->GetHeight() / 2 - line / 2 + 1; };

  // The first header stands at its row's top less half the margin; a later
  // one 18 pixels lower still, and every row after it moves down as much.
  const int32_t firstHeader = RowTop(listY, 0) - 3;
  EXPECT_GT(MatchFrame(shot, 0, firstHeader, *header, 0).share, 0.75);
  EXPECT_TRUE(ShowsText(shot, headerTextX, headerTextY(firstHeader), u"Trigonometry"));
  const int32_t listsHeader = RowTop(listY, 4) - 3 + 18;
  EXPECT_GT(MatchFrame(shot, 0, listsHeader, *header, 0).share, 0.75);
  EXPECT_TRUE(ShowsText(shot, headerTextX, headerTextY(listsHeader), u"Lists"));

  EXPECT_TRUE(ShowsText(shot, TextX(), TextY(RowTop(listY, 1)), u"sin"));
  EXPECT_EQ(ShownFrame(shot, 2, IconY(RowTop(listY, 1)), *icons), 0);
  EXPECT_TRUE(ShowsText(shot, TextX(), TextY(RowTop(listY, 5) + 18), u"cumSum"));
  // Below two later headers: the variables with their right texts.
  const int32_t data = RowTop(listY, 8) + 36;
  EXPECT_TRUE(ShowsText(shot, TextX(), TextY(data), u"Data"));
  EXPECT_EQ(ShownFrame(shot, 2, IconY(data), *icons), 1);
  EXPECT_TRUE(ShowsText(shot, Width() - U(60), TextY(data), u"3"));
  EXPECT_TRUE(ShowsText(shot, Width() - U(60), TextY(data + RowHeight()), u"2x2"));
  // Right texts take mark-up.
  const int32_t r = TextY(data + RowHeight() * 2);
  EXPECT_TRUE(HasColor(shot, Rect{Width() - U(60), r, Width() - U(40), r + line}, ReduceColor(0x00FFFF)));
  // The icon frames in white, the list's frame in grey.
  EXPECT_EQ(At(shot, 1, IconY(data) - 1), 0xFFFF);
  EXPECT_EQ(At(shot, Width() / 2, listY - 1), ReduceColor(0xC8C8C8));
  // The selected "cos" carries the bar; its neighbours do not.
  EXPECT_GT(BarShare(shot, RowTop(listY, kCatalogueSelection)), 0.95);
  EXPECT_LT(BarShare(shot, RowTop(listY, 3)), 0.3);
}

TEST_P(ListsShot, ThePickerOffersTheFilledColumnsAndLoadsThePickedOne) {
  const int32_t x = U(kSelectorX), boxY = U(kSelectorY[0]);
  const std::string box = Point2(x + cell->GetFrameWidth() / 2, boxY + cell->GetHeight() / 2);
  const int32_t pickerY = U(18);  // the work area's top
  const int32_t l2 = RowTop(pickerY, 1);
  const AppRun run = RunScreen("list-picker", "frames 1\nshot first.png\ntap " + box +
                                                  "\nframes 1\nshot open.png\ntap 60 " +
                                                  std::to_string(l2 + RowHeight() / 2) + "\nframes 1\nshot picked.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const int32_t nameX = x + cell->GetFrameWidth() + 5;
  const int32_t nameDrop = Vga() ? 10 : 4;

  const DecodedImage first = Shot(run, "first.png");
  EXPECT_EQ(ShownFrame(first, x, boxY, *cell), 0);
  EXPECT_TRUE(ShowsText(first, nameX, boxY + nameDrop, u"L1"));
  EXPECT_TRUE(ShowsText(first, U(kSelectorX), U(kValuesY), ValuesText({{1, 0}, {2, 0}, {3, 0}}, true)));
  // "n" is a number: the Y selector's caption in red beside its box.
  const int32_t yBox = U(kSelectorY[1]);
  const int32_t redX = x + cell->GetFrameWidth() + 2;
  EXPECT_TRUE(HasColor(first, Rect{redX, yBox + 3, redX + U(20), yBox + 3 + font_->GetLineHeight()}, 0xF800));

  // The picker covers the screen: the two filled columns, not the blank one
  // and not the number; the selectors are not drawn under it.
  const DecodedImage open = Shot(run, "open.png");
  EXPECT_TRUE(ShowsText(open, TextX(), TextY(RowTop(pickerY, 0)), u"L1"));
  EXPECT_TRUE(ShowsText(open, TextX(), TextY(l2), u"L2"));
  EXPECT_EQ(ShownFrame(open, 2, IconY(l2), *icons), 1);
  EXPECT_EQ(ShownFrame(open, 2, IconY(RowTop(pickerY, 2)), *icons), -1);
  EXPECT_EQ(ShownFrame(open, x, boxY, *cell), -1);

  const DecodedImage picked = Shot(run, "picked.png");
  EXPECT_TRUE(ShowsText(picked, nameX, boxY + nameDrop, u"L2"));
  EXPECT_TRUE(ShowsText(picked, U(kSelectorX), U(kValuesY), ValuesText({{4, 0}, {5.5, 0}, {6, 0}}, true)));
}

INSTANTIATE_TEST_SUITE_P(Skins, ListsShot, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test
