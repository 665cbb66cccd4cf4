// The Time tab in this process: the read of the plot commands in its order
// and with its refusals, the flags that reach the views whatever the tab
// shows, the controls that take the pen only while drawn, and the dimmed
// "Tmax=" row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SettingsTabsFixture.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/screen/TimeTab.h"
#include "graph/time/TimeController.h"
#include "graph/time/TimeStepping.h"

namespace qm::test {
namespace {

using namespace graphscreen;
using TimeTabTest = SettingsTabsTest;

void SetTexts(TextBoxList& list, const std::vector<std::u16string>& texts) {
  for (size_t i = 0; i < texts.size(); ++i) list.rows[i].SetTextKeepingCaretValid(texts[i]);
}

TEST_P(TimeTabTest, TheReadNamesTheFirstRowInItsOrder) {
  struct Case {
    std::vector<std::u16string> rows;  // Tmin, Tmax, Tstep, Time Controls Step
    bool unbounded;
    std::u16string message;
  };
  const Case cases[] = {
      {{u"(", u"(", u"(", u"("}, false, u"Error solving Tstep"},
      {{u"(", u"(", u"0.5", u"("}, false, u"Error solving Tmin"},
      {{u"0", u"(", u"0.5", u"("}, false, u"Error solving Time Controls Step"},
      {{u"0", u"(", u"0.5", u"1"}, false, u"Error solving Tmax"},
      // Unbounded, Tmax is never read.
      {{u"0", u"(", u"0.5", u"1"}, true, u""},
      // A bounded run needs room between its ends.
      {{u"2", u"2", u"0.5", u"1"}, false, u"Tmax must be greater than Tmin."},
      {{u"2", u"1", u"0.5", u"1"}, false, u"Tmax must be greater than Tmin."},
      {{u"2", u"1", u"0.5", u"1"}, true, u""},
      {{u"-0.5", u"0.5", u"0.05", u"0.05"}, false, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.message.begin(), c.message.end()) + (c.unbounded ? " unbounded" : " bounded"));
    SetTexts(Screen().GetTimeTab().Rows(), c.rows);
    Screen().GetTimeTab().SetUnbounded(c.unbounded);
    Screen().messageBox.caption.clear();
    double tmin = 7, tmax = 8, tstep = 9;
    TimeFlags flags{false, false, 1};
    EXPECT_EQ(Screen().ReadTimeSettings(tmin, tmax, tstep, flags), c.message.empty());
    EXPECT_EQ(Screen().messageBox.caption, c.message);
    if (!c.message.empty()) {
      EXPECT_EQ(tmin, 7);
      continue;
    }
    EXPECT_EQ(tmin, EvaluatedRow(Screen().GetTimeTab().Rows(), kRowTMin));
    EXPECT_EQ(tstep, EvaluatedRow(Screen().GetTimeTab().Rows(), kRowTStep));
    EXPECT_EQ(tmax, c.unbounded ? 8 : 0.5);
    EXPECT_EQ(Screen().GetTimeTab().ControlsStep(), EvaluatedRow(Screen().GetTimeTab().Rows(), kRowTimeControlsStep));
    EXPECT_EQ(flags.unbounded, c.unbounded);
    EXPECT_TRUE(flags.loop);
    EXPECT_EQ(flags.playMode, TimeStartToEnd);
  }
}

TEST_P(TimeTabTest, TheFlagsReachTheViewsWhateverTheTabShows) {
  PlotView2D& view = *Screen().plotView;
  // As a tutorial's steps leave the tab, never drawn: bounded, back and
  // forth; the read hands the plot command what the tab says.
  Screen().GetTimeTab().SetUnbounded(false);
  Screen().GetTimeTab().SetPlayMode(TimeBackAndForth);
  SetTexts(Screen().GetTimeTab().Rows(), {u"0", u"0.5", u"0.05", u"0.05"});
  double tmin = 0, tmax = 0, tstep = 0;
  TimeFlags flags;
  ASSERT_TRUE(Screen().ReadTimeSettings(tmin, tmax, tstep, flags));
  EXPECT_FALSE(flags.unbounded);
  EXPECT_EQ(flags.playMode, TimeBackAndForth);
  CopyTimeFlags(flags, view);
  EXPECT_FALSE(view.unbounded);
  EXPECT_EQ(view.playMode, TimeBackAndForth);
  TimeController clock;
  clock.repeat = false;
  CopyTimeFlags(flags, clock);
  EXPECT_FALSE(clock.unbounded);
  EXPECT_TRUE(clock.repeat);
  EXPECT_EQ(clock.repeatMode, TimeBackAndForth);

  // The end of a time tutorial: the defaults reach the view at once.
  Screen().ResetTimeDefaults();
  EXPECT_TRUE(view.unbounded);
  EXPECT_TRUE(view.loop);
  EXPECT_EQ(view.playMode, TimeStartToEnd);
  EXPECT_EQ(Screen().GetTimeTab().Rows().rows[kRowTMax].GetText(), u"100");
  EXPECT_EQ(Screen().GetTimeTab().Rows().rows[kRowTStep].GetText(), u"0.5");

  // Drawn, the tab pushes what it shows every frame.
  ShowTab(kTabTime);
  Screen().GetTimeTab().SetUnbounded(false);
  Screen().GetTimeTab().SetLoop(false);
  Frame();
  EXPECT_FALSE(view.unbounded);
  EXPECT_FALSE(view.loop);
}

TEST_P(TimeTabTest, HiddenControlsTakeNoTaps) {
  ShowTab(kTabTime);
  const TimeTabControls& tab = Screen().GetTimeTab().Controls();
  const Point loop = Centre(tab.loop);
  const Point backAndForth = Centre(Rect{tab.playMode.x + tab.playMode.items[1].x,
                                         tab.playMode.y + tab.playMode.items[1].y,
                                         tab.playMode.x + tab.playMode.items[1].x + tab.playMode.items[1].width,
                                         tab.playMode.y + tab.playMode.items[1].y + tab.playMode.items[1].height});
  // "Unbounded" on: neither "Loop" nor the play mode is drawn or tapped.
  Tap(loop);
  Tap(backAndForth);
  EXPECT_TRUE(tab.loop.checked);
  EXPECT_EQ(tab.playMode.GetSelected(), TimeStartToEnd);
  // Bounded with "Loop": both.
  Tap(tab.unbounded);
  EXPECT_FALSE(tab.unbounded.checked);
  Frame();
  Tap(backAndForth);
  EXPECT_EQ(tab.playMode.GetSelected(), TimeBackAndForth);
  Tap(loop);
  EXPECT_FALSE(tab.loop.checked);
  // Without "Loop" the play mode is hidden again.
  Frame();
  Tap(Centre(Rect{tab.playMode.x, tab.playMode.y, tab.playMode.x + tab.playMode.items[0].width,
                  tab.playMode.y + tab.playMode.items[0].height}));
  EXPECT_EQ(tab.playMode.GetSelected(), TimeBackAndForth);
}

TEST_P(TimeTabTest, TmaxIsDimmedAndReadOnlyWhileUnbounded) {
  ShowTab(kTabTime);
  const TimeTabControls& tab = Screen().GetTimeTab().Controls();
  const TextBox& tmax = tab.rows.rows[kRowTMax];
  const Rect row = tmax.GetRect();
  // The label and the text, in the grey of RGB565 0x7BEF, and nothing white.
  EXPECT_EQ(ReduceColor(kSettingsGrey), 0x7BEF);
  EXPECT_TRUE(Shows(row, kSettingsGrey));
  EXPECT_FALSE(Shows(row, 0xFFFFFF));
  Screen().GetTimeTab().Rows().Select(kRowTMax);
  FocusedInsertText(u"5");
  EXPECT_EQ(tmax.GetText(), u"100");

  Tap(tab.unbounded);
  Frame();
  EXPECT_TRUE(Shows(row, 0xFFFFFF));
  EXPECT_FALSE(Shows(row, kSettingsGrey));
  Screen().GetTimeTab().Rows().Select(kRowTMax);
  FocusedInsertText(u"5");
  EXPECT_EQ(tmax.GetText(), u"1005");

  // The grey rule at the rows' bottom, across the screen.
  const int32_t ruleY = tab.rows.y + tab.rows.height;
  for (const int32_t x : {0, Width() / 2, Width() - 1}) EXPECT_EQ(Pixel(x, ruleY), ReduceColor(kSettingsGrey)) << x;
}

TEST_P(TimeTabTest, TheKeysMoveBetweenTheTimeRows) {
  ShowTab(kTabTime);
  TextBoxList& rows = Screen().GetTimeTab().Rows();
  EXPECT_TRUE(rows.rows[kRowTMin].HasFocus());
  const KeyList keys = ArrowKeys();
  for (int i = 0; i < 5; ++i) Screen().OnKeyDown(keys.down, keys);
  EXPECT_TRUE(rows.rows[kRowTimeControlsStep].HasFocus());
  Screen().OnKeyDown(keys.up, keys);
  EXPECT_TRUE(rows.rows[kRowTStep].HasFocus());
}

INSTANTIATE_TEST_SUITE_P(Skins, TimeTabTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
