// The formulas screen's outputs, its clearing and row moves, its pen
// routing and the "Using Formulas" tutorial, on the real skin.
#include <gtest/gtest.h>

#include "math/Glyphs.h"
#include "tests/tools/formulas/FormulasScreenFixture.h"
#include "tools/formulas/FormulasTutorial.h"

namespace qm::test {
namespace {

// A one-character string holding the imaginary-unit glyph, so complex roots can be spelled out in
// the expected outputs.
const std::u16string kI(1, kGlyphImaginaryUnit);

// The inputs fill a formula's first rows, and the outputs are expected in the rows right after
// them: output j sits in row inputs.size() + j.
struct OutputCase {
  const char* name;
  int32_t formula;
  std::vector<std::u16string> inputs;
  std::vector<std::u16string> outputs;
};

TEST_P(FormulasScreenTest, OutputsFollowTheInputs) {
  // Worked numbers: x²−3x+2 has the roots 2 and 1. A sphere of radius 2 gives 4/3·π·8 ≈ 33.5103
  // and 4·π·4 ≈ 50.2655. A sector of radius 2 and angle 3.14159 gives 4·3.14159/2 and 2·3.14159,
  // both 6.28318.
  const OutputCase cases[] = {
      {"quadratic real roots", kFormulaQuadratic, {u"1", u"-3", u"2"}, {u"2", u"1"}},
      {"quadratic imaginary roots", kFormulaQuadratic, {u"1", u"0", u"1"}, {kI, u"-1" + kI}},
      {"the tutorial's inputs", kFormulaQuadratic, {u"6+6", u"589", u"-89/2"}, {u"0.0754358458", u"-49.15876918"}},
      {"sphere", kFormulaSphere, {u"2"}, {u"33.510321638", u"50.265482457"}},
      {"sector", kFormulaSector, {u"2", u"3.14159"}, {u"6.28318", u"6.28318"}},
      {"rectangle", kFormulaRectangle, {u"3", u"4"}, {u"12", u"14"}},
      {"triangle", kFormulaTriangle, {u"3", u"4"}, {u"6"}},
      // Invalid or missing input: every output empty.
      {"an empty input", kFormulaQuadratic, {u"1", u"", u"2"}, {u"", u""}},
      {"a malformed input", kFormulaCircle, {u"2+"}, {u"", u""}},
      {"a list input", kFormulaCircle, {u"{1,2}"}, {u"", u""}},
      {"a matrix input", kFormulaTriangle, {u"{{1,2},{3,4}}", u"2"}, {u""}},
      // Results that overflow show nothing either, and never stall the
      // formatter.
      {"a = 0", kFormulaQuadratic, {u"0", u"1", u"1"}, {u"", u""}},
      {"a huge radius", kFormulaSphere, {u"1e200"}, {u"", u""}},
  };
  // Enter with an empty list only selects the formula and draws it once. The captions are then set
  // directly, and a second draw works the outputs out from them.
  for (const OutputCase& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.formula, {});
    for (size_t i = 0; i < c.inputs.size(); ++i) Row(c.formula, i).caption = c.inputs[i];
    DrawFrame();
    EXPECT_EQ(Screen().currentFormula, c.formula);
    for (size_t j = 0; j < c.outputs.size(); ++j) {
      // For the sphere's one input, this is rows 1 and 2. Every output row, even an empty one,
      // must be read-only and blue.
      const TextBox& out = Row(c.formula, c.inputs.size() + j);
      EXPECT_EQ(out.GetText(), c.outputs[j]) << "output " << j;
      EXPECT_TRUE(out.readOnly);
      EXPECT_EQ(out.textColor, 0x0000FFu);
    }
  }
}

TEST_P(FormulasScreenTest, OutputsFollowTheSettingsAtOnce) {
  Enter(kFormulaCircle, {u"1"});
  EXPECT_EQ(Row(kFormulaCircle, 1).GetText(), u"3.1415926536");
  // Only the global precision changes here, and no input does. The next draw must format π (the
  // area for radius 1) again, now shorter than 8 characters. The fixture puts the global back
  // after the test.
  gPrecision = 3;
  DrawFrame();
  EXPECT_EQ(Row(kFormulaCircle, 1).GetText().substr(0, 4), u"3.14");
  EXPECT_LT(Row(kFormulaCircle, 1).GetText().size(), 8u);
}

TEST_P(FormulasScreenTest, DescriptionsStartBelowTheListAndTheDivider) {
  for (int32_t f = 0; f < kFormulaCount; ++f) {
    SCOPED_TRACE(f);
    Enter(f, {});
    const TextBoxList& list = Screen().List(f);
    // The description must start at or below the list's bottom plus one divider's height, whatever
    // the number of rows each formula has.
    EXPECT_GE(Screen().Description(f).y, list.y + list.GetHeight() + Divider::GetSkin()->GetHeight());
    EXPECT_EQ(Screen().Description(f).caption, FormulaDefinitions()[static_cast<size_t>(f)].description);
  }
}

TEST_P(FormulasScreenTest, ClearEmptiesOnlyTheShownFormula) {
  Enter(kFormulaTriangle, {u"3", u"4"});
  Enter(kFormulaQuadratic, {u"1", u"-3", u"2"});
  // The quadratic was entered last, so it is the formula shown. The triangle's rows were typed
  // earlier and must keep their 3 and 4.
  Screen().ClearInputs();
  for (const TextBox& row : Screen().List(kFormulaQuadratic).rows) EXPECT_EQ(row.GetText(), u"");
  EXPECT_EQ(Row(kFormulaTriangle, 0).GetText(), u"3");
  EXPECT_EQ(Row(kFormulaTriangle, 1).GetText(), u"4");
}

TEST_P(FormulasScreenTest, EnterMovesToTheNextRowButNotPastTheLast) {
  Enter(kFormulaCircle, {});
  TextBoxList& list = Screen().List(kFormulaCircle);
  // The circle has one input and two outputs, so its rows are 0 to 2. With no row selected (-1),
  // NextBox moves nothing. From row 0, two presses reach row 2, and a third stays there.
  Screen().NextBox();
  EXPECT_EQ(list.GetSelected(), -1);  // nothing selected: nothing moves
  list.Select(0);
  Screen().NextBox();
  Screen().NextBox();
  EXPECT_EQ(list.GetSelected(), 2);
  EXPECT_TRUE(list.rows[2].HasFocus());
  Screen().NextBox();
  EXPECT_EQ(list.GetSelected(), 2);
}

TEST_P(FormulasScreenTest, TheUpAndDownKeysMoveBetweenRows) {
  Enter(kFormulaTriangle, {});
  KeyList keys;
  keys.up = 38;
  keys.down = 40;
  TextBoxList& list = Screen().List(kFormulaTriangle);
  list.Select(0);
  // The key codes go in through the KeyList passed with each press. The second "up" from row 0
  // shows that the selection does not wrap past the first row.
  Screen().OnKeyDown(keys.down, keys);
  EXPECT_EQ(list.GetSelected(), 1);
  Screen().OnKeyDown(keys.up, keys);
  Screen().OnKeyDown(keys.up, keys);
  EXPECT_EQ(list.GetSelected(), 0);
}

// A focused output whose value gets shorter keeps its caret inside it.
TEST_P(FormulasScreenTest, AFocusedOutputsCaretStaysInsideItsText) {
  // A large radius makes the output in row 1 long, so the caret can be put well past position 5.
  // Each later Enter replaces that text while row 1 keeps the focus. The malformed "1+" empties
  // it, so the caret must fall back to 0. The last draw then paints the focused, empty output.
  Enter(kFormulaCircle, {u"123.456"});
  TextBox& area = Row(kFormulaCircle, 1);
  Screen().List(kFormulaCircle).Select(1);
  area.MoveCaretToEnd();
  ASSERT_GT(area.GetCaret(), 5u);
  Enter(kFormulaCircle, {u"1"});
  EXPECT_LE(area.GetCaret(), area.GetText().size());
  Enter(kFormulaCircle, {u"1+"});
  EXPECT_EQ(area.GetCaret(), 0u);
  DrawFrame();
}

TEST_P(FormulasScreenTest, APickOnTheOpenChooserNeverReachesTheRowUnderIt) {
  Enter(kFormulaQuadratic, {});
  BigDropDownList& chooser = Screen().Chooser();
  chooser.Open();
  DrawFrame();
  // The panel's third row lies over the quadratic's rows.
  const Point pick = Centre(chooser.GetRowRect(2));
  ASSERT_GE(pick.y, Screen().List(kFormulaQuadratic).y);
  Tap(pick);
  EXPECT_FALSE(chooser.IsOpen());
  EXPECT_EQ(chooser.selected, kFormulaTriangle);
  EXPECT_EQ(Screen().List(kFormulaQuadratic).GetSelected(), -1);
  DrawFrame();
  EXPECT_EQ(Screen().currentFormula, kFormulaTriangle);
}

TEST_P(FormulasScreenTest, WhileTheTutorialListShowsOnlyTheLauncherTakesThePen) {
  Enter(kFormulaQuadratic, {});
  const Rect chooserBox = Screen().Chooser().GetRect();
  Screen().ToggleTutorialList();
  DrawFrame();
  // With the launcher list shown, a tap on the chooser must neither open it nor capture the pen,
  // and it must not start a tutorial.
  Tap(Centre(chooserBox));
  EXPECT_FALSE(Screen().Chooser().IsOpen());
  EXPECT_FALSE(gPenCaptured);
  EXPECT_FALSE(Frame().IsActive());
}

TEST_P(FormulasScreenTest, AnOpenChooserClosesWhenTheTutorialListShows) {
  Enter(kFormulaQuadratic, {});
  // Showing the launcher list closes a chooser left open and lets the pen capture go.
  Screen().Chooser().Open();
  Screen().ToggleTutorialList();
  EXPECT_FALSE(Screen().Chooser().IsOpen());
  EXPECT_FALSE(gPenCaptured);
}

// The step texts of "Using Formulas" in order, as the walk by "next" shows
// them; the outputs at the end are the tutorial's answers.
TEST_P(FormulasScreenTest, TheTutorialWalkedByNext) {
  const std::u16string continueLine = u"\n\n[green]Tap next or press right to continue.[/]";
  const std::u16string steps[formulas::kTutorialStepCount] = {
      u"This tutorial will teach you how to use the Formulas section of Quenmoral." + continueLine,
      u"Enter the expression [yellow]6+6[/].",
      u"Tap [yellow]Enter[/] to select the next textbox.",
      u"Enter the expression [yellow]589[/].",
      u"Tap [yellow]Enter[/] to select the next textbox.",
      u"Enter the expression [yellow]-89/2[/].",
      u"You've finished this tutorial!\n\n[green]Tap the close button to exit.[/]",
  };
  // Started from another formula with stale texts in the quadratic's rows.
  Enter(kFormulaQuadratic, {u"7", u"8", u"9"});
  // The tutorial is started from the cone, with stale text in the quadratic's rows. The launcher
  // must switch to the quadratic, empty its rows, focus "a=" and leave the cone's rows alone.
  Enter(kFormulaCone, {u"1", u"1"});
  Screen().ToggleTutorialList();
  DrawFrame();
  Tap(Centre(Screen().TutorialRow().button.GetRect()));
  ASSERT_TRUE(Frame().IsActive());
  EXPECT_FALSE(Screen().tutorialListShown);
  EXPECT_EQ(Screen().Chooser().selected, kFormulaQuadratic);
  EXPECT_TRUE(Row(kFormulaQuadratic, 0).HasFocus());
  EXPECT_EQ(Row(kFormulaQuadratic, 0).GetText(), u"");
  // The cone's rows were not the ones cleared.
  EXPECT_EQ(Row(kFormulaCone, 0).GetText(), u"1");

  for (int32_t step = 0; step < formulas::kTutorialStepCount; ++step) {
    SCOPED_TRACE(step);
    // One frame takes the press, the next shows the new step's text.
    DrawFrame();
    DrawFrame();
    ASSERT_EQ(Frame().GetCurrentStep(), step);
    EXPECT_EQ(Frame().caption, steps[step]);
    EXPECT_EQ(Frame().stepCount, formulas::kTutorialStepCount);
    Frame().nextPressed = true;
  }
  // Cleared so that the final draw acts on no press. Worked numbers: a=12, b=589, c=−44.5 give
  // (−589 ± √349057)/24, about 0.07544 and −49.159.
  Frame().nextPressed = false;
  DrawFrame();
  EXPECT_EQ(Row(kFormulaQuadratic, 0).GetText(), u"6+6");
  EXPECT_EQ(Row(kFormulaQuadratic, 1).GetText(), u"589");
  EXPECT_EQ(Row(kFormulaQuadratic, 2).GetText(), u"-89/2");
  EXPECT_EQ(Row(kFormulaQuadratic, 3).GetText(), u"0.0754358458");
  EXPECT_EQ(Row(kFormulaQuadratic, 4).GetText(), u"-49.15876918");
  // The last step's "previous" takes the third input away again.
  Frame().previousPressed = true;
  DrawFrame();
  EXPECT_EQ(Row(kFormulaQuadratic, 2).GetText(), u"");
  EXPECT_EQ(Frame().GetCurrentStep(), 5);
}

TEST_P(FormulasScreenTest, TheTutorialStepsBackToTheRowBefore) {
  Screen().ToggleTutorialList();
  DrawFrame();
  Tap(Centre(Screen().TutorialRow().button.GetRect()));
  // Step 3 types into "b=". Here "b=" holds a partial "58" when "previous" is pressed, so the step
  // back to 2 must empty that row and focus "a=" again.
  Frame().SetCurrentStep(3);
  Screen().List(kFormulaQuadratic).Select(1);
  Row(kFormulaQuadratic, 1).caption = u"58";
  Frame().previousPressed = true;
  DrawFrame();
  EXPECT_EQ(Frame().GetCurrentStep(), 2);
  EXPECT_EQ(Row(kFormulaQuadratic, 1).GetText(), u"");
  EXPECT_TRUE(Row(kFormulaQuadratic, 0).HasFocus());
  // "Enter" on the action button moves on: the step sees "a=" lose the focus.
  Screen().NextBox();
  DrawFrame();
  EXPECT_EQ(Frame().GetCurrentStep(), 3);
}

// Every test runs once on each skin: 240x320 and 480x640. Each run is named by its case name.
INSTANTIATE_TEST_SUITE_P(Screens, FormulasScreenTest, ::testing::ValuesIn(kFormulasScreenCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
