// Drawing the general-settings screen: each control is drawn and then
// written into its global, every frame, with the previews beside the groups.

#include "math/Glyphs.h"
#include "math/Settings.h"
#include "math/format/FormatNumber.h"
#include "math/special/SpecialFunctions.h"
#include "tools/settings/GeneralSettingsScreen.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/draw/Draw.h"
#include "ui/skin/SkinScale.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"
#include "ui/widget/TutorialStepFrame.h"
#include "ui/widget/UiSettings.h"

namespace qm {

using namespace settings;

namespace {

// Each preview is an identity that holds only in its mode: a full turn is 360 degrees, 400 grads
// or 2π radians. Any value that is neither degrees nor grads, radians included, shows the radian
// form.
std::u16string AnglePreview(int angleMode) {
  switch (angleMode) {
    case AngleDegrees:
      return u"cos(360) = 1";
    case AngleGrads:
      return u"cos(400) = 1";
    default:
      return std::u16string(u"cos(2") + kGlyphPi + u") = 1";
  }
}

}  // namespace

// The colour selector is drawn and written back before the early return, so a colour picked in the
// open palette reaches gResultColor at once.
void GeneralSettingsScreen::Draw(const Rect&, ProgramBar& programBar) {
  answerColor_.Draw();
  gResultColor = answerColor_.selectedColor;
  if (ShowsLargeGraphics()) largeGraphics_.Draw();
  // The palette is all that shows while it is open.
  if (IsModalActive()) return;

  DrawPrecision();
  showZeros_.Draw();
  gShowZeros = showZeros_.checked;
  colorParentheses_.Draw();
  gColorParentheses = colorParentheses_.checked;
  precision_.Draw();
  // The inverse of LoadFromSettings' +1: precision -1, shown as "Float", sits at slider position
  // 0, and 10 sits at 11.
  gPrecision = precision_.GetPosition() - 1;

  DrawGroups();

  graphInRadians_.Draw();
  gAlwaysGraphInRadians = graphInRadians_.checked;
  prompt_.Draw();
  // Written every frame from the box, even where the box is neither drawn nor offered the pen.
  gLargeGraphics = largeGraphics_.checked;

  if (ScreenTutorialRunning() && gTutorialFrame != nullptr) RunTutorialStep(programBar);
}

void GeneralSettingsScreen::DrawPrecision() {
  const int32_t v = SkinScaled(1);
  valueLabel_.textColor = gResultColor;
  valueLabel_.SetPosition(kValueX * v, precisionLabel_.y);
  // gPrecision still holds the last frame's value here, because Draw writes the slider back only
  // after this call.
  if (gPrecision == -1) {
    valueLabel_.caption = u"Float";
  } else {
    SetIntText(valueLabel_.caption, gPrecision);
  }
  valueLabel_.Draw();
  precisionLabel_.Draw();
  previewLabel_.textColor = gResultColor;
  previewLabel_.SetPosition(kPreviewX * v, precisionLabel_.y);
  // Pi formatted at the current precision, in the answer colour, beside the value.
  SetNumberText(previewLabel_.caption, kPi, gPrecision, false);
  previewLabel_.Draw();
}

void GeneralSettingsScreen::DrawGroupBand(GroupIndex group, const std::u16string* preview) {
  const int32_t top = bandTops_[group];
  const int32_t lineHeight = gTextRenderer ? gTextRenderer->GetLineHeight() : 0;
  DrawHLineAcross(top - 2, kBandLineColor);
  // A landscape row keeps its preview under its header: one rule per row.
  if (!landscape_) DrawHLineAcross(top + lineHeight, kBandLineColor);
  headers_[group].Draw();
  if (preview == nullptr) return;
  // previewLabel_ is shared by the precision preview and every band, so colour, caption and
  // position are set again on each call.
  previewLabel_.textColor = gResultColor;
  previewLabel_.caption = *preview;
  previewLabel_.SetPosition(previews_[group].x, previews_[group].y);
  previewLabel_.Draw();
}

void GeneralSettingsScreen::DrawGroups() {
  // Made from gAngleMode before the group writes it back, so the preview trails a tap by a frame;
  // the radians flags likewise copy gAlwaysGraphInRadians, which Draw writes only after this call.
  const std::u16string anglePreview = AnglePreview(gAngleMode);
  DrawGroupBand(kAngleGroup, &anglePreview);
  groups_[kAngleGroup]->Draw();
  gAngleMode = gEvalAngleMode = groups_[kAngleGroup]->GetSelected();
  gPlot2DRadians = gPlot3DRadians = gAlwaysGraphInRadians;

  // The answer mode is taken from its group before its band is drawn, so this preview follows a
  // tap in the same frame.
  gFractionAnswers = groups_[kAnswerGroup]->GetSelected() != 0;
  const std::u16string answerPreview = gFractionAnswers ? u"1/4" : u"0.25";
  DrawGroupBand(kAnswerGroup, &answerPreview);
  groups_[kAnswerGroup]->Draw();

  const std::u16string notationSamples[] = {u"123456", scientificSample_, engineeringSample_};
  // gNotation is read before its group writes it; an index outside 0..2 falls back to the plain
  // sample instead of reading past the array.
  const bool notationKnown = gNotation >= 0 && gNotation < 3;
  DrawGroupBand(kNotationGroup, &notationSamples[notationKnown ? gNotation : 0]);
  groups_[kNotationGroup]->Draw();
  gNotation = groups_[kNotationGroup]->GetSelected();

  const int32_t complexForm = groups_[kComplexGroup]->GetSelected();
  // Selection 0 is Polar, the complex group's first caption.
  DrawGroupBand(kComplexGroup, complexForm == 0 ? &polarSample_ : &rectangularSample_);
  groups_[kComplexGroup]->Draw();
  gComplexFormat = complexForm;

  // The mode group has no preview, so only its rules and header are drawn.
  DrawGroupBand(kModeGroup, nullptr);
  groups_[kModeGroup]->Draw();
  gCalculatorMode = groups_[kModeGroup]->GetSelected();
}

}  // namespace qm
