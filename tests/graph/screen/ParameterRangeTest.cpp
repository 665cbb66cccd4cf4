// The parameter rows of the graphs: three rows read as min, max and a point
// count kept within 2..1000, and the point count's clamp itself.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "graph/screen/GraphScreen.h"
#include "ui/textbox/TextBox.h"
#include "ui/textbox/TextBoxList.h"

namespace qm::test {
namespace {

// \u0080 is the exponent mark, \u00ED pi.
TEST(ClampIntTextTest, ClampsTheValueBeforeItBecomesAnInt) {
  // Each case gives the box its text but passes the value directly, so the two "?" rows can test
  // NaN and infinity whatever the text reads.
  struct Case {
    const char16_t* text;
    double value;
    int32_t result;
    const char16_t* textAfter;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {u"1\u008010", 1e10, 1000, u"1000"},
      {u"-1\u0080300", -1e300, 2, u"2"},
      {u"1", 1, 2, u"2"},
      // Its value 2 needs no clamp, so the user's text stays.
      {u"2.9", 2.9, 2, u"2.9"},
      {u"1000.5", 1000.5, 1000, u"1000.5"},
      {u"1001", 1001, 1000, u"1000"},
      {u"48", 48, 48, u"48"},
      {u"?", nan, 2, u"2"},
      {u"?", std::numeric_limits<double>::infinity(), 1000, u"1000"},
  };
  for (const Case& c : cases) {
    TextBox box;
    box.SetTextKeepingCaretValid(c.text);
    // Traced with the cases: 1001 is above 1000, so the call returns 1000 and rewrites the text as
    // "1000". 2.9 truncates to 2, which is already in range, so it is returned and the text "2.9"
    // is kept.
    EXPECT_EQ(GraphScreen::ClampIntText(2, 1000, c.value, box), c.result) << c.value;
    EXPECT_EQ(box.GetText(), c.textAfter) << c.value;
  }
}

TEST(ReadParameterRangeTest, ReadsMinMaxAndPointsOrStopsAtTheFirstBadRow) {
  // texts fill rows 2 to 4 as min, max and points; first is the row index passed in, and
  // pointsAfter is the point row's text after the call.
  struct Case {
    const char* name;
    const char16_t* texts[3];
    int32_t first;
    bool ok;
    double minimum, maximum;
    int32_t points;
    const char16_t* pointsAfter;
  };
  const double twoPi = 2 * 3.14159265358979323846;
  const Case cases[] = {
      {"defaults", {u"0", u"2\u00ED", u"48"}, 2, true, 0, twoPi, 48, u"48"},
      {"huge points", {u"-1", u"1", u"1\u008010"}, 2, true, -1, 1, 1000, u"1000"},
      {"too few points", {u"-1", u"1", u"1"}, 2, true, -1, 1, 2, u"2"},
      {"fractional points", {u"-1", u"1", u"7.9"}, 2, true, -1, 1, 7, u"7.9"},
      {"bad min", {u"1+", u"1", u"1\u008010"}, 2, false, 0, 0, 0, u"1\u008010"},
      {"empty max", {u"0", u"", u"1\u008010"}, 2, false, 0, 0, 0, u"1\u008010"},
      {"bad points", {u"0", u"1", u"2*("}, 2, false, 0, 0, 0, u"2*("},
      {"past the rows", {u"0", u"1", u"48"}, 3, false, 0, 0, 0, u"48"},
      {"before the rows", {u"0", u"1", u"48"}, -1, false, 0, 0, 0, u"48"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextBoxList editor;
    // With five rows, first = 2 reaches rows 2 to 4. First = 3 would need a sixth row and -1 lies
    // before row 0, so both cases fail.
    AppendTextBoxes(editor.rows, 5);
    for (int i = 0; i < 3; ++i) editor.rows[static_cast<size_t>(2 + i)].SetTextKeepingCaretValid(c.texts[i]);
    ParameterRange range;
    // Both codes start at the same value, so the check below passes only if the call reports the
    // same code as the first row that fails.
    EvalError error = EvalErrorListLengths;
    EXPECT_EQ(GraphScreen::ReadParameterRange(editor, c.first, range, error), c.ok);
    // A failed read leaves the point row's text as typed, even where that text would have been
    // clamped.
    EXPECT_EQ(editor.rows[4].GetText(), c.pointsAfter);
    if (!c.ok) {
      // The failing row's own code, for the window message.
      double unused = 0;
      EvalError rowError = EvalErrorListLengths;
      // The loop stops at the first row that fails, as the read does.
      for (int i = 0; i < 3 && c.first == 2; ++i)
        if (!editor.rows[static_cast<size_t>(2 + i)].Evaluate(unused, rowError)) break;
      if (c.first == 2) {
        EXPECT_EQ(error, rowError);
      }
      continue;
    }
    EXPECT_DOUBLE_EQ(range.minimum, c.minimum);
    EXPECT_DOUBLE_EQ(range.maximum, c.maximum);
    EXPECT_EQ(range.points, c.points);
  }
}

}  // namespace
}  // namespace qm::test
