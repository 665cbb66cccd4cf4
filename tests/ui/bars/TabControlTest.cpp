// The tab bar: tab rectangles, which taps select, and what it draws, also
// with fewer captions than the class's five tabs.
#include <gtest/gtest.h>

#include "BarTestSupport.h"
#include "ui/bars/TabControl.h"

namespace qm {
namespace {

using namespace test;

class TabControlTest : public BarTest {
protected:
  TabControl MakeTabs(std::vector<std::u16string> captions) {
    TabControl tabs;
    tabs.captions = std::move(captions);
    tabs.SetPosition(0, 50);
    return tabs;
  }
};

TEST_F(TabControlTest, SizeAndTabRectangles) {
  TabControl tabs = MakeTabs({u"Graphs", u"Window", u"Time", u"Table", u"Display"});
  EXPECT_EQ(tabs.GetWidth(), 240);
  EXPECT_EQ(tabs.GetHeight(), 18);
  EXPECT_EQ(Text(tabs.GetTabRect(0)), "5 50 51 68");
  EXPECT_EQ(Text(tabs.GetTabRect(2)), "97 50 143 68");
  EXPECT_EQ(TabControl::GetTotalWidth(), 240);
  Use(kVga);
  EXPECT_EQ(Text(MakeTabs({}).GetTabRect(2)), "194 50 286 86");

  // Built before the skin: sized at its first tap.
  TabControl::FreeImages();
  TabControl early = MakeTabs({u"A", u"B"});
  EXPECT_EQ(early.GetWidth(), 0);
  Use(kSmall);
  EXPECT_TRUE(early.OnPenDown(Point{70, 60}));
  EXPECT_EQ(early.GetWidth(), 240);
}

struct TapCase {
  int32_t x;
  bool taken;
  int32_t selected;
};

TEST_F(TabControlTest, TapsSelectOtherTabsWithCaptions) {
  // Tab 2 has no caption; only four captions for five tabs.
  const TapCase cases[] = {
      {70, true, 1},    // another tab
      {20, false, 0},   // the selected tab
      {120, false, 0},  // an empty caption
      {210, false, 0},  // no caption at all
      {97, false, 0},   // the edge between tabs 1 and 2
      {3, false, 0},    // the left end
      {170, true, 3},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.x);
    TabControl tabs = MakeTabs({u"List", u"Matrix", u"", u"Stat"});
    EXPECT_EQ(tabs.OnPenDown(Point{c.x, 60}), c.taken);
    EXPECT_EQ(tabs.GetSelected(), c.selected);
    EXPECT_EQ(tabs.GetPreviousSelection(), 0);
  }
  TabControl tabs = MakeTabs({u"List", u"Matrix"});
  gModalActive = true;
  EXPECT_FALSE(tabs.OnPenDown(Point{70, 60}));
}

TEST_F(TabControlTest, SetSelectedChecksTheIndexAgainstTheCaptions) {
  TabControl tabs = MakeTabs({u"List", u"Matrix", u"Editor"});
  tabs.SetSelected(2);
  EXPECT_EQ(tabs.GetSelected(), 2);
  for (int32_t bad : {-1, 3, 4}) {
    tabs.SetSelected(bad);
    EXPECT_EQ(tabs.GetSelected(), 2) << bad;
  }
  EXPECT_EQ(tabs.GetPreviousSelection(), 0);
  tabs.SetSelectionUnchecked(1);
  EXPECT_EQ(tabs.GetPreviousSelection(), 2);
}

TEST_F(TabControlTest, DrawsEndsTabsAndCentredCaptions) {
  TabControl tabs = MakeTabs({u"Ab", u"Matrix"});
  tabs.SetSelected(1);
  tabs.Draw();
  EXPECT_EQ(FrameAt(0, 50, kTabLeftTag), 0);
  EXPECT_EQ(FrameAt(5, 50, kTabTag), 0);
  EXPECT_EQ(FrameAt(51, 50, kTabSelectedTag), 0);
  EXPECT_EQ(FrameAt(143, 67, kTabTag), 0);
  EXPECT_EQ(FrameAt(235, 50, kTabRightTag), 0);
  // "Ab" (9 wide) at 5 + 23 - 4, 50 + 9 - 4 + 1.
  EXPECT_EQ(InkColumns(tabs.GetTabRect(0)).first, 24);
  EXPECT_EQ(InkTop(tabs.GetTabRect(0)), 56);
  // Tabs without captions stay blank.
  EXPECT_EQ(InkColumns(tabs.GetTabRect(3)).first, -1);

  Clear();
  gModalActive = true;
  tabs.Draw();
  EXPECT_EQ(FrameAt(0, 50, kTabLeftTag), -1);
}

TEST_F(TabControlTest, SmallSkinOnVgaDrawsALineUnderTheBar) {
  Use(kSmallOnVga);
  TabControl tabs = MakeTabs({u"List"});
  tabs.Draw();
  EXPECT_EQ(At(400, 67), ReduceColor(0xDDAD7C));
  EXPECT_EQ(FrameAt(235, 50, kTabRightTag), 0);
}

}  // namespace
}  // namespace qm
