// Shots of the grapher's small controls in both skins, saved in the test's
// working directory to be looked at: the animation bar playing and paused
// with its read-outs, the five line samples in one colour, the five fill
// samples in four colours, an open picker, and the mode selector before and
// after a pick and with its list open.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "GraphControlsFixture.h"
#include "graph/controls/AnimationBar.h"
#include "graph/controls/AnimationBarRules.h"
#include "graph/controls/FillStylePicker.h"
#include "graph/controls/LineStylePicker.h"
#include "graph/controls/ModeSelector.h"

namespace qm::test {
namespace {

constexpr uint32_t kLineColor = 0x00C0FF;
constexpr uint32_t kFill1 = 0x0000FF, kFill2 = 0x00FF00, kFill3 = 0xFF0000, kFill4 = 0xFFFFFF;

class GraphControlsShot : public GraphControlsTest {
protected:
  void SetUp() override {
    GraphControlsTest::SetUp();
    for (int32_t i = 0; i < 5; ++i) {
      lines[i].SetPosition(U(10 + 30 * i), U(40));
      lines[i].selected = i;
      fills[i].SetPosition(U(10 + 30 * i), U(84));
      fills[i].selected = i;
    }
    selector.caption = u"Select a Regression";
    selector.SetPosition(U(5), U(120));
    MenuList& list = selector.GetList();
    for (const char16_t* name : {u"Cubic", u"Exponential", u"Linear", u"Logarithmic", u"Logistic", u"None"})
      MenuList::AddItem(list.items, name, -1);
    list.SetPosition(0, gSkinSpacing);
    list.SetSize(Width(), Height() - gSkinSpacing);
  }
  // The whole page; an open picker last, so that its panel lies on top.
  void DrawPage(double step, double t) {
    Clear();
    TextRenderer& font = *skin.skin.Renderer();
    if (!gModalActive) {
      font.DrawMarkup(u"Line styles", U(10), U(24));
      font.DrawMarkup(u"Fill styles", U(10), U(68));
    }
    for (LineStylePicker& p : lines)
      if (!p.IsOpen()) p.DrawSample(kLineColor);
    for (FillStylePicker& p : fills)
      if (!p.IsOpen()) p.DrawSample(kFill1, kFill2, kFill3, kFill4);
    selector.Draw();
    FormatAnimationReadouts(step, t, bar.stepReadout, bar.timeReadout);
    bar.Draw();
    for (LineStylePicker& p : lines)
      if (p.IsOpen()) p.DrawSample(kLineColor);
    for (FillStylePicker& p : fills)
      if (p.IsOpen()) p.DrawSample(kFill1, kFill2, kFill3, kFill4);
  }

  std::array<LineStylePicker, 5> lines;
  std::array<FillStylePicker, 5> fills;
  ModeSelector selector;
  AnimationBar bar;
};

TEST_P(GraphControlsShot, PlayingWithThePlaceholder) {
  bar.ShowPauseGlyph();
  DrawPage(0.05, 1.25);
  EXPECT_FALSE(bar.ShowsPlayGlyph());
  Save("graph-controls-playing");
}

TEST_P(GraphControlsShot, PausedAfterAPickWithAPickerOpen) {
  bar.ShowPlayGlyph();
  selector.GetList().SetSelection(2);
  lines[4].Open();
  DrawPage(-0.9, 4E-10);
  const Rect row = lines[4].GetRowRect(2);
  EXPECT_TRUE(ShowsText(u"Bottom Shade", row.left + 3, row.top + (Vga() ? 6 : 3), 0));
  lines[4].Close();
  Save("graph-controls-paused");
  fills[4].Open();
  DrawPage(-0.9, 4E-10);
  fills[4].Close();
  Save("graph-controls-fill-picker-open");
}

TEST_P(GraphControlsShot, ModeListOpen) {
  DrawPage(0.1, 0);
  TapScreen(selector, Centre(selector.GetButtonRect()));
  ASSERT_TRUE(selector.IsOpen());
  DrawPage(0.1, 0);
  Save("graph-controls-mode-list");
  selector.GetList().Close();
}

const SkinCase kShotSkins[] = {
    {"Small", 240, 320, true}, {"Vga", 480, 640, true}, {"SmallOn480", 480, 640, false}};
INSTANTIATE_TEST_SUITE_P(Skins, GraphControlsShot, ::testing::ValuesIn(kShotSkins), SkinCaseName);

}  // namespace
}  // namespace qm::test
