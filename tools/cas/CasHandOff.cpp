/*
 * Runs one hand-off for the calculator. HandTextToCas translates the expression, draws and
 * presents the waiting band over the last frame, runs the program through RunCas, and picks the
 * row's text from the run's result and status. HandToCas wraps it and writes that text into a
 * history row only if the row's index is still in range. A static flag together with gCasRunning
 * keeps a second hand-off from starting while the wait dispatches messages.
 */
#include "tools/cas/CasHandOff.h"

#include "ui/controls/Label.h"
#include "ui/draw/Draw.h"
#include "ui/graphics/KitDisplay.h"
#include "ui/text/TextRenderer.h"
#include "ui/textbox/TextBoxList.h"
#include "ui/widget/InputState.h"
#include "ui/widget/UiSettings.h"

namespace qm {

const std::u16string_view kCasInstallMessage = u"Visit https://www-fourier.univ-grenoble-alpes.fr/~parisse/giac.html to install Xcas.";

namespace {

constexpr int kAngleModeDegrees = 1;
constexpr uint32_t kBandBorderColor = 0x7FFF;
constexpr uint32_t kBandFillColor = 0x000000;

// No frame is drawn until the hand-off returns, so the band is drawn over
// the last frame and shown at once.
void ShowCasBand(const CasBand& band) {
  if (band.display == nullptr) return;
  KitSurface* back = band.display->BackSurface();
  if (back == nullptr) return;
  // The VGA skin doubles every size, so the band is 84 pixels tall there instead of 42.
  const int32_t scale = gVgaSkin ? 2 : 1;
  // The target and clip are put back afterwards, so that later drawing goes where it went before.
  KitSurface* previousTarget = gDrawTarget;
  const Rect previousClip = gDrawClip;
  SetDrawTarget(back);
  // The box starts 4 pixels left of the screen and is 8 wider, so its border shows only along the
  // top and bottom.
  DrawBox(-4, band.keyPadTop, back->GetWidth() + 8, 42 * scale, kBandBorderColor, 2, kBandFillColor);
  if (gTextRenderer != nullptr) {
    KitSurface* previousTextTarget = gTextRenderer->GetTarget();
    gTextRenderer->SetTarget(back);
    Label label;
    label.caption = u"Xcas is processing...\n\n[lightgray]Press any key to cancel.[/]";
    label.SetPosition(5 * scale, band.keyPadTop + 5 * scale);
    label.Draw();
    gTextRenderer->SetTarget(previousTextTarget);
  }
  SetDrawTarget(previousTarget);
  SetDrawClip(previousClip);
  band.display->Present();
}

}  // namespace

bool HandTextToCas(std::u16string_view expression, std::u16string& result, const CasBand& band) {
  // The wait dispatches messages; nothing it dispatches may start another.
  static bool handingOff = false;
  if (handingOff || gCasRunning) return false;
  handingOff = true;

  std::u16string text = TranslateToCas(expression);
  ShowCasBand(band);
  CasRequest request;
  // Degrees gives 0; every other mode gives 1.
  request.radianFlag = gAngleMode == kAngleModeDegrees ? 0 : 1;
  // Any failure that is not a cancel, including a missing answer file, shows the install message.
  if (RunCas(request, text))
    result = TranslateFromCas(text);
  else if (request.GetStatus() == kCasCancelled)
    result = kCasCancelledMessage;
  else
    result = kCasInstallMessage;

  // Cleared on every path that got this far, so the next hand-off can start.
  handingOff = false;
  return true;
}

bool HandToCas(std::u16string_view expression, TextBoxList& history, int32_t resultRow, const CasBand& band) {
  std::u16string result;
  if (!HandTextToCas(expression, result, band)) return false;
  // The history may have changed while the program ran.
  if (resultRow >= 0 && static_cast<std::size_t>(resultRow) < history.rows.size())
  {
    TextBox& row = history.rows[static_cast<std::size_t>(resultRow)];
    row.caption = std::move(result);
    row.SetCaret(0);
  }
  return true;
}

}  // namespace qm
