// The Window tab in this process: its buttons tapped on both sides, the
// zoom that never writes a window the next plot cannot use, the plot
// commands' read with its messages, the write-back of the plot modes, and
// the focus that stays on the rows the tab shows.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "SettingsTabsFixture.h"
#include "graph/screen/TimeTab.h"
#include "graph/screen/WindowTab.h"
#include "math/Glyphs.h"

namespace qm::test {
namespace {

using namespace graphscreen;
using WindowTabTest = SettingsTabsTest;

std::vector<std::u16string> Texts(const TextBoxList& list) {
  std::vector<std::u16string> texts;
  for (const TextBox& row : list.rows) texts.push_back(row.GetText());
  return texts;
}

void SetTexts(TextBoxList& list, const std::vector<std::u16string>& texts) {
  for (size_t i = 0; i < texts.size(); ++i) list.rows[i].SetTextKeepingCaretValid(texts[i]);
}

const std::u16string kTrigMax = std::u16string(u"(47/24)") + kGlyphPi;
const std::u16string kTrigMin = u"-" + kTrigMax;

TEST_P(WindowTabTest, TheButtonsActOnTheCurrentSide) {
  struct Step {
    int32_t button;
    std::vector<std::u16string> rows2D;  // the 3D side's first four alike, then Z
    std::vector<std::u16string> z;
  };
  const Step steps[] = {
      {kButtonZoomIn, {u"-5", u"5", u"-5", u"5"}, {u"-5", u"5"}},
      {kButtonZoomOut, {u"-10", u"10", u"-10", u"10"}, {u"-10", u"10"}},
      {kButtonTrig, {kTrigMin, kTrigMax, u"-4", u"4"}, {u"-10", u"10"}},
      {kButtonZoomIn, {u"-3.076142807", u"3.0761428066", u"-2", u"2"}, {u"-5", u"5"}},
      {kButtonStandard, {u"-10", u"10", u"-10", u"10"}, {u"-10", u"10"}},
  };
  for (const int32_t mode : {kMode2D, kMode3D}) {
    Screen().modeGroup.Select(mode);
    ShowTab(kTabWindow);
    for (const Step& step : steps) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", button " << step.button);
      Tap(Screen().GetWindowTab().Controls().buttons[static_cast<size_t>(step.button)]);
      Frame();
      std::vector<std::u16string> expected = step.rows2D;
      if (mode == kMode3D) expected.insert(expected.end(), step.z.begin(), step.z.end());
      EXPECT_EQ(Texts(mode == kMode3D ? Screen().GetWindowTab().Rows3D() : Screen().GetWindowTab().Rows2D()), expected);
    }
    // The other side was not touched.
    const TextBoxList& other = mode == kMode3D ? Screen().GetWindowTab().Rows2D() : Screen().GetWindowTab().Rows3D();
    EXPECT_EQ(Texts(other)[0], u"-10");
  }
}

TEST_P(WindowTabTest, TheTrigWindowReadsAsFortySevenTwentyFourthsOfPi) {
  Screen().GetWindowTab().SetTrig2D();
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  ASSERT_TRUE(Screen().ReadWindow2D(xmin, xmax, ymin, ymax));
  EXPECT_EQ(xmax, 6.152285613280012);
  EXPECT_EQ(xmax, 47.0 / 24.0 * std::numbers::pi);
  EXPECT_EQ(xmin, -xmax);
  EXPECT_EQ(ymin, -4);
  EXPECT_EQ(ymax, 4);
  Screen().GetWindowTab().SetTrig3D();
  double zmin = 0, zmax = 0;
  ASSERT_TRUE(Screen().ReadWindow3D(xmin, xmax, ymin, ymax, zmin, zmax));
  EXPECT_EQ(xmax, 6.152285613280012);
  EXPECT_EQ(zmin, -10);
  EXPECT_EQ(zmax, 10);
}

TEST_P(WindowTabTest, ZoomNeverWritesAWindowThatCannotBePlotted) {
  TextBoxList& rows = Screen().GetWindowTab().Rows2D();
  struct Case {
    std::vector<std::u16string> before;
    double factor;
    std::vector<std::u16string> after;
    const char* why;
  };
  const std::u16string big = std::u16string(u"1") + kGlyphExponentMark + u"308";
  const Case cases[] = {
      {{u"-" + big, big, u"-1", u"1"}, kZoomOutFactor, {u"-" + big, big, u"-1", u"1"},
       "twice 1e308 is no number: nothing changes"},
      {{u"20000000", u"20000000.0002", u"-1", u"1"}, kZoomInFactor,
       {u"10000000", u"10000000.0001", u"-0.5", u"0.5"}, "a narrow pair keeps its ends apart"},
      {{u"-10", u"1/", u"-1", u"1"}, kZoomInFactor, {u"-10", u"1/", u"-1", u"1"},
       "a row that does not evaluate: nothing changes"},
      {{u"10", u"-10", u"1", u"2"}, kZoomInFactor, {u"5", u"-5", u"0.5", u"1"}, "an inverted pair zooms as it is"},
      {{u"10", u"20", u"-10", u"10"}, kZoomInFactor, {u"5", u"10", u"-5", u"5"}, "about 0, not the centre"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    SetTexts(rows, c.before);
    Screen().ZoomWindow2D(c.factor);
    EXPECT_EQ(Texts(rows), c.after);
  }

  // Tap after tap, "Zoom +" stops while the window still has a width; the
  // rows then always read back as a window the plot takes.
  Screen().SetStandardWindow2D();
  for (int tap = 0; tap < 1100; ++tap) Screen().ZoomWindow2D(kZoomInFactor);
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  EXPECT_LT(EvaluatedRow(rows, kRowXMin), 0.0);
  EXPECT_GT(EvaluatedRow(rows, kRowXMax), 0.0);
  EXPECT_EQ(EvaluatedRow(rows, kRowXMax), std::nextafter(0.0, 1.0));
  Screen().ZoomWindow2D(kZoomOutFactor);
  EXPECT_EQ(EvaluatedRow(rows, kRowXMax), 2 * std::nextafter(0.0, 1.0));
  // So small a window has no finite scale: the read says so.
  EXPECT_FALSE(Screen().ReadWindow2D(xmin, xmax, ymin, ymax));
  EXPECT_EQ(Screen().messageBox.caption, u"Xmin and Xmax do not give a window that can be graphed.");
}

TEST_P(WindowTabTest, TheReadNamesTheFirstRowOrPairItCannotUse) {
  struct Case {
    std::vector<std::u16string> rows;  // 3D; the 2D side reads the first four
    std::u16string message3D, message2D;
  };
  const std::u16string huge = std::u16string(u"1") + kGlyphExponentMark + u"308";
  const std::u16string notGraphableX = u"Xmin and Xmax do not give a window that can be graphed.";
  const Case cases[] = {
      {{u"", u"x+", u"", u"", u"", u""}, u"Error solving Xmin", u"Error solving Xmin"},
      {{u"-10", u"x+", u"", u"", u"", u""}, u"Error solving Xmax", u"Error solving Xmax"},
      {{u"-10", u"10", u"(", u"", u"", u""}, u"Error solving Ymin", u"Error solving Ymin"},
      {{u"-10", u"10", u"-10", u"", u"", u""}, u"Error solving Ymax", u"Error solving Ymax"},
      {{u"-10", u"10", u"-10", u"10", u"1/0", u""}, u"Error solving Zmin", u""},
      {{u"-10", u"10", u"-10", u"10", u"-10", u"sin("}, u"Error solving Zmax", u""},
      // Every row evaluates first: a bad Z row is named before a bad X pair.
      {{u"5", u"5", u"-10", u"10", u"-10", u"q("}, u"Error solving Zmax", u"Xmax must be greater than Xmin."},
      {{u"5", u"4", u"1", u"-1", u"-10", u"10"}, u"Xmax must be greater than Xmin.",
       u"Xmax must be greater than Xmin."},
      {{u"-10", u"10", u"1", u"1", u"-10", u"10"}, u"Ymax must be greater than Ymin.",
       u"Ymax must be greater than Ymin."},
      {{u"-10", u"10", u"-10", u"10", u"3", u"2"}, u"Zmax must be greater than Zmin.", u""},
      {{u"-" + huge, huge, u"-10", u"10", u"-10", u"10"}, notGraphableX, notGraphableX},
      // The 2D plot takes a window far from 0; the 3D mapping cannot.
      {{u"-10", u"10", u"1000000", u"1000001", u"-10", u"10"},
       u"Ymin and Ymax do not give a window that can be graphed.", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.message3D.begin(), c.message3D.end()));
    SetTexts(Screen().GetWindowTab().Rows3D(), c.rows);
    double v[6] = {1, 2, 3, 4, 5, 6};
    Screen().messageBox.caption.clear();
    EXPECT_FALSE(Screen().ReadWindow3D(v[0], v[1], v[2], v[3], v[4], v[5]));
    EXPECT_EQ(Screen().messageBox.caption, c.message3D);
    EXPECT_EQ(v[0], 1);  // the caller's values stay

    SetTexts(Screen().GetWindowTab().Rows2D(), std::vector<std::u16string>(c.rows.begin(), c.rows.begin() + 4));
    Screen().messageBox.caption.clear();
    EXPECT_EQ(Screen().ReadWindow2D(v[0], v[1], v[2], v[3]), c.message2D.empty());
    EXPECT_EQ(Screen().messageBox.caption, c.message2D);
  }
}

TEST_P(WindowTabTest, ThePlotModesWriteBackAWindowTheNextPlotTakes) {
  // A window panned to 20000000 .. 20000000.0002 by the plot's drag.
  Screen().GetWindowTab().WriteRows2D(20000000, 20000000.0002, -1.25, 3.5);
  EXPECT_EQ(Texts(Screen().GetWindowTab().Rows2D()),
            (std::vector<std::u16string>{u"20000000", u"20000000.0002", u"-1.25", u"3.5"}));
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  ASSERT_TRUE(Screen().ReadWindow2D(xmin, xmax, ymin, ymax));
  EXPECT_EQ(xmax, 20000000.0002);
  // A 3D zoom that diverged leaves the rows as they were.
  Screen().GetWindowTab().WriteRows3D(-1, 1, NAN, INFINITY, 2, 3);
  EXPECT_EQ(Texts(Screen().GetWindowTab().Rows3D()),
            (std::vector<std::u16string>{u"-1", u"1", u"-10", u"10", u"2", u"3"}));
  Screen().GetTimeTab().WriteStepRow(0.125);
  EXPECT_EQ(Screen().GetTimeTab().Rows().rows[kRowTStep].GetText(), u"0.125");
  Screen().GetTimeTab().WriteStepRow(NAN);
  EXPECT_EQ(Screen().GetTimeTab().Rows().rows[kRowTStep].GetText(), u"0.125");
}

TEST_P(WindowTabTest, TypingGoesIntoTheRowsTheTabShows) {
  ASSERT_TRUE(Screen().CreateGraph2D(0));
  Screen().OnEnter();
  TextBox& editorRow = Editor2D(0).rows[0];
  ASSERT_TRUE(editorRow.HasFocus());
  TextBoxList& window = Screen().GetWindowTab().Rows2D();

  ShowTab(kTabWindow);
  EXPECT_TRUE(window.rows[kRowXMin].HasFocus());
  const KeyList keys = ArrowKeys();
  Screen().OnKeyDown(keys.down, keys);
  Screen().OnKeyDown(keys.down, keys);
  EXPECT_TRUE(window.rows[kRowYMin].HasFocus());
  FocusedInsertText(u"1");
  EXPECT_EQ(window.rows[kRowYMin].GetText(), u"-101");
  EXPECT_EQ(editorRow.GetText(), u"");

  ShowTab(kTabTime);
  EXPECT_TRUE(Screen().GetTimeTab().Rows().rows[kRowTMin].HasFocus());
  ShowTab(kTabDisplay);
  EXPECT_EQ(gFocusedTextBox, nullptr);
  // Back on the Window tab, the row selected there before.
  ShowTab(kTabWindow);
  EXPECT_TRUE(window.rows[kRowYMin].HasFocus());
  // Entering the program again on this tab keeps to it, as does a plot's
  // close; the editor row waits for the Graphs tab.
  SetFocusedTextBox(nullptr);
  Screen().OnEnter();
  EXPECT_TRUE(window.rows[kRowYMin].HasFocus());
  Screen().SetPlotted(true);
  Screen().SetPlotted(false);
  EXPECT_TRUE(window.rows[kRowYMin].HasFocus());
  // A switch of side under the tab moves the focus to the shown list.
  Screen().modeGroup.Select(kMode3D);
  Frame();
  EXPECT_TRUE(Screen().GetWindowTab().Rows3D().rows[kRowXMin].HasFocus());
  Screen().modeGroup.Select(kMode2D);
  ShowTab(kTabGraphs);
  EXPECT_TRUE(editorRow.HasFocus());
}

TEST_P(WindowTabTest, TheButtonsStandAlongTheBottomOfTheWorkArea) {
  ShowTab(kTabWindow);
  const Rect work = WorkArea();
  const auto& buttons = Screen().GetWindowTab().Controls().buttons;
  for (int32_t k = 0; k < kWindowButtons; ++k) {
    const TextButton& button = buttons[static_cast<size_t>(k)];
    EXPECT_EQ(button.x, k * buttons[0].width);
    EXPECT_EQ(button.y + button.height, work.bottom);
    EXPECT_EQ(button.caption, kWindowButtonCaptions[k]);
  }
  const TextBoxList& rows = Screen().GetWindowTab().Rows2D();
  EXPECT_EQ(rows.y, work.top + Screen().tabs->GetHeight());
  EXPECT_EQ(rows.y + rows.height, buttons[0].y);
  // The separator above "Ymin=" in the rule grey.
  EXPECT_EQ(Pixel(Width() / 2, rows.rows[kRowYMin].y - 2), ReduceColor(kSettingsGrey));
}

INSTANTIATE_TEST_SUITE_P(Skins, WindowTabTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
