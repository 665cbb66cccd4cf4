// The mode selector: its placeholder, the pop-up list it opens, the picked
// text beside the button, and the changed flag every pick sets.
#include <gtest/gtest.h>

#include <string>

#include "GraphControlsFixture.h"
#include "graph/controls/ModeSelector.h"
#include "ui/lists/MenuList.h"

namespace qm::test {
namespace {

class ModeSelectorTest : public GraphControlsTest {
protected:
  void SetUp() override {
    GraphControlsTest::SetUp();
    selector.caption = u"Select a Regression";
    selector.SetPosition(U(5), U(96));
    MenuList& list = selector.GetList();
    for (const char16_t* name : {u"Cubic", u"Exponential", u"Linear", u"Logarithmic", u"None"})
      MenuList::AddItem(list.items, name, -1);
    list.SetPosition(0, gSkinSpacing);
    list.SetSize(Width(), Height() - gSkinSpacing);
  }
  void DrawSelector() {
    Clear();
    selector.Draw();
  }
  Point TextAt() { return Point{selector.GetButtonRect().right + 5, selector.y + (Vga() ? 9 : 4)}; }
  void OpenAndPick(int32_t row) {
    DrawSelector();
    TapScreen(selector, Centre(selector.GetButtonRect()));
    ASSERT_TRUE(selector.IsOpen());
    DrawSelector();  // lays the rows out
    TapScreen(selector, Centre(selector.GetList().GetItemRect(row)));
    ASSERT_FALSE(selector.IsOpen());
  }

  ModeSelector selector;
};

TEST_P(ModeSelectorTest, ShowsThePlaceholderUntilAPick) {
  EXPECT_EQ(selector.GetList().GetSelection(), -1);
  DrawSelector();
  EXPECT_TRUE(ShowsText(u"Select a Regression", TextAt().x, TextAt().y, 0));
  EXPECT_FALSE(selector.TakeChanged());
  ASSERT_NO_FATAL_FAILURE(OpenAndPick(2));
  EXPECT_EQ(selector.GetList().GetSelection(), 2);
  EXPECT_TRUE(selector.TakeChanged());
  EXPECT_FALSE(selector.TakeChanged());
  DrawSelector();
  EXPECT_TRUE(ShowsText(u"Linear", TextAt().x, TextAt().y, 0));
}

TEST_P(ModeSelectorTest, TheOpenListIsModalAndAloneOnScreen) {
  DrawSelector();
  TapScreen(selector, Centre(selector.GetButtonRect()));
  ASSERT_TRUE(selector.IsOpen());
  EXPECT_TRUE(gModalActive);
  DrawSelector();
  EXPECT_FALSE(ShowsText(u"Select a Regression", TextAt().x, TextAt().y, 0));
  EXPECT_FALSE(selector.GetList().GetItemRect(0).bottom == 0);
  // A tap beside every row picks nothing and leaves the list open.
  const Point below{Width() / 2, Height() - 2};
  TapScreen(selector, below);
  EXPECT_TRUE(selector.IsOpen());
  EXPECT_FALSE(selector.TakeChanged());
  TapScreen(selector, Centre(selector.GetList().GetItemRect(0)));
  EXPECT_FALSE(gModalActive);
  EXPECT_TRUE(selector.TakeChanged());
}

// The last selection is never recorded, so the same row picked twice is
// two changes; the owner fits the regression again each time.
TEST_P(ModeSelectorTest, TheSameRowPickedAgainIsAChangeToo) {
  ASSERT_NO_FATAL_FAILURE(OpenAndPick(1));
  ASSERT_TRUE(selector.TakeChanged());
  ASSERT_NO_FATAL_FAILURE(OpenAndPick(1));
  EXPECT_TRUE(selector.TakeChanged());
}

TEST_P(ModeSelectorTest, ATapBesideTheButtonDoesNotOpen) {
  DrawSelector();
  const Rect button = selector.GetButtonRect();
  TapScreen(selector, Point{button.right + 10, (button.top + button.bottom) / 2});
  EXPECT_FALSE(selector.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Skins, ModeSelectorTest, ::testing::ValuesIn(kBothSkins), SkinCaseName);

}  // namespace
}  // namespace qm::test
