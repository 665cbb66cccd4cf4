// The gallery's bars and lists screens end to end in the five layouts
// (small, VGA, small-on-VGA, landscape VGA, landscape small): scripted taps
// through the real
// event path, checked in the shots against the skin's own frames and the
// font's own drawing.
#include <gtest/gtest.h>

#include <algorithm>

#include "GalleryTestSupport.h"
#include "tests/ui/gallery/app/BarsLayout.h"

namespace qm::test {
namespace {

using namespace gallery::bars;

// 480 x 640 without the VGA flag is the small skin on a VGA screen.
const GallerySkinCase kBarLayouts[] = {{"240x320", 240, 320, false},
                                       {"480x640", 480, 640, true},
                                       {"480x640", 480, 640, false},
                                       {"640x480", 640, 480, true},
                                       {"320x240", 320, 240, false}};

constexpr uint32_t kGrey = 0x7D7D7D;

class BarsShot : public GalleryTest {
protected:
  void SetUp() override {
    GalleryTest::SetUp();
    cell = &Image(u"/SmallButton.bmp", u"/vga/SmallButton.png", 3);
    close = &Image(u"/CloseButton.bmp", u"/vga/CloseButton.png", 2);
    menuRow = &Image(u"/MenuItem.bmp", u"/vga/MenuItem.png", 2);
    highlight = &Image(u"/MainMenuCircuits.bmp", u"/vga/MainMenuCircuits.png", 1);
    keyboardIcon = &Image(u"/KeyboardIcon.bmp", u"/vga/KeyboardIcon.png", 1);
    cw = cell->GetFrameWidth();
    ch = cell->GetHeight();
  }

  bool SmallOnVga() const { return Width() == 480 && !GetParam().vga; }
  bool Landscape() const { return Width() > Height(); }
  int32_t Height() const { return GetParam().height; }
  int32_t U(int32_t v) const { return v * Unit(); }
  int32_t BarHeight() const { return U(18); }
  int32_t BarTop() const { return Height() - BarHeight(); }
  int32_t TitleWidth() const {
    if (Landscape()) return (Width() - U(50)) / 4;
    if (SmallOnVga()) return ((Width() >> 1) - 50) >> 2;
    return GetParam().vga ? Width() / 5 - 1 : (Width() - 50) >> 2;
  }
  // The fold toggle's left: at the right end in landscape.
  int32_t FoldLeft() const { return Landscape() ? Width() - U(25) : U(215); }
  // In landscape the marks are centred in their areas.
  int32_t TitleMiddle(int32_t i) const { return i * TitleWidth() + TitleWidth() / 2; }
  int32_t KeyboardIconX() const {
    return Landscape() ? TitleMiddle(2) - keyboardIcon->GetFrameWidth() / 2 : U(105);
  }
  // The menu highlight under title 0, 1 or 2 (its pill starts 3 pixels in).
  int32_t HighlightX(int32_t title) const {
    if (Landscape()) return TitleMiddle(title) - highlight->GetFrameWidth() / 2 - U(1);
    const int32_t small[] = {-3, 44, 91};
    return U(small[title]);
  }
  // The bar's y middle at x.
  std::string OnBar(int32_t x) const { return Point2(x, BarTop() + BarHeight() / 2); }
  std::string CellCentre(int32_t j, int32_t y) const { return Point2(j * cw + cw / 2, y + ch / 2); }
  // The gallery's plot tool bars keep their close box in cell 11 (23); the
  // program bar's closes the bar at the right end.
  int32_t CloseCell() const { return SmallOnVga() ? 23 : 11; }
  int32_t ProgramCloseCell() const { return Width() / cw - 1; }

  AppRun RunScreen(const char* screen, const std::string& name, const std::string& script) {
    const std::string layout = std::string(GetParam().screen) + (GetParam().vga ? "-vga" : "-small");
    return RunScripted(QM_GALLERY_APP, std::string(screen) + "-" + name + "-" + layout, script,
                       {{"QUENMORAL_SCREEN", std::string(GetParam().screen)},
                        {"QUENMORAL_LARGE_GRAPHICS", std::string(GetParam().vga ? "1" : "0")}},
                       {screen});
  }
  // A frame with text or icons over part of it.
  static bool Shows(const DecodedImage& shot, int32_t x, int32_t y, const Sprite& image, int32_t frame) {
    const FrameMatch best = BestFrame(shot, x, y, image);
    return best.frame == frame && best.share > 0.3;
  }
  // The rows of the menu highlights.
  int32_t HighlightY() const { return GetParam().vga ? Height() - BarHeight() + 4 : Height() - 18; }
  // How much of the keyboard highlight the shot shows.
  double KeyboardHighlight(const DecodedImage& shot) const {
    return MatchFrame(shot, HighlightX(2), HighlightY(), *highlight, 0).share;
  }
  // The VGA arrows' frame, or the small skin's chevrons: at x 230 (the
  // toggle's middle in landscape) they reach 6 rows above the bottom
  // pointing down, 12 pointing up.
  void ExpectFoldToggle(const DecodedImage& shot, bool collapsed) {
    const int32_t middle = FoldLeft() + U(25) / 2;
    if (GetParam().vga) {
      Sprite& arrows = Image(nullptr, u"/vga/Arrows.png", 2);
      const int32_t left = Landscape() ? middle - arrows.GetFrameWidth() / 2 : Width() - 24;
      EXPECT_EQ(ShownFrame(shot, left, Height() - 28, arrows), collapsed ? 0 : 1);
    } else {
      const int32_t x = Landscape() ? middle : 230;
      EXPECT_EQ(At(shot, x, Height() - 6) == 0xFFFF, !collapsed);
      EXPECT_EQ(At(shot, x, Height() - 12) == 0xFFFF, collapsed);
    }
  }

  Sprite *cell, *close, *menuRow, *highlight, *keyboardIcon;
  int32_t cw = 0, ch = 0;
};

TEST_P(BarsShot, EveryBarInItsFirstState) {
  const AppRun run = RunScreen("bars", "first", "frames 1\nshot first.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage shot = Shot(run, "first.png");
  ASSERT_EQ(shot.width, Width());

  // Program bar: blank, the calculator latched, the next icon up, the close
  // box at the right end (cell 11, 23 on a VGA screen with the small skin,
  // 15 in landscape after four more blank cells).
  EXPECT_EQ(ShownFrame(shot, 0, 0, *cell), 2);
  EXPECT_TRUE(Shows(shot, cw, 0, *cell, 1));
  EXPECT_TRUE(Shows(shot, 2 * cw, 0, *cell, 0));
  EXPECT_EQ(ShownFrame(shot, 10 * cw, 0, *cell), 2);
  EXPECT_EQ(ShownFrame(shot, ProgramCloseCell() * cw, 0, *close), 0);
  EXPECT_EQ((ProgramCloseCell() + 1) * cw, Width());
  if (Landscape()) {
    for (int32_t j = 11; j < 15; ++j) EXPECT_EQ(ShownFrame(shot, j * cw, 0, *cell), 2) << j;
  }

  // Tab bar under it, the first tab selected.
  Sprite& left = Image(u"/TabControlLeft.bmp", u"/vga/TabControlLeft.png", 1);
  Sprite& selected = Image(u"/TabControlCircuit.bmp", u"/vga/TabControlCircuit.png", 1);
  Sprite& tab = Image(u"/TabControlButton.bmp", u"/vga/TabControlButton.png", 1);
  const int32_t tabY = U(18);
  EXPECT_GE(MatchFrame(shot, 0, tabY, left, 0).share, 0.99);
  EXPECT_TRUE(Shows(shot, left.GetFrameWidth(), tabY, selected, 0));
  EXPECT_GT(MatchFrame(shot, left.GetFrameWidth() + tab.GetFrameWidth(), tabY, tab, 0).share, 0.5);

  // The plot tool bar and its copy: moving latched, blanks, the close box.
  for (int32_t y : {U(kPlotBarY), U(kCopyBarY)}) {
    EXPECT_TRUE(Shows(shot, 4 * cw, y, *cell, 1));
    EXPECT_TRUE(Shows(shot, 3 * cw, y, *cell, 0));
    EXPECT_EQ(ShownFrame(shot, 5 * cw, y, *cell), 2);
    EXPECT_EQ(ShownFrame(shot, CloseCell() * cw, y, *close), 0);
  }
  // The column at the right edge, none latched.
  for (int32_t j = 0; j < kColumnCells; ++j)
    EXPECT_TRUE(Shows(shot, Width() - cw, U(kColumnY) + j * ch, *cell, 0)) << j;

  EXPECT_TRUE(ShowsText(shot, U(kStatusX), U(kStatusY), BarsStatus(0, 0, -1)));
  EXPECT_TRUE(ShowsText(shot, U(kStatusX), U(kStatusY + kStatusPitch), MenuStatus(-1, -1, 0)));

  // The menu bar: its image (the landscape one is a loose file), the
  // divider above it but in landscape, the keyboard icon, the fold toggle
  // showing the pad.
  Sprite& divider = Image(u"/Divider.bmp", u"/Divider.bmp", 1);
  if (!Landscape()) {
    Sprite& bar = Image(u"/MainMenu.bmp", u"/vga/MainMenu.png", 1);
    if (!SmallOnVga()) {
      EXPECT_EQ(bar.GetHeight(), BarHeight());
      EXPECT_GT(MatchFrame(shot, 0, BarTop(), bar, 0).share, 0.6);
    }
    EXPECT_GT(MatchFrame(shot, 0, BarTop() - 2, divider, 0).share, 0.6);
  } else {
    if (!GetParam().vga) {
      Sprite& bar = Image(u"/MainMenu320.bmp", nullptr, 1);
      EXPECT_GT(MatchFrame(shot, 0, BarTop(), bar, 0).share, 0.6);
    }
    EXPECT_LT(MatchFrame(shot, 0, BarTop() - 2, divider, 0).share, 0.5);
  }
  EXPECT_GE(MatchFrame(shot, KeyboardIconX(), Height() - U(14), *keyboardIcon, 0).share, 0.99);
  EXPECT_LT(KeyboardHighlight(shot), 0.2);
  ExpectFoldToggle(shot, false);
}

TEST_P(BarsShot, FileOpensAndOneTapSwitchesToEdit) {
  const int32_t c = TitleWidth();
  const int32_t rowH = menuRow->GetHeight();
  const int32_t fileY = BarTop() - 5 * rowH + 10;
  const int32_t editX = c - 2, editY = BarTop() + 12 - 6 * rowH;
  const std::string row2 = Point2(editX + 20, editY + 2 * (rowH - 2) + rowH / 2);
  const AppRun run = RunScreen("bars", "menus",
                               "tap " + OnBar(c / 2) + "\nshot file.png\n" + "tap " + OnBar(c + c / 2) +
                                   "\nshot edit.png\n" + "tap " + row2 + "\nshot picked.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;

  const DecodedImage file = Shot(run, "file.png");
  for (int32_t i = 0; i < 5; ++i) EXPECT_TRUE(Shows(file, 0, fileY + i * (rowH - 2), *menuRow, 0)) << i;
  // In landscape the menus reach over the status lines.
  if (!Landscape()) {
    EXPECT_TRUE(ShowsText(file, U(kStatusX), U(kStatusY + kStatusPitch), MenuStatus(0, -1, 0)));
  }

  const DecodedImage edit = Shot(run, "edit.png");
  for (int32_t i = 0; i < 6; ++i) EXPECT_TRUE(Shows(edit, editX, editY + i * (rowH - 2), *menuRow, 0)) << i;
  // The File menu is gone where the Edit menu does not lie over it.
  EXPECT_EQ(At(edit, 2, fileY + 2), ReduceColor(gallery::kGalleryBackground));
  EXPECT_GT(MatchFrame(edit, HighlightX(1), HighlightY(), *highlight, 0).share, 0.6);
  if (!Landscape()) {
    EXPECT_TRUE(ShowsText(edit, U(kStatusX), U(kStatusY + kStatusPitch), MenuStatus(1, -1, 0)));
  }

  const DecodedImage picked = Shot(run, "picked.png");
  EXPECT_TRUE(ShowsText(picked, U(kStatusX), U(kStatusY + kStatusPitch), MenuStatus(1, 2, 0)));
  EXPECT_LT(MatchFrame(picked, editX, editY, *menuRow, 0).share, 0.3);
  EXPECT_LT(MatchFrame(picked, HighlightX(1), HighlightY(), *highlight, 0).share, 0.5);
}

TEST_P(BarsShot, TapsSwitchProgramsTabsCellsAndToggles) {
  const int32_t c = TitleWidth();
  const Sprite& tab = Image(u"/TabControlButton.bmp", u"/vga/TabControlButton.png", 1);
  const Sprite& left = Image(u"/TabControlLeft.bmp", u"/vga/TabControlLeft.png", 1);
  Sprite& selected = Image(u"/TabControlCircuit.bmp", u"/vga/TabControlCircuit.png", 1);
  const int32_t tab2 = left.GetFrameWidth() + 2 * tab.GetFrameWidth();
  const std::string script = "tap " + CellCentre(4, 0) + "\n" + "tap " + Point2(tab2 + 10, U(18) + 5) + "\n" +
                             "tap " + CellCentre(3, U(kPlotBarY)) + "\n" + "tap " + CellCentre(6, U(kPlotBarY)) +
                             "\n" + "tap " + CellCentre(2, U(kCopyBarY)) + "\n" + "tap " + OnBar(2 * c + c / 2) +
                             "\n" + "tap " + OnBar(FoldLeft() + U(12)) + "\n" + "tap " + CellCentre(ProgramCloseCell(), 0) +
                             "\nshot taps.png\n";
  const AppRun run = RunScreen("bars", "taps", script);
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage shot = Shot(run, "taps.png");

  EXPECT_TRUE(ShowsText(shot, U(kStatusX), U(kStatusY), BarsStatus(3, 2, 2)));
  EXPECT_TRUE(ShowsText(shot, U(kStatusX), U(kStatusY + kStatusPitch), MenuStatus(5, -1, 1)));
  EXPECT_TRUE(Shows(shot, 4 * cw, 0, *cell, 1));
  EXPECT_TRUE(Shows(shot, cw, 0, *cell, 0));
  EXPECT_TRUE(Shows(shot, tab2, U(18), selected, 0));
  // The original bar: zooming latched, the first find toggle on.
  EXPECT_TRUE(Shows(shot, 3 * cw, U(kPlotBarY), *cell, 1));
  EXPECT_TRUE(Shows(shot, 4 * cw, U(kPlotBarY), *cell, 0));
  EXPECT_TRUE(Shows(shot, 6 * cw, U(kPlotBarY), *cell, 1));
  // The copy on its own: tracing latched, its toggle off.
  EXPECT_TRUE(Shows(shot, 2 * cw, U(kCopyBarY), *cell, 1));
  EXPECT_TRUE(Shows(shot, 4 * cw, U(kCopyBarY), *cell, 0));
  EXPECT_TRUE(Shows(shot, 6 * cw, U(kCopyBarY), *cell, 0));
  // The keyboard highlight, and the pad folded away.
  // The keyboard icon lies over a part of it.
  EXPECT_GT(KeyboardHighlight(shot), 0.4);
  ExpectFoldToggle(shot, true);
}

TEST_P(BarsShot, ListsOpenPickAndDragWhereTheirRowsAreDrawn) {
  const Sprite& box = Image(u"/DropDownBox.bmp", u"/vga/DropDownBox.png", 1);
  Sprite& big = Image(u"/BigDropDownBox.bmp", u"/vga/BigDropDownBox.png", 2);
  const int32_t bigY = U(18), bigH = big.GetHeight(), boxH = box.GetHeight();
  const int32_t leftX = U(kLeftX), listY = U(kListY);
  const std::string leftBox = Point2(leftX + 30, listY + boxH / 2);
  const std::string leftRow1 = Point2(leftX + 30, listY + 2 * boxH + boxH / 2);
  // The picker's panel: its widest item + 16, moved left to end 10 inside.
  int32_t widest = 0;
  for (const char16_t* item : kRightItems) widest = std::max(widest, font_->GetTextWidth(item));
  const int32_t side = U(kPickerSize), pickerX = Width() - U(kPickerRightGap), pickerY = U(kPickerY);
  const int32_t panelW = widest + 16;
  const int32_t overflow = pickerX + panelW - Width() + 1;
  const int32_t rowLeft = pickerX - (overflow > 0 ? overflow + 10 : 0) + 2;
  const std::string script = "tap " + Point2(U(100), bigY + bigH / 2) + "\nshot big.png\n" + "tap " +
                             Point2(U(100), bigY + 3 * bigH + bigH / 2) + "\n" + "down " + leftBox + "\nmove " +
                             leftRow1 + "\nshot drag.png\nup " + leftRow1 + "\n" + "tap " +
                             Point2(pickerX + side / 2, pickerY + side / 2) + "\nshot picker.png\n" + "tap " +
                             Point2(rowLeft + 5, pickerY + 4 * side + side / 2) + "\nshot end.png\n";
  const AppRun run = RunScreen("lists", "picks", script);
  ASSERT_EQ(run.exit, 0) << run.output;

  const DecodedImage open = Shot(run, "big.png");
  EXPECT_TRUE(Shows(open, 0, bigY, big, 1));
  const int32_t bigLeftInset = U(40);
  EXPECT_EQ(At(open, bigLeftInset + 1, bigY + bigH + 5), ReduceColor(kGrey));

  // Rows drawn where they are picked: the one under the pen is lit, its
  // neighbour is not.
  const DecodedImage drag = Shot(run, "drag.png");
  EXPECT_TRUE(Shows(drag, 0, bigY, big, 0));
  EXPECT_EQ(At(drag, leftX + 3, listY + 2 * boxH + 1), ReduceColor(kGrey));
  EXPECT_EQ(At(drag, leftX + 3, listY + 3 * boxH - 1), ReduceColor(kGrey));
  EXPECT_EQ(At(drag, leftX + 3, listY + boxH + 1), 0);

  const DecodedImage picker = Shot(run, "picker.png");
  ASSERT_GT(overflow, 0);
  EXPECT_EQ(At(picker, Width() - 10, pickerY + 2 * side), ReduceColor(kGrey));
  EXPECT_NE(At(picker, Width() - 9, pickerY + 2 * side), ReduceColor(kGrey));
  EXPECT_EQ(At(picker, pickerX - 1, pickerY - 1), ReduceColor(kGrey));

  const DecodedImage end = Shot(run, "end.png");
  EXPECT_TRUE(ShowsText(end, U(kListStatusX), U(kListStatusY), ListsStatus(2, 1, 0, 3)));
  EXPECT_NE(At(end, Width() - 10, pickerY + 2 * side), ReduceColor(kGrey));
}

INSTANTIATE_TEST_SUITE_P(FiveLayouts, BarsShot, ::testing::ValuesIn(kBarLayouts), [](const auto& info) {
  const GallerySkinCase& c = info.param;
  if (c.width > c.height) return std::string(c.vga ? "landscape" : "small_landscape");
  return std::string(c.width == 240 ? "small" : c.vga ? "vga" : "small_on_vga");
});

}  // namespace
}  // namespace qm::test
