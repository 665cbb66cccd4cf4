// The Stat page filled through the host: lists picked in the X and Y
// selectors' picker, the 1- and 2-variable lines read off the shots as the
// font draws them, and the divider under the output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/dataeditor/DataEditorHostSupport.h"

namespace qm::test {
namespace {

struct StatLine {
  const char16_t* label;
  const char16_t* text;
};

// x = {1, 2, 3, 4}, y = {1, 3, 5, 7} = 2x - 1.
const StatLine kOneVariable[] = {
    {u"n=", u"4"},           {u"MeanX=", u"2.5"},         {u"\u00fcx=", u"10"},
    {u"\u00fcx^2=", u"30"},  {u"Sx=", u"1.2909944487"},   {u"\u00efx=", u"1.1180339887"},
    {u"minX=", u"1"},        {u"Q1x=", u"1.5"},           {u"MedianX=", u"2.5"},
    {u"Q3x=", u"3.5"},       {u"maxX=", u"4"},
};
const StatLine kTwoVariable[] = {
    {u"MeanY=", u"4"},       {u"\u00fcy=", u"16"},        {u"\u00fcy^2=", u"84"},
    {u"Sy=", u"2.5819888975"}, {u"\u00efy=", u"2.2360679775"}, {u"minY=", u"1"},
    {u"Q1y=", u"2"},         {u"MedianY=", u"4"},         {u"Q3y=", u"6"},
    {u"maxY=", u"7"},        {u"xy=", u"50"},
};

class DataEditorStat : public DataEditorHost {
protected:
  std::string Tables() const {
    return GridFile({GridRecord{"data", 0, 100, 100, {{"1", "2", "3", "4", ""}, {"1", "3", "5", "7", ""}}}}, 3, -1);
  }
  int32_t DividerY() const { return TabBottom() + U(200); }
  // The selectors' boxes: 0 X, 1 Y.
  std::string TapSelector(int32_t i) const {
    return Tap((i == 0 ? U(5) : U(125)) + cell->GetFrameWidth() / 2, DividerY() + U(36) + cell->GetHeight() / 2);
  }
  std::string TapTwoVariableMode() const { return Tap(U(126) + U(6), DividerY() + U(10) + U(6)); }
  // The picker's row showing the name, found on a shot of the open picker.
  int32_t PickerRowY(const DecodedImage& shot, std::u16string_view name) {
    TextLook look;
    look.inkOnly = true;
    for (int32_t y = BarHeight(); y + font_->GetLineHeight() < shot.height; ++y)
      for (int32_t x = 0; x < U(60); ++x)
        if (ShowsTextLike(shot, x, y, name, look) && !ShowsTextLike(shot, x, y, std::u16string(name) + u"2", look))
          return y + font_->GetLineHeight() / 2;
    ADD_FAILURE() << "no picker row";
    return 0;
  }
  // Each line drawn as the output draws it: the label at the row's left,
  // the value after it. The first row holds the caret between the two, so
  // there only the text's own pixels are compared.
  bool ShowsLine(const DecodedImage& shot, const StatLine& line) {
    const int32_t valueX = 2 + font_->GetTextWidth(line.label) + 2;
    for (int32_t y = TabBottom(); y + font_->GetLineHeight() <= DividerY() + 2; ++y) {
      TextLook look;
      look.background = 0;
      look.inkOnly = y < TabBottom() + RowHeight() + 2;
      if (ShowsTextLike(shot, 2, y, line.label, look) && ShowsTextLike(shot, valueX, y, line.text, look)) return true;
    }
    return false;
  }
  void ExpectLines(const DecodedImage& shot, const StatLine* begin, const StatLine* end) {
    for (const StatLine* line = begin; line != end; ++line)
      EXPECT_TRUE(ShowsLine(shot, *line)) << std::string(line->label, line->label + 2);
  }
};

TEST_P(DataEditorStat, OneAndTwoVariableStatisticsOfTwoLists) {
  const AppRun open = RunHost("picker", TapProgram(3) + TapSelector(0) + "shot picker.png\n" + TapCloseBox(), Tables());
  ASSERT_EQ(open.exit, 0) << open.output;
  const DecodedImage picker = Shot(open, "picker.png");
  const int32_t x = U(40), first = PickerRowY(picker, u"data"), second = PickerRowY(picker, u"data2");
  ASSERT_LT(first, second);

  // Scrolled to its end, the output shows the last lines.
  std::string scroll;
  for (int32_t i = 0; i < 14; ++i) scroll += Tap(Width() - U(4), DividerY() - U(6));
  const AppRun run = RunHost("stat",
                             TapProgram(3) + TapSelector(0) + Tap(x, first) + "shot one.png\n" + TapTwoVariableMode() +
                                 "shot unmatched.png\n" + TapSelector(1) + Tap(x, second) + "shot two.png\n" + scroll +
                                 "shot end.png\n" + TapCloseBox(),
                             Tables());
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage one = Shot(run, "one.png");
  ExpectLines(one, std::begin(kOneVariable), std::end(kOneVariable));
  // Without a Y list the lists differ in length: no lines.
  EXPECT_FALSE(ShowsLine(Shot(run, "unmatched.png"), kOneVariable[0]));
  const DecodedImage two = Shot(run, "two.png");
  ExpectLines(two, std::begin(kOneVariable), std::end(kOneVariable));
  // Scrolled to its end, the list shows its very last line in both skins.
  const DecodedImage end = Shot(run, "end.png");
  ExpectLines(end, std::begin(kTwoVariable), std::end(kTwoVariable));

  // The one small divider spans the screen under the output.
  Sprite& divider = Image(u"/Divider.bmp", u"/Divider.bmp", 1);
  EXPECT_GT(MatchFrame(one, 0, DividerY(), divider, 0).share, 0.99);
  if (GetParam().vga) {
    EXPECT_GT(MatchFrame(one, Width() / 2, DividerY(), divider, 0).share, 0.99);
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, DataEditorStat, ::testing::ValuesIn(kGallerySkins), SkinName);

}  // namespace
}  // namespace qm::test
