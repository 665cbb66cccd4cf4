#include <gtest/gtest.h>

#include <string>

#include "tools/information/InformationLines.h"
#include "tools/information/InformationScreen.h"
#include "ui/widget/InputState.h"

namespace qm {
namespace {

// One line's x offset from the screen's centre and its top row.
struct Expected {
  int32_t x, y;
};

TEST(InformationLinesTest, TheSmallSkinStacksTheLinesAtTheBottom) {
  const InformationLayout layout = MakeInformationLayout(320, false);
  // Lines come in groups 12 rows apart, with 24 rows between groups; the last line starts at 306
  // on a 320-row screen.
  const Expected expected[] = {{0, 162}, {0, 174}, {0, 198}, {0, 210}, {0, 234},
                               {0, 246}, {0, 270}, {0, 282}, {0, 294}, {0, 306}};
  for (int i = 0; i < kInformationLineCount; ++i) {
    EXPECT_EQ(layout.lines[i].x, expected[i].x) << i;
    EXPECT_EQ(layout.lines[i].y, expected[i].y) << i;
  }
  EXPECT_EQ(layout.lines[8].text, u"Pocket PC Edition");
  EXPECT_EQ(layout.lines[9].text, u"v1.9.4");
  EXPECT_EQ(layout.lines[0].color, 0xC8C8C8u);
  EXPECT_EQ(layout.lines[1].color, 0xFFFFFFu);
}

TEST(InformationLinesTest, TheVgaSkinSetsTwoColumnsAndTheVersionAfterTheNotice) {
  const InformationLayout layout = MakeInformationLayout(640, true);
  const Expected expected[] = {{96, 442},  {96, 466}, {96, 514}, {96, 538}, {-138, 490},
                               {-138, 514}, {0, 592},  {0, 616},  {0, 640}};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(layout.lines[i].x, expected[i].x) << i;
    EXPECT_EQ(layout.lines[i].y, expected[i].y) << i;
  }
  EXPECT_EQ(layout.lines[4].text, u"Visit Our Website");
  EXPECT_TRUE(std::u16string(layout.lines[7].text).ends_with(u" v1.9.4"));
  EXPECT_TRUE(layout.lines[8].text.empty());
  EXPECT_TRUE(layout.lines[9].text.empty());
}

TEST(InformationScreenTest, LabelsAreCentredAndAMissingPictureDrawsNothing) {
  InformationScreen screen(320);
  for (int i = 0; i < kInformationLineCount; ++i) EXPECT_TRUE(screen.GetLabel(i).centred) << i;
  EXPECT_EQ(screen.GetLabel(2).caption, u"Mathematical Research");
  EXPECT_EQ(screen.GetSplash(), nullptr);
  // No pack, no target: the picture fails to load once and the draw goes on.
  screen.Draw(nullptr, nullptr);
  // The failed load still leaves a splash sprite, and the second draw keeps that same sprite
  // instead of loading again.
  ASSERT_NE(screen.GetSplash(), nullptr);
  const Sprite* first = screen.GetSplash();
  screen.Draw(nullptr, nullptr);
  EXPECT_EQ(screen.GetSplash(), first);
}

}  // namespace
}  // namespace qm
