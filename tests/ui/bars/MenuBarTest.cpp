// The menu bar: its places in each layout, what each tap hits, the menus
// of every mode, and what it draws.
#include <gtest/gtest.h>

#include "BarTestSupport.h"
#include "ui/bars/MenuBar.h"
#include "ui/bars/MenuBarModes.h"
#include "ui/draw/Rect.h"

namespace qm {
namespace {

using namespace test;

class MenuBarTest : public BarTest {
protected:
  // A bar at the bottom of the target, as the shell places it.
  std::unique_ptr<MenuBar> MakeBar() {
    auto bar = std::make_unique<MenuBar>();
    bar->SetPosition(0, target->surface.GetHeight() - bar->GetHeight());
    return bar;
  }
  static Point RowCentre(const PopupMenu& menu, int32_t i) {
    const Rect r = menu.GetRowRect(i);
    return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
};

struct TitleCase {
  const Layout* layout;
  int32_t titleWidth, barTop, help, fold;
};

TEST_F(MenuBarTest, TitleWidthsAndAreasOfEachLayout) {
  const TitleCase cases[] = {{&kSmall, 47, 302, 190, 215},
                             {&kVga, 95, 604, 380, 430},
                             {&kSmallOnVga, 47, 622, 190, 215},
                             // Landscape: the titles share the width left
                             // of "?" and the fold toggle at the right end.
                             {&kLandscape, 135, 444, 540, 590},
                             {&kSmallLandscape, 67, 222, 270, 295}};
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.layout->name);
    Use(*c.layout);
    auto bar = MakeBar();
    const int32_t bottom = c.layout->height;
    for (int32_t i = 0; i < 4; ++i) {
      const Rect expected{i * c.titleWidth, c.barTop, (i + 1) * c.titleWidth, bottom};
      EXPECT_EQ(Text(bar->GetTitleRect(i)), Text(expected)) << i;
    }
    const int32_t area = c.layout->vga ? 50 : 25;
    EXPECT_EQ(Text(bar->GetTitleRect(4)), Text(Rect{c.help, c.barTop, c.help + area, bottom}));
    EXPECT_EQ(Text(bar->GetTitleRect(5)), Text(Rect{c.fold, c.barTop, c.fold + area, bottom}));
    EXPECT_EQ(Text(bar->GetTitleRect(-1)), "0 0 0 0");
    EXPECT_EQ(Text(bar->GetTitleRect(6)), "0 0 0 0");
  }
}

struct HitCase {
  int32_t x, y;
  bool taken;
  int32_t hit;
};

TEST_F(MenuBarTest, WhatEachTapHits) {
  const HitCase cases[] = {
      {200, 310, true, MenuBar::kHitHelp}, {220, 310, true, MenuBar::kHitFold},
      {20, 310, true, MenuBar::kHitFile},  {70, 310, true, MenuBar::kHitEdit},
      {120, 310, true, MenuBar::kHitKeyboard}, {160, 310, true, MenuBar::kHitAction},
      // Edges belong to no area.
      {47, 310, false, MenuBar::kHitNone}, {190, 310, false, MenuBar::kHitNone},
      {100, 302, false, MenuBar::kHitNone}, {100, 200, false, MenuBar::kHitNone},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(Text(Rect{c.x, c.y, 0, 0}));
    auto bar = MakeBar();
    EXPECT_EQ(bar->OnPenDown(Point{c.x, c.y}), c.taken);
    EXPECT_EQ(bar->GetLastHit(), c.hit);
    bar->GetFileMenu().Close();
    bar->GetEditMenu().Close();
  }
}

TEST_F(MenuBarTest, TheFoldToggleAndTheKeyboardToggle) {
  auto bar = MakeBar();
  ASSERT_TRUE(bar->OnPenDown(Point{220, 310}));
  EXPECT_TRUE(gInputPadCollapsed);
  // Collapsed, the keyboard title is hit but its byte stays.
  ASSERT_TRUE(bar->OnPenDown(Point{120, 310}));
  EXPECT_FALSE(bar->keyboardShown);
  ASSERT_TRUE(bar->OnPenDown(Point{220, 310}));
  EXPECT_FALSE(gInputPadCollapsed);
  ASSERT_TRUE(bar->OnPenDown(Point{120, 310}));
  EXPECT_TRUE(bar->keyboardShown);

  // While the program hides the pad the toggle does nothing.
  gInputPadHidden = true;
  EXPECT_FALSE(bar->OnPenDown(Point{220, 310}));
  EXPECT_FALSE(gInputPadCollapsed);
  EXPECT_EQ(bar->GetLastHit(), MenuBar::kHitKeyboard);

  gInputPadHidden = false;
  bar->active = false;
  EXPECT_FALSE(bar->OnPenDown(Point{200, 310}));
  bar->active = true;
  gModalActive = true;
  EXPECT_FALSE(bar->OnPenDown(Point{200, 310}));
}

struct ModeCase {
  MenuMode mode;
  size_t fileRows, editRows;
  int32_t fileY, editY;
  const char16_t* lastFile;
  const char16_t* lastEdit;
};

TEST_F(MenuBarTest, TheMenusOfEveryMode) {
  // Bar top 302, rows 26 high: File at 302 - rows x 26 - file offset + 10,
  // Edit at 302 + edit offset - rows x 26.
  const ModeCase cases[] = {
      {MenuMode::Grapher, 5, 6, 182, 158, u"Exit", u"Clear"},
      {MenuMode::Calculator, 5, 8, 182, 109, u"Exit", u"Delete Cell"},
      {MenuMode::ListSet, 4, 12, 208, 13, u"Exit", u"Delete Column"},
      {MenuMode::Matrix, 4, 10, 208, 62, u"Exit", u"Delete Column"},
      {MenuMode::FinanceAndScreenshots, 2, 6, 254, 158, u"Exit", u"Clear"},
      {MenuMode::Formulas, 2, 6, 260, 158, u"Exit", u"Clear"},
      {MenuMode{7}, 2, 6, 254, 158, u"Exit", u"Clear"},
      {MenuMode{-4}, 2, 6, 254, 158, u"Exit", u"Clear"},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(static_cast<int32_t>(c.mode));
    auto bar = MakeBar();
    bar->SetMode(c.mode);
    EXPECT_EQ(bar->GetMode(), c.mode);
    const PopupMenu& file = bar->GetFileMenu();
    const PopupMenu& edit = bar->GetEditMenu();
    ASSERT_EQ(file.items.size(), c.fileRows);
    ASSERT_EQ(edit.items.size(), c.editRows);
    EXPECT_EQ(file.items.back(), c.lastFile);
    EXPECT_EQ(edit.items.back(), c.lastEdit);
    EXPECT_EQ(file.x, 0);
    EXPECT_EQ(file.y, c.fileY);
    EXPECT_EQ(edit.x, 45);
    EXPECT_EQ(edit.y, c.editY);
  }
  EXPECT_EQ(FindMenuBarMode(MenuMode::Formulas).fileRows[0].caption, std::u16string_view(u"Clear"));
  EXPECT_EQ(FindMenuBarMode(MenuMode::ListSet).editRows[6].caption, std::u16string_view(u"Insert Cell"));
  EXPECT_EQ(FindMenuBarMode(MenuMode::Matrix).editRows[6].caption, std::u16string_view(u"Insert Row"));
}

TEST_F(MenuBarTest, FileOpensAboveItsTitleWithRows24Apart) {
  auto bar = MakeBar();
  ASSERT_TRUE(bar->OnPenDown(Point{20, 310}));
  PopupMenu& file = bar->GetFileMenu();
  ASSERT_TRUE(file.IsOpen());
  EXPECT_TRUE(gPenCaptured);
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(file.GetRowOrigin(i).y, 182 + 24 * i) << i;
  EXPECT_EQ(file.GetRowOrigin(0).x, 0);

  // A pen-up on the title picks nothing; a tap on a row closes with it.
  EXPECT_FALSE(bar->OnPenUp(Point{20, 310}));
  EXPECT_TRUE(file.IsOpen());
  bar->Draw();
  ASSERT_TRUE(bar->OnPenDown(RowCentre(file, 2)));
  EXPECT_EQ(bar->GetLastHit(), MenuBar::kHitFile);
  EXPECT_EQ(file.GetHighlightedRow(), 2);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_FALSE(gPenCaptured);
}

TEST_F(MenuBarTest, TheTapThatOpensAMenuDoesNotPickTheRowOverItsTitle) {
  auto bar = MakeBar();
  // The last File row reaches 2 pixels into the bar: y 303 is on both.
  const Point top{20, 303};
  ASSERT_TRUE(bar->OnPenDown(top));
  ASSERT_TRUE(bar->GetFileMenu().IsOpen());
  EXPECT_TRUE(IsStrictlyInside(bar->GetFileMenu().GetRowRect(4), top));
  EXPECT_FALSE(bar->OnPenUp(top));
  EXPECT_TRUE(bar->GetFileMenu().IsOpen());
  EXPECT_EQ(bar->GetFileMenu().GetHighlightedRow(), -1);
}

TEST_F(MenuBarTest, PressDragAndReleasePicksARow) {
  auto bar = MakeBar();
  ASSERT_TRUE(bar->OnPenDown(Point{70, 310}));
  PopupMenu& edit = bar->GetEditMenu();
  ASSERT_TRUE(edit.IsOpen());
  EXPECT_EQ(edit.x, 45);
  EXPECT_EQ(edit.y, 158);
  EXPECT_TRUE(bar->OnPenMove(RowCentre(edit, 4)));
  EXPECT_EQ(edit.GetHighlightedRow(), 4);
  EXPECT_FALSE(bar->OnPenMove(Point{200, 100}));
  EXPECT_EQ(edit.GetHighlightedRow(), -1);
  EXPECT_TRUE(bar->OnPenUp(RowCentre(edit, 1)));
  EXPECT_EQ(edit.GetHighlightedRow(), 1);
  EXPECT_FALSE(edit.IsOpen());
  // Under a modal window the menus get neither moves nor pen-ups.
  ASSERT_TRUE(bar->OnPenDown(Point{70, 310}));
  gModalActive = true;
  EXPECT_FALSE(bar->OnPenUp(RowCentre(edit, 1)));
  EXPECT_TRUE(edit.IsOpen());
}

TEST_F(MenuBarTest, OneTapSwitchesFromFileToEdit) {
  auto bar = MakeBar();
  ASSERT_TRUE(bar->OnPenDown(Point{20, 310}));
  ASSERT_TRUE(bar->OnPenDown(Point{70, 310}));
  EXPECT_FALSE(bar->GetFileMenu().IsOpen());
  EXPECT_TRUE(bar->GetEditMenu().IsOpen());
  EXPECT_EQ(bar->GetLastHit(), MenuBar::kHitEdit);
  EXPECT_TRUE(gPenCaptured);
  // A tap outside both closes the open menu with no row.
  ASSERT_TRUE(bar->OnPenDown(Point{200, 50}));
  EXPECT_FALSE(bar->GetEditMenu().IsOpen());
  EXPECT_EQ(bar->GetEditMenu().GetHighlightedRow(), -1);
  EXPECT_FALSE(gPenCaptured);
}

TEST_F(MenuBarTest, DrawsTheBarTitlesHighlightsAndChevrons) {
  auto bar = MakeBar();
  bar->SetTitles(u"File", u"Edit");
  bar->SetActionCaption(u"Solve");
  bar->Draw();
  EXPECT_EQ(FrameAt(5, 303, kBarTag), 0);
  EXPECT_EQ(FrameAt(0, 300, kDividerTag), 0);
  EXPECT_EQ(FrameAt(105, 306, kKeyboardIconTag), 0);
  EXPECT_EQ(FrameAt(10, 304, kHighlightTag), -1);
  // "Solve" (21 wide) centred in title 3 {141, 188}: 141 + 23 - 10 + 2.
  EXPECT_EQ(InkColumns(Rect{141, 302, 188, 320}), (std::pair<int32_t, int32_t>{156, 175}));
  EXPECT_EQ(InkTop(Rect{141, 302, 188, 320}), 302 + 9 - 4 + 2);
  // "?" at (202, 309).
  EXPECT_EQ(InkColumns(Rect{190, 302, 215, 320}), (std::pair<int32_t, int32_t>{202, 205}));
  // Chevrons down while the pad shows, up while it is folded.
  EXPECT_EQ(At(230, 314), 0xFFFF);
  EXPECT_NE(At(230, 308), 0xFFFF);
  gInputPadCollapsed = true;
  bar->Draw();
  EXPECT_EQ(At(230, 308), 0xFFFF);

  ASSERT_TRUE(bar->OnPenDown(Point{20, 310}));
  bar->Draw();
  // The last row ends 2 pixels into the bar, over the highlight's top.
  EXPECT_EQ(FrameAt(0, 305, kHighlightTag), 0);
  EXPECT_EQ(FrameAt(0, 302, kMenuRowTag), 0);
  EXPECT_EQ(FrameAt(0, 182, kMenuRowTag), 0);
  EXPECT_EQ(InkTop(Rect{0, 182, 80, 200}), 191);

  Clear();
  gPenCaptured = false;
  bar->active = false;
  bar->Draw();
  EXPECT_EQ(FrameAt(5, 303, kBarTag), -1);
}

TEST_F(MenuBarTest, TheKeyboardHighlightFollowsTheKeyboardItself) {
  auto bar = MakeBar();
  // No keyboard yet: the bar's own byte.
  ASSERT_TRUE(bar->OnPenDown(Point{120, 310}));
  bar->Draw();
  EXPECT_EQ(FrameAt(91, 302, kHighlightTag), 0);

  // The keyboard shown while the pad was folded (the shell inverts it
  // whatever the pad does): the highlight says so.
  Widget keyboard;
  keyboard.active = false;
  gKeyboardPanel = &keyboard;
  Clear();
  bar->Draw();
  EXPECT_EQ(FrameAt(91, 302, kHighlightTag), -1);
  keyboard.active = true;
  gInputPadCollapsed = true;
  Clear();
  bar->Draw();
  EXPECT_EQ(FrameAt(91, 302, kHighlightTag), 0);
  EXPECT_TRUE(bar->IsKeyboardShown());
}

TEST_F(MenuBarTest, VgaPlacesAndTheFoldArrows) {
  Use(kVga);
  auto bar = MakeBar();
  bar->Draw();
  EXPECT_EQ(FrameAt(210, 612, kKeyboardIconTag), 0);
  EXPECT_EQ(FrameAt(456, 612, kArrowsTag), 1);
  gInputPadCollapsed = true;
  ASSERT_TRUE(bar->OnPenDown(Point{40, 620}));
  bar->Draw();
  EXPECT_EQ(FrameAt(456, 612, kArrowsTag), 0);
  EXPECT_EQ(FrameAt(0, 608, kHighlightTag), 0);
  // Rows 50 apart from 604 - 5 x 52 + 10.
  EXPECT_EQ(bar->GetFileMenu().GetRowOrigin(1).y, 404);

  // Landscape draws no divider; the keyboard icon is centred in title 2
  // {270, 405} and the arrows in the fold toggle {590, 640}.
  Use(kLandscape);
  gInputPadCollapsed = false;
  auto wide = MakeBar();
  wide->Draw();
  EXPECT_EQ(FrameAt(0, 442, kDividerTag), -1);
  EXPECT_EQ(FrameAt(309, 452, kKeyboardIconTag), 0);
  EXPECT_EQ(FrameAt(308, 452, kKeyboardIconTag), -1);
  EXPECT_EQ(FrameAt(605, 452, kArrowsTag), 1);
  EXPECT_EQ(FrameAt(604, 452, kArrowsTag), -1);
  EXPECT_EQ(wide->GetTitleRect(1).right, 270);
}

// In both landscape layouts every mark stands inside its own area, off its
// edges, so that no title touches the keyboard icon, "?" or the fold
// toggle: the white ink runs (titles, "?", the small skin's chevrons), the
// keyboard icon, the fold arrows and the open menus' highlights.
// Every program's action caption is checked ("Plot" is the grapher's,
// "Enter" the data editor's, the formulas' and RPN's).
TEST_F(MenuBarTest, LandscapeMarksStandInsideTheirOwnAreas) {
  for (const Layout* layout : {&kLandscape, &kSmallLandscape})
  for (const char16_t* action : {u"Solve", u"Plot", u"Enter"}) {
    SCOPED_TRACE(std::string(layout->name) + " " + std::string(action, action + std::char_traits<char16_t>::length(action)));
    Use(*layout);
    auto bar = MakeBar();
    bar->SetTitles(u"File", u"Edit");
    bar->SetActionCaption(action);
    bar->Draw();
    const int32_t top = bar->y, bottom = layout->height;
    const auto inside = [&](std::pair<int32_t, int32_t> columns, int32_t area) {
      const Rect r = bar->GetTitleRect(area);
      EXPECT_GT(columns.first, r.left) << area;
      EXPECT_LT(columns.second, r.right - 1) << area;
    };
    // The runs of columns with white ink, left to right.
    std::vector<std::pair<int32_t, int32_t>> runs;
    for (int32_t x = 0; x < layout->width; ++x) {
      if (InkColumns(Rect{x, top, x + 1, bottom}).first < 0) continue;
      if (!runs.empty() && runs.back().second == x - 1) {
        runs.back().second = x;
      } else {
        runs.push_back({x, x});
      }
    }
    const std::vector<int32_t> areas = layout->vga
                                           ? std::vector<int32_t>{0, 1, 3, MenuBar::kHitHelp}
                                           : std::vector<int32_t>{0, 1, 3, MenuBar::kHitHelp, MenuBar::kHitFold};
    ASSERT_EQ(runs.size(), areas.size());
    for (size_t i = 0; i < runs.size(); ++i) inside(runs[i], areas[i]);
    // The strips' frames: the icon and the highlight have one, the arrows
    // two.
    const auto tagged = [&](uint32_t tag) {
      std::pair<int32_t, int32_t> columns{-1, -1};
      for (int32_t x = 0; x < layout->width; ++x)
        for (int32_t y = top; y < bottom; ++y)
          if (const int32_t frame = FrameAt(x, y, tag); frame == 0 || (tag == kArrowsTag && frame == 1)) {
            if (columns.first < 0) columns.first = x;
            columns.second = x;
            break;
          }
      return columns;
    };
    inside(tagged(kKeyboardIconTag), MenuBar::kHitKeyboard);
    if (layout->vga) inside(tagged(kArrowsTag), MenuBar::kHitFold);
    // The File menu's highlight under its title; the Edit menu's under its.
    for (const int32_t title : {0, 1}) {
      const Rect r = bar->GetTitleRect(title);
      ASSERT_TRUE(bar->OnPenDown(Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
      Clear();
      bar->Draw();
      const std::pair<int32_t, int32_t> lit = tagged(kHighlightTag);
      EXPECT_GE(lit.first, r.left) << title;
      EXPECT_LT(lit.second, r.right) << title;
    }
    // A tap outside closes the menu and frees the pen.
    ASSERT_TRUE(bar->OnPenDown(Point{5, 5}));
    EXPECT_FALSE(gPenCaptured);
  }
}

// On a landscape screen every mode's menus lie between the program bar and
// the screen's foot, their rows side by side where one column would run
// off the top (the data editor's twelve Edit rows), every row where a tap
// picks it; in portrait they stay one column.
TEST_F(MenuBarTest, LandscapeMenusOfEveryModeStayBelowTheProgramBar) {
  for (const Layout* layout : {&kLandscape, &kSmallLandscape, &kSmall, &kVga}) {
    SCOPED_TRACE(layout->name);
    Use(*layout);
    auto bar = MakeBar();
    for (const MenuBarMode& mode : MenuBarModes()) {
      SCOPED_TRACE(static_cast<int32_t>(mode.mode));
      bar->SetMode(mode.mode);
      int32_t columns = 0;
      for (PopupMenu* menu : {&bar->GetFileMenu(), &bar->GetEditMenu()}) {
        const int32_t rows = static_cast<int32_t>(menu->items.size());
        for (int32_t i = 0; i < rows; ++i) {
          const Rect r = menu->GetRowRect(i);
          if (layout->width > layout->height) {
            EXPECT_GE(r.top, gSkinSpacing) << i;
            EXPECT_LE(r.bottom, layout->height) << i;
            EXPECT_GE(r.left, 0) << i;
            EXPECT_LE(r.right, layout->width) << i;
          }
          // The row's middle picks that row and no other.
          menu->Open();
          EXPECT_TRUE(menu->HitTestRow(RowCentre(*menu, i))) << i;
          EXPECT_EQ(menu->GetHighlightedRow(), i);
          menu->Close();
        }
        columns = std::max(columns, menu->GetRowOrigin(rows - 1).x > menu->GetRowOrigin(0).x ? 2 : 1);
      }
      // Twelve VGA rows are 600 high and twelve small ones 300: two columns
      // on both landscape screens, one in portrait.
      const bool longEdit = bar->GetEditMenu().items.size() >= 10;
      EXPECT_EQ(columns, longEdit && layout->width > layout->height ? 2 : 1);
    }
  }
}

}  // namespace
}  // namespace qm
