// Radio groups: selection, taps on and around the items, the selection read
// from a data file, drawing, and groups held by value.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ControlTestSupport.h"
#include "tests/platform/paths/TempDeviceRoot.h"
#include "ui/controls/RadioButton.h"
#include "ui/files/DataFile.h"
#include "ui/files/FileHelpers.h"

namespace qm {
namespace {

using test::ControlTest;
using test::kRadioTag;

// Three 12 x 12 items at (0, 0), (40, 0) and (80, 0) in a group at (10, 20).
class RadioGroupTest : public ControlTest {
protected:
  // The base SetUp has to run first: it opens the pack that Strip reads the radio image from and
  // points the text renderer at the target, and the fixture's TearDown frees that image again
  // through RadioButton::FreeImage.
  void SetUp() override {
    ControlTest::SetUp();
    RadioButton::SetImage(Strip("/Radio.png"));
    group.SetPosition(10, 20);
    // Item offsets are relative to the group, so with the group at (10, 20) item i sits at screen
    // x 10 + 40 i, y 20, and covers 12 pixels each way.
    for (int i = 0; i < 3; ++i) group.AddButton(u"abc", 40 * i, 0);
  }
  // Copies the stored item coordinates so a test can check that a tap or a redraw did not move any
  // item.
  std::vector<Point> ItemPositions() const {
    std::vector<Point> out;
    for (const RadioButton& item : group.items) out.push_back(Point{item.x, item.y});
    return out;
  }
  RadioButtonGroup group;
};

TEST_F(RadioGroupTest, SelectChecksTheRangeAndSetSelectionKeepsThePrevious) {
  EXPECT_EQ(group.GetSelected(), -1);
  // Select ignores both ends out of range, -1 included; only SetSelection clears the selection
  // with -1.
  group.Select(-1);
  group.Select(3);
  EXPECT_EQ(group.GetSelected(), -1);
  EXPECT_EQ(group.GetPreviousSelection(), -1);
  group.SetSelection(1);  // nothing selected before: nothing to clear
  EXPECT_EQ(group.GetSelected(), 1);
  EXPECT_EQ(group.GetPreviousSelection(), -1);
  group.Select(2);
  EXPECT_EQ(group.GetSelected(), 2);
  EXPECT_EQ(group.GetPreviousSelection(), 1);
  EXPECT_FALSE(group.items[1].selected);
  EXPECT_TRUE(group.items[2].selected);
  // Outside the items even SetSelection writes nothing.
  group.SetSelection(7);
  group.SetSelection(-2);
  EXPECT_EQ(group.GetSelected(), 2);
  // Clearing with -1 also unmarks the item that was selected.
  group.SetSelection(-1);
  EXPECT_EQ(group.GetSelected(), -1);
  EXPECT_FALSE(group.items[2].selected);
}

TEST_F(RadioGroupTest, TapsInsideAnItemSelectItAndEdgesAreOutside) {
  // Item 1 covers x 50 .. 62, y 20 .. 32 on the screen.
  struct Tap {
    Point point;
    bool taken;
    int32_t selected;
  } taps[] = {
      {{56, 26}, true, 1},   {{50, 26}, false, -1}, {{62, 26}, false, -1}, {{56, 20}, false, -1},
      {{56, 32}, false, -1}, {{51, 21}, true, 1},   {{61, 31}, true, 1},   {{30, 26}, false, -1},
      {{16, 26}, true, 0},   {{96, 26}, true, 2},
  };
  for (const Tap& tap : taps) {
    // Each tap runs on a copy, so every case starts with nothing selected. This also relies on the
    // group copying its items.
    RadioButtonGroup fresh = group;
    // The edges count as outside: for item 1, x 50 and 62 and y 20 and 32 are refused, while 51
    // and 61 are taken.
    EXPECT_EQ(fresh.OnPenDown(tap.point), tap.taken) << tap.point.x << "," << tap.point.y;
    EXPECT_EQ(fresh.GetSelected(), tap.selected) << tap.point.x << "," << tap.point.y;
  }
}

TEST_F(RadioGroupTest, ATapOnTheSelectedItemIsRefusedAndLeavesItInPlace) {
  const std::vector<Point> before = ItemPositions();
  ASSERT_TRUE(group.OnPenDown(Point{56, 26}));
  // Tapping the selected item again changes nothing, so the previous selection stays -1.
  EXPECT_FALSE(group.OnPenDown(Point{56, 26}));
  EXPECT_EQ(group.GetSelected(), 1);
  EXPECT_EQ(group.GetPreviousSelection(), -1);
  const std::vector<Point> after = ItemPositions();
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(after[i].x, before[i].x);
    EXPECT_EQ(after[i].y, before[i].y);
  }
  // Drawn where it was: the image at the group's position plus its own.
  group.Draw();
  // Frame 1 marks the selected item and frame 0 the others. Item 1 is drawn at 10 + 40 = 50, so 51
  // falls inside it.
  EXPECT_EQ(FrameAt(51, 21, kRadioTag), 1);
  EXPECT_EQ(FrameAt(11, 21, kRadioTag), 0);
}

TEST_F(RadioGroupTest, TheGatesDecideAndARestrictedRectangleOverridesThem) {
  gModalActive = true;
  // While a modal window is open, taps are refused.
  EXPECT_FALSE(group.OnPenDown(Point{56, 26}));
  gInputRestricted = true;
  gAllowedInputRect = Rect{40, 10, 70, 40};
  // An allowed rectangle lets a tap through even with the modal gate shut, but only inside that
  // rectangle.
  EXPECT_TRUE(group.OnPenDown(Point{56, 26}));
  EXPECT_FALSE(group.OnPenDown(Point{16, 26}));  // outside the allowed rectangle
  EXPECT_EQ(group.GetSelected(), 1);
}

TEST_F(RadioGroupTest, DrawsCaptionsBesideTheImagesAndNothingWhileModal) {
  group.Select(2);
  group.Draw();
  // The probe x, 10 + 40 i + 6, is the middle of each 12-pixel image.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(FrameAt(10 + 40 * i + 6, 26, kRadioTag), i == 2 ? 1 : 0) << i;
  // Caption at x + 12 + 4, centred on the image's height: 12 / 2 - 8 / 2.
  const auto [first, last] = InkColumns(22, 30);
  EXPECT_EQ(first, 10 + 12 + 4);
  Clear();
  gModalActive = true;
  group.Draw();
  // While modal, the group draws no part of the strip anywhere in the top 60 rows.
  EXPECT_FALSE(StripIn(Rect{0, 0, kWidth, 60}, kRadioTag));
}

TEST_F(RadioGroupTest, GroupsCopyAndMoveWithTheirItems) {
  group.Select(1);
  std::vector<RadioButtonGroup> groups;
  groups.push_back(group);
  groups.push_back(RadioButtonGroup(group));
  groups.emplace_back();
  // The empty group at index 2 is skipped in the checks. The push_backs may reallocate and move
  // the earlier entries, so those entries are checked after a move as well.
  groups.push_back(std::move(group));
  for (size_t i : {size_t{0}, size_t{1}, size_t{3}}) {
    ASSERT_EQ(groups[i].items.size(), 3u);
    EXPECT_EQ(groups[i].GetSelected(), 1);
    EXPECT_TRUE(groups[i].items[1].selected);
  }
  // Each copy selects on its own.
  EXPECT_TRUE(groups[0].OnPenDown(Point{16, 26}));
  EXPECT_EQ(groups[0].GetSelected(), 0);
  EXPECT_EQ(groups[1].GetSelected(), 1);
  EXPECT_TRUE(groups[1].items[1].selected);
}

// The selection read back from a data file.
class LoadSelectionTest : public TempDeviceRoot {
protected:
  void SetUp() override {
    TempDeviceRoot::SetUp();
    std::filesystem::create_directories(Real("My Documents/Velmorant"));
    // DataFile names such as group.dat are opened inside this data directory under the temporary
    // device root.
    SetDataDirectory(u"\\My Documents\\Velmorant");
  }
  void TearDown() override {
    ClearDataDirectory();
    TempDeviceRoot::TearDown();
  }
  // Three items, the one given selected.
  static RadioButtonGroup GroupWith(int32_t selected) {
    RadioButtonGroup group;
    for (int i = 0; i < 3; ++i) group.AddButton(u"", 20 * i, 0);
    group.Select(selected);
    return group;
  }
};

TEST_F(LoadSelectionTest, AppliesOnlyAnItemOrMinusOneAndKeepsTheSelectionOtherwise) {
  struct Case {
    const char* file;
    int32_t expected;
  } cases[] = {
      {"0\n", 0}, {"2\n", 2}, {"-1\n", -1}, {"3\n", 1}, {"7\n", 1}, {"-2\n", 1}, {"", 1}, {"x\n", 0},
  };
  for (const Case& c : cases) {
    Put("My Documents/Velmorant/group.dat", c.file);
    RadioButtonGroup group = GroupWith(1);
    DataFile file;
    ASSERT_TRUE(file.OpenRead(u"group.dat"));
    // LoadSelection reports success in every case, even when it leaves the selection unchanged.
    EXPECT_TRUE(group.LoadSelection(file));
    EXPECT_EQ(group.GetSelected(), c.expected) << '"' << c.file << '"';
    int marked = 0;
    // Counting the marked items shows the item flags follow the index: exactly one item is marked,
    // or none for -1.
    for (const RadioButton& item : group.items) marked += item.selected;
    EXPECT_EQ(marked, c.expected >= 0 ? 1 : 0) << '"' << c.file << '"';
  }
}

TEST_F(LoadSelectionTest, TheSameCallWritesTheSelection) {
  RadioButtonGroup group = GroupWith(2);
  {
    DataFile file;
    ASSERT_TRUE(file.OpenWrite(u"group.dat"));
    EXPECT_TRUE(group.LoadSelection(file));
    // The file is closed inside the block, before Get reads it back.
    EXPECT_TRUE(file.Close());
  }
  EXPECT_EQ(Get("My Documents/Velmorant/group.dat"), "2\n");
}

}  // namespace
}  // namespace qm
